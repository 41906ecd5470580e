/*
 * Works out a period's UIF and skills levy from its pay and the settings. The UIF remuneration is
 * capped at a limit scaled to the period, and each side's UIF is a percentage of that base. The
 * levy applies a rate to the uncapped remuneration less pension and RA. calculateUifLevy does the
 * arithmetic and passes its intermediate figures to recordUifLevy, which records them as named
 * steps in the same order without recomputing, so the two must be changed together.
 */
#include "UifLevy.h"

#include "WorkingSteps.h"

namespace {

using namespace working;

void recordUifLevy(Working &w, const UifLevyPay &pay, const SettingsValues &settings, CheckPeriod period,
    const UifLevyResult &r, double halfTravel, double pensionAndRA, double levyRemuneration, double levyRate)
{
    StepBuilder("UIFRemuneration", r.UIFRemuneration)
        .op(Operation::Sum)
        .says(("The pay UIF counts: salary, bonus and half the travel allowance."),
            ("Die besoldiging wat U.I.F. tel: salaris, bonus en die helfte van die reistoelae."))
        .uses(input(("Salary"), pay.Salary))
        .uses(input(("BonusAmount"), pay.BonusAmount))
        .uses(earlier("HalfTravelAllowance", halfTravel))
        .into(w);
    // A month's limit is the setting itself and is recorded folded; a week or a day cites the
    // setting, 12 months and the 52 weeks or 200 days it is shared over.
    const Figure monthlyLimit = setting(SettingId::UIFMonthlyLimit, settings.UIFMonthlyLimit);
    StepBuilder limit("PeriodUIFLimit", r.PeriodUIFLimit);
    if (period == CheckPeriod::Month) {
        limit.says(("The UIF limit for a month."), ("Die U.I.F.-grens vir 'n maand."))
            .uses(monthlyLimit)
            .foldedIf(true);
    } else {
        const bool week = period == CheckPeriod::Week;
        limit.op(Operation::ProductQuotient)
            .says(week ? ("The monthly limit over 12 months, shared over 52 weeks.")
                       : ("The monthly limit over 12 months, shared over 200 days."),
                week ? ("Die maandelikse grens oor 12 maande, verdeel oor 52 weke.")
                     : ("Die maandelikse grens oor 12 maande, verdeel oor 200 dae."))
            .uses(monthlyLimit)
            .uses(constant("months", 12))
            .uses(week
                    ? rule(("weeks"), 52, "52 weeks in a year for UIF", 0, "52 weke in 'n jaar vir U.I.F.")
                    : rule(("days"), 200, "200 work days in a year for UIF", 0, "200 werksdae in 'n jaar vir U.I.F."));
    }
    // Recorded whichever branch ran, before UIFBase cites it.
    limit.into(w);
    // Folded when the remuneration is at or under the limit, since the base is then the
    // remuneration itself.
    StepBuilder("UIFBase", r.UIFBase)
        .op(Operation::Minimum)
        .says(("The UIF remuneration, at most the limit."), ("Die U.I.F.-besoldiging, hoogstens die grens."))
        .uses(earlier("UIFRemuneration", r.UIFRemuneration))
        .uses(earlier("PeriodUIFLimit", r.PeriodUIFLimit))
        .foldedIf(r.UIFBase == r.UIFRemuneration)
        .into(w);
    StepBuilder("EmployeeUIF", r.EmployeeUIF)
        .op(Operation::ProductQuotient)
        .says(("The employee's UIF: the employee's rate of the UIF base."),
            ("Die werknemer se U.I.F.: die werknemer se koers van die U.I.F.-basis."))
        .uses(earlier("UIFBase", r.UIFBase))
        .uses(setting(SettingId::EmployeeUIFPercent, settings.EmployeeUIFPercent))
        .uses(constant("per cent", 100))
        .into(w);
    StepBuilder("EmployerUIF", r.EmployerUIF)
        .op(Operation::ProductQuotient)
        .says(("The employer's UIF: the employer's rate of the UIF base."),
            ("Die werkgewer se U.I.F.: die werkgewer se koers van die U.I.F.-basis."))
        .uses(earlier("UIFBase", r.UIFBase))
        .uses(setting(SettingId::EmployerUIFPercent, settings.EmployerUIFPercent))
        .uses(constant("per cent", 100))
        .into(w);
    StepBuilder("PensionAndRA", pensionAndRA)
        .op(Operation::Sum)
        .says(("Pension and RA contributions together."), ("Pensioen- en U/T-bydraes saam."))
        .uses(input(("PensionContributions"), pay.PensionContributions))
        .uses(input(("RAContributions"), pay.RAContributions))
        .foldedIf(pensionAndRA == 0)
        .into(w);
    StepBuilder("LevyRemuneration", levyRemuneration)
        .op(Operation::Difference)
        .says(("The levy's pay: the UIF remuneration less pension and RA, with no limit."),
            ("Die heffing se besoldiging: die U.I.F.-besoldiging min pensioen en U/T, sonder grens."))
        .uses(earlier("UIFRemuneration", r.UIFRemuneration))
        .uses(earlier("PensionAndRA", pensionAndRA))
        .foldedIf(pensionAndRA == 0)
        .into(w);
    // Recorded with four decimals and cited with the same four by SkillsLevy.
    StepBuilder("SkillsLevyRate", levyRate)
        .op(Operation::Quotient)
        .says(("The skills levy rate as a fraction."), ("Die S.D.L. se koers as 'n breuk."))
        .uses(setting(SettingId::SkillsLevyPercent, settings.SkillsLevyPercent))
        .uses(constant("per cent", 100))
        .decimals(4)
        .into(w);
    StepBuilder("SkillsLevy", r.SkillsLevy)
        .op(Operation::Product)
        .says(("The skills levy on the levy's pay."), ("Die S.D.L. op die heffing se besoldiging."))
        .uses(earlier("LevyRemuneration", levyRemuneration))
        .uses(earlier("SkillsLevyRate", levyRate, 4))
        .into(w);
}

} // namespace

double periodUIFLimit(CheckPeriod period, double UIFMonthlyLimit)
{
    // A monthly limit of 10000 gives 10000 * 12 / 52 = 2307.69 a week and 10000 * 12 / 200 = 600 a
    // day. Month, and any value the switch does not name, returns the setting unchanged.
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
    // Salary 3000, no bonus and a travel allowance of 400 give 3200.
    r.UIFRemuneration = pay.Salary + pay.BonusAmount + halfTravel;
    r.PeriodUIFLimit = periodUIFLimit(period, settings.UIFMonthlyLimit);
    // Takes the smaller of the two: against a weekly limit of 2307.69 the 3200 above gives a base
    // of 2307.69, and a tie keeps the remuneration.
    r.UIFBase = r.UIFRemuneration > r.PeriodUIFLimit ? r.PeriodUIFLimit : r.UIFRemuneration;
    r.EmployeeUIF = r.UIFBase * settings.EmployeeUIFPercent / 100;
    r.EmployerUIF = r.UIFBase * settings.EmployerUIFPercent / 100;
    const double pensionAndRA = pay.PensionContributions + pay.RAContributions;
    // Uses the uncapped remuneration and is not floored at 0: 3200 less pension of 200 gives 3000,
    // and a 1 per cent levy then comes to 30.
    const double levyRemuneration = r.UIFRemuneration - pensionAndRA;
    const double levyRate = settings.SkillsLevyPercent / 100;
    r.SkillsLevy = levyRemuneration * levyRate;
    // Recording comes after every result is set, so a null Working changes none of them.
    if (working)
        recordUifLevy(*working, pay, settings, period, r, halfTravel, pensionAndRA, levyRemuneration, levyRate);
    return r;
}
