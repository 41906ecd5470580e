#include "PaySeries.h"

#include "IncomeTaxScale.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace rates {

namespace {

double wholeCents(double amount)
{
    return std::round(amount * 100) / 100;
}

// The first whole cent in (low, high] where past() holds, given that it does
// not hold at low and does at high.
double firstCentPast(const PayModel &model, double low, double high, const std::function<bool(const PayPoint &)> &past)
{
    double lowCents = std::round(low * 100);
    double highCents = std::round(high * 100);
    while (highCents - lowCents > 1) {
        const double middle = std::floor((lowCents + highCents) / 2);
        if (past(model.at(middle / 100)))
            highCents = middle;
        else
            lowCents = middle;
    }
    return highCents / 100;
}

// The upper edges of the scale's brackets, from the lowest.
std::vector<double> bracketEdges()
{
    std::vector<double> edges;
    for (double income = 0;;) {
        const taxrules::IncomeTaxBracket bracket = taxrules::incomeTaxBracketFor(income);
        if (bracket.upperEdge <= income)
            break;
        edges.push_back(bracket.upperEdge);
        // An income on an edge still belongs to the bracket below it.
        income = bracket.upperEdge + 1;
    }
    return edges;
}

} // namespace

double defaultRangeEnd(const PayModel &model)
{
    // A case of nothing still shows a range to look at: a month's pay of R 20 000,
    // or its year, day or week as the amounts of the window are.
    return model.caseAmount > 0 ? wholeCents(2 * model.caseAmount) : 20000;
}

std::vector<Bend> bendsBetween(const PayModel &model, double from, double to)
{
    std::vector<Bend> bends;
    const PayPoint last = model.at(to);
    if (!last.worked)
        return bends;
    // The windows refuse only low amounts (a net below the fringe benefits):
    // the lines start at the first amount that is worked out.
    PayPoint first = model.at(from);
    if (!first.worked) {
        from = firstCentPast(model, from, to, [](const PayPoint &p) { return p.worked; });
        first = model.at(from);
    }
    auto findBend = [&](BendKind kind, double edge, const std::function<bool(const PayPoint &)> &past) {
        if (past(first) || !past(last))
            return;
        bends.push_back({kind, firstCentPast(model, from, to, past), edge});
    };
    const bool bonusBends = last.taxedIncomeWithBonus != last.taxedIncome;
    for (double edge : bracketEdges()) {
        findBend(BendKind::BracketEdge, edge, [edge](const PayPoint &p) { return p.taxedIncome > edge; });
        if (bonusBends)
            findBend(BendKind::BracketEdge, edge, [edge](const PayPoint &p) { return p.taxedIncomeWithBonus > edge; });
    }
    findBend(BendKind::TaxThreshold, 0, [](const PayPoint &p) { return p.tax > 0; });
    if (last.uifCeiling > 0) {
        findBend(
            BendKind::UifCeiling, last.uifCeiling, [](const PayPoint &p) { return p.uifRemuneration > p.uifCeiling; });
    }
    std::sort(bends.begin(), bends.end(), [](const Bend &a, const Bend &b) { return a.amount < b.amount; });
    return bends;
}

PaySeries paySeries(const PayModel &model, double from, double to, int count)
{
    PaySeries series;
    count = std::max(count, 2);
    series.points.reserve(count);
    series.rates.reserve(count);
    const double step = (to - from) / (count - 1);
    // The point whose half step holds the case, if any.
    const double fromCase = (model.caseAmount - from) / step;
    const int caseIndex = fromCase > -0.5 && fromCase < count - 0.5 ? int(std::lround(fromCase)) : -1;
    for (int i = 0; i < count; ++i) {
        const double amount = i == caseIndex ? model.caseAmount : wholeCents(from + (to - from) * i / (count - 1));
        PayRates r;
        r.atCase = model.at(amount);
        r.above = model.at(amount + RateStep);
        series.points.push_back(r.atCase);
        series.rates.push_back(r);
    }
    series.bends = bendsBetween(model, from, to);
    return series;
}

int nearestPoint(const std::vector<PayPoint> &points, double x)
{
    if (points.empty())
        return -1;
    const auto after
        = std::lower_bound(points.begin(), points.end(), x, [](const PayPoint &p, double v) { return p.amount < v; });
    if (after == points.begin())
        return 0;
    if (after == points.end())
        return int(points.size()) - 1;
    const auto before = after - 1;
    return int((x - before->amount <= after->amount - x ? before : after) - points.begin());
}

QString bendName(const Bend &bend, bool afrikaans)
{
    switch (bend.kind) {
    case BendKind::BracketEdge:
        return (afrikaans ? QStringLiteral("Skaalgrens %1") : QStringLiteral("Bracket edge %1"))
            .arg(taxrules::randText(bend.edge));
    case BendKind::TaxThreshold:
        return afrikaans ? QStringLiteral("Belastingdrempel") : QStringLiteral("Tax threshold");
    case BendKind::UifCeiling:
        break;
    }
    return afrikaans ? QStringLiteral("WVF-grens") : QStringLiteral("UIF ceiling");
}

} // namespace rates
