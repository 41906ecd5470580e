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

IncomeTaxBracket incomeTaxBracketFor(double x)
{
    // The same choice of band as incomeTaxBeforeRebates makes.
    std::size_t band = 0;
    if (x > kBands[1].lowerEdge) {
        band = 1;
        while (band + 1 < kBands.size() && x > kBands[band + 1].lowerEdge)
            ++band;
    }
    const IncomeTaxBand &b = kBands[band];
    const double upper = band + 1 < kBands.size() ? kBands[band + 1].lowerEdge : 0;
    return {b.lowerEdge, upper, b.fixedAmount, b.ratePercent};
}

QString randText(double wholeRand)
{
    QString digits = QString::number(static_cast<qint64>(wholeRand < 0 ? -wholeRand : wholeRand));
    for (qsizetype at = digits.size() - 3; at > 0; at -= 3)
        digits.insert(at, QLatin1Char(' '));
    return (wholeRand < 0 ? QStringLiteral("-R ") : QStringLiteral("R ")) + digits;
}

QString describeIncomeTaxBracket(const IncomeTaxBracket &b)
{
    const QString range = b.upperEdge > 0 ? randText(b.lowerEdge) + QStringLiteral(" – ") + randText(b.upperEdge)
                                          : QStringLiteral("above ") + randText(b.lowerEdge);
    return QStringLiteral("bracket %1: %2 + %3 % of the excess")
        .arg(range, randText(b.fixedAmount), QString::number(b.ratePercent));
}

double rebateForAge(qint16 age)
{
    double rebate = PrimaryRebate;
    if (age >= SecondaryRebateAge)
        rebate = rebate + SecondaryRebate;
    return rebate;
}

} // namespace taxrules
