/*
 * Prints the monthly, weekly and daily checks through their print panel into a real print store
 * and report engine, all inside a temporary application folder. PeriodCheckPrint wires the
 * services that every window receives: the module's two store paths, the message recorder, a
 * high-resolution printer and a ReportControl whose printer check always passes. Parameterised
 * tests run the shared panel behaviour against each window listed in kKinds. The record tests
 * compare the stored fields (their order, English and Afrikaans labels, and values) with what each
 * window shows. Further tests read the text of an exported PDF and confirm that refused inputs
 * store and preview nothing.
 */
#include "CheckWindow.h"
#include "DailyPrintRecord.h"
#include "Module1.h"
#include "MonthlyPrintRecord.h"
#include "NumberEdit.h"
#include "OutputField.h"
#include "PrintPreviewWindow.h"
#include "PrintTestFolder.h"
#include "RecordingMessageService.h"
#include "ReportControl.h"
#include "SettingsFile.h"
#include "WeeklyPrintRecord.h"
#include "WidgetDriver.h"
#include "frmDaily.h"
#include "frmMonthly.h"
#include "frmWeekly.h"

#include <QDir>
#include <QFile>
#include <QFrame>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

// A check printing through the real print panel, store and report engine,
// in a temporary application folder with the shipped settings.
class PeriodCheckPrint
{
public:
    // Everything is set up before any window is created from services, so each window sees the
    // same store, settings, printer and report control.
    PeriodCheckPrint()
    {
        // This points the print store at the test folder, so folder.record and folder.records read
        // what a print wrote.
        module.PrintDbPath = folder.storePath();
        module.SettingsDbPath = settings.path();
        services.module = &module;
        services.messages = &messages;
        services.paths = ApplicationPaths::inFolder(folder.path());
        services.printer = &printer;
        report = std::make_unique<ReportControl>(services, nullptr);
        // The printer check is forced to succeed, so a print goes on to store and preview without
        // needing an installed printer.
        report->setPrinterCheck([] { return true; });
        services.rptMainPrint = report.get();
    }

    template <typename T> T *find(const char *name) { return control<T>(window.get(), QString::fromLatin1(name)); }

    void type(const char *field, const char *text) { typeInto(find<QLineEdit>(field), QString::fromLatin1(text)); }

    // "&Print", the name typed, the language chosen, then the given button.
    void print(const QString &name, const char *language = "Option1", const char *button = "cmdVR")
    {
        // Opening the panel leaves the name from the previous print in Text1, so the box is
        // cleared with select-all and Backspace before typing; an empty name leaves it empty.
        find<QPushButton>("cmdPrint")->click();
        QLineEdit *nameBox = find<QLineEdit>("Text1");
        nameBox->setFocus();
        nameBox->selectAll();
        QTest::keyClick(nameBox, Qt::Key_Backspace);
        QTest::keyClicks(nameBox, name);
        find<QRadioButton>(language)->click();
        // The button defaults to cmdVR. The tests pass cmdPD where the module's PrintDestination
        // must become 1.
        find<QPushButton>(button)->click();
    }

    // Returns the field names in the record's own order, so a comparison with a QStringList checks
    // order as well as membership.
    static QStringList namesOf(const PrintRecord &record)
    {
        QStringList names;
        for (const PrintRecord::Field &field : record.fields())
            names << field.name;
        return names;
    }

    // The stored record against the expected labels and values, field by field.
    void expectStored(const QString &table, const QVariantMap &expected)
    {
        // Only the keys in expected are checked, and both sides are compared as strings, so
        // 10000.0 against a stored 10000 compares by its text form.
        const QVariantMap stored = folder.record(table);
        for (auto it = expected.begin(); it != expected.end(); ++it)
            EXPECT_EQ(stored[it.key()].toString(), it.value().toString()) << it.key().toStdString();
    }

    // Reads the number behind an output field, not its formatted text.
    double shownValue(const char *outputName) { return find<OutputField>(outputName)->value(); }

    PrintTestFolder folder;
    SettingsFile settings;
    Module1 module;
    RecordingMessageService messages;
    QPrinter printer {QPrinter::HighResolution};
    AppServices services;
    std::unique_ptr<ReportControl> report;
    // Declared last, so it is destroyed first, before the report control, services and store it
    // was built on.
    std::unique_ptr<CheckWindow> window;
};

// What the shared print behaviour needs of each check.
struct PrintKind
{
    const char *windowName;
    std::function<CheckWindow *(const AppServices &)> open;
    QString table, reportFile, previewTitle;
    // The field a salary is typed into differs by window: a whole-rand edit for monthly, and
    // decimal edits for weekly and daily.
    const char *salaryField;
};

// One entry per check: how to open it, and the table, report file and preview title its print must
// use.
const PrintKind kKinds[] = {
    {"frmMonthly", [](const AppServices &s) { return new frmMonthly(s); }, monthlyprint::Table, "Monthly.rpt",
        "Monthly - To export printout click on the suitcase button or goto Help", "silgEdit10"},
    {"frmWeekly", [](const AppServices &s) { return new frmWeekly(s); }, weeklyprint::Table, "Weekly.rpt",
        "Weekly - To export printout click on the suitcase button or goto Help", "sidbEdit2"},
    {"frmDaily", [](const AppServices &s) { return new frmDaily(s); }, dailyprint::Table, "Daily.rpt",
        "Daily - To export printout click on the suitcase button or goto Help", "sidbEdit1"},
};

class CheckPrintPanelTest : public ::testing::TestWithParam<PrintKind>, public PeriodCheckPrint
{
protected:
    CheckPrintPanelTest()
    {
        // The window for this run comes from the PrintKind parameter.
        window.reset(GetParam().open(services));
        showActive(window.get());
    }
};

TEST_P(CheckPrintPanelTest, PrintShowsThePanelAndThePreviewHasTheChecksTitleAndReport)
{
    auto *panel = find<QFrame>("fraPrint");
    EXPECT_FALSE(panel->isVisible());
    // The panel starts hidden and no employee name is set yet.
    EXPECT_TRUE(window->EmployeeName.isEmpty());
    find<QPushButton>("cmdPrint")->click();
    EXPECT_TRUE(panel->isVisible());
    EXPECT_TRUE(find<QRadioButton>("Option1")->isChecked());
    find<QPushButton>("cmdCancel")->click();
    EXPECT_FALSE(panel->isVisible());

    for (const char *language : {"Option1", "Option2"}) {
        SCOPED_TRACE(language);
        print(QStringLiteral("Jan"), language);
        EXPECT_TRUE(messages.messages.empty());
        ASSERT_TRUE(report->lastPreview());
        EXPECT_EQ(report->lastPreview()->windowTitle(), GetParam().previewTitle);
        EXPECT_EQ(report->ReportFileName(), folder.filePath(GetParam().reportFile));
        EXPECT_FALSE(panel->isVisible());
        // Each preview is deleted before the next language is printed.
        delete report->lastPreview();
    }
}

TEST_P(CheckPrintPanelTest, ADamagedPrintStoreIsMadeAgainAndTheUserIsToldWhereTheOldOneIs)
{
    // Overwriting the store with 4096 'x' bytes leaves a file that is no longer a usable store.
    QFile damaged(folder.storePath());
    ASSERT_TRUE(damaged.open(QIODevice::WriteOnly | QIODevice::Truncate));
    damaged.write(QByteArray(4096, 'x'));
    damaged.close();
    print(QStringLiteral("Jan"));
    ASSERT_EQ(messages.messages.size(), 1u);
    const QString told = messages.messages.front().text;
    EXPECT_EQ(messages.messages.front().icon, MessageIcon::Information);
    // Only the start of the message is fixed; what follows ".damaged-" is not compared.
    EXPECT_TRUE(told.startsWith(QStringLiteral("The print-data file %1 was damaged. It was kept as %1.damaged-")
                                    .arg(QDir::toNativeSeparators(folder.storePath()))))
        << told.toStdString();
    ASSERT_TRUE(report->lastPreview());
    delete report->lastPreview();
    // The record is written to the recreated store.
    EXPECT_FALSE(folder.record(GetParam().table).isEmpty());
}

TEST_P(CheckPrintPanelTest, TheLastPrintWinsCancelWritesNothingAndAnEmptyNameKeepsThePrefix)
{
    print(QStringLiteral("First Person"));
    print(QStringLiteral("Second Person"), "Option1", "cmdPD");
    EXPECT_EQ(module.PrintDestination, 1);
    // Only one record is left after two prints, and it holds the second name.
    EXPECT_EQ(folder.records(GetParam().table).size(), 1u);
    EXPECT_EQ(folder.record(GetParam().table)["Employee"].toString(), " For : Second Person");

    find<QPushButton>("cmdPrint")->click();
    EXPECT_EQ(find<QLineEdit>("Text1")->text(), "Second Person");
    typeInto(find<QLineEdit>("Text1"), "Third Person");
    find<QPushButton>("cmdCancel")->click();
    EXPECT_EQ(folder.record(GetParam().table)["Employee"].toString(), " For : Second Person");
    // Cancel writes nothing to the store, but the window still keeps the name typed in the panel.
    EXPECT_EQ(window->EmployeeName, "Third Person");

    for (const auto &[option, prefix] : {std::pair {"Option1", " For : "}, std::pair {"Option2", "Vir : "}}) {
        print(QString(), option);
        // An empty name stores the prefix alone: " For : " with a leading space in English, and
        // "Vir : " in Afrikaans.
        EXPECT_EQ(folder.record(GetParam().table)["Employee"].toString(), QString::fromLatin1(prefix));
    }
}

// An input changed after the last Calculate: the print calculates first, so
// the page and the window show the results of the inputs beside them.
TEST_P(CheckPrintPanelTest, PrintingCalculatesTheInputsFirst)
{
    type(GetParam().salaryField, "400");
    find<QPushButton>("cmdCalculate")->click();
    // With a salary of 400 the UIF share is 4, which is 1 % of 400.
    ASSERT_EQ(shownValue("numMAns1"), 4);
    type(GetParam().salaryField, "100");
    print(QStringLiteral("Jan"));
    const QVariantMap stored = folder.record(GetParam().table);
    EXPECT_EQ(stored["SalNum"].toDouble(), 100);
    EXPECT_EQ(stored["UIFEMPENum"].toDouble(), 1);
    // After 100 is typed, printing without Calculate stores and shows 1, which is 1 % of 100.
    EXPECT_EQ(shownValue("numMAns1"), 1);
    EXPECT_TRUE(messages.messages.empty());
}

// Each instance is named after its window, for example frmMonthly.
INSTANTIATE_TEST_SUITE_P(Checks, CheckPrintPanelTest, ::testing::ValuesIn(kKinds),
    [](const auto &info) { return std::string(info.param.windowName); });

class CheckPrintRecordTest : public ::testing::Test, public PeriodCheckPrint
{
protected:
    // Replaces any open window with a new one of the given type and shows it active.
    template <typename Window> void open()
    {
        window = std::make_unique<Window>(services);
        showActive(window.get());
    }

    // The labels both records share, by language.
    static QVariantMap commonLabels(bool afrikaans)
    {
        if (afrikaans)
            return {{"Age", "Ouderdom : "}, {"Sal", "Besoldiging"}, {"DirFees", "Kommissie ens."}, {"Bonus", "Bonus"},
                {"MedExp", "Mediese onkoste"}, {"PenCont", "Toelaatbare pension bydrae"},
                {"RACont", "Toelaatbare U/T bydrae"}, {"UIFEMPE", "U.I.F. bydrae werknemer"},
                {"UIFEMPR", "U.I.F. bydrae werkgewer"}, {"SDL", "S.D.L."}, {"EOE", "(B.& F.W.)"}};
        return {{"Age", "Age : "}, {"Sal", "Salary/Remuneration"}, {"DirFees", "Dir. fees, commission etc."},
            {"Bonus", "Bonus"}, {"MedExp", "Medical expenses"}, {"PenCont", "Allowable pension contributions"},
            {"RACont", "Allowable R/A contributions"}, {"UIFEMPE", "U.I.F. contribution employee"},
            {"UIFEMPR", "U.I.F. contribution employer"}, {"SDL", "S.D.L."}, {"EOE", "(E.& O.E.)"}};
    }

    // The results as the output fields hold them after the last calculation.
    QVariantMap shownResults(const char *taxField)
    {
        // The expected results are read from whatever the window shows, not recomputed, so these
        // tests check that the page matches the screen. Each window's tax result is in a different
        // field.
        return {{"TotalNum", shownValue(taxField)}, {"UIFEMPENum", shownValue("numMAns1")},
            {"UIFEMPRNum", shownValue("numMAns2")}, {"SDLNum", shownValue("numMAns3")}};
    }

    static void merge(QVariantMap &into, const QVariantMap &from)
    {
        // QMap::insert replaces an existing key, so a later merge overrides an earlier one, as the
        // "Total" caption does.
        for (auto it = from.begin(); it != from.end(); ++it)
            into.insert(it.key(), it.value());
    }
};

TEST_F(CheckPrintRecordTest, MonthlyRecordInBothLanguages)
{
    open<frmMonthly>();
    type("silgEdit9", "40");
    type("silgEdit10", "10000");
    type("silgEdit11", "3000");
    type("silgEdit13", "1001");
    type("silgEdit15", "500");
    type("silgEdit16", "400");
    type("silgEdit17", "100");
    type("dtMStartDate", "16032003");
    find<QLineEdit>("silgEdit9")->setFocus();
    find<QPushButton>("cmdCalculate")->click();
    // The bonus is typed after Calculate, so the expected BonusNum of 2000 shows that the print
    // recalculated.
    type("silgEdit12", "2000"); // after the calculation: the print calculates again

    const auto &values = static_cast<frmMonthly &>(*window).values();
    const QStringList english = {"TypeAM", "Employee", "Age", "AgeNum", "Sal", "SalNum", "DirFees", "DirFeesNum",
        "TravAll", "TravOne", "TravTwo", "Bonus", "BonusNum", "MedExp", "MedExpNum", "PenCont", "PenContNum", "RACont",
        "RAContNum", "SDate", "SDateNum", "EDate", "EDateNum", "Total", "TotalNum", "UIFEMPE", "UIFEMPENum", "UIFEMPR",
        "UIFEMPRNum", "SDL", "SDLNum", "EOE"};
    QStringList afrikaans = english;
    // These two moves place Bonus and BonusNum just before TravAll. Bonus goes from index 11 to 8,
    // which pushes TravAll to 9, and then BonusNum goes from 12 to 9. The result is DirFeesNum,
    // Bonus, BonusNum, TravAll, TravOne, TravTwo.
    afrikaans.move(afrikaans.indexOf("Bonus"), afrikaans.indexOf("TravAll"));
    afrikaans.move(afrikaans.indexOf("BonusNum"), afrikaans.indexOf("TravAll"));
    // Field order is checked on records built directly from values() with language 0 and 1, apart
    // from the store.
    EXPECT_EQ(namesOf(monthlyprint::record(values, "x", 0)), english);
    EXPECT_EQ(namesOf(monthlyprint::record(values, "x", 1)), afrikaans);

    // TravTwo keeps the unrounded half of 1001. MedExpNum is 0 because the age is 40 even though
    // 500 was typed. EDateNum is the default month end.
    QVariantMap numbers = {{"AgeNum", 40}, {"SalNum", 10000.0}, {"DirFeesNum", 3000.0}, {"TravOne", 1001.0},
        {"TravTwo", 500.5}, {"BonusNum", 2000.0}, {"MedExpNum", 0.0}, {"PenContNum", 400.0}, {"RAContNum", 100.0},
        {"SDateNum", "16/03/2003"}, {"EDateNum", "31/03/2003"}};
    for (bool inAfrikaans : {false, true}) {
        SCOPED_TRACE(inAfrikaans ? "Afrikaans" : "English");
        print(QStringLiteral("Jan Smit"), inAfrikaans ? "Option2" : "Option1");
        QVariantMap expected = commonLabels(inAfrikaans);
        merge(expected, numbers);
        merge(expected, shownResults("numMAns"));
        merge(expected,
            inAfrikaans ? QVariantMap {{"TypeAM", "Maandelikse Inkomste"}, {"Employee", "Vir : Jan Smit"},
                {"TravAll", "Reistoelae "}, {"SDate", "Begin datum"}, {"EDate", "Eind datum"}, {"Total", "Total"}}
                        : QVariantMap {{"TypeAM", "Monthly Check"}, {"Employee", " For : Jan Smit"},
                            {"TravAll", "Travel allowance "}, {"SDate", "Start date"}, {"EDate", "End date"},
                            {"Total", "Total"}});
        // The expectation must name as many keys as the record has fields.
        EXPECT_EQ(expected.size(), english.size());
        expectStored(monthlyprint::Table, expected);
        EXPECT_TRUE(messages.messages.empty());
    }
}

TEST_F(CheckPrintRecordTest, WeeklyRecordWritesTheDayCountsIntoTheDateFields)
{
    open<frmWeekly>();
    type("silgEdit14", "64");
    type("sidbEdit2", "2000.5");
    type("sidbEdit3", "100");
    type("sidbEdit6", "300");
    type("silgEdit18", "250");
    type("silgEdit19", "40");
    type("silgEdit20", "10");
    type("silgEdit21", "5");
    type("silgEdit22", "3");
    find<QPushButton>("cmdCalculate")->click();
    type("sidbEdit4", "700");

    const auto &values = static_cast<frmWeekly &>(*window).values();
    const QStringList english = {"TypeAM", "Employee", "Age", "AgeNum", "Sal", "SalNum", "DirFees", "DirFeesNum",
        "TravAll", "RecBefNum", "Bonus", "BonusNum", "MedExp", "MedExpNum", "PenCont", "PenContNum", "RACont",
        "RAContNum", "SDate", "SDateNum", "EDate", "EDateNum", "Total", "TotalNum", "UIFEMPE", "UIFEMPENum", "UIFEMPR",
        "UIFEMPRNum", "SDL", "SDLNum", "EOE"};
    QStringList afrikaans = english;
    afrikaans.move(afrikaans.indexOf("Bonus"), afrikaans.indexOf("TravAll"));
    afrikaans.move(afrikaans.indexOf("BonusNum"), afrikaans.indexOf("TravAll"));
    EXPECT_EQ(namesOf(weeklyprint::record(values, "x", 0)), english);
    EXPECT_EQ(namesOf(weeklyprint::record(values, "x", 1)), afrikaans);
    // Day counts fill the date fields: English stores them as text with a leading space, and
    // Afrikaans stores the number.
    EXPECT_EQ(weeklyprint::record(values, "x", 0)["EDateNum"], QVariant(QStringLiteral(" 3")));
    EXPECT_EQ(weeklyprint::record(values, "x", 1)["EDateNum"], QVariant(3));

    // The age of 64 makes MedExpNum 0 even though 250 was typed. The bonus of 700 was typed after
    // Calculate, and the 5-day normal week goes into SDateNum.
    QVariantMap numbers = {{"AgeNum", 64}, {"SalNum", 2000.5}, {"DirFeesNum", 100.0}, {"RecBefNum", 300.0},
        {"BonusNum", 700.0}, {"MedExpNum", 0.0}, {"PenContNum", 40.0}, {"RAContNum", 10.0}, {"SDateNum", " 5"}};
    for (bool inAfrikaans : {false, true}) {
        SCOPED_TRACE(inAfrikaans ? "Afrikaans" : "English");
        print(QStringLiteral("Jan Smit"), inAfrikaans ? "Option2" : "Option1");
        QVariantMap expected = commonLabels(inAfrikaans);
        merge(expected, numbers);
        merge(expected, shownResults("sidbEdit1"));
        merge(expected,
            inAfrikaans ? QVariantMap {{"TypeAM", "Weeklikse Inkomste"}, {"Employee", "Vir : Jan Smit"},
                {"TravAll", "Reistoelae ontvang"}, {"SDate", "Normale werk week"}, {"EDate", "Hierdie werk week"},
                {"EDateNum", "3"}, {"Total", "Total"}}
                        : QVariantMap {{"TypeAM", "Weekly Check"}, {"Employee", " For : Jan Smit"},
                            {"TravAll", "Travel allowance "}, {"SDate", "Normal work week"},
                            {"EDate", "This work week"}, {"EDateNum", " 3"}, {"Total", "Total"}});
        EXPECT_EQ(expected.size(), english.size());
        expectStored(weeklyprint::Table, expected);
        EXPECT_TRUE(messages.messages.empty());
    }
    // The medical aid field still shows what was typed; the record has the 0 that was used.
    EXPECT_EQ(find<QLineEdit>("silgEdit18")->text(), "250");
}

TEST_F(CheckPrintRecordTest, DailyRecordHasNoDatesAndItsOwnTotalCaption)
{
    open<frmDaily>();
    type("silgEdit23", "66");
    type("sidbEdit1", "400");
    type("sidbEdit3", "25.75");
    type("sidbEdit4", "150");
    type("sidbEdit6", "80");
    type("silgEdit24", "20");
    type("silgEdit25", "30");
    type("silgEdit26", "5");
    find<QPushButton>("cmdCalculate")->click();

    const auto &values = static_cast<frmDaily &>(*window).values();
    const QStringList english = {"TypeAM", "Employee", "Age", "AgeNum", "Sal", "SalNum", "DirFees", "DirFeesNum",
        "TravAll", "RecBefNum", "Bonus", "BonusNum", "MedExp", "MedExpNum", "PenCont", "PenContNum", "RACont",
        "RAContNum", "Total", "TotalNum", "UIFEMPE", "UIFEMPENum", "UIFEMPR", "UIFEMPRNum", "SDL", "SDLNum", "EOE"};
    QStringList afrikaans = english;
    afrikaans.move(afrikaans.indexOf("Bonus"), afrikaans.indexOf("TravAll"));
    afrikaans.move(afrikaans.indexOf("BonusNum"), afrikaans.indexOf("TravAll"));
    EXPECT_EQ(namesOf(dailyprint::record(values, "x", 0)), english);
    EXPECT_EQ(namesOf(dailyprint::record(values, "x", 1)), afrikaans);

    // The age of 66 keeps the medical aid of 20.
    QVariantMap numbers = {{"AgeNum", 66}, {"SalNum", 400.0}, {"DirFeesNum", 25.75}, {"RecBefNum", 80.0},
        {"BonusNum", 150.0}, {"MedExpNum", 20.0}, {"PenContNum", 30.0}, {"RAContNum", 5.0}};
    for (bool inAfrikaans : {false, true}) {
        SCOPED_TRACE(inAfrikaans ? "Afrikaans" : "English");
        print(QStringLiteral("Jan Smit"), inAfrikaans ? "Option2" : "Option1");
        QVariantMap expected = commonLabels(inAfrikaans);
        merge(expected, numbers);
        merge(expected, shownResults("sidbEdit2"));
        merge(expected,
            inAfrikaans ? QVariantMap {{"TypeAM", "Daaglikse Inkomste"}, {"Employee", "Vir : Jan Smit"},
                {"TravAll", "Reistoelae "}, {"Total", "Total"}}
                        : QVariantMap {{"TypeAM", "Daily Check"}, {"Employee", " For : Jan Smit"},
                            {"TravAll", "Travel allowance "}, {"Total", "Tax deduction"}});
        EXPECT_EQ(expected.size(), english.size());
        expectStored(dailyprint::Table, expected);
        EXPECT_TRUE(messages.messages.empty());
    }
}

TEST_F(CheckPrintRecordTest, ExportedWeeklyPdfShowsTheRecord)
{
    open<frmWeekly>();
    const QString pdf = folder.filePath(QStringLiteral("weekly.pdf"));
    // The export writes to a fixed file in the test folder instead of asking for a path.
    report->setExportFileChooser([&](QWidget *, const QString &) { return pdf; });
    type("silgEdit14", "40");
    type("sidbEdit2", "2000");
    type("silgEdit21", "5");
    type("silgEdit22", "3");
    find<QPushButton>("cmdCalculate")->click();
    print(QStringLiteral("<i>Jan</i> & Co"));
    ASSERT_TRUE(report->lastPreview());
    trigger(report->lastPreview(), QStringLiteral("actionExport"));
    const QString text = pdfText(pdf);
    // The name's markup and ampersand must appear literally, so the page does not treat the name
    // as rich text. The levy of 20.00 is 1 % of 2000.
    for (const char *shown : {"Weekly Check", "For : <i>Jan</i> & Co", "2 000.00", "Normal work week", "This work week",
             "436.92", "U.I.F. contribution employee", "18.69", "S.D.L.", "20.00", "(E.& O.E.)"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(shown))) << shown << " not in:\n" << text.toStdString();
}

// Inputs the check refuses print nothing: the window's own message says why,
// and the store and the results keep what they held.
TEST_F(CheckPrintRecordTest, RefusedInputsPrintNothing)
{
    const struct
    {
        std::function<CheckWindow *(const AppServices &)> open;
        const char *field, *entry;
        QString table, title;
    } cases[] = {
        {[](const AppServices &s) { return new frmMonthly(s); }, "dtMEndDate", "30042003", monthlyprint::Table,
            "Incorrect Date"},
        {[](const AppServices &s) { return new frmWeekly(s); }, "silgEdit22", "0", weeklyprint::Table,
            "Incorrect Number of Days"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.field);
        // Each case opens its own window; the tax and record count taken next are the baseline
        // that must survive.
        window.reset(c.open(services));
        showActive(window.get());
        const double tax = shownValue("numMAns1");
        const std::size_t recordsBefore = folder.records(c.table).size();
        type(c.field, c.entry);
        // Cleared after typing, so only the messages raised by the print are counted.
        messages.messages.clear();
        print(QStringLiteral("Jan"));
        ASSERT_EQ(messages.messages.size(), 1u);
        EXPECT_EQ(messages.messages.front().title, c.title);
        EXPECT_EQ(folder.records(c.table).size(), recordsBefore);
        EXPECT_FALSE(report->lastPreview());
        // The refused print leaves the previous result on screen.
        EXPECT_EQ(shownValue("numMAns1"), tax);
    }
}

} // namespace
