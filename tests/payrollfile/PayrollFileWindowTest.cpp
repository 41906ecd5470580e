/*
 * Drives the payroll-file window end to end: a calculator is set, a CSV is opened, a run is
 * started and then waited out or stopped, and the results are saved and compared with what the
 * batch makes of the same text. batchOutput runs runBatchOnText on the same input, ties and detail
 * level, so a saved file can be checked byte for byte. records splits CSV text back into rows of
 * fields. Each test builds its own window from the fixture's services and hooks. Fixture fields
 * such as outputToChoose, formatToChoose, suggestedOutput and messages are set before, or read
 * after, the window's calls.
 */
#include "PayrollFileFixture.h"

#include "BatchRun.h"
#include "BatchSettings.h"
#include "ByteStreams.h"
#include "CsvReader.h"
#include "RowWorkingView.h"
#include "SettingsFile.h"
#include "WorkingPanel.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>

#include <sstream>

namespace {

// The batch's own output for the same text and ties: what the window must save.
std::string batchOutput(
    const std::string &calculator, const std::string &input, const std::vector<ColumnTie> &ties = {}, int detail = 0)
{
    // The ties stand for the choices made by hand in the window. detail defaults to 0; the
    // row-working test passes 2 and reads each row's working from the output's last column.
    TextRunOptions options;
    options.batch.ties = ties;
    options.detail = detail;
    std::string output;
    // makeCalculator hands back an owning pointer whose temporary lives until the end of this
    // statement, so the calculator outlives the run that uses it.
    runBatchOnText(*makeCalculator(calculator), input, &output, options);
    return output;
}

// Each record's fields are copied into std::string, so the rows outlive the reader and the source,
// which are destroyed on return.
std::vector<std::vector<std::string>> records(const std::string &csv)
{
    StringSource source(csv);
    CsvReader reader(source);
    std::vector<std::vector<std::string>> rows;
    // Reading stops at the first status other than Record, so the end of the text and a read error
    // both end the loop. Empty text gives no rows.
    while (reader.next() == CsvReader::Status::Record)
        rows.emplace_back(reader.fields().begin(), reader.fields().end());
    return rows;
}

// A month's payroll as a South African office saves it: semicolons, decimal
// commas, the salary column misspelt, and a row the Age field refuses.
const std::string kMisspeltFile = "Employee;Age;Salry;Bonus;Start date\r\n"
                                  "Anna Smit;40;R 120 000,00;5000;\r\n"
                                  "Ben Botha;1000;90000;;\r\n"
                                  "Carla Ndlovu;66;60000;;01/09/2003\r\n";

// The file cannot run until Salry is tied to Salary. The test ties it through the column's combo
// box, runs, and expects the batch's output for the same tie.
TEST_F(PayrollFileFixture, AMisspeltColumnTiedByHandRunsAsTheBatch)
{
    PayrollFileWindow window(services, hooks());
    ASSERT_TRUE(window.setCalculator("annual"));
    ASSERT_TRUE(window.openFile(write(QStringLiteral("march.csv"), kMisspeltFile)));
    // The batch would refuse the file: the window says why and waits.
    window.run();
    EXPECT_FALSE(window.isRunning());
    ASSERT_FALSE(messages.messages.empty());
    // The refusal names the misspelt header and the input it resembles.
    EXPECT_TRUE(messages.last().text.contains(QStringLiteral("\"Salry\" looks like Salary")));
    // The first rows show the unreadable age, with its reason.
    ASSERT_EQ(window.tiesPanel()->cellProblems().size(), 1);
    EXPECT_TRUE(window.tiesPanel()->cellProblems().front().startsWith(QStringLiteral("Line 3, Age: 1000 is outside")));

    // Salry is the third header, so its tie box is the one numbered 2 when columns count from
    // zero.
    auto *tie = window.findChild<QComboBox *>(QStringLiteral("cboTie(2)"));
    ASSERT_NE(tie, nullptr);
    const int salary = tie->findText(QStringLiteral("Salary"), Qt::MatchStartsWith);
    ASSERT_GE(salary, 0);
    tie->setCurrentIndex(salary);
    // QComboBox emits activated only for a user's choice, not for setCurrentIndex, so the test
    // emits it itself to reach the window's handler the way a click would.
    emit tie->activated(salary);
    // An empty problem means every input the calculator needs is now tied.
    EXPECT_EQ(window.tiesPanel()->ties().problem(), "");

    // The refused row does not stop the run: all three rows come back, one of them as an error.
    runToEnd(window);
    ResultsModel *results = model(window);
    ASSERT_EQ(results->rowCount(), 3);
    EXPECT_EQ(window.payrollRun().rowsInFile(), 3);
    // 1000 is the full scale: the bar reports permille, as RunProgress does for a finished count.
    EXPECT_EQ(window.findChild<QProgressBar *>(QStringLiteral("prgRows"))->value(), 1000);
    EXPECT_EQ(results->errorRows(), 1);
    // The error row is marked, with the batch's reason.
    const QModelIndex error = results->index(1, results->errorColumn());
    EXPECT_TRUE(results->data(error, Qt::BackgroundRole).isValid());
    EXPECT_TRUE(results->data(error).toString().startsWith(QStringLiteral("line 3, Age: 1000 is outside")));

    outputToChoose = folder.filePath(QStringLiteral("march-checked.csv"));
    window.saveResults();
    // The expected text comes from the batch given the same Salry-to-Salary tie, so the window
    // must apply the tie exactly as the batch does.
    EXPECT_EQ(read(outputToChoose), batchOutput("annual", kMisspeltFile, {{"Salry", "Salary"}}));
}

// The window's saved CSV is compared with a separate run of the batch program on the same file.
TEST_F(PayrollFileFixture, SavedResultsAreTheBatchProgramsByteForByte)
{
    // A byte-order mark, quoted cells, a name a spreadsheet would run, an
    // empty row, a row the dates refuse.
    const std::string file = "\xEF\xBB\xBFName,Age,Salary,Start date,End date\n"
                             "\"Smit, Anna\",40,120000,,\n"
                             "=HYPERLINK(\"x\"),35,250000.5,01/03/2003,31/08/2003\n"
                             ",,,,\n"
                             "\"Botha \"\"Ben\"\"\",28,80000,01/09/2003,31/08/2003\n";
    const QString input = write(QStringLiteral("payroll.csv"), file);
    PayrollFileWindow window(services, hooks());
    window.setCalculator("annual");
    ASSERT_TRUE(window.openFile(input));
    runToEnd(window);
    // There are four data lines, but the all-empty one is not kept, which leaves three rows.
    EXPECT_EQ(model(window)->rowCount(), 3);
    outputToChoose = folder.filePath(QStringLiteral("window.csv"));
    window.saveResults();
    // The proposed name is the input's base name with "-results.csv", in the input's folder.
    EXPECT_EQ(suggestedOutput, folder.filePath(QStringLiteral("payroll-results.csv")));

    QProcess batch;
    const QString batchFile = folder.filePath(QStringLiteral("batch.csv"));
    // KR_BATCH_PROGRAM is the batch program's path, set at build time. "-q" is passed along with
    // the output file.
    batch.start(QStringLiteral(KR_BATCH_PROGRAM),
        {QStringLiteral("annual"), input, QStringLiteral("-o"), batchFile, QStringLiteral("-q")});
    ASSERT_TRUE(batch.waitForFinished(60000));
    // The test expects exit code 1 for this file. If the code differs, the batch's standard error
    // is printed with the failure.
    EXPECT_EQ(batch.exitCode(), 1) << batch.readAllStandardError().toStdString();
    const std::string expected = read(batchFile);
    // Without this check, two empty outputs would compare equal and pass.
    ASSERT_FALSE(expected.empty());
    EXPECT_EQ(read(outputToChoose), expected);
}

// Stopping a long run keeps the rows already done, and those rows save as the first part of the
// batch's output.
TEST_F(PayrollFileFixture, StopHalfWayKeepsTheRowsDone)
{
    std::ostringstream file;
    file << "Name,Age,Salary\n";
    // 400000 rows make the run last long enough to stop it partway through. Ages cycle through 20
    // to 69 and salaries through 50000 to 58999.
    constexpr int kRows = 400000;
    for (int row = 0; row < kRows; ++row)
        file << "Employee " << row << ',' << 20 + row % 50 << ',' << 50000 + row % 9000 << '\n';
    PayrollFileWindow window(services, hooks());
    window.setCalculator("annual");
    ASSERT_TRUE(window.openFile(write(QStringLiteral("big.csv"), file.str())));

    // The spy is attached before run() so that a quick end cannot be missed.
    QSignalSpy ended(&window, &PayrollFileWindow::runEnded);
    window.run();
    auto *stop = window.findChild<QPushButton *>(QStringLiteral("cmdStop"));
    ASSERT_TRUE(stop->isEnabled());
    // Stop once the first rows are in the table, while the window goes on turning.
    QTRY_VERIFY_WITH_TIMEOUT(model(window)->rowCount() > 0, 60000);
    stop->click();
    ASSERT_TRUE(ended.wait(60000));
    // The store's count is read rather than the view's, so any filter on the view cannot affect
    // it.
    const long long kept = static_cast<long long>(model(window)->store().rowCount());
    EXPECT_GT(kept, 0);
    EXPECT_LT(kept, kRows);
    EXPECT_EQ(window.payrollRun().rowsDone(), kept);
    // The count beside the run is dropped when the run stops before it ends.
    EXPECT_TRUE(window.payrollRun().rowsInFile() == kRows || window.payrollRun().rowsInFile() == -1);
    EXPECT_TRUE(
        window.findChild<QLabel *>(QStringLiteral("lblProgress"))->text().startsWith(QStringLiteral("Stopped")));

    // The rows kept are the batch's first rows, to the byte.
    outputToChoose = folder.filePath(QStringLiteral("part.csv"));
    window.saveResults();
    const std::string saved = read(outputToChoose);
    const std::string whole = batchOutput("annual", file.str());
    // Output that stopped partway must be a byte-exact prefix of the whole run's output, never a
    // reworded or reordered version of it.
    EXPECT_EQ(saved, whole.substr(0, saved.size()));
    // One newline per kept row plus one for the header line.
    EXPECT_EQ(std::count(saved.begin(), saved.end(), '\n'), kept + 1);
}

// The workbook is read back by another program, as a spreadsheet would.
TEST_F(PayrollFileFixture, TheResultsSavedAsAWorkbookReadBack)
{
    // Ben Botha's age of 1000 makes his row an error, which the workbook must carry with empty
    // result cells.
    const std::string file = "Name;Age;Salary\r\nAnna Smit;40;120000\r\nBen Botha;1000;90000\r\n";
    PayrollFileWindow window(services, hooks());
    window.setCalculator("annual");
    ASSERT_TRUE(window.openFile(write(QStringLiteral("june.csv"), file)));
    runToEnd(window);
    outputToChoose = folder.filePath(QStringLiteral("june.xlsx"));
    formatToChoose = SaveFormat::Workbook;
    // Ticking the provenance box adds a .provenance.json file beside the workbook and a second
    // sheet.
    window.findChild<QCheckBox *>(QStringLiteral("chkProvenance"))->setChecked(true);
    window.saveResults();
    ASSERT_TRUE(QFile::exists(outputToChoose)) << messages.last().text.toStdString();
    ASSERT_TRUE(QFile::exists(outputToChoose + QStringLiteral(".provenance.json")));

    QProcess python;
    // openpyxl reads the saved workbook as a separate program would. Empty cells come back as None
    // and print as blank, so an error row shows empty fields between bars.
    python.start(QStringLiteral("/usr/bin/python3"),
        {QStringLiteral("-c"),
            QStringLiteral("import sys, openpyxl\n"
                           "book = openpyxl.load_workbook(sys.argv[1])\n"
                           "sheet = book['Results']\n"
                           "for row in sheet.iter_rows(values_only=True):\n"
                           "    print('|'.join('' if v is None else str(v) for v in row))\n"
                           "print('sheets', ','.join(book.sheetnames))\n"),
            outputToChoose});
    ASSERT_TRUE(python.waitForFinished(60000));
    ASSERT_EQ(python.exitCode(), 0) << python.readAllStandardError().toStdString();
    const QStringList lines = QString::fromUtf8(python.readAllStandardOutput()).split(QLatin1Char('\n'));
    // Four lines at least: the header, the two rows, and the sheet names.
    ASSERT_GE(lines.size(), 4);
    EXPECT_EQ(lines[0], QStringLiteral("Name|Age|Salary|SiteAmount|PayeAmount|TotalTax|error"));
    EXPECT_TRUE(lines[1].startsWith(QStringLiteral("Anna Smit|40|120000|5400|14800|20200|"))) << lines[1].toStdString();
    EXPECT_TRUE(lines[2].startsWith(QStringLiteral("Ben Botha|1000|90000||||line 3, Age: 1000 is outside")))
        << lines[2].toStdString();
    EXPECT_EQ(lines[3], QStringLiteral("sheets Results,Run record"));
}

// The Setup panel's store, unless the file has the settings columns.
TEST_F(PayrollFileFixture, SettingsComeFromTheStoreOrTheFileAndTheWindowSaysWhich)
{
    // These rows have no settings columns, so the settings must come from the store at
    // module.SettingsDbPath.
    const std::string noSettings = "Name,Age,Salary\nAnna,40,10000\n";
    PayrollFileWindow window(services, hooks());
    window.setCalculator("monthly");
    auto *settingsLine = window.findChild<QLabel *>(QStringLiteral("lblSettings"));
    // No store to read and no settings columns: the run is refused, saying why.
    ASSERT_TRUE(window.openFile(write(QStringLiteral("nostore.csv"), noSettings)));
    EXPECT_TRUE(settingsLine->text().contains(QStringLiteral("cannot be read")));
    // The run is refused because the label already reported that the settings cannot be read.
    window.run();
    EXPECT_FALSE(window.isRunning());
    EXPECT_TRUE(messages.last().text.startsWith(QStringLiteral("The settings could not be read from")));

    SettingsFile store;
    // Setting the path alone is not checked. The file is opened again, and the label is read after
    // that open.
    module.SettingsDbPath = store.path();
    ASSERT_TRUE(window.openFile(write(QStringLiteral("store.csv"), noSettings)));
    EXPECT_TRUE(settingsLine->text().startsWith(QStringLiteral("Settings: from the Setup panel's store")))
        << settingsLine->text().toStdString();
    runToEnd(window);
    outputToChoose = folder.filePath(QStringLiteral("store-results.csv"));
    window.saveResults();
    TextRunOptions options;
    // The expected text is computed from the same store, read for the monthly calculator's inputs,
    // so both runs use the same values.
    options.settings = readStoredSettings(store.path().toStdString(), makeCalculator("monthly")->inputs());
    std::string expected;
    runBatchOnText(*makeCalculator("monthly"), noSettings, &expected, options);
    EXPECT_EQ(read(outputToChoose), expected);

    // Opening a file that has the settings columns switches the settings' source to the file
    // itself.
    ASSERT_TRUE(window.openFile(write(QStringLiteral("columns.csv"),
        "Name,Age,Salary,EmployeeUIFPercent,EmployerUIFPercent,SkillsLevyPercent,UIFMonthlyLimit\n"
        "Anna,40,10000,1,1,1,8099\n")));
    EXPECT_TRUE(settingsLine->text().startsWith(QStringLiteral("Settings: from the file's columns")))
        << settingsLine->text().toStdString();
}

// Pressing Return on a result row opens the working panel with the batch's own working for that
// row.
TEST_F(PayrollFileFixture, EnterOnARowShowsItsWorking)
{
    const std::string file = "Name,Age,Salary,Bonus\nAnna,40,120000,5000\nBen,1000,1,\n";
    PayrollFileWindow window(services, hooks());
    window.setCalculator("annual");
    ASSERT_TRUE(window.openFile(write(QStringLiteral("two.csv"), file)));
    runToEnd(window);
    QTableView *view = window.resultsPanel()->view();
    view->setCurrentIndex(model(window)->index(0, 0));
    QTest::keyClick(view, Qt::Key_Return);
    WorkingPanel *panel = window.workingView()->panel();
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->isVisible());
    // The working is the batch's own for the row (its --detail 2 column).
    const auto batch = records(batchOutput("annual", file, {}, 2));
    ASSERT_EQ(batch.size(), 3u);
    EXPECT_EQ(panel->text().toStdString(), batch[1].back());
    EXPECT_FALSE(panel->text().isEmpty());

    // A row with an error has none, and says why.
    view->setCurrentIndex(model(window)->index(1, 0));
    QTest::keyClick(view, Qt::Key_Return);
    // Ben's age makes his row an error, so asking for its working gives a message instead of the
    // panel.
    EXPECT_TRUE(messages.last().text.contains(QStringLiteral("has no working")));
}

// Each focusable button, combo box, line edit, item view and progress bar must have an accessible
// name.
TEST_F(PayrollFileFixture, EveryControlHasAnAccessibleName)
{
    PayrollFileWindow window(services, hooks());
    window.setCalculator("annual");
    ASSERT_TRUE(window.openFile(write(QStringLiteral("one.csv"), "Name,Age,Salary\nAnna,40,1000\n")));
    window.show();
    int checked = 0;
    for (QWidget *widget : window.findChildren<QWidget *>()) {
        const bool control = qobject_cast<QAbstractButton *>(widget) || qobject_cast<QComboBox *>(widget)
            || qobject_cast<QLineEdit *>(widget) || qobject_cast<QAbstractItemView *>(widget)
            || qobject_cast<QProgressBar *>(widget);
        // Widgets that never take focus are skipped, since keyboard and screen-reader users cannot
        // reach them.
        if (!control || widget->focusPolicy() == Qt::NoFocus)
            continue;
        ++checked;
        EXPECT_FALSE(widget->accessibleName().isEmpty())
            << widget->metaObject()->className() << " " << widget->objectName().toStdString();
    }
    // The minimum count makes sure the loop actually checked the window's controls, so it cannot
    // pass having found none.
    EXPECT_GT(checked, 12);
}

// A missing file leaves the Run button disabled. A file whose header belongs to another calculator
// switches the window to that calculator.
TEST_F(PayrollFileFixture, AFileThatCannotBeReadIsReportedAndNothingChanges)
{
    PayrollFileWindow window(services, hooks());
    EXPECT_FALSE(window.openFile(folder.filePath(QStringLiteral("missing.csv"))));
    EXPECT_TRUE(messages.last().text.contains(QStringLiteral("cannot be read")));
    EXPECT_FALSE(window.findChild<QPushButton *>(QStringLiteral("cmdRun"))->isEnabled());
    // A file for another calculator picks the one its header names.
    ASSERT_TRUE(window.openFile(write(QStringLiteral("cars.csv"), "CarValue,PeriodOfUse\n100000,12\n")));
    EXPECT_EQ(window.calculatorName(), "company-car");
}

} // namespace
