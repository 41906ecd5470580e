/*
 * Runs the same settings behaviour against the monthly, weekly and daily check windows: the hidden
 * Setup panel loaded from the settings store, saving its four UIF and skills-levy settings, and
 * the message for a store that is missing, damaged, out of range, locked or cannot be saved. Each
 * test first writes the stored() values to the fixture's file, then opens the window for its
 * parameter through CheckKind::open. A save reads the store first and changes only what the user
 * typed, so the pension and provident rates the panel never shows survive every save. A separate
 * test holds the store locked from a second SQLite connection while a window opens.
 */
#include "CheckWindowFixture.h"
#include "NumberEdit.h"
#include "OutputField.h"
#include "SettingsAccess.h"
#include "WidgetDriver.h"
#include "frmDaily.h"
#include "frmMonthly.h"
#include "frmWeekly.h"

#include <QGroupBox>
#include <QSqlQuery>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

// What the shared behaviour needs to know of each check.
struct CheckKind
{
    const char *windowName;
    // Creates a new window of that kind; the caller owns it.
    std::function<CheckWindow *(const AppServices &)> open;
    const char *salaryField;
    const char *salaryTyped;
    // numMAns1 for that salary with an employee rate of 2 % and a monthly
    // limit of 5200 (a week's ceiling 1200, a day's 312).
    const char *employeeUIFAfterSave;
};

// With a 2 % rate, monthly 6000 is capped at 5200 giving 104.00, weekly 1500 at 1200 giving 24.00,
// and daily 400 at 312 giving 6.24.
const CheckKind kKinds[] = {
    {"frmMonthly", [](const AppServices &s) { return new frmMonthly(s); }, "silgEdit10", "6000", "104.00"},
    {"frmWeekly", [](const AppServices &s) { return new frmWeekly(s); }, "sidbEdit2", "1500", "24.00"},
    {"frmDaily", [](const AppServices &s) { return new frmDaily(s); }, "sidbEdit1", "400", "6.24"},
};

// The baseline written before each test; expected results are copies of it with only the saved
// fields changed.
SettingsValues stored()
{
    SettingsValues v;
    v.EmployeePensionPercent = 7.5;
    v.EmployerPensionPercent = 10;
    v.EmployeeUIFPercent = 1;
    v.EmployerUIFPercent = 1.5;
    v.SkillsLevyPercent = 1;
    v.EmployeeProvidentPercent = 5;
    v.EmployerProvidentPercent = 6;
    v.UIFMonthlyLimit = 8099;
    return v;
}

class CheckSettingsWindowTest : public ::testing::TestWithParam<CheckKind>, public CheckWindowFixture
{
protected:
    CheckSettingsWindowTest() { file.write(stored()); }

    // The caller owns the returned window, which is already shown and active.
    std::unique_ptr<CheckWindow> open()
    {
        std::unique_ptr<CheckWindow> window(GetParam().open(services));
        showActive(window.get());
        return window;
    }

    static QString panelText(const QWidget *window, const char *name)
    {
        return control<NumberEdit>(window, QString::fromLatin1(name))->text();
    }
    static QString shown(const QWidget *window, const char *name)
    {
        return control<OutputField>(window, QString::fromLatin1(name))->text();
    }
    static void typeSetting(const QWidget *window, const char *name, const char *text)
    {
        typeInto(control<NumberEdit>(window, QString::fromLatin1(name)), QString::fromLatin1(text));
    }
};

TEST_P(CheckSettingsWindowTest, OpensWithTheStoredSettingsInItsHiddenSetupPanel)
{
    auto window = open();
    EXPECT_EQ(window->objectName(), GetParam().windowName);
    auto *panel = control<QGroupBox>(window.get(), "Frame3");
    ASSERT_TRUE(panel);
    EXPECT_EQ(panel->title(), "Setup");
    EXPECT_FALSE(panel->isVisible());
    // Rates are shown with three decimals and the limit as a whole number.
    EXPECT_EQ(panelText(window.get(), "numEmpEUIF"), "1.000");
    EXPECT_EQ(panelText(window.get(), "numEmpRUIF"), "1.500");
    EXPECT_EQ(panelText(window.get(), "numUIFLimit"), "8099");
    EXPECT_EQ(panelText(window.get(), "numSkillPercent"), "1.000");
    EXPECT_EQ(button(window.get(), "cmdSetupOK")->text(), "O&K");
    for (const char *name : {"numMAns1", "numMAns2", "numMAns3"})
        EXPECT_EQ(shown(window.get(), name), "0.00") << name;
    EXPECT_TRUE(messages.messages.empty());
}

TEST_P(CheckSettingsWindowTest, SettingsShowsThePanelAndDisablesTheFourButtons)
{
    auto window = open();
    const QStringList captions = {"&OK", "&Calculate", "&Settings", "&Print"};
    const char *names[] = {"cmdOk", "cmdCalculate", "cmdSettings", "cmdPrint"};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(button(window.get(), names[i])->text(), captions[i]);
    button(window.get(), "cmdSettings")->click();
    EXPECT_TRUE(control<QGroupBox>(window.get(), "Frame3")->isVisible());
    for (const char *name : names)
        EXPECT_FALSE(button(window.get(), name)->isEnabled()) << name;
    // Enter no longer calculates while the panel is up.
    typeInto(control<NumberEdit>(window.get(), GetParam().salaryField), GetParam().salaryTyped);
    pressEnter(control<NumberEdit>(window.get(), GetParam().salaryField));
    // Enter in the salary field did not calculate while the panel was up.
    EXPECT_EQ(shown(window.get(), "numMAns3"), "0.00");
}

TEST_P(CheckSettingsWindowTest, OkSavesTheFourSettingsHidesThePanelAndRecalculates)
{
    auto window = open();
    typeInto(control<NumberEdit>(window.get(), GetParam().salaryField), GetParam().salaryTyped);
    button(window.get(), "cmdSettings")->click();
    typeSetting(window.get(), "numEmpEUIF", "2");
    typeSetting(window.get(), "numEmpRUIF", "0.5");
    typeSetting(window.get(), "numUIFLimit", "5200");
    typeSetting(window.get(), "numSkillPercent", "0");
    button(window.get(), "cmdSetupOK")->click();

    SettingsValues expected = stored();
    expected.EmployeeUIFPercent = 2;
    expected.EmployerUIFPercent = 0.5;
    expected.UIFMonthlyLimit = 5200;
    expected.SkillsLevyPercent = 0;
    // The pension and provident rates, which the panel does not show, come back unchanged.
    EXPECT_EQ(file.read(), expected);
    EXPECT_FALSE(control<QGroupBox>(window.get(), "Frame3")->isVisible());
    for (const char *name : {"cmdOk", "cmdCalculate", "cmdSettings", "cmdPrint"})
        EXPECT_TRUE(button(window.get(), name)->isEnabled()) << name;
    // The recalculation after the save uses the new rate and limit.
    EXPECT_EQ(shown(window.get(), "numMAns1"), GetParam().employeeUIFAfterSave);
    EXPECT_EQ(shown(window.get(), "numMAns3"), "0.00");
    EXPECT_TRUE(messages.messages.empty());
}

TEST_P(CheckSettingsWindowTest, EnterInThePanelPressesOk)
{
    auto window = open();
    button(window.get(), "cmdSettings")->click();
    typeSetting(window.get(), "numEmpEUIF", "2");
    pressEnter(control<NumberEdit>(window.get(), "numEmpEUIF"));
    EXPECT_FALSE(control<QGroupBox>(window.get(), "Frame3")->isVisible());
    EXPECT_EQ(file.read().EmployeeUIFPercent, 2);
    EXPECT_TRUE(button(window.get(), "cmdCalculate")->isEnabled());
}

TEST_P(CheckSettingsWindowTest, AWindowOpenedAfterASaveSeesItWhileAnOpenOneKeepsItsCopy)
{
    auto saving = open();
    // Always a monthly window, whatever the parameter, built before the save.
    frmMonthly alreadyOpen(services);
    button(saving.get(), "cmdSettings")->click();
    typeSetting(saving.get(), "numUIFLimit", "5200");
    button(saving.get(), "cmdSetupOK")->click();

    // A window open before the save keeps the copy it loaded.
    EXPECT_EQ(alreadyOpen.settings().UIFMonthlyLimit, 8099);
    EXPECT_EQ(panelText(&alreadyOpen, "numUIFLimit"), "8099");
    // A window built after the save reads the store again and sees the new limit.
    frmWeekly openedLater(services);
    EXPECT_EQ(openedLater.settings().UIFMonthlyLimit, 5200);
    EXPECT_EQ(panelText(&openedLater, "numUIFLimit"), "5200");
}

TEST_P(CheckSettingsWindowTest, AMissingStoreIsReportedAndTheWindowOpensWithZeros)
{
    file.remove();
    auto window = open();
    ASSERT_EQ(messages.messages.size(), 1u);
    EXPECT_EQ(messages.last().icon, MessageIcon::Error);
    EXPECT_TRUE(messages.last().text.startsWith(
        "The settings could not be read from " + file.path() + ": the file does not exist."))
        << messages.last().text.toStdString();
    for (const char *name : {"numEmpEUIF", "numEmpRUIF", "numSkillPercent"})
        EXPECT_EQ(panelText(window.get(), name), "0.000") << name;
    EXPECT_EQ(panelText(window.get(), "numUIFLimit"), "0");
    typeInto(control<NumberEdit>(window.get(), GetParam().salaryField), GetParam().salaryTyped);
    button(window.get(), "cmdCalculate")->click();
    EXPECT_EQ(shown(window.get(), "numMAns1"), "0.00");
    // Calculating with zero settings adds no second message.
    EXPECT_EQ(messages.messages.size(), 1u);
}

TEST_P(CheckSettingsWindowTest, ACorruptStoreIsReportedAndTheWindowOpensWithZeros)
{
    // A file of 4096 identical bytes, which is not a settings database.
    file.overwriteWith(QByteArray(4096, '\x5a'));
    auto window = open();
    ASSERT_EQ(messages.messages.size(), 1u);
    EXPECT_TRUE(messages.last().text.startsWith("The settings could not be read from " + file.path()
        + ": the file is not a settings database or it is damaged.\n"))
        << messages.last().text.toStdString();
    EXPECT_EQ(window->settings().UIFMonthlyLimit, 0);
    EXPECT_EQ(panelText(window.get(), "numUIFLimit"), "0");
}

TEST_P(CheckSettingsWindowTest, AFailedSaveIsReportedAndTheWindowGoesOnWithThePanelsValues)
{
    auto window = open();
    typeInto(control<NumberEdit>(window.get(), GetParam().salaryField), GetParam().salaryTyped);
    // With no row left in Setup, the save has nothing to update.
    file.exec(QStringLiteral("DELETE FROM Setup"));
    button(window.get(), "cmdSettings")->click();
    typeSetting(window.get(), "numEmpEUIF", "2");
    typeSetting(window.get(), "numUIFLimit", "5200");
    button(window.get(), "cmdSetupOK")->click();
    ASSERT_EQ(messages.messages.size(), 1u);
    EXPECT_TRUE(messages.last().text.startsWith(
        "The settings could not be saved to " + file.path() + ": the table \"Setup\" holds no record.\n"))
        << messages.last().text.toStdString();
    EXPECT_FALSE(control<QGroupBox>(window.get(), "Frame3")->isVisible());
    EXPECT_TRUE(button(window.get(), "cmdCalculate")->isEnabled());
    // The panel's values are used for calculating even though they were not saved.
    EXPECT_EQ(shown(window.get(), "numMAns1"), GetParam().employeeUIFAfterSave);
}

TEST_P(CheckSettingsWindowTest, AfterAFailedLoadOkSavesOnlyWhatTheUserTyped)
{
    // A rate the panels cannot hold makes the load fail when the window
    // opens; the user fixes the file behind its back, then types one rate.
    file.exec(QStringLiteral("UPDATE Setup SET EmployerUIF = 250"));
    auto window = open();
    ASSERT_EQ(messages.messages.size(), 1u);
    EXPECT_EQ(window->settings().EmployerUIFPercent, 0);
    file.exec(QStringLiteral("UPDATE Setup SET EmployerUIF = 1.5"));
    button(window.get(), "cmdSettings")->click();
    typeSetting(window.get(), "numEmpEUIF", "2");
    button(window.get(), "cmdSetupOK")->click();

    SettingsValues expected = stored();
    expected.EmployeeUIFPercent = 2;
    EXPECT_EQ(file.read(), expected);
    EXPECT_EQ(messages.messages.size(), 1u);
    // The window and its panel now hold what the store holds.
    EXPECT_EQ(window->settings().EmployerUIFPercent, 1.5);
    EXPECT_EQ(window->settings().UIFMonthlyLimit, 8099);
    EXPECT_EQ(panelText(window.get(), "numEmpRUIF"), "1.500");
    EXPECT_EQ(panelText(window.get(), "numUIFLimit"), "8099");
}

TEST_P(CheckSettingsWindowTest, WhenTheStoreStillCannotBeReadOnlyAFullyTypedPanelIsSaved)
{
    // -1 lies outside 0 to 999999, so the store cannot be read at opening or again at save.
    file.exec(QStringLiteral("UPDATE Setup SET UIFLimit = -1"));
    auto window = open();
    ASSERT_EQ(messages.messages.size(), 1u);
    button(window.get(), "cmdSettings")->click();
    typeSetting(window.get(), "numEmpEUIF", "2");
    button(window.get(), "cmdSetupOK")->click();

    ASSERT_EQ(messages.messages.size(), 2u);
    EXPECT_TRUE(messages.last().text.startsWith("The settings were not saved, because they could not be read from "
        + file.path() + " first: the field \"UIFLimit\" holds -1, outside 0 to 999999.\n"))
        << messages.last().text.toStdString();
    SettingsValues unchanged = stored();
    unchanged.UIFMonthlyLimit = -1;
    // Nothing is written while the store cannot be read and the panel is only partly typed.
    EXPECT_EQ(file.read(), unchanged);

    // Every one of the four typed: nothing the user did not choose is saved.
    button(window.get(), "cmdSettings")->click();
    // The rate typed before the refused save still counts as typed, so these three complete the
    // four.
    typeSetting(window.get(), "numEmpRUIF", "1");
    typeSetting(window.get(), "numUIFLimit", "9000");
    typeSetting(window.get(), "numSkillPercent", "0"); // as the panel showed it, but typed
    button(window.get(), "cmdSetupOK")->click();
    EXPECT_EQ(messages.messages.size(), 2u);
    SettingsValues expected = stored();
    expected.EmployeeUIFPercent = 2;
    expected.EmployerUIFPercent = 1;
    expected.UIFMonthlyLimit = 9000;
    expected.SkillsLevyPercent = 0;
    // The fields outside the panel keep their stored values even though the store could not be
    // read before.
    EXPECT_EQ(file.read(), expected);
}

TEST_P(CheckSettingsWindowTest, OkClosesTheWindow)
{
    auto window = open();
    button(window.get(), "cmdOk")->click();
    EXPECT_FALSE(window->isVisible());
}

INSTANTIATE_TEST_SUITE_P(Checks, CheckSettingsWindowTest, ::testing::ValuesIn(kKinds),
    [](const auto &info) { return std::string(info.param.windowName); });

} // namespace

namespace {

// The sequence as a user meets it: another program holds Settings.mdb while
// a check opens, lets go, and the user changes one rate.
TEST(CheckSettingsLockTest, ASettingsFileLockedWhileTheWindowOpenedLosesNoStoredValueOnSave)
{
    CheckWindowFixture fixture;
    fixture.file.write(stored());
    // A second connection to the same file, standing in for another program.
    SqliteConnection other(fixture.file.path());
    QSqlQuery lock(other.database());
    // An exclusive transaction blocks readers, so the window's load fails while it opens.
    ASSERT_TRUE(lock.exec(QStringLiteral("BEGIN EXCLUSIVE")));
    frmMonthly window(fixture.services);
    ASSERT_EQ(fixture.messages.messages.size(), 1u);
    EXPECT_TRUE(fixture.messages.last().text.startsWith("The settings could not be read from " + fixture.file.path()
        + ": another program is saving to the file and it stayed locked.\n"))
        << fixture.messages.last().text.toStdString();
    EXPECT_EQ(window.settings().EmployerUIFPercent, 0);
    // Releases the lock before the user saves, so the save can read the store again.
    ASSERT_TRUE(lock.exec(QStringLiteral("ROLLBACK")));

    showActive(&window);
    button(&window, "cmdSettings")->click();
    typeInto(control<NumberEdit>(&window, "numEmpEUIF"), "2");
    button(&window, "cmdSetupOK")->click();

    SettingsValues expected = stored();
    expected.EmployeeUIFPercent = 2;
    // The save read the stored values and changed only the typed rate; none of the zeros loaded at
    // opening were written.
    EXPECT_EQ(fixture.file.read(), expected);
    EXPECT_EQ(fixture.messages.messages.size(), 1u);
}

} // namespace
