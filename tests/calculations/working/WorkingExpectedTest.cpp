#include "WorkingCases.h"
#include "WorkingJson.h"
#include "WorkingText.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>

#include <gtest/gtest.h>

// The working's text and JSON are part of the program's interface: a few
// cases of every calculator are kept as files, and any change to what they
// hold must be made on purpose. After a deliberate change, write the files
// again with KR_WRITE_WORKING_EXPECTED=1 and review the difference.

namespace {

constexpr int kCasesPerCalculator = 2;

bool printsInAfrikaans(const std::string &calculator)
{
    return calculator == "annual" || calculator == "monthly" || calculator == "weekly" || calculator == "daily";
}

void compareWithFile(const QString &fileName, const QByteArray &actual)
{
    const QString path = QDir(QStringLiteral(WORKING_EXPECTED_DIR)).filePath(fileName);
    if (qEnvironmentVariableIsSet("KR_WRITE_WORKING_EXPECTED")) {
        QFile out(path);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly)) << path.toStdString();
        out.write(actual);
        return;
    }
    QFile in(path);
    ASSERT_TRUE(in.open(QIODevice::ReadOnly)) << "missing " << path.toStdString();
    EXPECT_EQ(in.readAll().toStdString(), actual.toStdString()) << "differs from " << path.toStdString();
}

TEST(WorkingExpected, TextAndJsonOfStoredCasesStayAsTheyWere)
{
    for (const std::string &calculator : calculatorsWithWorking()) {
        int kept = 0;
        for (std::uint32_t seed = 1; kept < kCasesPerCalculator && seed < 100; ++seed) {
            const WorkingCase c = workingCaseFor(calculator, seed);
            if (!c.calculated)
                continue;
            ++kept;
            SCOPED_TRACE(calculator + " seed " + std::to_string(seed));
            const QString stem = QStringLiteral("%1-%2").arg(QString::fromStdString(calculator)).arg(seed);
            compareWithFile(stem + QStringLiteral(".txt"), working::workingText(c.working, false).toUtf8());
            compareWithFile(stem + QStringLiteral(".all.txt"), working::workingText(c.working, true).toUtf8());
            if (printsInAfrikaans(calculator)) {
                compareWithFile(stem + QStringLiteral(".af.txt"),
                    working::workingText(c.working, false, working::Language::Afrikaans).toUtf8());
            }
            std::string json;
            working::appendWorkingJson(json, c.working);
            // Kept indented, so that a change reads line by line.
            const QJsonDocument parsed = QJsonDocument::fromJson(QByteArray::fromStdString(json));
            ASSERT_TRUE(parsed.isArray()) << json;
            compareWithFile(stem + QStringLiteral(".json"), parsed.toJson());
        }
        EXPECT_EQ(kept, kCasesPerCalculator) << calculator;
    }
}

} // namespace
