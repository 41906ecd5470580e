#include "NetToGrossExactLine.h"

#include "IncomeTaxScale.h"

#include <cmath>
#include <cstdint>

namespace salarypackage {
namespace {

// One value of the pass over the run: its computed doubles at the first and
// the last salary, and, while the rounding is known to fall the same way
// everywhere, the exact slope of the line all its computed values lie on.
struct Traced
{
    bool onLine = false;
    double slope = 0;
    double atFirst = 0;
    double atLast = 0;
};

// The smallest power of two that divides x (x nonzero and finite).
double lowestBit(double x)
{
    int exponent = 0;
    const double mantissa = std::frexp(std::fabs(x), &exponent);
    auto digits = static_cast<std::uint64_t>(std::ldexp(mantissa, 53));
    int zeros = 0;
    while ((digits & 1) == 0) {
        digits >>= 1;
        ++zeros;
    }
    return std::ldexp(1.0, exponent - 53 + zeros);
}

class Tracer
{
public:
    Tracer(double first, double last)
        : m_first(first)
        , m_last(last)
    { }

    double splitHint() const { return m_hint; }

    Traced salary() const { return {true, 1, m_first, m_last}; }
    static Traced constant(double v) { return {true, 0, v, v}; }

    Traced plus(const Traced &x, const Traced &y)
    {
        return linear(
            x, y, x.atFirst + y.atFirst, x.atLast + y.atLast, x.slope + y.slope, sumIsExact(x.slope, y.slope));
    }
    Traced minus(const Traced &x, const Traced &y)
    {
        return linear(
            x, y, x.atFirst - y.atFirst, x.atLast - y.atLast, x.slope - y.slope, sumIsExact(x.slope, -y.slope));
    }

    Traced times(const Traced &x, double c)
    {
        const double slope = x.slope * c;
        return linear(x, constant(c), x.atFirst * c, x.atLast * c, slope, std::fma(x.slope, c, -slope) == 0);
    }

    Traced dividedBy(const Traced &x, double c)
    {
        const double slope = x.slope / c;
        return linear(x, constant(c), x.atFirst / c, x.atLast / c, slope, std::fma(slope, c, -x.slope) == 0);
    }

    // cond ? x : y, with the condition as the pass worked it at either end.
    Traced choose(bool condAtFirst, bool condAtLast, const Traced &x, const Traced &y)
    {
        const Traced &atFirst = condAtFirst ? x : y;
        const Traced &atLast = condAtLast ? x : y;
        // The values on each side are exact lines, so their difference has
        // one sign all along when it has at either end.
        if (condAtFirst != condAtLast || !x.onLine || !y.onLine)
            return {false, 0, atFirst.atFirst, atLast.atLast};
        return atFirst;
    }

    Traced tax(const Traced &income)
    {
        const double first = taxrules::incomeTaxBeforeRebates(income.atFirst);
        const double last = taxrules::incomeTaxBeforeRebates(income.atLast);
        // The same income gives the same tax; a moving one is not followed.
        if (income.onLine && income.slope == 0)
            return constant(first);
        return {false, 0, first, last};
    }

private:
    static bool sumIsExact(double a, double b)
    {
        const double s = a + b;
        const double bb = s - a;
        return (a - (s - bb)) + (b - bb) == 0;
    }

    // The real result is slope * salary + c for every salary. It rounds the
    // same way everywhere when it stays in one binade and slope * salary is
    // a multiple of twice that binade's spacing: the rounding then only
    // moves c. With a slope of 0 the operands give the same doubles everywhere.
    Traced linear(const Traced &x, const Traced &y, double atFirst, double atLast, double slope, bool slopeExact)
    {
        Traced r {false, slope, atFirst, atLast};
        if (!x.onLine || !y.onLine || !slopeExact)
            return r;
        if (slope == 0) {
            r.onLine = atFirst == atLast;
            return r;
        }
        const double low = std::fmin(std::fabs(atFirst), std::fabs(atLast));
        const double high = std::fmax(std::fabs(atFirst), std::fabs(atLast));
        const bool sameSign = (atFirst > 0 && atLast > 0) || (atFirst < 0 && atLast < 0);
        if (sameSign) {
            const int binade = std::ilogb(high);
            const double bottom = std::ldexp(1.0, binade);
            if (low > bottom) {
                const double spacing = std::ldexp(1.0, binade - 52);
                r.onLine = lowestBit(slope) >= 2 * spacing;
                return r;
            }
            noteCrossing(atFirst, slope, atFirst > 0 ? bottom : -bottom);
            return r;
        }
        noteCrossing(atFirst, slope, 0);
        return r;
    }

    // The last salary before the value, near atFirst + slope * (s - first),
    // reaches level: the value steps across it between that salary and the next.
    void noteCrossing(double atFirst, double slope, double level)
    {
        if (m_hint != 0)
            return;
        const double at = std::ceil(m_first + (level - atFirst) / slope) - 1;
        if (at >= m_first && at < m_last)
            m_hint = at;
    }

    double m_first;
    double m_last;
    double m_hint = 0;
};

} // namespace

ExactNetLine exactNetLine(const NetToGrossTerms &t, double first, double last)
{
    const bool monthly = t.Period == PackagePeriod::Monthly;
    Tracer tr(first, last);
    const Traced salary = tr.salary();
    const auto c = Tracer::constant;

    const Traced pension
        = t.EmployeePensionPercent > 0 ? tr.dividedBy(tr.times(salary, t.EmployeePensionPercent), 100) : c(0);
    const Traced provident
        = t.EmployeeProvidentPercent > 0 ? tr.dividedBy(tr.times(salary, t.EmployeeProvidentPercent), 100) : c(0);

    Traced limitA;
    Traced limitB;
    if (monthly) {
        limitA = tr.dividedBy(tr.minus(c(3500), tr.times(pension, 12)), 12);
        limitB = c(1750.0 / 12);
    } else {
        limitA = tr.minus(c(3500), pension);
        limitB = c(1750);
    }
    Traced nonRetirement
        = c(t.CarBenefit + t.TravelAllowance + t.OtherTaxableBenefits + t.MedicalBenefit + t.OtherExpensesTotal);
    if (!t.BelongsToFund)
        nonRetirement = tr.plus(nonRetirement, salary);
    const Traced limitC = tr.times(nonRetirement, 0.15);
    // std::max keeps the first of equal values: a later limit wins only when greater.
    Traced limit = tr.choose(limitB.atFirst > limitA.atFirst, limitB.atLast > limitA.atLast, limitB, limitA);
    limit = tr.choose(limitC.atFirst > limit.atFirst, limitC.atLast > limit.atLast, limitC, limit);
    Traced ra = c(t.RAEntered);
    if (!t.RADirective)
        ra = tr.choose(t.RAEntered > limit.atFirst, t.RAEntered > limit.atLast, limit, c(t.RAEntered));

    Traced taxable = tr.plus(c(t.CarBenefit), salary);
    taxable = tr.plus(taxable, c(t.TravelAllowance / 2));
    taxable = tr.plus(taxable, c(t.OtherTaxableBenefits));
    taxable = tr.plus(taxable, c(t.OtherExpensesTotal));
    taxable = tr.minus(taxable, pension);
    taxable = tr.minus(taxable, ra);
    taxable = tr.minus(taxable, c(t.MedicalDeduction));
    taxable = tr.plus(taxable, c(t.MedicalBenefit));
    Traced annualTaxable = monthly ? tr.times(taxable, 12) : taxable;
    annualTaxable = tr.choose(annualTaxable.atFirst < 0, annualTaxable.atLast < 0, c(0), annualTaxable);

    Traced tax = tr.minus(tr.tax(annualTaxable), c(t.Rebate));
    tax = tr.choose(tax.atFirst < 0, tax.atLast < 0, c(0), tax);
    if (monthly)
        tax = tr.dividedBy(tax, 12);

    Traced uifRemuneration = tr.plus(c(t.CarBenefit), salary);
    uifRemuneration = tr.plus(uifRemuneration, c(t.TravelAllowance / 2));
    uifRemuneration = tr.plus(uifRemuneration, c(t.OtherTaxableBenefits));
    uifRemuneration = tr.plus(uifRemuneration, c(t.OtherExpensesTotal));
    uifRemuneration = tr.plus(uifRemuneration, c(t.MedicalBenefit));
    const double ceiling = monthly ? t.UIFMonthlyLimit : t.UIFMonthlyLimit * 12;
    const Traced uifBase
        = tr.choose(uifRemuneration.atFirst > ceiling, uifRemuneration.atLast > ceiling, c(ceiling), uifRemuneration);
    const Traced uif = tr.dividedBy(tr.times(uifBase, t.EmployeeUIFPercent), 100);

    Traced net = tr.plus(salary, c(t.TravelAllowance));
    net = tr.minus(net, pension);
    net = tr.minus(net, c(t.MedicalDeduction));
    net = tr.minus(net, tax);
    net = tr.minus(net, uif);
    net = tr.minus(net, provident);

    ExactNetLine line;
    line.SplitHint = tr.splitHint();
    // The trace must reproduce the pass itself at both ends, or it is not trusted.
    if (!net.onLine || netToGrossPass(t, first).ComputedNet != net.atFirst
        || netToGrossPass(t, last).ComputedNet != net.atLast)
        return line;
    line.Holds = true;
    line.Slope = net.slope;
    line.NetAtFirst = net.atFirst;
    line.SplitHint = 0;
    return line;
}

} // namespace salarypackage
