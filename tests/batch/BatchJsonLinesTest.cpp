#include "BatchTestSupport.h"
#include "JsonLinesSink.h"
#include "JsonLinesText.h"

#include <QJsonDocument>
#include <QJsonObject>

// --format jsonl: what a strict JSON reader makes of every line.

namespace {

std::vector<QJsonObject> jsonLinesOf(const std::string &text)
{
    std::vector<QJsonObject> lines;
    for (const QByteArray &line : QByteArray::fromStdString(text).split('\n')) {
        if (line.isEmpty())
            continue;
        QJsonParseError error;
        const QJsonDocument document = QJsonDocument::fromJson(line, &error);
        EXPECT_EQ(error.error, QJsonParseError::NoError) << line.toStdString();
        lines.push_back(document.object());
    }
    return lines;
}

BatchResult runJson(const std::string &input, std::string *text)
{
    TextRunOptions options;
    options.format = OutputFormat::JsonLines;
    const std::unique_ptr<CalculatorAdapter> calculator = makeCalculator("annual");
    return runBatchOnText(*calculator, input, text, options);
}

// Two columns of one name both reach the line: the second is keyed with
// "#2" behind the name, passing over a name the header holds already.
TEST(BatchJsonLines, ColumnsOfOneNameKeepEveryValue)
{
    std::string text;
    const BatchResult result = runJson("Note,Age,Note,Note#2,Salary,Note\nA,40,B,C,120000,D\n", &text);
    EXPECT_EQ(result.outputError, "");
    const std::vector<QJsonObject> lines = jsonLinesOf(text);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0]["format_version"].toInt(), 2);
    const QJsonObject inputs = lines[0]["inputs"].toObject();
    EXPECT_EQ(inputs.size(), 6);
    EXPECT_EQ(inputs["Note"].toString(), "A");
    EXPECT_EQ(inputs["Note#3"].toString(), "B");
    EXPECT_EQ(inputs["Note#2"].toString(), "C");
    EXPECT_EQ(inputs["Note#4"].toString(), "D");
    EXPECT_EQ(inputs["Salary"].toString(), "120000");
}

// A cell that is not UTF-8 cannot be carried in JSON: the run stops there
// with the line and column named, after the whole lines before it.
TEST(BatchJsonLines, InvalidUtf8IsRefusedNamingItsLineAndColumn)
{
    std::string text;
    const BatchResult cell = runJson("Name,Age,Salary\nZo\xC3\xAB,40,1\nZo\xEB,40,2\n", &text);
    EXPECT_EQ(cell.rowsWritten, 1);
    EXPECT_NE(cell.outputError.find("line 3, column \"Name\": the cell is not valid UTF-8"), std::string::npos)
        << cell.outputError;
    EXPECT_NE(cell.outputError.find("--format csv"), std::string::npos) << cell.outputError;
    const std::vector<QJsonObject> lines = jsonLinesOf(text);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0]["inputs"].toObject()["Name"].toString(), QString::fromUtf8("Zo\xC3\xAB"));

    const BatchResult header = runJson("N\xFF,Age,Salary\nA,40,1\n", &text);
    EXPECT_EQ(header.rowsWritten, 0);
    EXPECT_NE(header.outputError.find("the header's column 1 is not valid UTF-8"), std::string::npos)
        << header.outputError;
    EXPECT_EQ(text, "");
}

TEST(BatchJsonLines, Utf8CheckKnowsOverlongSurrogatesAndCutSequences)
{
    EXPECT_TRUE(jsonlines::isValidUtf8("plain \xC3\xAB \xE2\x82\xAC \xF0\x9F\x98\x80"));
    for (const char *bad : {"\xC3", "\xC0\xAF", "\xE0\x80\xAF", "\xED\xA0\x80", "\xF4\x90\x80\x80", "\x80", "a\xFF"})
        EXPECT_FALSE(jsonlines::isValidUtf8(bad)) << bad;
}

} // namespace
