#include "NetToGrossKinks.h"

#include "IncomeTaxScale.h"

#include <algorithm>
#include <cmath>

namespace salarypackage {
namespace {

constexpr double kUnitRoundoff = 0x1p-53;

// The incomes at which the income-tax scale changes its rate.
constexpr double kTaxBandEdges[] = {70000, 110000, 140000, 180000, 255000};

// A straight line in the salary, value = at0 + slope * salary, with the sums
// of the sizes of what went into at0 and into the slope (which set how far
// the two coefficients, worked in doubles, may be off).
struct Line
{
    double at0 = 0;
    double slope = 0;
    double size = 0;
    double slopeSize = 0;

    double operator()(double salary) const { return at0 + slope * salary; }
};

Line constant(double value)
{
    return {value, 0, std::fabs(value), 0};
}

struct Kink
{
    double salary = 0;
    double doubt = 0; // the exact kink lies within salary +- doubt
};

// Where two lines meet, if they do, with a generous doubt for the roundings
// in their coefficients and in the division.
void addCrossing(std::vector<Kink> &kinks, const Line &x, const Line &y)
{
    const double slopeGap = x.slope - y.slope;
    if (slopeGap == 0)
        return;
    const double salary = (y.at0 - x.at0) / slopeGap;
    if (!std::isfinite(salary))
        return;
    const double spread = x.size + y.size + (x.slopeSize + y.slopeSize) * std::fabs(salary);
    const double doubt = 16 * kUnitRoundoff * (spread / std::fabs(slopeGap) + std::fabs(salary));
    kinks.push_back({salary, doubt});
}

// The annual income at which the scale's tax reaches the rebate: the scale
// is a straight line between its edges, so one interpolation finds it.
double incomeWhereTaxMeetsRebate(double rebate)
{
    double low = 0;
    for (double edge : kTaxBandEdges) {
        if (taxrules::incomeTaxBeforeRebates(edge) >= rebate)
            return low
                + (rebate - taxrules::incomeTaxBeforeRebates(low)) * (edge - low)
                / (taxrules::incomeTaxBeforeRebates(edge) - taxrules::incomeTaxBeforeRebates(low));
        low = edge;
    }
    const double above = low + 100000;
    return low
        + (rebate - taxrules::incomeTaxBeforeRebates(low)) * (above - low)
        / (taxrules::incomeTaxBeforeRebates(above) - taxrules::incomeTaxBeforeRebates(low));
}

// The R/A deduction's line at a salary strictly inside one of its pieces.
Line raLineAt(const NetToGrossTerms &t, const Line &limitA, const Line &limitB, const Line &limitC, const Line &entered,
    double salary)
{
    if (t.RADirective)
        return entered;
    const Line *highest = &limitA;
    if (limitB(salary) > (*highest)(salary))
        highest = &limitB;
    if (limitC(salary) > (*highest)(salary))
        highest = &limitC;
    return entered(salary) > (*highest)(salary) ? *highest : entered;
}

} // namespace

std::vector<SalaryRange> netToGrossKinkRanges(const NetToGrossTerms &t, double maxSalary)
{
    const bool monthly = t.Period == PackagePeriod::Monthly;
    const double pensionShare = t.EmployeePensionPercent > 0 ? t.EmployeePensionPercent / 100 : 0;

    // The R/A limits and the amount entered, as lines in the salary.
    const Line limitA = monthly ? Line {3500.0 / 12, -pensionShare, 3500, pensionShare}
                                : Line {3500, -pensionShare, 3500, pensionShare};
    const Line limitB = constant(monthly ? 1750.0 / 12 : 1750);
    const double otherIncome
        = t.CarBenefit + t.TravelAllowance + t.OtherTaxableBenefits + t.MedicalBenefit + t.OtherExpensesTotal;
    const double incomeShare = t.BelongsToFund ? 0 : 0.15;
    const Line limitC {otherIncome * 0.15, incomeShare, std::fabs(otherIncome), incomeShare};
    const Line entered = constant(t.RAEntered);

    // The deduction is the entered amount capped by the highest limit: it
    // bends only where two limits cross at the top, below the amount
    // entered, or where the amount meets the highest limit. Crossings that
    // are not such bends within a generous tolerance are left out.
    std::vector<Kink> raKinks;
    if (!t.RADirective) {
        const Line limits[] = {limitA, limitB, limitC};
        std::vector<Kink> crossing;
        for (int i = 0; i < 3; ++i) {
            for (int j = i; j < 3; ++j) {
                crossing.clear();
                if (i == j)
                    addCrossing(crossing, limits[i], entered);
                else
                    addCrossing(crossing, limits[i], limits[j]);
                for (const Kink &k : crossing) {
                    const double at = k.salary;
                    const double value = limits[i](at);
                    double slopes = std::fabs(entered.slope);
                    double size = std::fabs(entered(at));
                    for (const Line &l : limits) {
                        slopes += std::fabs(l.slope);
                        size += std::fabs(l(at));
                    }
                    const double tolerance = 1e-6 * (1 + size) + 2 * (k.doubt + 1) * slopes;
                    bool atTop = true;
                    for (const Line &l : limits)
                        atTop = atTop && l(at) <= value + tolerance;
                    const bool belowEntered = i == j || value <= entered(at) + tolerance;
                    if (atTop && belowEntered)
                        raKinks.push_back(k);
                }
            }
        }
    }
    std::sort(raKinks.begin(), raKinks.end(), [](const Kink &a, const Kink &b) { return a.salary < b.salary; });

    std::vector<Kink> kinks = raKinks;

    // On each piece of the R/A deduction the annualised taxable income is a
    // line; it bends the net where it crosses 0, the rebate's level and the
    // bracket edges.
    std::vector<double> levels(std::begin(kTaxBandEdges), std::end(kTaxBandEdges));
    levels.push_back(0);
    if (t.Rebate > 0)
        levels.push_back(incomeWhereTaxMeetsRebate(t.Rebate));
    const double salaryFreeTaxable = t.CarBenefit + t.TravelAllowance / 2 + t.OtherTaxableBenefits
        + t.OtherExpensesTotal - t.MedicalDeduction + t.MedicalBenefit;
    const double salaryFreeSize = std::fabs(t.CarBenefit) + std::fabs(t.TravelAllowance)
        + std::fabs(t.OtherTaxableBenefits) + std::fabs(t.OtherExpensesTotal) + std::fabs(t.MedicalDeduction)
        + std::fabs(t.MedicalBenefit);
    const double periodsPerYear = monthly ? 12 : 1;

    std::vector<Kink> found;
    for (std::size_t piece = 0; piece <= raKinks.size(); ++piece) {
        const bool hasLow = piece > 0;
        const bool hasHigh = piece < raKinks.size();
        const double low = hasLow ? raKinks[piece - 1].salary : 0;
        const double high = hasHigh ? raKinks[piece].salary : 0;
        double inside = 1;
        if (hasLow && hasHigh)
            inside = low + (high - low) / 2;
        else if (hasLow)
            inside = low + std::max(1.0, std::fabs(low));
        else if (hasHigh)
            inside = high - std::max(1.0, std::fabs(high));
        const Line ra = raLineAt(t, limitA, limitB, limitC, entered, inside);
        const Line annualTaxable {(salaryFreeTaxable - ra.at0) * periodsPerYear,
            ((1 - pensionShare) - ra.slope) * periodsPerYear, (salaryFreeSize + ra.size) * periodsPerYear,
            (1 + pensionShare + ra.slopeSize) * periodsPerYear};
        for (double level : levels) {
            found.clear();
            addCrossing(found, annualTaxable, constant(level));
            for (const Kink &k : found) {
                const bool afterLow = !hasLow || k.salary + k.doubt >= low - raKinks[piece - 1].doubt - 2;
                const bool beforeHigh = !hasHigh || k.salary - k.doubt <= high + raKinks[piece].doubt + 2;
                if (afterLow && beforeHigh)
                    kinks.push_back(k);
            }
        }
    }

    // The UIF remuneration reaches the ceiling.
    const double ceiling = monthly ? t.UIFMonthlyLimit : t.UIFMonthlyLimit * 12;
    const double salaryFreeUif
        = t.CarBenefit + t.TravelAllowance / 2 + t.OtherTaxableBenefits + t.OtherExpensesTotal + t.MedicalBenefit;
    addCrossing(kinks, Line {salaryFreeUif, 1, salaryFreeSize, 1}, constant(ceiling));

    // Every whole rand that a kink's doubt touches, and the whole rands
    // either side of it, so that no kink lies strictly between two
    // neighbouring runs.
    std::vector<SalaryRange> ranges {{1, 1}, {maxSalary, maxSalary}};
    for (const Kink &k : kinks) {
        const double first = std::floor(k.salary - k.doubt);
        const double last = std::ceil(k.salary + k.doubt);
        if (last < 1 || first > maxSalary)
            continue;
        ranges.push_back({std::max(first, 1.0), std::min(last, maxSalary)});
    }
    std::sort(
        ranges.begin(), ranges.end(), [](const SalaryRange &a, const SalaryRange &b) { return a.First < b.First; });
    std::vector<SalaryRange> merged;
    for (const SalaryRange &r : ranges) {
        if (!merged.empty() && r.First <= merged.back().Last + 1)
            merged.back().Last = std::max(merged.back().Last, r.Last);
        else
            merged.push_back(r);
    }
    return merged;
}

} // namespace salarypackage
