#include "FileColumnTies.h"

#include <gtest/gtest.h>

namespace {

using How = FileColumnTies::How;

int inputIndex(const CalculatorAdapter &calculator, const char *valueName)
{
    const std::vector<InputColumn> &inputs = calculator.inputs();
    for (std::size_t i = 0; i < inputs.size(); ++i) {
        if (std::string(inputs[i].valueName) == valueName)
            return static_cast<int>(i);
    }
    ADD_FAILURE() << "no input " << valueName;
    return -1;
}

// The header is read as the batch reads it: names, captions, any case.
TEST(FileColumnTies, ReadTheHeaderAsTheBatchDoes)
{
    const auto annual = makeCalculator("annual");
    const FileColumnTies ties({"Employee", "age", "Salary/Remuneration", "Salry", "TotalTax", "Bonus"}, *annual);
    EXPECT_EQ(ties.tie(0).how, How::Copied);
    EXPECT_EQ(ties.tie(1).how, How::ByName);
    EXPECT_EQ(ties.tie(1).input, inputIndex(*annual, "EmployeeAge"));
    EXPECT_EQ(ties.tie(2).input, inputIndex(*annual, "Salary"));
    EXPECT_EQ(ties.tie(3).how, How::LooksMisspelt);
    EXPECT_EQ(ties.tie(4).how, How::NamesResult);
    EXPECT_EQ(ties.tie(5).how, How::ByName);
    EXPECT_NE(ties.problem(), "");
    EXPECT_NE(ties.problemOf(3).find("\"Salry\" looks like"), std::string::npos);
}

// A misspelt column tied by hand settles it, and the batch is told by name.
TEST(FileColumnTies, AMisspeltColumnTiedByHand)
{
    const auto annual = makeCalculator("annual");
    FileColumnTies ties({"Name", "Age", " Salry "}, *annual);
    ASSERT_EQ(ties.tie(2).how, How::LooksMisspelt);
    // Copying it is what the batch refuses: it stays unsettled.
    ties.tieByHand(2, -1);
    EXPECT_EQ(ties.tie(2).how, How::LooksMisspelt);
    ties.tieByHand(2, inputIndex(*annual, "Salary"));
    EXPECT_EQ(ties.tie(2).how, How::ByHand);
    EXPECT_EQ(ties.problem(), "");
    const std::vector<ColumnTie> hand = ties.handTies();
    ASSERT_EQ(hand.size(), 1u);
    EXPECT_EQ(hand[0].header, "Salry");
    EXPECT_EQ(hand[0].input, "Salary");
    EXPECT_EQ(ties.columnOfInput()[static_cast<std::size_t>(inputIndex(*annual, "Salary"))], 2);
    // Untied again, it is misspelt again.
    ties.tieByHand(2, -1);
    EXPECT_EQ(ties.tie(2).how, How::LooksMisspelt);
}

// Two columns for one input: the one tied by hand wins, the other must move.
TEST(FileColumnTies, TwoColumnsForOneInput)
{
    const auto annual = makeCalculator("annual");
    FileColumnTies ties({"Name", "Salary", "Basic"}, *annual);
    EXPECT_EQ(ties.problem(), "");
    ties.tieByHand(2, inputIndex(*annual, "Salary"));
    EXPECT_EQ(ties.tie(2).how, How::ByHand);
    EXPECT_EQ(ties.tie(1).how, How::Repeated);
    EXPECT_NE(ties.problemOf(1).find("gives Salary"), std::string::npos);
    ties.tieByHand(1, inputIndex(*annual, "BonusAmount"));
    EXPECT_EQ(ties.problem(), "");
    // A column named for an input can be copied instead.
    FileColumnTies copied({"Name", "Age", "Salary"}, *annual);
    copied.tieByHand(1, -1);
    EXPECT_EQ(copied.tie(1).how, How::CopiedByHand);
    EXPECT_EQ(copied.copiedByHand(), std::vector<std::size_t> {1});
    EXPECT_EQ(copied.columnOfInput()[static_cast<std::size_t>(inputIndex(*annual, "EmployeeAge"))], -1);
}

TEST(FileColumnTies, AFileOfNoInputsSaysSo)
{
    const auto annual = makeCalculator("annual");
    const FileColumnTies ties({"Name", "Department"}, *annual);
    EXPECT_NE(ties.problem().find("No column is tied"), std::string::npos);
}

} // namespace
