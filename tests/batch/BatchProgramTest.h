#pragma once

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

// The batch program as built, run as a user would run it, in a folder of
// the test's own.
class BatchProgramTest : public ::testing::Test
{
protected:
    struct Run
    {
        int exitCode = -1;
        QByteArray out;
        QByteArray err;
    };

    // Runs the program in the test's folder with input on standard input.
    Run run(const QStringList &arguments, const QByteArray &input = {}, const QString &program = KR_BATCH_PROGRAM)
    {
        QProcess process;
        return finish(process, arguments, input, program);
    }

    // The same with standard output appended to a file rather than read.
    Run runAppendingOutputTo(
        const QString &outputFile, const QStringList &arguments, const QString &program = KR_BATCH_PROGRAM)
    {
        QProcess process;
        process.setStandardOutputFile(outputFile, QIODevice::Append);
        return finish(process, arguments, {}, program);
    }

    QString write(const QString &name, const QByteArray &content)
    {
        const QString path = m_dir.filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
        return path;
    }

    static QByteArray read(const QString &path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    static QJsonObject readRecord(const QString &path)
    {
        QJsonParseError error;
        const QJsonDocument document = QJsonDocument::fromJson(read(path), &error);
        EXPECT_EQ(error.error, QJsonParseError::NoError) << error.errorString().toStdString();
        return document.object();
    }

    QTemporaryDir m_dir;

private:
    Run finish(QProcess &process, const QStringList &arguments, const QByteArray &input, const QString &program)
    {
        process.setWorkingDirectory(m_dir.path());
        process.start(program, arguments);
        EXPECT_TRUE(process.waitForStarted()) << program.toStdString();
        process.write(input);
        process.closeWriteChannel();
        EXPECT_TRUE(process.waitForFinished(60000));
        EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
        return {process.exitCode(), process.readAllStandardOutput(), process.readAllStandardError()};
    }
};
