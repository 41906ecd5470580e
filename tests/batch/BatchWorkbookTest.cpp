// The workbook read back by a spreadsheet library (openpyxl, from Debian's
// python3-openpyxl), as a spreadsheet program would open it.
#include "BatchTestSupport.h"
#include "XlsxSink.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Every sheet: its rows of cells (value, openpyxl's type, number format,
// fill, bold) and where its panes are frozen.
const char *const kReader = R"(
import json, sys, openpyxl
book = openpyxl.load_workbook(sys.argv[1])
sheets = {}
for sheet in book.worksheets:
    rows = []
    for row in sheet.iter_rows():
        cells = []
        for c in row:
            value = c.value.isoformat() if hasattr(c.value, "isoformat") else c.value
            fill = c.fill.fgColor.rgb if c.fill is not None and c.fill.fill_type else None
            cells.append({"value": value, "type": c.data_type, "format": c.number_format,
                          "fill": fill, "bold": bool(c.font and c.font.b)})
        rows.append(cells)
    sheets[sheet.title] = {"rows": rows, "freeze": sheet.freeze_panes}
print(json.dumps(sheets))
)";

QJsonObject readWorkbook(const QString &path)
{
    QProcess python;
    python.start(QStringLiteral("/usr/bin/python3"), {QStringLiteral("-c"), QString::fromUtf8(kReader), path});
    EXPECT_TRUE(python.waitForFinished(60000));
    EXPECT_EQ(python.exitCode(), 0) << python.readAllStandardError().toStdString();
    return QJsonDocument::fromJson(python.readAllStandardOutput()).object();
}

QJsonObject cell(const QJsonObject &sheets, const char *sheet, int row, int column)
{
    return sheets[QLatin1String(sheet)]["rows"].toArray()[row].toArray()[column].toObject();
}

// Runs a calculator into a workbook in folder; the result of the run.
BatchResult runToWorkbook(const char *calculatorName, const std::string &input, const QString &path, int detail,
    const std::vector<std::pair<std::string, std::string>> &record = {})
{
    const std::unique_ptr<CalculatorAdapter> calculator = makeCalculator(calculatorName);
    StringSource source(input);
    BatchRun run(*calculator, source);
    EXPECT_TRUE(run.readHeader()) << run.error();
    run.setDetail(detail);
    XlsxSink workbook(path.toStdString());
    const BatchResult result = run.run(workbook);
    if (!record.empty())
        workbook.addRecordSheet(record);
    EXPECT_TRUE(workbook.close()) << workbook.failure();
    return result;
}

TEST(BatchWorkbook, NumbersAreNumbersWithTheirFormatsTextIsTextAndErrorsAreMarked)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("out.xlsx"));
    const BatchResult result = runToWorkbook("annual",
        "Name,Age,Salary,Start date,Department\n"
        "=1+1,40,120000,1/3/03,0042\n"
        "Zo\xEB,40,abc,,Sales\n",
        path, 2, {{"calculator", "annual"}, {"rows.failed", "1"}});
    EXPECT_EQ(result.rows, 2);
    const QJsonObject sheets = readWorkbook(path);
    ASSERT_TRUE(sheets.contains(QStringLiteral("Results")));

    // Header: bold and frozen.
    EXPECT_EQ(sheets["Results"]["freeze"].toString(), QStringLiteral("A2"));
    const char *const header[]
        = {"Name", "Age", "Salary", "Start date", "Department", "SiteAmount", "PayeAmount", "TotalTax", "error"};
    for (int c = 0; c < 9; ++c) {
        EXPECT_EQ(cell(sheets, "Results", 0, c)["value"].toString(), QLatin1String(header[c]));
        EXPECT_TRUE(cell(sheets, "Results", 0, c)["bold"].toBool()) << c;
    }

    // A calculated row: the inputs it took and the results are numbers;
    // text, even text like a formula or a number with leading zeros, is text.
    const struct
    {
        int column;
        const char *type;
        const char *format;
        double number;
    } numbers[] = {
        {1, "n", "#,##0", 40},
        {2, "n", "#,##0", 120000},
        {5, "n", "#,##0.00", 5400},
        {6, "n", "#,##0.00", 14800},
        {7, "n", "#,##0.00", 20200},
    };
    for (const auto &n : numbers) {
        const QJsonObject c = cell(sheets, "Results", 1, n.column);
        EXPECT_EQ(c["type"].toString(), QLatin1String(n.type)) << n.column;
        EXPECT_EQ(c["format"].toString(), QLatin1String(n.format)) << n.column;
        EXPECT_DOUBLE_EQ(c["value"].toDouble(), n.number) << n.column;
        EXPECT_TRUE(c["fill"].isNull()) << n.column;
    }
    EXPECT_EQ(cell(sheets, "Results", 1, 0)["type"].toString(), QStringLiteral("s"));
    EXPECT_EQ(cell(sheets, "Results", 1, 0)["value"].toString(), QStringLiteral("=1+1"));
    EXPECT_EQ(cell(sheets, "Results", 1, 4)["value"].toString(), QStringLiteral("0042"));
    const QJsonObject date = cell(sheets, "Results", 1, 3);
    EXPECT_EQ(date["value"].toString(), QStringLiteral("2003-03-01T00:00:00"));
    EXPECT_EQ(date["format"].toString(), QStringLiteral("dd/mm/yyyy"));
    EXPECT_TRUE(cell(sheets, "Results", 1, 8)["value"].isNull());

    // A row with an error: its message, every cell filled, no results; a
    // Latin-1 byte from a file saved on Windows is its letter.
    EXPECT_EQ(cell(sheets, "Results", 2, 0)["value"].toString(), QString::fromUtf8("Zo\xC3\xAB"));
    EXPECT_EQ(
        cell(sheets, "Results", 2, 8)["value"].toString(), QStringLiteral("line 3, Salary: \"abc\" is not a number"));
    for (int c = 0; c < 9; ++c)
        EXPECT_EQ(cell(sheets, "Results", 2, c)["fill"].toString(), QStringLiteral("FFFFC7CE")) << c;
    EXPECT_TRUE(cell(sheets, "Results", 2, 7)["value"].isNull());

    // --detail 2: the working beside each row, on the same row of its sheet.
    ASSERT_TRUE(sheets.contains(QStringLiteral("Working")));
    EXPECT_EQ(cell(sheets, "Working", 1, 0)["value"].toDouble(), 2);
    const QString working = cell(sheets, "Working", 1, 1)["value"].toString();
    EXPECT_TRUE(working.contains(QStringLiteral("20 200.00")) || working.contains(QStringLiteral("20200.00")))
        << working.toStdString();
    EXPECT_EQ(sheets["Working"]["rows"].toArray().size(), 3);

    // The run's record on a sheet of its own.
    EXPECT_EQ(cell(sheets, "Run record", 1, 0)["value"].toString(), QStringLiteral("calculator"));
    EXPECT_EQ(cell(sheets, "Run record", 1, 1)["value"].toString(), QStringLiteral("annual"));
}

TEST(BatchWorkbook, DetailOneGivesTheWorkingsValuesAsNumberColumns)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("out.xlsx"));
    runToWorkbook("annual", "Age,Salary\n40,120000\n", path, 1);
    const QJsonObject sheets = readWorkbook(path);
    const QJsonArray header = sheets["Results"]["rows"].toArray()[0].toArray();
    int taxable = -1;
    for (int c = 0; c < header.size(); ++c) {
        if (header[c].toObject()["value"].toString() == QStringLiteral("AnnualTaxableIncome"))
            taxable = c;
    }
    ASSERT_GE(taxable, 0);
    const QJsonObject value = cell(sheets, "Results", 1, taxable);
    EXPECT_EQ(value["type"].toString(), QStringLiteral("n"));
    EXPECT_DOUBLE_EQ(value["value"].toDouble(), 120000);
    EXPECT_FALSE(sheets.contains(QStringLiteral("Working")));
}

} // namespace
