/*
 * Renders every calculator's print-out to a PDF and reads its first page back as positioned words.
 * Each page passes through ReportTemplate::load, ReportDocument::build and writeReportPdf, then
 * pdftotext -bbox, which must be runnable from the path. everyPrintout builds fixed records,
 * running the car, house, travel and comparison calculations in turn on one shared Module1, so
 * each later calculation starts from what the earlier ones left. readPage groups words into lines
 * by baseline, and figuresOf joins the blank-separated groups of a number. The tests check column
 * alignment, lines of only zeros, the package's expense lines, cents per km and the document's
 * subject.
 */
#include "AnnualPrintRecord.h"
#include "CarComparisonCalculation.h"
#include "CarComparisonPrintRecord.h"
#include "CompanyCarCalculation.h"
#include "CompanyCarPrintRecord.h"
#include "CompanyHouseCalculation.h"
#include "CompanyHousePrintRecord.h"
#include "DailyPrintRecord.h"
#include "Module1.h"
#include "MonthlyPrintRecord.h"
#include "ReportDocument.h"
#include "ReportPainter.h"
#include "ReportTemplate.h"
#include "SalPackPrintRecord.h"
#include "TaxYear.h"
#include "TravelAllowanceCalculation.h"
#include "TravelAllowancePrintRecord.h"
#include "WeeklyPrintRecord.h"

#include <QDir>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

// Every print-out of the twelve calculators (the travel allowance has one
// for each method) laid out from its report file as a PDF, and read back with
// the position of every word: what a user sees on the exported page.
namespace {

// The employee name given to every record; the last test expects it back as the document's
// subject.
const QString kName = QStringLiteral("Thandi Mokoena");

// name labels failures, reportFile is looked up under KR_REPORTS_DIR, and record holds the filled
// values.
struct Printout
{
    QString name;
    QString reportFile;
    PrintRecord record;
};

// One set of inputs shared by the annual, monthly, weekly and daily calculators. The template lets
// the same field names fill each calculator's own check-values type. The values include cents and
// a six-figure amount, so grouping and decimals show up on the page.
template <typename Values> Values checkValues()
{
    Values v;
    v.EmployeeAge = 40;
    v.Salary = 12500;
    v.FeesCommission = 1234.56;
    v.BonusAmount = 10000;
    v.TravelAllowance = 5000;
    v.MedicalAid = 0;
    v.PensionContributions = 937.5;
    v.RAContributions = 100000.5;
    return v;
}

// The period print-outs also need a taxable travel allowance, tax and UIF and skills levies. The
// annual one does not take these.
template <typename Values> Values periodCheckValues()
{
    Values v = checkValues<Values>();
    v.TaxableTravelAllowance = 2500;
    v.TaxDeduction = 2345.67;
    v.UifLevy.EmployeeUIF = 125;
    v.UifLevy.EmployerUIF = 125;
    v.UifLevy.SkillsLevy = 110.63;
    return v;
}

// Inputs for all four salary package print-outs. The two Kovrane and two Vantorel headings share
// these values and differ only in heading, caption and report file.
salpackprint::SalPackFieldValues packageValues()
{
    salpackprint::SalPackFieldValues f;
    f.EmployeeName = kName;
    f.numAge = 40;
    f.numNetMonSalReq = 10000;
    f.numCompCar = 200000;
    f.numTravAll = 1500;
    f.numCCTravAll = 1500;
    f.numMedAidCont = 600;
    f.numCCMedAidCont = 600;
    f.numPenDeduct = 1066.5;
    f.numCCPenDeduct = 1066.5;
    f.numUIFCont = 142.2;
    f.numCCUIFCont = 142.2;
    f.numCCSkillLev = 142.2;
    f.numTaxDeduct = 3579.12;
    // Lines 0 and 2 used, 1 and 3 left empty: the record prints 0 for those.
    f.OtherExpensesTotal = 150;
    // The "Unused" line has zero amounts, and PackagesPrintTheUsedExpenseLines expects it to be
    // missing from the page.
    f.txtOtherDet = {QStringLiteral("Cellphone"), QStringLiteral("Unused"), QStringLiteral("Parking"), QString()};
    f.numOtherDet = {100, 0, 50, 0};
    f.numOtherDetCC = {100, 0, 60, 0};
    f.numGrossSal = 14937.82;
    f.numTotCostComp = 17288.72;
    // PackagesPrintTheUsedExpenseLines expects this amount in the note as "R 200 000.00".
    f.numOnceOff = 200000; // a company car with no car cost
    return f;
}

// The heading, salary caption and report file go into salpackprint::record's options; the heading
// also names the printout.
Printout package(const QString &heading, const QString &salaryCaption, const QString &reportFile)
{
    return {heading, reportFile, salpackprint::record(packageValues(), {heading, salaryCaption, reportFile, {}})};
}

// The order matters: the car, house, travel and comparison records all come from one Module1,
// whose state builds up from one calculation to the next.
std::vector<Printout> everyPrintout()
{
    std::vector<Printout> printouts;
    AnnualCheckValues annual = checkValues<AnnualCheckValues>();
    annual.Salary = 150000;
    annual.SiteAmount = 5400;
    annual.PayeAmount = 29700.12;
    annual.TotalTax = 35100.12;
    printouts.push_back({QStringLiteral("Annual"), annualprint::ReportFile, annualprint::record(annual, kName, 0)});
    printouts.push_back({QStringLiteral("Monthly"), monthlyprint::ReportFile,
        monthlyprint::record(periodCheckValues<MonthlyCheckValues>(), kName, 0)});
    printouts.push_back({QStringLiteral("Weekly"), weeklyprint::ReportFile,
        weeklyprint::record(periodCheckValues<WeeklyCheckValues>(), kName, 0)});
    printouts.push_back({QStringLiteral("Daily"), dailyprint::ReportFile,
        dailyprint::record(periodCheckValues<DailyCheckValues>(), kName, 0)});
    printouts.push_back(package(QStringLiteral("Kovrane Salary Package Calculation : Monthly"),
        QStringLiteral("Net monthly salary required"), QStringLiteral("Kovrane.rpt")));
    printouts.push_back(package(QStringLiteral("Kovrane Salary Package Calculation : Annual"),
        QStringLiteral("Net annual salary required"), QStringLiteral("Kovrane.rpt")));
    printouts.push_back(package(QStringLiteral("Vantorel Salary Package Calculation : Monthly"),
        QStringLiteral("Total package amount"), QStringLiteral("Vantrl.rpt")));
    printouts.push_back(package(QStringLiteral("Vantorel Salary Package Calculation : Annual"),
        QStringLiteral("Total package amount"), QStringLiteral("Vantrl.rpt")));

    Module1 module;
    // Clears the session before any input is set, so the module starts from known values.
    module.ResetSessionData();
    module.CompCarValue = 200000;
    module.CompCarMonths = 12;
    companycar::FBCCCALC(module);
    printouts.push_back({QStringLiteral("Company car"), compcarprint::ReportFile, compcarprint::record(module, kName)});

    // The house calculation runs on the module that already holds the company car inputs and
    // results.
    module.HouseSalary = 120000;
    module.HouseRooms = 2;
    module.HouseRent = 1200;
    module.HouseMonths = 12;
    companyhouse::RACCCALC(module);
    printouts.push_back(
        {QStringLiteral("Company house"), comphouseprint::ReportFile, comphouseprint::record(module, kName)});

    // The travel allowance's deemed-cost example: 148.4 + 26.5 + 23.4 cents per km.
    taxrules::TravelRecord &travel = module.TravelInput[1];
    // Opening 10000 km and closing 40000 km give 30000 km driven in the year.
    travel.VehicleValue = 100000;
    travel.Allowance = 60000;
    travel.CloseKm = 40000;
    travel.OpenKm = 10000;
    // Both travel calculations use the whole tax year from TaxYearStart to TaxYearEnd.
    const travelallowanceprint::WindowState window {kName, taxrules::TaxYearStart, taxrules::TaxYearEnd};
    calculateTravelAllowance(module, window.startDate, window.endDate);
    // travelallowanceprint::reportFile picks the report from the module, so the deemed and actual
    // printouts get different files. CentsPerKmShowOneDecimalAsInTheWindow finds the first one by
    // DeemedCostReport.
    printouts.push_back({QStringLiteral("Travel allowance, deemed cost"), travelallowanceprint::reportFile(module),
        travelallowanceprint::record(module, window)});
    // Method 1 switches the same travel record to actual costs, which need the business kilometres
    // and each cost line set below.
    travel.Method = 1;
    travel.BusinessKm = 18000;
    travel.FuelOil = 10000;
    travel.Repairs = 3000;
    travel.Insurance = 4000;
    travel.OtherCosts = 1000;
    travel.WearTear = 20000;
    calculateTravelAllowance(module, window.startDate, window.endDate);
    printouts.push_back({QStringLiteral("Travel allowance, actual cost"), travelallowanceprint::reportFile(module),
        travelallowanceprint::record(module, window)});

    module.PresentTaxableIncome = 150000;
    module.ComparisonCarValue = 200000;
    // The car comparison reads its travel input from slot 3, so it is given a copy of the
    // actual-cost record just calculated.
    module.TravelInput[3] = module.TravelInput[1];
    CarComparisonResults results;
    calculateCarComparison(module, results);
    printouts.push_back({QStringLiteral("Car comparison"), carcomparisonprint::ReportFile,
        carcomparisonprint::record(module, results, kName)});
    return printouts;
}

// A word's box in PDF points as pdftotext writes it, measured from the top left of the page, so a
// larger bottom lies lower on the page.
struct Word
{
    QString text;
    double left = 0;
    double top = 0;
    double right = 0;
    double bottom = 0;
};

// One line of the page: its words from left to right.
using Line = std::vector<Word>;

// The page size in points and its lines from top to bottom.
struct Page
{
    double width = 0;
    double height = 0;
    std::vector<Line> lines;
};

// The words of the first page with their boxes, as pdftotext -bbox gives
// them, gathered into lines by their baseline.
Page readPage(const QString &pdf)
{
    // pdftotext reads only page 1 ("-f 1 -l 1") and writes its HTML to standard output ("-").
    QProcess process;
    process.start(QStringLiteral("pdftotext"),
        {QStringLiteral("-bbox"), QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"), QStringLiteral("1"),
            pdf, QStringLiteral("-")});
    // On a timeout after 30 s or a non-zero exit, a failure is recorded and an empty page is
    // returned, so the callers see no lines.
    if (!process.waitForFinished(30000) || process.exitCode() != 0) {
        ADD_FAILURE() << "pdftotext -bbox failed: " << process.readAllStandardError().toStdString();
        return {};
    }
    const QString html = QString::fromUtf8(process.readAllStandardOutput());
    Page page;
    // Width and height come from the first <page> element; without one, both convert to 0.
    static const QRegularExpression pageBox(QStringLiteral("<page width=\"([0-9.]+)\" height=\"([0-9.]+)\""));
    page.width = pageBox.match(html).captured(1).toDouble();
    page.height = pageBox.match(html).captured(2).toDouble();
    static const QRegularExpression wordBox(QStringLiteral(
        "<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\" xMax=\"([0-9.]+)\" yMax=\"([0-9.]+)\">([^<]*)</word>"));
    std::vector<Word> words;
    for (auto it = wordBox.globalMatch(html); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        // Ligatures ("ff") read back as the letters they stand for.
        QString text = m.captured(5).normalized(QString::NormalizationForm_KC);
        // Undoes the XML escapes pdftotext writes into word text, so lines compare with plain
        // strings such as "R 100.00".
        text.replace(QStringLiteral("&amp;"), QStringLiteral("&"))
            .replace(QStringLiteral("&apos;"), QStringLiteral("'"))
            .replace(QStringLiteral("&quot;"), QStringLiteral("\""))
            .replace(QStringLiteral("&lt;"), QStringLiteral("<"))
            .replace(QStringLiteral("&gt;"), QStringLiteral(">"));
        words.push_back({text, m.captured(1).toDouble(), m.captured(2).toDouble(), m.captured(3).toDouble(),
            m.captured(4).toDouble()});
    }
    // Words whose bottoms differ by more than 1.5 pt sort by bottom, and others by left edge. For
    // example, bottoms of 100.2 and 101.0 count as one baseline and order left to right.
    std::sort(words.begin(), words.end(), [](const Word &a, const Word &b) {
        return std::abs(a.bottom - b.bottom) > 1.5 ? a.bottom < b.bottom : a.left < b.left;
    });
    for (const Word &word : words) {
        // A word starts a new line when its bottom is more than 1.5 pt from that of the line's
        // first word, so lines do not drift through a chain of small steps.
        if (page.lines.empty() || std::abs(page.lines.back().front().bottom - word.bottom) > 1.5)
            page.lines.emplace_back();
        page.lines.back().push_back(word);
    }
    return page;
}

// Joins a line's words with single blanks, the form the expected texts in the tests are written
// in.
QString lineText(const Line &line)
{
    QStringList words;
    for (const Word &word : line)
        words << word.text;
    return words.join(QLatin1Char(' '));
}

bool isFigurePart(const QString &word)
{
    // A figure part starts with a digit, after an optional minus, and then holds only digits, dots
    // and slashes. "234", "567.89" and "-5" match, while "R" and "cents/km" do not.
    static const QRegularExpression figure(QStringLiteral("^-?[0-9][0-9./]*$"));
    return figure.match(word).hasMatch();
}

// A figure as printed: "1 234 567.89" is three words a blank apart.
struct Figure
{
    QString text;
    double left = 0;
    double right = 0;
    double bottom = 0;
};

// Only figure parts next to each other and close together form one figure. Any other word, such as
// "R", ends the figure, so "R 100.00 R 100.00" gives two figures.
std::vector<Figure> figuresOf(const Line &line)
{
    std::vector<Figure> figures;
    const Word *previous = nullptr;
    for (const Word &word : line) {
        if (!isFigurePart(word.text)) {
            previous = nullptr;
            continue;
        }
        // The gap must be under 0.45 of the word's height. For a 10 pt tall word, parts less than
        // 4.5 pt apart join, so "1" "234" "567.89" becomes "1 234 567.89".
        const bool continues = previous && word.left - previous->right < 0.45 * (word.bottom - word.top);
        if (continues) {
            figures.back().text += QLatin1Char(' ') + word.text;
            figures.back().right = word.right;
        } else {
            figures.push_back({word.text, word.left, word.right, word.bottom});
        }
        previous = &word;
    }
    return figures;
}

class ReportPdfTest : public ::testing::Test
{
protected:
    // Loads, builds and exports one print-out, then reads its first page. Any failing step records
    // a failure and returns an empty Page. When document is given, it receives the built
    // ReportDocument, but only after the PDF was written.
    Page render(const Printout &printout, ReportDocument *document = nullptr)
    {
        ReportTemplate report;
        QString reason;
        if (!report.load(QDir(QStringLiteral(KR_REPORTS_DIR)).filePath(printout.reportFile), &reason)) {
            ADD_FAILURE() << printout.reportFile.toStdString() << ": " << reason.toStdString();
            return {};
        }
        ReportDocument built;
        if (!built.build(report, printout.record, &reason)) {
            ADD_FAILURE() << printout.reportFile.toStdString() << ": " << reason.toStdString();
            return {};
        }
        // The PDF goes into the fixture's temporary folder, which QTemporaryDir removes when the
        // fixture is destroyed.
        const QString pdf = folder.filePath(printout.reportFile + QStringLiteral(".pdf"));
        if (!writeReportPdf(built, pdf, &reason)) {
            ADD_FAILURE() << reason.toStdString();
            return {};
        }
        if (document)
            *document = built;
        return readPage(pdf);
    }

    // The lines above the footer (page number and program name).
    static std::vector<Line> body(const Page &page)
    {
        std::vector<Line> lines;
        for (const Line &line : page.lines) {
            // The last 72 pt, one inch, at the bottom of the page are dropped, judged by each
            // line's first word.
            if (line.front().bottom < page.height - 72)
                lines.push_back(line);
        }
        return lines;
    }

    QTemporaryDir folder;
};

TEST_F(ReportPdfTest, TheFiguresOfAColumnShareTheirRightEdge)
{
    for (const Printout &printout : everyPrintout()) {
        SCOPED_TRACE(printout.name.toStdString());
        // The columns of figures stand in the right half of the page; the
        // left holds the captions (and the year in the heading).
        std::vector<Figure> figures;
        const Page page = render(printout);
        for (const Line &line : body(page)) {
            for (const Figure &figure : figuresOf(line)) {
                // Figures ending in the left half are skipped, as the comment above says; each
                // figure is judged by its right edge.
                if (figure.right > page.width / 2)
                    figures.push_back(figure);
            }
        }
        // At least three figures must remain, so an empty page from a failed render cannot pass.
        ASSERT_GE(figures.size(), 3u);
        // Two figures stand in one column when they overlap across the
        // page, or end closer together than the gap between two columns.
        for (const Figure &a : figures) {
            for (const Figure &b : figures) {
                // Figures ending at 500 and 530 count as one column (30 < 50) and must then end
                // within 0.5 pt of each other. Figures ending at 400 and 520 that do not overlap
                // count as two columns. Each figure is also paired with itself, which always
                // passes.
                const bool oneColumn = (a.left < b.right && b.left < a.right) || std::abs(a.right - b.right) < 50;
                if (oneColumn) {
                    EXPECT_NEAR(a.right, b.right, 0.5)
                        << a.text.toStdString() << " and " << b.text.toStdString() << " end at different places";
                }
            }
        }
    }
}

TEST_F(ReportPdfTest, NoLineHoldsOnlyZeros)
{
    // Matches lines made only of "R", "0", zeros with decimals and blanks, such as "R 0.00 R 0";
    // any caption word keeps a line from matching.
    static const QRegularExpression zerosOnly(QStringLiteral("^(R|0|0\\.0+|\\s)+$"));
    for (const Printout &printout : everyPrintout()) {
        SCOPED_TRACE(printout.name.toStdString());
        for (const Line &line : body(render(printout)))
            EXPECT_FALSE(zerosOnly.match(lineText(line)).hasMatch()) << lineText(line).toStdString();
    }
}

// One string per line of the page, footer included, for tests that look for whole lines.
QStringList pageLines(const Page &page)
{
    QStringList lines;
    for (const Line &line : page.lines)
        lines << lineText(line);
    return lines;
}

TEST_F(ReportPdfTest, PackagesPrintTheUsedExpenseLinesAndTheOnceOffNoteOnOneLine)
{
    for (const Printout &printout : everyPrintout()) {
        // Only the four salary package print-outs use the salpackprint table.
        if (printout.record.table() != salpackprint::Table)
            continue;
        SCOPED_TRACE(printout.name.toStdString());
        const QStringList lines = pageLines(render(printout));
        const QString all = lines.join(QLatin1Char('\n'));
        // Caption and both amounts must share one line of the page: the employee's and the
        // company's figures for the same expense.
        EXPECT_TRUE(lines.contains(QStringLiteral("Cellphone R 100.00 R 100.00"))) << all.toStdString();
        EXPECT_TRUE(lines.contains(QStringLiteral("Parking R 50.00 R 60.00"))) << all.toStdString();
        EXPECT_FALSE(all.contains(QStringLiteral("Unused")));
        // The note must stand on one line with the once-off amount grouped by blanks, as joined
        // from its words.
        EXPECT_TRUE(lines.contains(QStringLiteral("(plus a 'once-off' cost of R 200 000.00 for the company car and "
                                                  "this does not include fuel, maintenance etc).")))
            << all.toStdString();
    }
}

TEST_F(ReportPdfTest, CentsPerKmShowOneDecimalAsInTheWindow)
{
    const std::vector<Printout> printouts = everyPrintout();
    // The deemed-cost print-out is found by its report file, which reportFile chose from the
    // module's method.
    const auto deemed = std::find_if(printouts.begin(), printouts.end(),
        [](const Printout &p) { return p.reportFile == travelallowanceprint::DeemedCostReport; });
    ASSERT_NE(deemed, printouts.end());
    const QString all = pageLines(render(*deemed)).join(QLatin1Char('\n'));
    // 148.4 + 26.5 + 23.4 = 198.3 cents per km, each shown with one decimal.
    for (const char *shown : {"Fixed cost 148.4 cents/km", "Fuel costs 26.5 cents/km",
             "Maintenance costs 23.4 cents/km", "Total costs 198.3 cents/km", "Deduction claim R 31 728"})
        EXPECT_TRUE(all.contains(QString::fromUtf8(shown))) << shown << " not in:\n" << all.toStdString();
}

// An export proposes a file name with the employee's name in it, whichever
// calculator printed.
TEST_F(ReportPdfTest, EveryReportNamesWhomItIsAbout)
{
    for (const Printout &printout : everyPrintout()) {
        SCOPED_TRACE(printout.name.toStdString());
        ReportDocument document;
        render(printout, &document);
        // subject() must hold the employee's name for each print-out, the first from the car,
        // house, travel and comparison calculators alike.
        EXPECT_EQ(document.subject(), kName);
    }
}

} // namespace
