#include "IncomeTaxScale.h"
#include "PaySeries.h"
#include "RateCases.h"
#include "RatesText.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

using namespace rates;

namespace {

void expectFigures(const PayPoint &point, const Figures &direct, bool isPackage)
{
    ASSERT_EQ(point.worked, direct.worked);
    EXPECT_EQ(point.tax, direct.tax);
    EXPECT_EQ(point.uif, direct.uif);
    EXPECT_EQ(point.levy, direct.levy);
    EXPECT_EQ(point.takeHome, direct.takeHome);
    if (isPackage) {
        EXPECT_EQ(point.costToCompany, direct.cost);
    }
}

} // namespace

// The marginal rate of each figure is its change between two calculations a
// step of R 100 apart, over the step.
TEST(PayRates, MarginalRateIsTheDifferenceOfTwoCalculations)
{
    for (const RateCase &c : rateCases()) {
        SCOPED_TRACE(c.name);
        const PayRates r = payRatesAtCase(c.model);
        ASSERT_TRUE(r.worked());
        EXPECT_EQ(r.above.amount, c.model.caseAmount + 100);
        const Figures at = c.direct(c.model.caseAmount);
        const Figures above = c.direct(c.model.caseAmount + 100);
        EXPECT_DOUBLE_EQ(r.marginalPercent(Figure::Tax), (above.tax - at.tax) / 100 * 100);
        EXPECT_DOUBLE_EQ(r.marginalPercent(Figure::Uif), (above.uif - at.uif) / 100 * 100);
        EXPECT_DOUBLE_EQ(r.marginalPercent(Figure::Levy), (above.levy - at.levy) / 100 * 100);
        EXPECT_DOUBLE_EQ(r.marginalPercent(Figure::TakeHome), (above.takeHome - at.takeHome) / 100 * 100);
        EXPECT_DOUBLE_EQ(r.marginalPercent(Figure::CostToCompany), (above.cost - at.cost) / 100 * 100);
    }
}

// Rates a reader can check by hand: a full year's salary well inside a
// bracket is taxed at the bracket's rate at the margin; a monthly salary
// below the UIF ceiling pays 1 % of the next rand in UIF, above it none.
TEST(PayRates, HandCheckedRates)
{
    AnnualCheckValues a;
    a.EmployeeAge = 40;
    a.Salary = 185000;
    const PayRates annual = payRatesAtCase(payModelOf(a));
    EXPECT_NEAR(annual.marginalPercent(Figure::Tax), taxrules::incomeTaxBracketFor(185000).ratePercent, 1e-9);
    EXPECT_NEAR(
        annual.marginalPercent(Figure::TakeHome), 100 - taxrules::incomeTaxBracketFor(185000).ratePercent, 1e-9);
    EXPECT_NEAR(annual.averagePercent(), annual.atCase.tax / 185000 * 100, 1e-12);

    MonthlyCheckValues m;
    m.EmployeeAge = 40;
    m.Salary = 5000;
    EXPECT_NEAR(payRatesAtCase(payModelOf(m, usualSettings())).marginalPercent(Figure::Uif), 1, 1e-9);
    m.Salary = 9000;
    EXPECT_EQ(payRatesAtCase(payModelOf(m, usualSettings())).marginalPercent(Figure::Uif), 0);
}

// Every point of the chart is the window's own calculation at its amount,
// and its marginal rates are those one step above it.
TEST(PaySeries, EveryPointIsTheCalculationAtItsAmount)
{
    for (const RateCase &c : rateCases()) {
        SCOPED_TRACE(c.name);
        const PaySeries series = paySeries(c.model, 0, defaultRangeEnd(c.model));
        ASSERT_EQ(series.points.size(), std::size_t(DefaultPointCount));
        EXPECT_EQ(series.points.front().amount, 0);
        EXPECT_EQ(series.points.back().amount, std::round(2 * c.model.caseAmount * 100) / 100);
        int worked = 0;
        for (std::size_t i = 0; i < series.points.size(); ++i) {
            const PayPoint &p = series.points[i];
            SCOPED_TRACE(p.amount);
            EXPECT_EQ(p.amount, std::round(p.amount * 100) / 100); // whole cents, as the field takes them
            if (i > 0) {
                EXPECT_GT(p.amount, series.points[i - 1].amount);
            }
            expectFigures(p, c.direct(p.amount), c.model.isPackage);
            if (worked > 0) {
                EXPECT_TRUE(p.worked);
            }
            worked += p.worked;
            const Figures above = c.direct(p.amount + 100);
            if (p.worked && above.worked) {
                EXPECT_DOUBLE_EQ(series.rates[i].marginalPercent(Figure::Tax), above.tax - p.tax);
            }
        }
        // The windows refuse only at the low end: a net of nothing, or one
        // below the fringe benefits.
        EXPECT_GE(worked, DefaultPointCount / 2);
        EXPECT_TRUE(series.points.back().worked);
    }
}

// Each bend sits where its line bends: the slope of the figure it bends
// changes there, and the range of every case crosses the edges below its
// income, the threshold and the UIF ceiling.
TEST(PaySeries, LinesBendAtEveryBracketEdgeThresholdAndUifCeiling)
{
    for (const RateCase &c : rateCases()) {
        SCOPED_TRACE(c.name);
        const double end = defaultRangeEnd(c.model);
        const std::vector<Bend> bends = bendsBetween(c.model, 0, end);
        const PayPoint last = c.model.at(end);

        // The edges each income the tax is worked on crosses over the range.
        // The first whole cent the window works out (a net below the fringe
        // benefits is refused).
        double low = 0;
        if (!c.direct(low).worked) {
            double high = end;
            while (high - low > 0.015) {
                const double middle = std::round((low + high) * 50) / 100;
                (c.direct(middle).worked ? high : low) = middle;
            }
            low = high;
        }
        const PayPoint first = c.model.at(low);
        int expectedEdges = 0;
        auto countEdges = [&](double PayPoint::*income) {
            for (double edgeIncome = 0;;) {
                const auto bracket = taxrules::incomeTaxBracketFor(edgeIncome);
                if (bracket.upperEdge <= edgeIncome)
                    break;
                if ((!first.worked || first.*income <= bracket.upperEdge) && last.*income > bracket.upperEdge)
                    ++expectedEdges;
                edgeIncome = bracket.upperEdge + 1;
            }
        };
        countEdges(&PayPoint::taxedIncome);
        if (last.taxedIncomeWithBonus != last.taxedIncome)
            countEdges(&PayPoint::taxedIncomeWithBonus);
        int edges = 0, thresholds = 0, ceilings = 0;
        for (std::size_t b = 0; b < bends.size(); ++b) {
            const Bend &bend = bends[b];
            SCOPED_TRACE(bendName(bend).toStdString() + " at " + std::to_string(bend.amount));
            // Slopes over R 200, or less where the next bend is close; wide
            // enough that the whole-rand salaries of a search blur nothing.
            double width = std::min(200.0, 0.4 * bend.amount);
            if (b > 0)
                width = std::min(width, 0.4 * (bend.amount - bends[b - 1].amount));
            if (b + 1 < bends.size())
                width = std::min(width, 0.4 * (bends[b + 1].amount - bend.amount));
            const bool ceiling = bend.kind == BendKind::UifCeiling;
            edges += bend.kind == BendKind::BracketEdge;
            thresholds += bend.kind == BendKind::TaxThreshold;
            ceilings += ceiling;
            const double before = bend.amount - 0.01;
            auto figure = [&](double amount) {
                const Figures f = c.direct(amount);
                EXPECT_TRUE(f.worked);
                return ceiling ? f.uif : f.tax;
            };
            const double slopeBefore = (figure(before) - figure(before - width)) / width;
            const double slopeAfter = (figure(bend.amount + width) - figure(bend.amount)) / width;
            EXPECT_GT(std::abs(slopeAfter - slopeBefore), 0.005) << slopeBefore << " then " << slopeAfter;
            if (bend.kind == BendKind::TaxThreshold) {
                EXPECT_EQ(c.direct(before).tax, 0);
                EXPECT_GT(c.direct(bend.amount).tax, 0);
            }
        }
        EXPECT_EQ(edges, expectedEdges);
        EXPECT_EQ(thresholds, first.tax == 0 && last.tax > 0 ? 1 : 0);
        EXPECT_EQ(ceilings, c.model.hasUifLevy && last.uifRemuneration > last.uifCeiling ? 1 : 0);
        for (std::size_t i = 1; i < bends.size(); ++i)
            EXPECT_LE(bends[i - 1].amount, bends[i].amount);
    }
}

TEST(PaySeries, NearestPointFindsTheClosestAmount)
{
    std::vector<PayPoint> points(4);
    const double amounts[] = {0, 10, 20, 30};
    for (int i = 0; i < 4; ++i)
        points[i].amount = amounts[i];
    struct Case
    {
        double x;
        int index;
    };
    for (const Case &c : {Case {-5, 0}, Case {4.9, 0}, Case {5.1, 1}, Case {19, 2}, Case {29, 3}, Case {99, 3}})
        EXPECT_EQ(nearestPoint(points, c.x), c.index) << c.x;
    EXPECT_EQ(nearestPoint({}, 3), -1);
}

// The block says how the rates were worked and shows both calculations.
TEST(RatesText, StatesTheTwoCalculationsAndTheRates)
{
    MonthlyCheckValues m;
    m.EmployeeAge = 40;
    m.Salary = 15000;
    const PayModel model = payModelOf(m, usualSettings());
    const PayRates r = payRatesAtCase(model);
    const QString text = ratesBlockText(model, r);
    EXPECT_TRUE(text.startsWith(QStringLiteral("Rates\n")));
    EXPECT_TRUE(text.contains(QStringLiteral("same calculation at the case (salary R 15 000.00) and one step of "
                                             "R 100.00 above it (R 15 100.00)")))
        << text.toStdString();
    EXPECT_TRUE(text.contains(percentText(r.marginalPercent(Figure::Tax))));
    EXPECT_TRUE(text.contains(QStringLiteral("Average rate: tax R %1 of pay R 15 000.00 = %2.")
                                  .arg(formatGrouped(r.atCase.tax, 2), percentText(r.averagePercent()))));
    EXPECT_TRUE(ratesBlockText(model, r, true).startsWith(QStringLiteral("Koerse\n")));

    AnnualCheckValues a;
    a.Salary = 100000;
    const PayModel annual = payModelOf(a);
    EXPECT_FALSE(ratesBlockText(annual, payRatesAtCase(annual)).contains(QStringLiteral("UIF")));
}
