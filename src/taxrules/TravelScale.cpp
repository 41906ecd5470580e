/*
 * Maps a vehicle value to its travel cost scale by walking a fixed table of bands in ascending
 * order and taking the first band whose inclusive upper edge holds the value. Above the table, the
 * last band's rates apply and its fixed cost grows by one amount for each started step.
 * describeTravelScaleBand walks the same table to name the band for a reader, so the two stay in
 * step only while both read kBands and the top constants.
 */
#include "TravelScale.h"

#include "IncomeTaxScale.h"

#include <array>
#include <cmath>

namespace taxrules {
namespace {

struct TravelCostBand
{
    double upTo; // inclusive; the band starts above the previous band's edge
    TravelScale scale;
};

constexpr std::array<TravelCostBand, 16> kBands {{
    {30000, {16916, 0.231, 0.171}},
    {35000, {18984, 0.235, 0.173}},
    {40000, {21051, 0.238, 0.178}},
    {45000, {23116, 0.243, 0.185}},
    {50000, {25197, 0.248, 0.192}},
    {55000, {27670, 0.253, 0.199}},
    {60000, {29778, 0.255, 0.206}},
    {70000, {33873, 0.259, 0.213}},
    {80000, {38102, 0.261, 0.222}},
    {90000, {40538, 0.263, 0.227}},
    {100000, {44535, 0.265, 0.234}},
    {110000, {48533, 0.268, 0.241}},
    {120000, {51110, 0.275, 0.248}},
    {130000, {54990, 0.281, 0.255}},
    {140000, {58803, 0.289, 0.262}},
    {150000, {62677, 0.294, 0.269}},
}};

constexpr double kTopEdge = 150000;
constexpr double kTopStep = 10000;
constexpr double kTopStepCost = 3874;

} // namespace

TravelScale travelScaleFor(double v)
{
    for (const TravelCostBand &band : kBands) {
        if (v <= band.upTo)
            return band.scale;
    }
    // Every started step above the top edge adds its cost.
    const double steps = std::ceil((v - kTopEdge) / kTopStep);
    TravelScale top = kBands.back().scale;
    top.FixedCost = top.FixedCost + kTopStepCost * steps;
    return top;
}

QString describeTravelScaleBand(double v)
{
    double lower = 0;
    for (const TravelCostBand &band : kBands) {
        if (v <= band.upTo) {
            // lower is still 0 only on the first band, since every edge is positive, so the first
            // band, which also takes 0 and below, is named by its upper edge alone.
            if (lower == 0)
                return QStringLiteral("travel scale band up to ") + randText(band.upTo);
            return QStringLiteral("travel scale band %1 – %2").arg(randText(lower), randText(band.upTo));
        }
        lower = band.upTo;
    }
    return QStringLiteral("travel scale band above %1: %2 more for each started %3")
        .arg(randText(kTopEdge), randText(kTopStepCost), randText(kTopStep));
}

} // namespace taxrules
