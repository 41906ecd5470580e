#include "NetToGrossNoise.h"

#include <algorithm>
#include <cmath>

namespace salarypackage {
namespace {

// Unit roundoff of a double rounded to nearest.
constexpr double kUnitRoundoff = 0x1p-53;

// A quantity of the pass: its exact value lies within [-magnitude, magnitude]
// and the computed double within error of the exact value.
struct Bounded
{
    double magnitude = 0;
    double error = 0;
};

Bounded exact(double value)
{
    return {std::fabs(value), 0};
}

double computedMagnitude(Bounded x)
{
    return x.magnitude + x.error;
}

Bounded plus(Bounded x, Bounded y)
{
    const double m = x.magnitude + y.magnitude;
    return {m, x.error + y.error + kUnitRoundoff * (computedMagnitude(x) + computedMagnitude(y))};
}

// Subtraction rounds exactly as addition does; only the magnitudes matter.
Bounded minus(Bounded x, Bounded y)
{
    return plus(x, y);
}

Bounded times(Bounded x, Bounded y)
{
    const double propagated = computedMagnitude(x) * y.error + y.magnitude * x.error;
    return {x.magnitude * y.magnitude, propagated + kUnitRoundoff * computedMagnitude(x) * computedMagnitude(y)};
}

Bounded dividedBy(Bounded x, double divisor)
{
    const double d = std::fabs(divisor);
    return {x.magnitude / d, x.error / d + kUnitRoundoff * computedMagnitude(x) / d};
}

// max, min, a cut at 0 or at a ceiling: the formula is continuous where the
// choice changes, so a choice made on computed values strays no further
// than the worst of the candidates.
Bounded either(Bounded x, Bounded y)
{
    return {std::max(x.magnitude, y.magnitude), std::max(x.error, y.error)};
}

// The tax scale on a non-negative income: at most 40 % of it, never steeper
// than 40 %, and its bracket formula adds a few roundings of at most
// fixed amount + 40 % of the income.
Bounded taxOn(Bounded income)
{
    const double m = computedMagnitude(income);
    return {0.4 * income.magnitude, 0.4 * income.error + 4 * kUnitRoundoff * (m + 300000)};
}

} // namespace

double netToGrossNoiseBound(const NetToGrossTerms &t, double maxSalary)
{
    const bool monthly = t.Period == PackagePeriod::Monthly;
    const Bounded salary = exact(maxSalary);

    const Bounded pension
        = t.EmployeePensionPercent > 0 ? dividedBy(times(salary, exact(t.EmployeePensionPercent)), 100) : exact(0);
    const Bounded provident
        = t.EmployeeProvidentPercent > 0 ? dividedBy(times(salary, exact(t.EmployeeProvidentPercent)), 100) : exact(0);

    Bounded limitA;
    Bounded limitB;
    if (monthly) {
        limitA = dividedBy(minus(exact(3500), times(pension, exact(12))), 12);
        limitB = exact(1750.0 / 12);
    } else {
        limitA = minus(exact(3500), pension);
        limitB = exact(1750);
    }
    // The salary-free part of the non-retirement income is one double for
    // every salary, the same in the exact formula.
    const double otherIncome
        = t.CarBenefit + t.TravelAllowance + t.OtherTaxableBenefits + t.MedicalBenefit + t.OtherExpensesTotal;
    Bounded nonRetirement = exact(otherIncome);
    if (!t.BelongsToFund)
        nonRetirement = plus(nonRetirement, salary);
    const Bounded limitC = times(nonRetirement, exact(0.15));
    const Bounded limit = either(either(limitA, limitB), limitC);
    const Bounded ra = t.RADirective ? exact(t.RAEntered) : either(exact(t.RAEntered), limit);

    Bounded taxable = plus(exact(t.CarBenefit), salary);
    taxable = plus(taxable, exact(t.TravelAllowance / 2));
    taxable = plus(taxable, exact(t.OtherTaxableBenefits));
    taxable = plus(taxable, exact(t.OtherExpensesTotal));
    taxable = minus(taxable, pension);
    taxable = minus(taxable, ra);
    taxable = minus(taxable, exact(t.MedicalDeduction));
    taxable = plus(taxable, exact(t.MedicalBenefit));
    Bounded annualTaxable = monthly ? times(taxable, exact(12)) : taxable;
    annualTaxable = either(annualTaxable, exact(0));

    Bounded tax = minus(taxOn(annualTaxable), exact(t.Rebate));
    tax = either(tax, exact(0));
    if (monthly)
        tax = dividedBy(tax, 12);

    Bounded uifRemuneration = plus(exact(t.CarBenefit), salary);
    uifRemuneration = plus(uifRemuneration, exact(t.TravelAllowance / 2));
    uifRemuneration = plus(uifRemuneration, exact(t.OtherTaxableBenefits));
    uifRemuneration = plus(uifRemuneration, exact(t.OtherExpensesTotal));
    uifRemuneration = plus(uifRemuneration, exact(t.MedicalBenefit));
    const double ceiling = monthly ? t.UIFMonthlyLimit : t.UIFMonthlyLimit * 12;
    const Bounded uifBase = either(uifRemuneration, exact(ceiling));
    const Bounded uif = dividedBy(times(uifBase, exact(t.EmployeeUIFPercent)), 100);

    Bounded net = plus(salary, exact(t.TravelAllowance));
    net = minus(net, pension);
    net = minus(net, exact(t.MedicalDeduction));
    net = minus(net, tax);
    net = minus(net, uif);
    net = minus(net, provident);

    // The bound itself is summed in doubles; a generous factor covers that.
    return net.error * 2 + 1e-300;
}

} // namespace salarypackage
