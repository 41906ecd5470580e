/*
 * Runs the Monthly and Weekly windows with 1 % UIF and levy rates to check that a result landing
 * on exactly half a cent shows rounded up. The fixture writes its settings in its constructor,
 * before each test builds its window. Each test then types into named fields, clicks Calculate and
 * reads one output field.
 */
#include "CheckWindowFixture.h"
#include "NumberEdit.h"
#include "OutputField.h"
#include "WidgetDriver.h"
#include "frmMonthly.h"
#include "frmWeekly.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// UIF 1 % each way under a limit of 10 000 a month, a levy of 1 %.
class ShownCentsWindowTest : public ::testing::Test, public CheckWindowFixture
{
protected:
    ShownCentsWindowTest()
    {
        SettingsValues s;
        s.EmployeeUIFPercent = 1;
        s.EmployerUIFPercent = 1;
        s.SkillsLevyPercent = 1;
        s.UIFMonthlyLimit = 10000;
        file.write(s);
    }

    // Static, so each test can pass whichever window it built; the names are Latin-1 object names.
    static void type(QWidget *window, const char *name, const char *text)
    {
        typeInto(control<NumberEdit>(window, QString::fromLatin1(name)), QString::fromLatin1(text));
    }
    static QString shown(QWidget *window, const char *name)
    {
        return control<OutputField>(window, QString::fromLatin1(name))->text();
    }
};

// 1 % of 10 500.50 is 105.005: half a cent, which shows rounded up as a
// spreadsheet and a hand calculation give it.
TEST_F(ShownCentsWindowTest, MonthlyLevyOnHalfACentRoundsUp)
{
    std::unique_ptr<frmMonthly> window(new frmMonthly(services));
    showActive(window.get());
    type(window.get(), "silgEdit9", "40");
    type(window.get(), "silgEdit10", "10000");
    type(window.get(), "silgEdit13", "1001");
    button(window.get(), "cmdCalculate")->click();
    EXPECT_EQ(shown(window.get(), "numMAns3"), "105.01");
}

TEST_F(ShownCentsWindowTest, WeeklyUifOnHalfACentRoundsUp)
{
    std::unique_ptr<frmWeekly> window(new frmWeekly(services));
    showActive(window.get());
    // 1 % of 2000.50 is 20.005, so numMAns1 must show 20.01 and not 20.00.
    type(window.get(), "sidbEdit2", "2000.50");
    button(window.get(), "cmdCalculate")->click();
    EXPECT_EQ(shown(window.get(), "numMAns1"), "20.01");
}

} // namespace
