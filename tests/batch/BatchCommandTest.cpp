#include "SettingsFile.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <csignal>

namespace {

// The program as built, run as a user would run it.
class BatchCommandTest : public ::testing::Test
{
protected:
    struct Run
    {
        int exitCode = -1;
        QByteArray out;
        QByteArray err;
    };

    Run run(const QStringList &arguments, const QByteArray &input = {}, const QString &program = KR_BATCH_PROGRAM)
    {
        QProcess process;
        process.start(program, arguments);
        EXPECT_TRUE(process.waitForStarted()) << program.toStdString();
        process.write(input);
        process.closeWriteChannel();
        EXPECT_TRUE(process.waitForFinished(60000));
        EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
        return {process.exitCode(), process.readAllStandardOutput(), process.readAllStandardError()};
    }

    QString write(const QString &name, const QByteArray &content)
    {
        const QString path = m_dir.filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
        return path;
    }

    QByteArray read(const QString &path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    QTemporaryDir m_dir;
};

TEST_F(BatchCommandTest, ExitsWithZeroWhenEveryRowCalculatesAndWritesTheOutputFile)
{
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
    const Run r = run({"annual", "-"}, "Age,Salary\n40,abc\n40,60000\n");
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_EQ(r.out,
        "Age,Salary,SiteAmount,PayeAmount,TotalTax,error\r\n40,abc,,,,\"Salary: \"\"abc\"\" is not a number\"\r\n"
        "40,60000,5400.00,0.00,5400.00,\r\n");
    EXPECT_TRUE(r.err.contains("2 rows, 1 calculated, 1 with an error"));
    // "-o -" is standard output too.
    EXPECT_EQ(run({"annual", "-", "-o", "-"}, "Age,Salary\n40,abc\n40,60000\n").out, r.out);
}

TEST_F(BatchCommandTest, ExitsWithTwoForABadCommandOrAFileThatCannotBeRead)
{
    const QString good = write("good.csv", "Age,Salary\n40,1\n");
    const QString empty = write("empty.csv", "");
    const QString open = write("open.csv", "Age,Salary\n40,\"1\n");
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
    EXPECT_EQ(settings.bytes(), before);
    EXPECT_EQ(QFileInfo(settings.path()).lastModified(), modified);
    EXPECT_EQ(settings.read(), values);
}

// Settings.mdb beside the program is the default. Without it a run stops
// before writing anything, unless every row can give its own settings.
TEST_F(BatchCommandTest, AMissingStoreStopsTheRunUnlessTheFileGivesEverySetting)
{
    const QString program = m_dir.filePath("kr2004-batch");
    ASSERT_TRUE(QFile::copy(KR_BATCH_PROGRAM, program));
    QFile::setPermissions(program, QFile::permissions(KR_BATCH_PROGRAM));

    const Run without = run({"daily", "-"}, "Age,Salary\n40,400\n", program);
    EXPECT_EQ(without.exitCode, 2);
    EXPECT_EQ(without.out, "");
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
    EXPECT_EQ(named.exitCode, 2);
}

// Ctrl+C stops after the row in hand: the output holds every row read so
// far, each one whole, and the exit status says the run was stopped.
TEST_F(BatchCommandTest, CtrlCLeavesAValidOutputOfTheRowsDone)
{
    const QString output = m_dir.filePath("out.csv");
    QProcess process;
    process.start(KR_BATCH_PROGRAM, {"annual", "-", "-o", output, "-q"});
    ASSERT_TRUE(process.waitForStarted());
    QByteArray rows = "Age,Salary\n";
    for (int i = 0; i < 500; ++i)
        rows += "40," + QByteArray::number(60000 + i) + "\n";
    process.write(rows);
    ASSERT_TRUE(process.waitForBytesWritten());
    // The rows are written out before the program waits for more input.
    for (int wait = 0; wait < 600 && read(output).count("\r\n") < 501; ++wait)
        QThread::msleep(50);
    ASSERT_EQ(read(output).count("\r\n"), 501);

    ::kill(static_cast<pid_t>(process.processId()), SIGINT);
    ASSERT_TRUE(process.waitForFinished(10000));
    EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(process.exitCode(), 130);
    const QByteArray written = read(output);
    EXPECT_TRUE(written.endsWith("40,60499,5400.00,89.82,5489.82,\r\n")) << written.right(80).toStdString();
    EXPECT_EQ(written.count("\r\n"), 501);
}

} // namespace
