#include "WorkingCases.h"
#include "WorkingJson.h"
#include "WorkingText.h"

#include <QCryptographicHash>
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

// Every byte the batch writes of a working, over many more cases than the
// files above hold: the text in both languages, folded and not, the JSON
// with and without words, settings from columns (one header needing
// escapes) and from the store, each appended after what a line already
// holds and the text once more as a JSON string. Kept as one digest a
// calculator, so that the writers can be made quicker without a byte of
// their output changing.
TEST(WorkingExpected, EveryByteWrittenOfManyCasesStaysAsItWas)
{
    constexpr std::uint32_t kSeeds = 60;
    working::SettingOrigins fromColumns;
    const char *headers[] = {"Pension %", "Employer \"pension\"", "UIF\temployee", "UIF employer", "SDL", "Provident",
        "Employer provident", "UIF limit"};
    for (std::size_t s = 1; s < working::SettingCount; ++s)
        fromColumns.column[s] = headers[s - 1];
    QByteArray digests;
    for (const std::string &calculator : calculatorsWithWorking()) {
        QCryptographicHash hash(QCryptographicHash::Sha256);
        for (std::uint32_t seed = 1; seed <= kSeeds; ++seed) {
            const WorkingCase c = workingCaseFor(calculator, seed);
            if (!c.calculated)
                continue;
            for (const working::SettingOrigins *origins : {static_cast<const working::SettingOrigins *>(nullptr),
                     static_cast<const working::SettingOrigins *>(&fromColumns)}) {
                std::string bytes = "{\"row\":";
                for (const bool showFolded : {false, true}) {
                    for (const working::Language language :
                        {working::Language::English, working::Language::Afrikaans}) {
                        working::TextOptions options;
                        options.showFolded = showFolded;
                        options.language = language;
                        options.origins = origins;
                        std::string text = "\n";
                        working::appendWorkingText(text, c.working, options);
                        bytes += text;
                        working::appendJsonString(bytes, text);
                    }
                }
                working::appendWorkingJson(bytes, c.working, origins, true);
                working::appendWorkingJson(bytes, c.working, origins, false);
                hash.addData(QByteArray::fromStdString(bytes));
            }
        }
        digests += QByteArray::fromStdString(calculator) + ' ' + hash.result().toHex() + '\n';
    }
    compareWithFile(QStringLiteral("digests.txt"), digests);
}

} // namespace
