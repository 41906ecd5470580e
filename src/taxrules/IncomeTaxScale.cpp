#include "IncomeTaxScale.h"

#include <array>

namespace taxrules {
namespace {

struct IncomeTaxBand
{
    double lowerEdge; // the band applies to incomes above this edge...
    double fixedAmount;
    double ratePercent;
};

// ...and up to the next band's lower edge, inclusive. The first band also
// takes zero and negative incomes.
constexpr std::array<IncomeTaxBand, 6> kBands {{
    {0, 0, 18},
    {70000, 12600, 25},
    {110000, 22600, 30},
    {140000, 31600, 35},
    {180000, 45600, 38},
    {255000, 74100, 40},
}};

} // namespace

double incomeTaxBeforeRebates(double x)
{
    if (!(x > kBands[1].lowerEdge))
        return x * kBands[0].ratePercent / 100;
    std::size_t band = 1;
    while (band + 1 < kBands.size() && x > kBands[band + 1].lowerEdge)
        ++band;
    const IncomeTaxBand &b = kBands[band];
    // Written as the scale reads: fixed amount + (x - edge) * rate / 100.
    return b.fixedAmount + (x - b.lowerEdge) * b.ratePercent / 100;
}

double rebateForAge(qint16 age)
{
    double rebate = PrimaryRebate;
    if (age >= SecondaryRebateAge)
        rebate = rebate + SecondaryRebate;
    return rebate;
}

} // namespace taxrules
