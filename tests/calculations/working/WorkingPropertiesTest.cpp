/*
 * Checks the recorded working of every calculator over many seeded cases. rework() recomputes a
 * step from its operands and flags, and forEveryCase runs a check over seeds 1 to 400 of each
 * calculator, skipping refused cases. Separate tests cover the net-to-gross proof and compare runs
 * with and without recording.
 */
#include "ShownFigure.h"
#include "StepOrders.h"
#include "WorkingCases.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>

// What every working must hold, over many drawn cases of every calculator:
// each operation a step names works out again from its figures to the last
// bit, the results are steps with the very amounts the windows show, an
// earlier step a figure names is there with that amount, and the steps come
// in the rules' order.

namespace {

using working::Figure;
using working::Operation;
using working::Step;

// More than half of these seeds, that is over 200, must calculate for each calculator.
constexpr std::uint32_t kSeeds = 400;

// The figures a step works with: its figures less the ones that only
// decided its branch.
std::vector<Figure> operandsOf(const Step &step)
{
    // Figures marked with a reason only chose the branch; dropping them makes the operand
    // positions that rework reads start at the first real figure.
    std::vector<Figure> operands;
    for (const Figure &figure : step.uses) {
        if (!figure.reason)
            operands.push_back(figure);
    }
    return operands;
}

// Recomputes a step's amount from its operands by its operation, then applies the step's rounding
// flags. u.at throws when a step has too few operands.
double rework(const Step &step)
{
    const std::vector<Figure> u = operandsOf(step);
    double r = 0;
    switch (step.operation) {
    case Operation::None:
        return step.amount;
    case Operation::Sum:
        // The first figure's sign also follows its subtracted flag, so a sum can start out
        // negative.
        r = u.at(0).subtracted ? -u[0].amount : u[0].amount;
        for (std::size_t i = 1; i < u.size(); ++i)
            r = u[i].subtracted ? r - u[i].amount : r + u[i].amount;
        break;
    case Operation::SumOfShown: {
        // Each figure is added as it is shown at its own decimals, not at its full amount.
        auto shown = [](const Figure &f) { return figures::shownValue(f.amount, {f.decimals}); };
        r = u.at(0).subtracted ? -shown(u[0]) : shown(u[0]);
        for (std::size_t i = 1; i < u.size(); ++i)
            r = u[i].subtracted ? r - shown(u[i]) : r + shown(u[i]);
        break;
    }
    case Operation::Difference:
        r = u.at(0).amount;
        for (std::size_t i = 1; i < u.size(); ++i)
            r = r - u[i].amount;
        break;
    case Operation::Product:
        r = u.at(0).amount;
        for (std::size_t i = 1; i < u.size(); ++i)
            r = r * u[i].amount;
        break;
    case Operation::Quotient:
        r = u.at(0).amount;
        for (std::size_t i = 1; i < u.size(); ++i)
            r = r / u[i].amount;
        break;
    case Operation::ProductQuotient:
        EXPECT_EQ(u.size(), 3u) << step.valueName;
        // Computed as a × b ÷ c in that order, matching the calculation's bits.
        r = u.at(0).amount * u.at(1).amount / u.at(2).amount;
        break;
    case Operation::Minimum:
        r = u.at(0).amount;
        for (std::size_t i = 1; i < u.size(); ++i)
            r = std::min(r, u[i].amount);
        break;
    case Operation::Maximum:
        r = u.at(0).amount;
        for (std::size_t i = 1; i < u.size(); ++i)
            r = std::max(r, u[i].amount);
        break;
    case Operation::Bracket:
        EXPECT_EQ(u.size(), 4u) << step.valueName;
        // Base plus the excess over the threshold at a percentage: operands 300000, 50000, 200000
        // and 30 give 50000 + 100000 × 30 ÷ 100 = 80000.
        r = u.at(1).amount + (u.at(0).amount - u.at(2).amount) * u.at(3).amount / 100;
        break;
    case Operation::DaysInclusive:
        // Both ends count: days 10 to 40 give 31.
        r = u.at(1).amount - u.at(0).amount + 1;
        break;
    case Operation::DifferenceQuotient:
        r = (u.at(0).amount - u.at(1).amount) / u.at(2).amount;
        break;
    case Operation::MonthShareOfYearLess:
        // Operands 120000, 5000 and 12 give (120000 − 60000) ÷ 12 = 5000.
        r = (u.at(0).amount - u.at(1).amount * u.at(2).amount) / u.at(2).amount;
        break;
    case Operation::SumProductQuotient:
        EXPECT_GE(u.size(), 3u) << step.valueName;
        // All operands but the last two are summed with their signs, then scaled: 100, 50
        // subtracted, 3 and 4 give 50 × 3 ÷ 4 = 37.5.
        for (std::size_t i = 0; i + 2 < u.size(); ++i)
            r = u[i].subtracted ? r - u[i].amount : r + u[i].amount;
        r = r * u.at(u.size() - 2).amount / u.at(u.size() - 1).amount;
        break;
    }
    // Applied in this order: cents, then whole rand, then the zero floor. floor moves negatives
    // down, so −12.345 becomes −12.35, then −13, then 0.
    if (step.cutDownToCents)
        r = std::floor(r * 100) / 100;
    if (step.wholeRandDown)
        r = std::floor(r);
    if (step.notBelowZero && r < 0)
        r = 0;
    return r;
}

template <typename Check> void forEveryCase(Check check)
{
    for (const std::string &calculator : calculatorsWithWorking()) {
        int calculated = 0;
        for (std::uint32_t seed = 1; seed <= kSeeds; ++seed) {
            const WorkingCase c = workingCaseFor(calculator, seed);
            // A refused case holds no working to check.
            if (!c.calculated)
                continue;
            ++calculated;
            SCOPED_TRACE(calculator + " seed " + std::to_string(seed));
            check(calculator, c);
        }
        // Refusals must not eat the sample.
        EXPECT_GT(calculated, static_cast<int>(kSeeds / 2)) << calculator;
    }
}

TEST(Working, EveryOperationWorksOutAgainFromItsFigures)
{
    forEveryCase([](const std::string &, const WorkingCase &c) {
        // The tolerance is relative with a floor of 1e-9, so an amount of 5,000,000 may differ by
        // 0.005.
        for (const Step &step : c.working.steps()) {
            if (step.operation == Operation::None)
                continue;
            // The figures are the very doubles the calculation used; only an
            // operation written in another order (a × (b ÷ 100)) may differ
            // in the last bits.
            EXPECT_NEAR(rework(step), step.amount, 1e-9 * std::max(1.0, std::fabs(step.amount))) << step.valueName;
        }
    });
}

TEST(Working, ResultsAreStepsWithTheShownAmountsAndTheLastStepIsTheLastResult)
{
    forEveryCase([](const std::string &, const WorkingCase &c) {
        const std::vector<Step> &steps = c.working.steps();
        ASSERT_FALSE(steps.empty());
        std::map<std::string, double> lastOfName;
        std::map<std::string, std::size_t> placeOfName;
        for (std::size_t i = 0; i < steps.size(); ++i) {
            // A later step of the same name overwrites an earlier one, so each result is checked
            // against the last amount of its name, and placeOfName holds that step's last index.
            lastOfName[steps[i].valueName] = steps[i].amount;
            placeOfName[steps[i].valueName] = i;
        }
        for (const auto &[name, value] : c.results) {
            ASSERT_TRUE(lastOfName.count(name)) << name;
            // Exact equality: the window's figure must be the very double the step holds.
            EXPECT_EQ(lastOfName[name], value) << name;
        }
        std::size_t lastResult = steps.size() - 1;
        if (c.endsWithProof) {
            // The proof follows: the net at one rand less (from R 2 up) and at the salary found.
            EXPECT_STREQ(steps.back().valueName, "NetAtSalaryFound");
            // If NetAtOneRandLess is second last, the proof is two steps and the last result sits
            // third from the end; otherwise only NetAtSalaryFound follows it.
            lastResult = placeOfName["NetAtOneRandLess"] == steps.size() - 2 ? steps.size() - 3 : steps.size() - 2;
        }
        EXPECT_EQ(steps[lastResult].valueName, c.results.back().first);
        EXPECT_EQ(steps[lastResult].amount, c.results.back().second);
    });
}

TEST(Working, NetToGrossProofShowsTheSalaryFoundIsTheFirstRandAboveTheNetRequired)
{
    for (const char *calculator : {"net-to-gross-monthly", "net-to-gross-annual"}) {
        for (std::uint32_t seed = 1; seed <= kSeeds; ++seed) {
            const WorkingCase c = workingCaseFor(calculator, seed);
            if (!c.calculated)
                continue;
            SCOPED_TRACE(std::string(calculator) + " seed " + std::to_string(seed));
            const std::vector<Step> &steps = c.working.steps();
            const Step &found = steps.back();
            // The salary-found step's second figure is the net required, and the amount at the
            // salary found must exceed it.
            const double required = found.uses.at(1).amount;
            EXPECT_GT(found.amount, required);
            const Step &lessOne = steps[steps.size() - 2];
            // The one-rand-less step is present only when the salary found is above R1; without
            // it, the salary found must be exactly R1.
            if (std::strcmp(lessOne.valueName, "NetAtOneRandLess") == 0) {
                EXPECT_LE(lessOne.amount, required);
                // The salary found, and the rand taken off it for the second pass.
                EXPECT_EQ(lessOne.uses.at(0).amount, found.uses.at(0).amount);
                EXPECT_EQ(lessOne.uses.at(1).amount, 1);
            } else {
                EXPECT_EQ(found.uses.at(0).amount, 1);
            }
        }
    }
}

TEST(Working, AnEarlierStepAFigureNamesIsThereWithThatAmount)
{
    forEveryCase([](const std::string &, const WorkingCase &c) {
        std::map<std::string, double> seen;
        for (const Step &step : c.working.steps()) {
            for (const Figure &figure : step.uses) {
                if (figure.source != working::Source::Step)
                    continue;
                // seen is updated only after a step's figures are checked, so a step cannot
                // satisfy its own reference, and each figure must match the latest earlier step of
                // that name.
                const auto found = seen.find(figure.name);
                ASSERT_NE(found, seen.end()) << step.valueName << " uses " << figure.name;
                EXPECT_EQ(found->second, figure.amount) << step.valueName << " uses " << figure.name;
            }
            seen[step.valueName] = step.amount;
        }
    });
}

TEST(Working, StepsComeInTheRulesOrderEachOnce)
{
    forEveryCase([](const std::string &calculator, const WorkingCase &c) {
        const std::vector<const char *> &order = working::stepOrderOf(calculator);
        ASSERT_FALSE(order.empty()) << calculator;
        std::size_t at = 0;
        for (const Step &step : c.working.steps()) {
            // The search starts after the last match, so no name can come before one already
            // matched: with the order A, B, C, the steps A, C pass and the steps C, B fail.
            const auto found = std::find_if(order.begin() + static_cast<std::ptrdiff_t>(at), order.end(),
                [&](const char *name) { return std::strcmp(name, step.valueName) == 0; });
            ASSERT_NE(found, order.end()) << step.valueName << " out of order or not in the list";
            at = static_cast<std::size_t>(found - order.begin()) + 1;
        }
    });
}

TEST(Working, RecordingChangesNoResult)
{
    for (const std::string &calculator : calculatorsWithWorking()) {
        for (std::uint32_t seed = 1; seed <= 100; ++seed) {
            const WorkingCase recorded = workingCaseFor(calculator, seed);
            // The same seed without recording draws the same inputs, so its working must stay
            // empty and its results must be equal.
            const WorkingCase plain = workingCaseFor(calculator, seed, false);
            SCOPED_TRACE(calculator + " seed " + std::to_string(seed));
            EXPECT_TRUE(plain.working.steps().empty());
            EXPECT_EQ(recorded.calculated, plain.calculated);
            // Compares the whole result vectors, names and exact doubles, with ==.
            EXPECT_EQ(recorded.results, plain.results);
        }
    }
}

} // namespace
