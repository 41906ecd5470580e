// The program itself against the files it writes: the output, standard
// output and the record of the run never land on a file the run reads or on
// each other, and the record counts what was written.
#include "BatchProgramTest.h"
#include "SettingsFile.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <csignal>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

class BatchTargetsTest : public BatchProgramTest
{
};

const QByteArray kRows = "Age,Salary\n40,120000\n40,60000\n";

// Standard output appended to the store it reads, named or beside the
// program, is refused before a byte is written.
TEST_F(BatchTargetsTest, StandardOutputAppendedToTheSettingsStoreIsRefused)
{
    const QString input = write("wk.csv", kRows);
    SettingsFile named;
    const QByteArray namedBytes = named.bytes();
    const Run toNamed = runAppendingOutputTo(named.path(), {"weekly", input, "-s", named.path(), "-q"});
    EXPECT_EQ(toNamed.exitCode, 2);
    EXPECT_TRUE(toNamed.err.contains("the standard output is the settings store")) << toNamed.err.toStdString();
    EXPECT_EQ(named.bytes(), namedBytes);

    // The portable layout: Settings.mdb beside the program.
    const QString program = m_dir.filePath("kr2004-batch");
    ASSERT_TRUE(QFile::copy(KR_BATCH_PROGRAM, program));
    QFile::setPermissions(program, QFile::permissions(KR_BATCH_PROGRAM));
    SettingsFile::make(m_dir.filePath("Settings.mdb"));
    const QByteArray besideBytes = read(m_dir.filePath("Settings.mdb"));
    const Run toBeside = runAppendingOutputTo(m_dir.filePath("Settings.mdb"), {"weekly", input, "-q"}, program);
    EXPECT_EQ(toBeside.exitCode, 2);
    EXPECT_TRUE(toBeside.err.contains("the standard output is the settings store")) << toBeside.err.toStdString();
    EXPECT_EQ(read(m_dir.filePath("Settings.mdb")), besideBytes);
}

// The record may name no file the run writes or reads by any spelling, also
// before the file exists.
TEST_F(BatchTargetsTest, TheRecordIsRefusedWhenItNamesTheOutputByAnotherSpelling)
{
    const QString input = write("in.csv", kRows);
    const QString absolute = m_dir.filePath("out.csv");
    const struct
    {
        QStringList arguments;
        const char *message;
    } cases[] = {
        {{"annual", "in.csv", "-o", "out.csv", "--provenance", "./out.csv"}, "may not be the input, the output"},
        {{"annual", "in.csv", "-o", "out.csv", "--provenance", absolute}, "may not be the input, the output"},
        {{"annual", "in.csv", "-o", absolute, "--provenance", "sub/../out.csv"}, "may not be the input, the output"},
        {{"annual", "in.csv", "--provenance", "./in.csv"}, "may not be the input, the output"},
        {{"annual", "in.csv", "-o", "out.csv", "--provenance", "sub/record.json"}, "may not be the input, the output"},
    };
    QDir(m_dir.path()).mkdir("sub");
    // A link that points at the output before the output exists.
    QFile::link("../out.csv", m_dir.filePath("sub/record.json"));
    for (const auto &c : cases) {
        QFile::remove(absolute);
        const Run r = run(c.arguments);
        EXPECT_EQ(r.exitCode, 2) << c.arguments.join(' ').toStdString();
        EXPECT_TRUE(r.err.contains(c.message)) << r.err.toStdString();
        EXPECT_FALSE(QFile::exists(absolute)) << c.arguments.join(' ').toStdString();
    }
    EXPECT_EQ(read(input), kRows);
}

// A record naming a pipe is written into it; the pipe stays a pipe. A
// folder is refused and left as it was.
TEST_F(BatchTargetsTest, TheRecordIsWrittenIntoAPipeNeverRenamedOverIt)
{
    const QString input = write("in.csv", kRows);
    const QString pipe = m_dir.filePath("record.fifo");
    ASSERT_EQ(mkfifo(pipe.toLocal8Bit().constData(), 0600), 0);
    // Open for reading first, so the program's open for writing does not wait.
    const int reader = ::open(pipe.toLocal8Bit().constData(), O_RDONLY | O_NONBLOCK);
    ASSERT_GE(reader, 0);
    const Run r = run({"annual", input, "-o", m_dir.filePath("out.csv"), "--provenance", pipe});
    EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
    struct stat status;
    ASSERT_EQ(::stat(pipe.toLocal8Bit().constData(), &status), 0);
    EXPECT_TRUE(S_ISFIFO(status.st_mode)) << "the pipe was replaced";
    QByteArray received(1 << 16, '\0');
    const ssize_t count = ::read(reader, received.data(), static_cast<std::size_t>(received.size()));
    ::close(reader);
    received.truncate(count > 0 ? static_cast<int>(count) : 0);
    EXPECT_EQ(QJsonDocument::fromJson(received).object()["calculator"].toString(), "annual") << received.toStdString();

    const QString folder = m_dir.filePath("records");
    QDir(m_dir.path()).mkdir("records");
    const Run toFolder = run({"annual", input, "-o", m_dir.filePath("out.csv"), "--provenance", folder});
    EXPECT_EQ(toFolder.exitCode, 2);
    EXPECT_TRUE(toFolder.err.contains("it is a folder")) << toFolder.err.toStdString();
    EXPECT_TRUE(QFileInfo(folder).isDir());
}

// The record's output rows are the rows in the output, whatever its format.
TEST_F(BatchTargetsTest, TheRecordCountsTheOutputRowsOfEveryFormat)
{
    const QString input = write("in.csv", kRows);
    for (const char *format : {"csv", "jsonl", "xlsx"}) {
        const QString output = m_dir.filePath(QString("out.") + format);
        const QString recordPath = m_dir.filePath(QString("run-") + format + ".json");
        const Run r = run({"annual", input, "--format", format, "-o", output, "--provenance", recordPath});
        EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
        EXPECT_EQ(readRecord(recordPath)["output"].toObject()["rows"].toInt(), 2) << format;
    }
}

// A run stopped half way hashed only what it read: the record says so by
// the names of its fields, and leaves the whole file's unset.
TEST_F(BatchTargetsTest, AStoppedRunsRecordNamesItsInputHashAsThePartRead)
{
    const QString output = m_dir.filePath("out.csv");
    const QString recordPath = m_dir.filePath("run.json");
    QProcess process;
    process.start(KR_BATCH_PROGRAM, {"annual", "-", "-o", output, "--provenance", recordPath});
    ASSERT_TRUE(process.waitForStarted());
    QByteArray rows = "Age,Salary\n";
    for (int i = 0; i < 50; ++i)
        rows += "40," + QByteArray::number(60000 + i) + "\n";
    process.write(rows);
    ASSERT_TRUE(process.waitForBytesWritten());
    // The rows are passed on before the program waits for more.
    for (int wait = 0; wait < 600; ++wait) {
        const QStringList names = QDir(m_dir.path()).entryList({".out.csv.kr2004-batch-*"}, QDir::Files | QDir::Hidden);
        if (!names.isEmpty() && read(m_dir.filePath(names.first())).count("\r\n") == 51)
            break;
        QThread::msleep(50);
    }
    ::kill(static_cast<pid_t>(process.processId()), SIGTERM);
    ASSERT_TRUE(process.waitForFinished(10000));
    EXPECT_EQ(process.exitCode(), 143);

    const QJsonObject record = readRecord(recordPath);
    const QJsonObject in = record["input"].toObject();
    EXPECT_TRUE(in["sha256"].isNull());
    EXPECT_TRUE(in["bytes"].isNull());
    EXPECT_EQ(in["sha256OfPartRead"].toString(), QCryptographicHash::hash(rows, QCryptographicHash::Sha256).toHex());
    EXPECT_EQ(in["bytesRead"].toInt(), rows.size());
    EXPECT_EQ(in["rows"].toInt(), 50);
    EXPECT_EQ(record["stoppedBy"].toString(), "SIGTERM");
    EXPECT_EQ(record["output"].toObject()["rows"].toInt(), 50);
}

} // namespace
