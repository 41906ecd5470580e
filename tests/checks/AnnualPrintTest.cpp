/*
 * Exercises the Annual check's print path end to end: the panel opened by cmdPrint, the name and
 * language chosen in it, and the buttons that either preview and export or print directly. Each
 * test wires a Module1, a recording message service, paths in a temporary folder, a
 * high-resolution printer and a ReportControl into AppServices, then opens frmAnnual on them.
 * Results are read back from three places: the record written to the print store's
 * annualprint::Table, the messages recorded, and the preview the report control keeps as
 * lastPreview. Switching off the printer only needs printerInstalled set to false before printing,
 * because the printer check reads that flag.
 */
#include "AnnualPrintRecord.h"
#include "DateEdit.h"
#include "Module1.h"
#include "NumberEdit.h"
#include "OutputField.h"
#include "PrintPreviewWindow.h"
#include "PrintTestFolder.h"
#include "RecordingMessageService.h"
#include "ReportControl.h"
#include "WidgetDriver.h"
#include "frmAnnual.h"

#include <QFrame>
#include <QLabel>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>

#include <gtest/gtest.h>

#include <functional>

namespace {

// The Annual check printing through the real print panel, store and report
// engine, in a temporary application folder; the printer check and the
// export's file dialog are replaced.
class AnnualPrintTest : public ::testing::Test
{
protected:
    // The order of steps matters: services is filled before ReportControl is built from it,
    // rptMainPrint is set once the report exists, and the window is built last, after services
    // holds every pointer it is given.
    AnnualPrintTest()
    {
        // Points the print store into the temporary folder, so the records written land where
        // stored() reads them.
        module.PrintDbPath = folder.storePath();
        services.module = &module;
        services.messages = &messages;
        services.paths = ApplicationPaths::inFolder(folder.path());
        services.printer = &printer;
        report = std::make_unique<ReportControl>(services, nullptr);
        // The lambda reads the member on each call, so a test can change printerInstalled after
        // construction and the next print sees it.
        report->setPrinterCheck([this] { return printerInstalled; });
        services.rptMainPrint = report.get();
        window = new frmAnnual(services);
        showActive(window);
    }
    // The window is deleted in the destructor body, so it goes before report, services and module,
    // which it reaches through services.
    ~AnnualPrintTest() override { delete window; }

    template <typename T> T *find(const char *name) { return control<T>(window, QString::fromLatin1(name)); }

    // "&Print", the name typed, the language chosen, then the given button.
    void print(const QString &name, const char *language = "Option1", const char *button = "cmdVR")
    {
        find<QPushButton>("cmdPrint")->click();
        typeInto(find<QLineEdit>("Text1"), name);
        find<QRadioButton>(language)->click();
        find<QPushButton>(button)->click();
    }

    // Reads the single record held in the annual print table of the store.
    QVariantMap stored() { return folder.record(annualprint::Table); }

    PrintTestFolder folder;
    Module1 module;
    RecordingMessageService messages;
    QPrinter printer {QPrinter::HighResolution};
    AppServices services;
    std::unique_ptr<ReportControl> report;
    bool printerInstalled = true;
    frmAnnual *window;
};

TEST_F(AnnualPrintTest, PanelIsHiddenAtOpeningAndDrawnInFrontByPrint)
{
    auto *panel = find<QFrame>("fraPrint");
    EXPECT_FALSE(panel->isVisible());
    EXPECT_TRUE(window->EmployeeName.isEmpty());
    find<QPushButton>("cmdPrint")->click();
    EXPECT_TRUE(panel->isVisible());
    // Being the last child means the panel is drawn above every field of the window.
    EXPECT_EQ(window->children().last(), panel); // raised above the fields
    EXPECT_TRUE(find<QRadioButton>("Option1")->isChecked());
    EXPECT_EQ(find<QRadioButton>("Option1")->text(), "&English print");
    EXPECT_EQ(find<QRadioButton>("Option2")->text(), "&Afrikaans print");
    EXPECT_EQ(find<QPushButton>("cmdPD")->text(), "P&rint directly to printer");
    EXPECT_EQ(find<QPushButton>("cmdVR")->text(), "&View/Export report");
    EXPECT_EQ(find<QPushButton>("cmdCancel")->text(), "&Cancel");
    QStringList captions;
    for (const QLabel *label : panel->findChildren<QLabel *>())
        captions << label->text();
    EXPECT_EQ(captions, QStringList({"Employee name :", "(max.50 chrs.)"}));
    EXPECT_TRUE(QRect(QPoint(), window->size()).contains(panel->geometry()));

    // Enter in the name box does not run Calculate behind the panel; Escape cancels.
    find<NumberEdit>("silgEdit2")->setValue(60000);
    // Salary is 60000 here, so a Calculate would change numAns(2); seeing "0.00" proves Enter in
    // the panel did not run it.
    pressEnter(find<QLineEdit>("Text1"));
    EXPECT_EQ(find<OutputField>("numAns(2)")->text(), "0.00");
    EXPECT_TRUE(panel->isVisible());
    QTest::keyClick(find<QLineEdit>("Text1"), Qt::Key_Escape);
    EXPECT_FALSE(panel->isVisible());
}

// Field by field, in both languages. The bonus is changed after the last
// Calculate: printing calculates first, so the record carries the new bonus
// beside the results it gives, and the medical aid that Calculate cleared
// below age 65.
TEST_F(AnnualPrintTest, WritesTheRecordInEnglishAndAfrikaans)
{
    typeInto(find<NumberEdit>("silgEdit1"), "40");
    typeInto(find<NumberEdit>("silgEdit2"), "120000");
    typeInto(find<NumberEdit>("silgEdit3"), "3000");
    typeInto(find<NumberEdit>("silgEdit8"), "20000");
    typeInto(find<NumberEdit>("silgEdit5"), "3000");
    typeInto(find<NumberEdit>("silgEdit6"), "4000");
    typeInto(find<NumberEdit>("silgEdit7"), "2000");
    // Dates are typed as bare digits, ddmmyyyy.
    typeInto(find<DateEdit>("dtEndDate"), "31082003");
    find<QPushButton>("cmdCalculate")->click();
    // Taken before the bonus is typed, so the later comparison shows the print's own Calculate
    // picked up the bonus.
    const double totalBeforeBonus = window->values().TotalTax;
    ASSERT_GT(totalBeforeBonus, 0);
    typeInto(find<NumberEdit>("silgEdit4"), "5000");

    // The field order annualprint::record gives; it is checked against both the built record and
    // the stored one.
    const QStringList order = {"TypeAM", "Employee", "Age", "AgeNum", "Sal", "SalNum", "DirFees", "DirFeesNum", "Bonus",
        "BonusNum", "TravAll", "RecBefNum", "MedExp", "MedExpNum", "PenCont", "PenContNum", "RACont", "RAContNum",
        "SDate", "SDateNum", "EDate", "EDateNum", "SITE", "SITENum", "PAYE", "PAYENum", "Total", "TotalNum", "EOE"};
    // Values the record carries whatever language is chosen; SITE, PAYE and total are added per
    // pass from the window's held results.
    const QVariantMap values = {
        {"AgeNum", 40},
        {"SalNum", 120000.0},
        {"DirFeesNum", 3000.0},
        {"BonusNum", 5000.0},
        {"RecBefNum", 20000.0},
        {"MedExpNum", 0.0},
        {"PenContNum", 4000.0},
        {"RAContNum", 2000.0},
        {"SDateNum", "01/03/2003"},
        {"EDateNum", "31/08/2003"},
    };
    // Per language, the label fields that replace the value fields when the record is compared.
    const struct
    {
        const char *option;
        QVariantMap labels;
    } languages[] = {
        {"Option1",
            {{"TypeAM", "Annual Check"}, {"Employee", " For : Jan Smit"}, {"Age", "Age : "},
                {"Sal", "Salary/Remuneration"}, {"DirFees", "Dir. fees, commission etc"}, {"Bonus", "Bonus"},
                {"TravAll", "Travel allowance received"}, {"MedExp", "Medical expenses"},
                {"PenCont", "Allowable pension contributions"}, {"RACont", "Allowable R/A contributions"},
                {"SDate", "Start date"}, {"EDate", "End date"}, {"SITE", "SITE"}, {"PAYE", "PAYE"}, {"Total", "Total"},
                {"EOE", "(E.& O.E.)"}}},
        {"Option2",
            {{"TypeAM", "Jaarlikse Inkomste"}, {"Employee", "Vir : Jan Smit"}, {"Age", "Ouderdom : "},
                {"Sal", "Besoldiging"}, {"DirFees", "Kommissie ens."}, {"Bonus", "Bonus"},
                {"TravAll", "Reistoelae ontvang"}, {"MedExp", "Mediese onkoste"},
                {"PenCont", "Toelaatbare pension bydrae"}, {"RACont", "Toelaatbare U/T bydrae"},
                {"SDate", "Begin datum"}, {"EDate", "Eind datum"}, {"SITE", "SIBW"}, {"PAYE", "LBS"},
                {"Total", "Total"}, {"EOE", "(B.& F.W.)"}}},
    };
    for (const auto &language : languages) {
        SCOPED_TRACE(language.option);
        print(QStringLiteral("Jan Smit"), language.option);
        EXPECT_TRUE(messages.messages.empty());
        ASSERT_TRUE(report->lastPreview());
        EXPECT_EQ(report->lastPreview()->windowTitle(), annualprint::PreviewTitle);
        EXPECT_EQ(report->ReportFileName(), folder.filePath(QStringLiteral("Annual.rpt")));
        EXPECT_FALSE(find<QFrame>("fraPrint")->isVisible());
        // Read after printing, so these are the results of the Calculate that printing ran.
        const AnnualCheckValues held = window->values();
        EXPECT_GT(held.TotalTax, totalBeforeBonus);
        EXPECT_EQ(find<OutputField>("numAns(2)")->value(), held.TotalTax);
        QVariantMap results = values;
        results.insert(QStringLiteral("SITENum"), held.SiteAmount);
        results.insert(QStringLiteral("PAYENum"), held.PayeAmount);
        results.insert(QStringLiteral("TotalNum"), held.TotalTax);

        QStringList assigned;
        // Only the field names are used here, so an empty name and a zero language argument do not
        // affect the check.
        const PrintRecord built = annualprint::record(held, {}, 0);
        for (const PrintRecord::Field &field : built.fields())
            assigned << field.name;
        EXPECT_EQ(assigned, order);
        const QVariantMap record = stored();
        for (const QString &field : order) {
            // A label, when the language defines one, takes precedence; every other field is
            // compared with the numeric or date value.
            const QVariant expected = language.labels.contains(field) ? language.labels[field] : results[field];
            EXPECT_EQ(record[field].toString(), expected.toString()) << field.toStdString();
        }
        // The preview is deleted so it does not stay open into the next language's print.
        delete report->lastPreview();
    }
}

TEST_F(AnnualPrintTest, TheLastPrintWinsAndCancelWritesNothing)
{
    print(QStringLiteral("First Person"));
    print(QStringLiteral("Second Person"));
    // The second print replaces the first record rather than adding one.
    EXPECT_EQ(folder.records(annualprint::Table).size(), 1u);
    EXPECT_EQ(stored()["Employee"].toString(), " For : Second Person");

    find<QPushButton>("cmdPrint")->click();
    EXPECT_EQ(find<QLineEdit>("Text1")->text(), "Second Person"); // kept while the window is open
    typeInto(find<QLineEdit>("Text1"), "Third Person");
    find<QPushButton>("cmdCancel")->click();
    EXPECT_FALSE(find<QFrame>("fraPrint")->isVisible());
    EXPECT_EQ(stored()["Employee"].toString(), " For : Second Person");
    // Cancel still keeps the typed name in EmployeeName, while the store keeps the last printed
    // one.
    EXPECT_EQ(window->EmployeeName, "Third Person");
}

TEST_F(AnnualPrintTest, TheNameLimitCountsCharactersAndNeverSplitsOne)
{
    // Forty-nine letters, so the next character is the fiftieth, the limit.
    const QString letters49(49, QLatin1Char('a'));
    const QString emoji = QString::fromUtf8("\xF0\x9F\x98\x80"); // two UTF-16 units
    const QString accented = QStringLiteral("e\u0301"); // a letter and its combining accent
    auto *box = find<QLineEdit>("Text1");
    // The name pasted whole, or typed one UTF-16 unit at a time.
    auto printPasted = [&](const QString &name) {
        find<QPushButton>("cmdPrint")->click();
        box->selectAll();
        // Replaces the whole selection in one insert.
        box->insert(name);
        find<QPushButton>("cmdVR")->click();
    };
    auto printTyped = [&](const QString &name) {
        find<QPushButton>("cmdPrint")->click();
        box->clear();
        for (const QChar unit : name)
            box->insert(QString(unit));
        find<QPushButton>("cmdVR")->click();
    };
    // Both ways of entering the name must give the same stored results.
    for (const auto &print : {std::function<void(const QString &)>(printPasted), {printTyped}}) {
        // At the limit: the emoji is the fiftieth character and is kept whole.
        print(letters49 + emoji);
        // The box holds 51 UTF-16 units here, yet the emoji counts as one character and is kept.
        EXPECT_EQ(box->text(), letters49 + emoji);
        EXPECT_EQ(stored()["Employee"].toString(), " For : " + letters49 + emoji);
        // Beyond it: the character that does not fit is left out whole.
        print(letters49 + QStringLiteral("b") + emoji);
        // Here "b" is the fiftieth character, so the emoji after it is dropped entirely.
        EXPECT_EQ(stored()["Employee"].toString(), " For : " + letters49 + QStringLiteral("b"));
        print(letters49 + accented + emoji);
        // The letter with its combining accent counts as one character, so both units are kept and
        // only the emoji is dropped.
        EXPECT_EQ(stored()["Employee"].toString(), " For : " + letters49 + accented);
    }
}

TEST_F(AnnualPrintTest, AnEmptyNameWritesThePrefixAlone)
{
    for (const auto &[option, prefix] : {std::pair {"Option1", " For : "}, std::pair {"Option2", "Vir : "}}) {
        SCOPED_TRACE(option);
        print(QString(), option);
        // The English prefix starts with a space; the Afrikaans one does not.
        EXPECT_EQ(stored()["Employee"].toString(), QString::fromLatin1(prefix));
    }
}

TEST_F(AnnualPrintTest, ExportedPdfShowsTheRecordAndTheNameLiterally)
{
    const QString pdf = folder.filePath(QStringLiteral("annual.pdf"));
    // The export's file dialog is replaced by a chooser that always returns the PDF path in the
    // temporary folder.
    report->setExportFileChooser([&](QWidget *, const QString &) { return pdf; });
    typeInto(find<NumberEdit>("silgEdit1"), "40");
    typeInto(find<NumberEdit>("silgEdit2"), "120000");
    find<QPushButton>("cmdCalculate")->click();
    // The markup and ampersand must come out as literal text in the PDF, not as formatting.
    print(QStringLiteral("<b>x</b> & Sons"));
    ASSERT_TRUE(report->lastPreview());
    trigger(report->lastPreview(), QStringLiteral("actionExport"));
    const QString text = pdfText(pdf);
    // With salary 120000 and age 40, SITE 5 400.00 plus PAYE 14 800.00 give the total 20 200.00;
    // the dates are the window's default tax year.
    for (const char *shown : {"Annual Check", "For : <b>x</b> & Sons", "Salary/Remuneration", "120 000.00", "SITE",
             "5 400.00", "PAYE", "14 800.00", "20 200.00", "01/03/2003", "29/02/2004", "(E.& O.E.)", "Kovrane 2004"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(shown))) << shown << " not in:\n" << text.toStdString();
}

TEST_F(AnnualPrintTest, WithoutAPrinterSaysSoAndOffersThePreview)
{
    printerInstalled = false;
    // Declining the offered preview, so no preview window may exist afterwards.
    messages.answer = false;
    print(QStringLiteral("Jan"), "Option1", "cmdPD");
    ASSERT_EQ(messages.messages.size(), 1u);
    EXPECT_EQ(messages.last().text,
        "No printer is installed, so the report cannot be printed.\n\nDo you want to see it in a preview "
        "window instead? From there you can export it as a PDF file.");
    // The direct-print button sets PrintDestination to 1 even when nothing is printed.
    EXPECT_EQ(module.PrintDestination, 1);
    EXPECT_FALSE(report->lastPreview());
    EXPECT_EQ(stored()["Employee"].toString(), " For : Jan"); // the record was written before the report ran
}

TEST_F(AnnualPrintTest, ThePreviewOfferedWithoutAPrinterCarriesTheChecksTitle)
{
    printerInstalled = false;
    // Accepting the offer this time, so a preview is opened.
    messages.answer = true;
    print(QStringLiteral("Thandi Mokoena"), "Option1", "cmdPD");
    ASSERT_TRUE(report->lastPreview());
    EXPECT_EQ(report->lastPreview()->windowTitle(), annualprint::PreviewTitle);
    delete report->lastPreview();
}

TEST_F(AnnualPrintTest, EscapeCancelsThePanelWhereverItsFocusIs)
{
    auto *panel = find<QFrame>("fraPrint");
    // Escape must close the panel from the text box, a radio button and either action button.
    for (const char *focus : {"Text1", "Option2", "cmdPD", "cmdVR"}) {
        find<QPushButton>("cmdPrint")->click();
        QWidget *widget = find<QWidget>(focus);
        widget->setFocus();
        QTest::keyClick(widget, Qt::Key_Escape);
        EXPECT_FALSE(panel->isVisible()) << focus;
    }
    // None of the Escapes may have started a report.
    EXPECT_FALSE(report->lastPreview());
}

// A print that cannot be done is told, nothing is shown, and the window
// carries on. Tests run as root, who may write into a read-only folder, so
// "cannot be written" is a store path under a regular file, or a folder
// standing where the store should be.
TEST_F(AnnualPrintTest, FailuresAreToldAndTheWindowStaysUsable)
{
    // Creates an empty regular file, so a store path beneath it cannot be created.
    QFile(folder.filePath(QStringLiteral("plain-file"))).open(QIODevice::WriteOnly);
    QDir(folder.path()).mkdir(QStringLiteral("folder.mdb"));
    // This local shadows the fixture's report member, which is why the loop uses this->report.
    const QString report = folder.filePath(QStringLiteral("Annual.rpt"));
    const QString underFile = folder.filePath(QStringLiteral("plain-file/Dideroru.mdb"));
    const QString aFolder = folder.filePath(QStringLiteral("folder.mdb"));
    const struct
    {
        const char *name;
        std::function<void()> arrange;
        QString text;
    } cases[] = {
        {"report file missing", [&] { QFile::remove(report); },
            "The report file could not be opened:\n" + report
                + "\n\nReason: the file does not exist.\n\nNothing was printed."},
        {"store under a regular file", [&] { module.PrintDbPath = underFile; },
            "The print-out could not be saved in the print-data store:\n" + underFile + "\n\nReason: "
                + folder.filePath(QStringLiteral("plain-file")) + " is a file, not a folder.\n\nNothing was printed."},
        {"store is a folder", [&] { module.PrintDbPath = aFolder; },
            "The print-out could not be saved in the print-data store:\n" + aFolder
                + "\n\nReason: it is a folder, not a file.\n\nNothing was printed."},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        c.arrange();
        print(QStringLiteral("Jan"));
        ASSERT_FALSE(messages.messages.empty());
        EXPECT_EQ(messages.last().icon, MessageIcon::Error);
        EXPECT_EQ(messages.last().title, "KR2004");
        EXPECT_EQ(messages.last().text, c.text);
        EXPECT_FALSE(this->report->lastPreview());
        EXPECT_FALSE(find<QFrame>("fraPrint")->isVisible());
        EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr); // the hourglass is gone

        // After each failure the window must still calculate (60000 gives a total of 5 400.00) and
        // reopen its panel.
        typeInto(find<NumberEdit>("silgEdit2"), "60000");
        find<QPushButton>("cmdCalculate")->click();
        EXPECT_EQ(find<OutputField>("numAns(2)")->text(), "5 400.00");
        find<QPushButton>("cmdPrint")->click();
        EXPECT_TRUE(find<QFrame>("fraPrint")->isVisible());
        find<QPushButton>("cmdCancel")->click();
    }
}

} // namespace
