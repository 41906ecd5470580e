/*
 * Runs the batch program as a child process and checks its observable contract: exit status 0, 1
 * or 2, standard output and error text, the output file's bytes, and the files left beside it.
 * Each test builds its input through the fixture's write helper or a SettingsFile store in the
 * fixture folder m_dir. It starts the program through run, or through QProcess where it needs
 * signals, resource limits, redirected streams or a changed environment. It then compares the
 * results byte for byte. No test depends on another, but several rely on the temporary output
 * naming that temporaryOutput looks for.
 */
#include "BatchProgramTest.h"
#include "SettingsFile.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <QCryptographicHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <csignal>
#include <sys/resource.h>

namespace {

class BatchCommandTest : public BatchProgramTest
{
};

TEST_F(BatchCommandTest, ExitsWithZeroWhenEveryRowCalculatesAndWritesTheOutputFile)
{
    // Worked numbers for the annual calculator at age 40: a salary of 120000 gives SiteAmount
    // 5400.00 plus PayeAmount 14800.00, so TotalTax is 20200.00. A salary of 60000 pays no PAYE,
    // so TotalTax is 5400.00. Every output line ends in CRLF, and the error column is left empty
    // when a row succeeds.
    const QString input = write("in.csv", "Age,Salary\r\n40,120000\r\n40,60000\r\n");
    const QString output = m_dir.filePath("out.csv");
    const Run r = run({"annual", input, "-o", output});
    EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(read(output),
        "Age,Salary,SiteAmount,PayeAmount,TotalTax,error\r\n40,120000,5400.00,14800.00,20200.00,\r\n"
        "40,60000,5400.00,0.00,5400.00,\r\n");
}

TEST_F(BatchCommandTest, ExitsWithOneWhenSomeRowsFailAndReadsStandardInput)
{
    // The input here uses bare LF line ends but the output still uses CRLF. The failing row keeps
    // its input cells, leaves the result cells empty, and carries a message that is quoted because
    // it holds a comma, with its inner quotes doubled.
    const Run r = run({"annual", "-"}, "Age,Salary\n40,abc\n40,60000\n");
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_EQ(r.out,
        "Age,Salary,SiteAmount,PayeAmount,TotalTax,error\r\n40,abc,,,,\"line 2, Salary: \"\"abc\"\" is not a "
        "number\"\r\n"
        "40,60000,5400.00,0.00,5400.00,\r\n");
    // Exit status 1 means the run finished but at least one row failed; the count goes to standard
    // error so standard output stays pure CSV.
    EXPECT_TRUE(r.err.contains("2 rows, 1 calculated, 1 with an error"));
    // "-o -" is standard output too.
    EXPECT_EQ(run({"annual", "-", "-o", "-"}, "Age,Salary\n40,abc\n40,60000\n").out, r.out);
}

TEST_F(BatchCommandTest, ExitsWithTwoForABadCommandOrAFileThatCannotBeRead)
{
    const QString good = write("good.csv", "Age,Salary\n40,1\n");
    const QString empty = write("empty.csv", "");
    const QString open = write("open.csv", "Age,Salary\n40,\"1\n");
    // Each case pairs a bad argument list with a fragment of the message it must print; every case
    // must end with exit status 2.
    const struct
    {
        QStringList arguments;
        const char *message;
    } cases[] = {
        {{}, "name a calculator and an input file"},
        {{"yearly", good}, "unknown calculator \"yearly\""},
        {{"annual"}, "name the input file after the calculator"},
        {{"annual", good, "-o"}, "the option -o needs a file name"},
        {{"annual", good, "--fast"}, "unknown option --fast"},
        {{"annual", m_dir.filePath("missing.csv")}, "cannot read"},
        {{"annual", m_dir.path()}, "Is a directory"},
        {{"annual", empty}, "the file is empty"},
        {{"annual", good, "-o", good}, "is the input file"},
        {{"annual", good, "-o", m_dir.filePath("no/such/folder/out.csv")}, "cannot write"},
        {{"annual", open}, "is not closed by a quote (the output holds the 0 rows before it)"},
    };
    for (const auto &c : cases) {
        const Run r = run(c.arguments);
        EXPECT_EQ(r.exitCode, 2) << c.arguments.join(' ').toStdString();
        EXPECT_TRUE(r.err.contains(c.message)) << r.err.toStdString();
    }
    // Refusing to write over the input left it whole.
    EXPECT_EQ(read(good), "Age,Salary\n40,1\n");
}

TEST_F(BatchCommandTest, ReadsTheSettingsStoreWithoutWritingIt)
{
    // The store gets values that differ from any default, so the expected amounts below can only
    // come from this file.
    SettingsFile settings;
    SettingsValues values;
    values.EmployeeUIFPercent = 1;
    values.EmployerUIFPercent = 2;
    values.SkillsLevyPercent = 1;
    values.UIFMonthlyLimit = 10000;
    settings.write(values);
    const QByteArray before = settings.bytes();
    const QDateTime modified = QFileInfo(settings.path()).lastModified();

    const Run r
        = run({"monthly", "-", "-s", settings.path()}, "Age,Salary,EmployerUIFPercent\n40,20000,\n40,20000,3\n");
    EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
    EXPECT_EQ(r.out,
        "Age,Salary,EmployerUIFPercent,TaxableTravelAllowance,TaxDeduction,EmployeeUIF,EmployerUIF,SkillsLevy,error\r\n"
        "40,20000,,0,5250.00,100.00,200.00,200.00,\r\n"
        "40,20000,3,0,5250.00,100.00,300.00,200.00,\r\n");
    // The bytes, the modification time and the parsed values are all checked, because a rewrite
    // with identical contents would still change the time.
    EXPECT_EQ(settings.bytes(), before);
    EXPECT_EQ(QFileInfo(settings.path()).lastModified(), modified);
    EXPECT_EQ(settings.read(), values);
}

// Settings.mdb beside the program is the default. Without it a run stops
// before writing anything, unless every row can give its own settings.
TEST_F(BatchCommandTest, AMissingStoreStopsTheRunUnlessTheFileGivesEverySetting)
{
    // A copy of the program in the empty test folder has no Settings.mdb beside it, which forces
    // the missing-store path.
    const QString program = m_dir.filePath("kr2004-batch");
    ASSERT_TRUE(QFile::copy(KR_BATCH_PROGRAM, program));
    QFile::setPermissions(program, QFile::permissions(KR_BATCH_PROGRAM));

    const Run without = run({"daily", "-"}, "Age,Salary\n40,400\n", program);
    EXPECT_EQ(without.exitCode, 2);
    EXPECT_EQ(without.out, "");
    // The error names the default path, the reason, and the setting columns that would have let
    // the run go ahead without a store.
    EXPECT_TRUE(without.err.contains(
        "the settings could not be read from " + QDir(m_dir.path()).filePath("Settings.mdb").toUtf8()))
        << without.err.toStdString();
    EXPECT_TRUE(without.err.contains("the file does not exist"));
    EXPECT_TRUE(without.err.contains("the file gives no column for EmployeeUIFPercent, EmployerUIFPercent, "
                                     "UIFMonthlyLimit, SkillsLevyPercent"));

    const Run given = run({"daily", "-"},
        "Age,Salary,Employee UIF portion,Employer UIF portion,UIF monthly limit,Skills levy\n40,400,1,1,10000,1\n",
        program);
    EXPECT_EQ(given.exitCode, 0) << given.err.toStdString();
    EXPECT_TRUE(given.out.endsWith(",60.54,4.00,4.00,4.00,\r\n")) << given.out.toStdString();

    // A store named on the command line must be readable.
    const Run named = run({"daily", "-", "-s", m_dir.filePath("Settings.mdb")},
        "Age,Salary,Employee UIF portion,Employer UIF portion,UIF monthly limit,Skills levy\n40,400,1,1,10000,1\n",
        program);
    // The same columns do not rescue a run whose store was named explicitly with -s but does not
    // exist.
    EXPECT_EQ(named.exitCode, 2);
}

// The output file while the run is going on: the temporary file beside the
// target, which becomes the target when the run ends.
QString temporaryOutput(const QString &folder)
{
    // The file is hidden, so QDir::Hidden is needed. An empty string means that no temporary
    // output exists right now.
    const QStringList names = QDir(folder).entryList({".out.csv.kr2004-batch-*"}, QDir::Files | QDir::Hidden);
    return names.isEmpty() ? QString() : QDir(folder).filePath(names.first());
}

// Ctrl+C, SIGTERM and SIGHUP stop after the row in hand: the output holds
// every row read so far, each one whole, and the exit status names the signal.
TEST_F(BatchCommandTest, AStopSignalLeavesAValidOutputOfTheRowsDone)
{
    const struct
    {
        int signal;
        int exitCode;
        const char *said;
    } cases[] = {
        {SIGINT, 130, "stopped by Ctrl+C"}, {SIGTERM, 143, "stopped by SIGTERM"}, {SIGHUP, 129, "stopped by SIGHUP"}};
    for (const auto &c : cases) {
        const QString output = m_dir.filePath("out.csv");
        QFile::remove(output);
        QProcess process;
        process.start(KR_BATCH_PROGRAM, {"annual", "-", "-o", output});
        ASSERT_TRUE(process.waitForStarted());
        QByteArray rows = "Age,Salary\n";
        // There are 500 data rows plus the header, so the complete output holds 501 CRLF line
        // ends; the last salary is 60000 + 499.
        for (int i = 0; i < 500; ++i)
            rows += "40," + QByteArray::number(60000 + i) + "\n";
        process.write(rows);
        ASSERT_TRUE(process.waitForBytesWritten());
        // The rows are written out before the program waits for more input;
        // the target itself appears only when the run ends.
        QString temporary;
        // The loop polls for up to 600 × 50 ms, about 30 seconds. The program keeps running
        // because standard input is never closed, so the signal always arrives while it is waiting
        // for more rows.
        for (int wait = 0; wait < 600 && read(temporary).count("\r\n") < 501; ++wait) {
            QThread::msleep(50);
            temporary = temporaryOutput(m_dir.path());
        }
        ASSERT_EQ(read(temporary).count("\r\n"), 501);
        EXPECT_FALSE(QFile::exists(output));

        ::kill(static_cast<pid_t>(process.processId()), c.signal);
        ASSERT_TRUE(process.waitForFinished(10000));
        EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(process.exitCode(), c.exitCode);
        EXPECT_TRUE(process.readAllStandardError().contains(c.said));
        const QByteArray written = read(output);
        // The final row is complete and correct, the temporary file has been renamed onto the
        // target, and nothing is left behind.
        EXPECT_TRUE(written.endsWith("40,60499,5400.00,89.82,5489.82,\r\n")) << written.right(80).toStdString();
        EXPECT_EQ(written.count("\r\n"), 501);
        EXPECT_EQ(temporaryOutput(m_dir.path()), QString());
    }
}

// Opening the output destroys what was there; reading one's own output
// never ends. Every way of naming a file the run reads is refused before
// anything is written.
TEST_F(BatchCommandTest, RefusesAnOutputThatIsTheInputOrTheSettingsStore)
{
    const QByteArray content = "Age,Salary\n40,1\n";
    const QString input = write("in.csv", content);
    SettingsFile settings;
    const QByteArray store = settings.bytes();
    // The symlink is a second name for the input, so the check must compare the file itself rather
    // than its path text.
    QFile::link(input, m_dir.filePath("link.csv"));

    const struct
    {
        QStringList arguments;
        const char *message;
    } cases[] = {
        {{"annual", input, "-o", m_dir.filePath("link.csv")}, "is the input file"},
        {{"annual", input, "-o", m_dir.path() + "/./in.csv"}, "is the input file"},
        {{"monthly", input, "-s", settings.path(), "-o", settings.path()}, "is the settings store"},
        {{"annual", input, "-s", settings.path(), "-o", settings.path()}, "is the settings store"},
        {{"annual", input, "--provenance", input}, "may not be the input"},
    };
    for (const auto &c : cases) {
        const Run r = run(c.arguments);
        EXPECT_EQ(r.exitCode, 2) << c.arguments.join(' ').toStdString();
        EXPECT_TRUE(r.err.contains(c.message)) << r.err.toStdString();
    }

    // Standard input, found by device and inode.
    QProcess process;
    // There is no path to compare here, because the input is only a stream, yet writing to input
    // must still be refused.
    process.setStandardInputFile(input);
    process.start(KR_BATCH_PROGRAM, {"annual", "-", "-o", input});
    ASSERT_TRUE(process.waitForFinished(60000));
    EXPECT_EQ(process.exitCode(), 2);
    EXPECT_TRUE(process.readAllStandardError().contains("is the input file"));

    // Standard output appended to the input.
    QProcess appending;
    appending.setStandardInputFile(input);
    // With no -o, the program's own standard output is appended to its input file, which must be
    // detected before any row is written.
    appending.setStandardOutputFile(input, QIODevice::Append);
    appending.start(KR_BATCH_PROGRAM, {"annual", "-"});
    ASSERT_TRUE(appending.waitForFinished(60000));
    EXPECT_EQ(appending.exitCode(), 2);

    // Every refused case leaves both the input and the store byte for byte unchanged.
    EXPECT_EQ(read(input), content);
    EXPECT_EQ(settings.bytes(), store);
}

// A write that fails (here: past the file size limit, as on a full disk)
// leaves the earlier file of that name as it was, removes the temporary
// file and names the output and the rows that were written.
TEST_F(BatchCommandTest, AFailedWriteLeavesTheEarlierOutputUntouched)
{
    QByteArray rows = "Age,Salary\n";
    for (int i = 0; i < 20000; ++i)
        rows += "40," + QByteArray::number(60000 + i) + "\n";
    const QString input = write("in.csv", rows);
    const QString output = write("out.csv", "the earlier output\n");

    QProcess process;
    // The modifier runs in the child before exec, so only the batch program gets the limit.
    // Ignoring SIGXFSZ makes an oversized write fail with EFBIG instead of killing the process.
    process.setChildProcessModifier([] {
        // The limit in the child only; writes past it then fail with EFBIG.
        std::signal(SIGXFSZ, SIG_IGN);
        struct rlimit limit;
        // 20000 rows of output go well past the 200000-byte limit, so the run must fail partway
        // through.
        limit.rlim_cur = limit.rlim_max = 200000;
        setrlimit(RLIMIT_FSIZE, &limit);
    });
    process.start(KR_BATCH_PROGRAM, {"annual", input, "-o", output});
    ASSERT_TRUE(process.waitForFinished(60000));
    const QByteArray err = process.readAllStandardError();
    EXPECT_EQ(process.exitCode(), 2) << err.toStdString();
    EXPECT_TRUE(
        err.contains("cannot write " + output.toUtf8() + ": File too large; " + output.toUtf8() + " is left as it was"))
        << err.toStdString();
    // The rows passed on before the failure: whole 64 KB blocks of 33-byte rows.
    EXPECT_TRUE(err.contains(" rows were written before the failure")) << err.toStdString();
    // The failure is blamed on the output only; the input path must not appear as the subject of
    // an error.
    EXPECT_FALSE(err.contains(input.toUtf8() + ":"));
    EXPECT_EQ(read(output), "the earlier output\n");
    EXPECT_EQ(temporaryOutput(m_dir.path()), QString());
}

TEST_F(BatchCommandTest, QuietPrintsNothingButWhatStopsTheRunAndTheSummaryCountsRight)
{
    // The third line holds only empty cells, so it is counted as an empty row that was skipped,
    // not as a failure. Name matches no input and is reported as copied through.
    const QByteArray input = "Name,Age,Salary\nZo\xC3\xAB,40,120000\n,,\n";
    const Run quiet = run({"annual", "-", "-q"}, input);
    EXPECT_EQ(quiet.exitCode, 0);
    EXPECT_EQ(quiet.err, "");

    const Run loud = run({"annual", "-"}, input);
    EXPECT_EQ(loud.err,
        "kr2004-batch: 1 row, 1 calculated, 0 with an error, 1 empty row skipped\n"
        "kr2004-batch: columns that are no input, copied as they are: \"Name\"\n");

    // "Salery" is close to a known column, so the run stops with exit status 2 and prints a
    // suggestion even under -q.
    const Run misspelt = run({"annual", "-", "-q"}, "Name,Age,Salery\nA,40,1\n");
    EXPECT_EQ(misspelt.exitCode, 2);
    EXPECT_EQ(misspelt.out, "");
    EXPECT_TRUE(misspelt.err.contains("did you mean Salary?")) << misspelt.err.toStdString();
}

// An installed program keeps its store in the user's data folder, made at
// its first start. Before that the batch reads the settings that start would
// store, says so, and makes no file.
TEST_F(BatchCommandTest, BeforeTheFirstStartTheInstalledBatchReadsTheShippedSettings)
{
    const QString prefix = m_dir.filePath("prefix");
    // The program is placed in a prefix/bin layout with a prefix/share/kr2004 folder beside it, so
    // it takes itself to be installed.
    ASSERT_TRUE(QDir().mkpath(prefix + "/bin"));
    ASSERT_TRUE(QDir().mkpath(prefix + "/share/kr2004"));
    const QString program = prefix + "/bin/kr2004-batch";
    ASSERT_TRUE(QFile::copy(KR_BATCH_PROGRAM, program));
    QFile::setPermissions(program, QFile::permissions(KR_BATCH_PROGRAM));
    const QString data = m_dir.filePath("data");
    ASSERT_TRUE(QDir().mkpath(data));

    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Pointing XDG_DATA_HOME at an empty folder means the user's store does not exist yet.
    environment.insert("XDG_DATA_HOME", data);
    process.setProcessEnvironment(environment);
    process.start(program, {"monthly", "-"});
    process.write("Age,Salary\n40,20000\n");
    process.closeWriteChannel();
    ASSERT_TRUE(process.waitForFinished(60000));
    const QByteArray err = process.readAllStandardError();
    EXPECT_EQ(process.exitCode(), 0) << err.toStdString();
    EXPECT_TRUE(err.contains("no settings have been saved yet")) << err.toStdString();
    // The shipped rates: 1 % each for the UIF and the levy, the limit 8099.
    EXPECT_TRUE(process.readAllStandardOutput().endsWith(",80.99,80.99,200.00,\r\n"));
    // The data folder is still empty after the run, so reading the shipped settings created
    // nothing.
    EXPECT_TRUE(QDir(data).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden).isEmpty());
}

// A store in WAL mode gets no -wal or -shm files from being read.
TEST_F(BatchCommandTest, ReadingAStoreLeavesNoJournalFilesBesideIt)
{
    SettingsFile settings;
    // The store is switched to WAL mode, where simply opening it could create -wal and -shm files;
    // comparing the listings before and after catches any such file.
    settings.exec("PRAGMA journal_mode=WAL");
    const QStringList before = QDir(settings.folder()).entryList(QDir::Files | QDir::Hidden);
    const Run r = run({"monthly", "-", "-s", settings.path()}, "Age,Salary\n40,20000\n");
    EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
    EXPECT_EQ(QDir(settings.folder()).entryList(QDir::Files | QDir::Hidden), before);
}

TEST_F(BatchCommandTest, KeepsTheByteOrderMarkAndEscapesFormulasUnlessToldNot)
{
    // The input has a byte order mark, semicolons, and a decimal comma with a space for digit
    // grouping, and its first cell begins with "=".
    const QByteArray input = "\xEF\xBB\xBFName;Age;Salary\n=HYPERLINK(\"x\");40;\"120 000,00\"\n";
    const Run r = run({"annual", "-"}, input);
    EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
    // Written back as it came: semicolons and decimal commas.
    EXPECT_EQ(r.out,
        "\xEF\xBB\xBFName;Age;Salary;SiteAmount;PayeAmount;TotalTax;error\r\n"
        "\"'=HYPERLINK(\"\"x\"\")\";40;120 000,00;5400,00;14800,00;20200,00;\r\n");
    const Run points = run({"annual", "-", "--output-separator", "comma", "--decimal-mark", "point"}, input);
    EXPECT_EQ(points.out,
        "\xEF\xBB\xBFName,Age,Salary,SiteAmount,PayeAmount,TotalTax,error\r\n"
        "\"'=HYPERLINK(\"\"x\"\")\",40,120 000.00,5400.00,14800.00,20200.00,\r\n");
    // --raw-text turns the apostrophe off, so the cell keeps its "=".
    const Run raw = run({"annual", "-", "--raw-text"}, input);
    EXPECT_TRUE(raw.out.contains("\r\n\"=HYPERLINK(")) << raw.out.toStdString();
}

TEST_F(BatchCommandTest, ColumnsAsPayrollFilesNameThem)
{
    // None of these headers is recognised as Salary, so the run fails before writing and suggests
    // the exact --map to use.
    const QByteArray input = "Employee;Basic salary;Pension;Age\nA;120000;1000;40\nB;60000;2000;40\n";
    // Without its main amount the run stops before writing anything.
    const Run missing = run({"annual", "-"}, input);
    EXPECT_EQ(missing.exitCode, 2);
    EXPECT_EQ(missing.out, "");
    EXPECT_TRUE(missing.err.contains("no column gives Salary")) << missing.err.toStdString();
    EXPECT_TRUE(missing.err.contains("--map \"Basic salary=Salary\"")) << missing.err.toStdString();

    // Tied on the command line or in a file, it runs; the pension column
    // that feeds nothing is named in the summary with the --map to use.
    const Run mapped = run({"annual", "-", "--map", "Basic salary=Salary"}, input);
    EXPECT_EQ(mapped.exitCode, 0) << mapped.err.toStdString();
    EXPECT_TRUE(mapped.out.contains(";20200,00;")) << mapped.out.toStdString();
    // Both rows hold a number in Pension, which is why the summary reports 2 of 2 and names the
    // input that the column could feed.
    EXPECT_TRUE(mapped.err.contains("the column \"Pension\" feeds no input but holds amounts in 2 of 2 rows; to use "
                                    "it, tie it with --map \"Pension=PensionContributions\""))
        << mapped.err.toStdString();
    const QString map = write("columns.map",
        "\xEF\xBB\xBF# our payroll export\r\nBasic salary = Salary\r\n\r\n"
        "Pension=Allowable pension contributions\r\n");
    const Run filed = run({"annual", "-", "--map-file", map}, input);
    EXPECT_EQ(filed.exitCode, 0) << filed.err.toStdString();
    EXPECT_FALSE(filed.err.contains("feeds no input")) << filed.err.toStdString();
    // With the pension tied to an input, the amounts change, which shows the mapping had an
    // effect.
    EXPECT_NE(filed.out, mapped.out);

    // A line with no "=" is rejected with the file name and the line number.
    const QString bad = write("bad.map", "Basic salary\n");
    const Run refused = run({"annual", "-", "--map-file", bad}, input);
    EXPECT_EQ(refused.exitCode, 2);
    EXPECT_TRUE(refused.err.contains("bad.map, line 1: \"Basic salary\" is no column tie"))
        << refused.err.toStdString();
}

TEST_F(BatchCommandTest, AWorkbookGoesToAFileWithTheRunsRecord)
{
    const QString input = write("in.csv", "Age,Salary\n40,120000\n");
    // A workbook is binary, so it is refused on the terminal, and the message points to -o.
    const Run toTerminal = run({"annual", input, "--format", "xlsx"});
    EXPECT_EQ(toTerminal.exitCode, 2);
    EXPECT_TRUE(toTerminal.err.contains("give -o FILE.xlsx")) << toTerminal.err.toStdString();

    const QString output = m_dir.filePath("out.xlsx");
    const QString recordPath = m_dir.filePath("run.json");
    const Run r = run({"annual", input, "--format", "xlsx", "-o", output, "--provenance", recordPath});
    EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
    const QByteArray workbook = read(output);
    EXPECT_TRUE(workbook.startsWith("PK")) << "not a zip file";
    // The record names the workbook as written.
    const QJsonObject record = QJsonDocument::fromJson(read(recordPath)).object();
    // The hash and size are taken from the file after the run, so the record must describe the
    // final workbook and not any intermediate file.
    EXPECT_EQ(record["output"]["sha256"].toString(),
        QString::fromLatin1(QCryptographicHash::hash(workbook, QCryptographicHash::Sha256).toHex()));
    EXPECT_EQ(record["output"]["bytes"].toDouble(), workbook.size());
    // No temporary file is left beside it.
    EXPECT_EQ(QDir(m_dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 3);
}

TEST_F(BatchCommandTest, ProvenanceRecordsTheRunForAnAuditor)
{
    SettingsFile settings;
    // Three input rows: one calculates, one fails on "x", and the row of empty cells is skipped,
    // so the run exits with status 1 and writes 2 output rows.
    const QByteArray content = "Age,Salary,EmployeeUIFPercent\n40,20000,\n40,x,2\n,,\n";
    const QString input = write("in.csv", content);
    const QString output = m_dir.filePath("out.csv");
    const QString recordPath = m_dir.filePath("run.json");
    const Run r = run({"monthly", input, "-o", output, "-s", settings.path(), "--provenance", recordPath});
    EXPECT_EQ(r.exitCode, 1) << r.err.toStdString();

    const QJsonObject record = QJsonDocument::fromJson(read(recordPath)).object();
    EXPECT_EQ(record["program"].toString(), "kr2004-batch");
    EXPECT_FALSE(record["version"].toString().isEmpty());
    EXPECT_EQ(record["calculator"].toString(), "monthly");
    const QJsonObject in = record["input"].toObject();
    EXPECT_EQ(in["sha256"].toString(), QCryptographicHash::hash(content, QCryptographicHash::Sha256).toHex());
    EXPECT_EQ(in["bytes"].toInt(), content.size());
    EXPECT_EQ(in["rows"].toInt(), 3);
    const QJsonObject out = record["output"].toObject();
    EXPECT_EQ(out["sha256"].toString(), QCryptographicHash::hash(read(output), QCryptographicHash::Sha256).toHex());
    EXPECT_EQ(out["rows"].toInt(), 2);
    const QJsonObject rows = record["rows"].toObject();
    EXPECT_EQ(rows["calculated"].toInt(), 1);
    EXPECT_EQ(rows["failed"].toInt(), 1);
    EXPECT_EQ(rows["skipped"].toInt(), 1);
    EXPECT_EQ(record["exitStatus"].toInt(), 1);
    // This compares the timestamps as strings, which matches their time order only while the
    // format has a fixed width.
    EXPECT_LE(record["started"].toString(), record["ended"].toString());
    const QJsonArray used = record["settings"].toArray();
    // There is one entry per setting. The first has a column in the input, so its column name is
    // recorded; the second has none, so its column is null. The first entry also records the store
    // it was read from.
    ASSERT_EQ(used.size(), 4);
    const QJsonObject employee = used[0].toObject();
    EXPECT_EQ(employee["name"].toString(), "EmployeeUIFPercent");
    EXPECT_EQ(employee["column"].toString(), "EmployeeUIFPercent");
    EXPECT_EQ(employee["from"].toString(), settings.path());
    EXPECT_TRUE(used[1].toObject()["column"].isNull());
}

} // namespace
