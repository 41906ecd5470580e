#include "UifLevy.h"

#include "WorkingSteps.h"

namespace {

using namespace working;

void recordUifLevy(Working &w, const UifLevyPay &pay, const SettingsValues &settings, CheckPeriod period,
    const UifLevyResult &r, double halfTravel, double pensionAndRA, double levyRemuneration, double levyRate)
{
    StepBuilder("UIFRemuneration", r.UIFRemuneration)
        .op(Operation::Sum)
        .says(QStringLiteral("The pay UIF counts: salary, bonus and half the travel allowance."),
            QStringLiteral("Die besoldiging wat WVF tel: salaris, bonus en die helfte van die reistoelae."))
        .uses(input(QStringLiteral("Salary"), pay.Salary))
        .uses(input(QStringLiteral("BonusAmount"), pay.BonusAmount))
        .uses(earlier("HalfTravelAllowance", halfTravel))
        .into(w);
    const Figure monthlyLimit = setting(QStringLiteral("UIF monthly limit"), settings.UIFMonthlyLimit);
    StepBuilder limit("PeriodUIFLimit", r.PeriodUIFLimit);
    if (period == CheckPeriod::Month) {
        limit.says(QStringLiteral("The UIF limit for a month."), QStringLiteral("Die WVF-grens vir 'n maand."))
            .uses(monthlyLimit)
            .foldedIf(true);
    } else {
        const bool week = period == CheckPeriod::Week;
        limit.op(Operation::ProductQuotient)
            .says(week ? QStringLiteral("The monthly limit over 12 months, shared over 52 weeks.")
                       : QStringLiteral("The monthly limit over 12 months, shared over 200 days."),
                week ? QStringLiteral("Die maandelikse grens oor 12 maande, verdeel oor 52 weke.")
                     : QStringLiteral("Die maandelikse grens oor 12 maande, verdeel oor 200 dae."))
            .uses(monthlyLimit)
            .uses(rule(QStringLiteral("months"), 12, QString(), 0))
            .uses(week ? rule(QStringLiteral("weeks"), 52, QStringLiteral("52 weeks in a year for UIF"), 0)
                       : rule(QStringLiteral("days"), 200, QStringLiteral("200 work days in a year for UIF"), 0));
    }
    limit.into(w);
    StepBuilder("UIFBase", r.UIFBase)
        .op(Operation::Minimum)
        .says(QStringLiteral("The UIF remuneration, at most the limit."),
            QStringLiteral("Die WVF-besoldiging, hoogstens die grens."))
        .uses(earlier("UIFRemuneration", r.UIFRemuneration))
        .uses(earlier("PeriodUIFLimit", r.PeriodUIFLimit))
        .foldedIf(r.UIFBase == r.UIFRemuneration)
        .into(w);
    StepBuilder("EmployeeUIF", r.EmployeeUIF)
        .op(Operation::ProductQuotient)
        .says(QStringLiteral("The employee's UIF: the employee's rate of the UIF base."),
            QStringLiteral("Die werknemer se WVF: die werknemer se koers van die WVF-basis."))
        .uses(earlier("UIFBase", r.UIFBase))
        .uses(setting(QStringLiteral("employee UIF %"), settings.EmployeeUIFPercent))
        .uses(rule(QStringLiteral("per cent"), 100, QString(), 0))
        .into(w);
    StepBuilder("EmployerUIF", r.EmployerUIF)
        .op(Operation::ProductQuotient)
        .says(QStringLiteral("The employer's UIF: the employer's rate of the UIF base."),
            QStringLiteral("Die werkgewer se WVF: die werkgewer se koers van die WVF-basis."))
        .uses(earlier("UIFBase", r.UIFBase))
        .uses(setting(QStringLiteral("employer UIF %"), settings.EmployerUIFPercent))
        .uses(rule(QStringLiteral("per cent"), 100, QString(), 0))
        .into(w);
    StepBuilder("PensionAndRA", pensionAndRA)
        .op(Operation::Sum)
        .says(
            QStringLiteral("Pension and RA contributions together."), QStringLiteral("Pensioen- en UBF-bydraes saam."))
        .uses(input(QStringLiteral("PensionContributions"), pay.PensionContributions))
        .uses(input(QStringLiteral("RAContributions"), pay.RAContributions))
        .foldedIf(pensionAndRA == 0)
        .into(w);
    StepBuilder("LevyRemuneration", levyRemuneration)
        .op(Operation::Difference)
        .says(QStringLiteral("The levy's pay: the UIF remuneration less pension and RA, with no limit."),
            QStringLiteral("Die heffing se besoldiging: die WVF-besoldiging min pensioen en UBF, sonder grens."))
        .uses(earlier("UIFRemuneration", r.UIFRemuneration))
        .uses(earlier("PensionAndRA", pensionAndRA))
        .foldedIf(pensionAndRA == 0)
        .into(w);
    StepBuilder("SkillsLevyRate", levyRate)
        .op(Operation::Quotient)
        .says(QStringLiteral("The skills levy rate as a fraction."),
            QStringLiteral("Die vaardigheidsheffing se koers as 'n breuk."))
        .uses(setting(QStringLiteral("skills levy %"), settings.SkillsLevyPercent))
        .uses(rule(QStringLiteral("per cent"), 100, QString(), 0))
        .decimals(4)
        .into(w);
    StepBuilder("SkillsLevy", r.SkillsLevy)
        .op(Operation::Product)
        .says(QStringLiteral("The skills levy on the levy's pay."),
            QStringLiteral("Die vaardigheidsheffing op die heffing se besoldiging."))
        .uses(earlier("LevyRemuneration", levyRemuneration))
        .uses(earlier("SkillsLevyRate", levyRate, 4))
        .into(w);
}

} // namespace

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
    UifLevyResult r;
    // Fees, commission and medical aid do not count; half the travel allowance does.
    const double halfTravel = pay.TravelAllowance / 2;
    r.UIFRemuneration = pay.Salary + pay.BonusAmount + halfTravel;
    r.PeriodUIFLimit = periodUIFLimit(period, settings.UIFMonthlyLimit);
    r.UIFBase = r.UIFRemuneration > r.PeriodUIFLimit ? r.PeriodUIFLimit : r.UIFRemuneration;
    r.EmployeeUIF = r.UIFBase * settings.EmployeeUIFPercent / 100;
    r.EmployerUIF = r.UIFBase * settings.EmployerUIFPercent / 100;
    const double pensionAndRA = pay.PensionContributions + pay.RAContributions;
    const double levyRemuneration = r.UIFRemuneration - pensionAndRA;
    const double levyRate = settings.SkillsLevyPercent / 100;
    r.SkillsLevy = levyRemuneration * levyRate;
    if (working)
        recordUifLevy(*working, pay, settings, period, r, halfTravel, pensionAndRA, levyRemuneration, levyRate);
    return r;
}
