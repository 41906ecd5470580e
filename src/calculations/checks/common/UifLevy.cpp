#include "UifLevy.h"

#include <QtGlobal>

double periodUIFLimit(CheckPeriod period, double UIFMonthlyLimit)
{
    switch (period) {
    case CheckPeriod::Week:
        return UIFMonthlyLimit * 12 / 52;
    case CheckPeriod::Day:
        return UIFMonthlyLimit * 12 / 200;
    case CheckPeriod::Month:
        break;
    }
    return UIFMonthlyLimit;
}

UifLevyResult calculateUifLevy(
    const UifLevyPay &pay, const SettingsValues &settings, CheckPeriod period, working::Working *working)
{
    Q_UNUSED(working);
    UifLevyResult r;
    // Fees, commission and medical aid do not count; half the travel allowance does.
    r.UIFRemuneration = pay.Salary + pay.BonusAmount + pay.TravelAllowance / 2;
    r.PeriodUIFLimit = periodUIFLimit(period, settings.UIFMonthlyLimit);
    r.UIFBase = r.UIFRemuneration > r.PeriodUIFLimit ? r.PeriodUIFLimit : r.UIFRemuneration;
    r.EmployeeUIF = r.UIFBase * settings.EmployeeUIFPercent / 100;
    r.EmployerUIF = r.UIFBase * settings.EmployerUIFPercent / 100;
    r.SkillsLevy
        = (r.UIFRemuneration - (pay.PensionContributions + pay.RAContributions)) * (settings.SkillsLevyPercent / 100);
    return r;
}
