#pragma once

#include "PayRates.h"

#include <vector>

// The points of the chart "How pay responds": the window's own calculation
// at evenly spaced amounts (whole cents, as the field takes them), each with
// its marginal rates, and where on the same axis the lines bend.
namespace rates {

// What bends the lines at a marker.
enum class BendKind {
    BracketEdge, // the year's taxable income reaches an edge of the tax scale
    TaxThreshold, // the rebate stops covering the tax: the first tax
    UifCeiling, // the pay the UIF is worked on reaches the ceiling
};

struct Bend
{
    BendKind kind = BendKind::BracketEdge;
    double amount = 0; // the first whole cent of the main amount past the bend
    double edge = 0; // the bracket's edge (a year's income) or the UIF ceiling
};

struct PaySeries
{
    std::vector<PayPoint> points;
    std::vector<PayRates> rates; // one for each point, worked as at the case
    std::vector<Bend> bends; // in the order of their amounts
};

// The default number of points and the default range: 0 to twice the case.
constexpr int DefaultPointCount = 1000;
double defaultRangeEnd(const PayModel &model);

// count points (at least 2) from `from` to `to` (to > from), each worked by
// the window's calculation, and the bends between them. The point nearest to
// the case is moved onto it, so the chart holds the window's own figures.
PaySeries paySeries(const PayModel &model, double from, double to, int count = DefaultPointCount);

// The bends of the lines between from and to, each found by halving the
// range to the cent between a calculation before the bend and one past it.
std::vector<Bend> bendsBetween(const PayModel &model, double from, double to);

// The amount nearest to x of points in the order of their amounts; -1 when
// there are none. For hovering: a binary search, so it never stalls.
int nearestPoint(const std::vector<PayPoint> &points, double x);

QString bendName(const Bend &bend, bool afrikaans = false);

} // namespace rates
