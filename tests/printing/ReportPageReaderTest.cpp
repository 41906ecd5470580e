/*
 * Tests the strict reader of report pages. Most tests put a page after a fixed header, hand it to
 * ReportTemplate::parse, and compare the refusal text exactly, so every count and line number in
 * the expected strings is part of what is checked. Two tests call readReportPage directly to check
 * the rewritten markup and the counted structure. They then feed that text to QTextDocument to
 * confirm the layout builds the tables the reader counted. The last test loads every shipped .rpt
 * file and checks that its strictly read, filled page gives Qt the same HTML as the file's own
 * page.
 */
#include "PagesThatFroze.h"
#include "ReportPageReader.h"
#include "ReportTemplate.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QRegularExpression>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>

#include <gtest/gtest.h>

namespace {

const QString kHeader = QStringLiteral("KR2004 report 1\ntable: IRP5Ann\n---\n");

// The reason a page is refused, or "" when it loads.
std::string refusal(const QByteArray &page)
{
    // A fresh template for each page, so no state from an earlier case can change a later refusal.
    ReportTemplate report;
    QString reason;
    // An accepted page gives an empty string, so comparing with "" checks that a page loads.
    return report.parse(kHeader + QString::fromUtf8(page), &reason) ? std::string() : reason.toStdString();
}

using pagesthatfroze::pngData;

// The old structure check read these otherwise than the layout did.
TEST(ReportPageReaderTest, RefusesTheFilesThatFroze)
{
    // Each case from pagesthatfroze carries its own label, page and exact expected reason.
    for (const pagesthatfroze::Page &c : pagesthatfroze::pages()) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(refusal(c.page), c.reason);
    }
}

TEST(ReportPageReaderTest, RefusesPagesShapedBeyondAnyReport)
{
    // One row of 200 plain cells, repeated below to make very wide tables. The picture is a 2 by 2
    // PNG shown at 20 by 20.
    const QByteArray cellRow = "<tr>" + QByteArray("<td>1</td>").repeated(200) + "</tr>";
    const QByteArray picture = "<img src=\"" + pngData(2, 2) + "\" width=\"20\" height=\"20\">";
    // Each expected count is where the reader gives up, not the page's total. The 20000-deep
    // tables stop at depth 5 against a limit of 4. The 5000 nested spans stop at 33 against 32.
    // 10000 paragraphs stop at 4001, and 12000 elements at 10001. 500 rows of 200 cells stop at
    // 2000 cells, and 125 cells of colspan 16 also reach 125 × 16 = 2000. The pixels are summed
    // over pictures: 600000 + 401000 = 1001000, though each picture alone fits 1000 by 1000. The
    // text case reports its full 70000 characters.
    const struct
    {
        const char *what;
        QByteArray page;
        const char *reason;
    } cases[] = {
        {"tables 20 000 deep",
            QByteArray("<table><tr><td>").repeated(20000) + "x" + QByteArray("</td></tr></table>").repeated(20000),
            "its page nests tables 5 deep, deeper than any report of this program (at most 4)"},
        {"tables a few deep with many cells",
            QByteArray("<table><tr>" + QByteArray("<td>a</td>").repeated(200) + "<td>").repeated(4) + "x"
                + QByteArray("</td></tr></table>").repeated(4),
            "its page has 676 table cells, 4 tables deep at most, more than any report of this program could lay "
            "out"},
        {"500 rows of 200 cells", "<table>" + cellRow.repeated(500) + "</table>",
            "its page has 2000 table cells, 1 tables deep at most, more than any report of this program could lay "
            "out"},
        {"cells spanning many columns",
            "<table><tr>" + QByteArray("<td colspan=\"16\">a</td>").repeated(200) + "</tr></table>",
            "its page has 125 table cells, 1 tables deep at most, more than any report of this program could lay out"},
        {"inline elements inside one another", QByteArray("<span>").repeated(5000) + "x",
            "its page nests elements 33 deep, deeper than any report of this program (at most 32)"},
        {"paragraphs by the ten thousand", QByteArray("<p>line</p>").repeated(10000),
            "its page has 4001 paragraphs, rows, cells and line breaks, more than any report of this program (at "
            "most 4000)"},
        {"elements by the ten thousand", QByteArray("<b>x</b><i>y</i>").repeated(6000),
            "its page has 10001 elements, more than any report of this program (at most 10000)"},
        {"pictures by the dozen", "<p>" + picture.repeated(9) + "</p>",
            "its page has 9 pictures, more than any report of this program (at most 8)"},
        {"pictures of a million pixels",
            "<p><img src=\"" + pngData(1000, 600) + "\"><img src=\"" + pngData(1000, 401) + "\"></p>",
            "its pictures have 1001000 pixels in all, more than any report of this program (at most 1000000)"},
        {"text beyond any report", "<p>" + QByteArray(70000, 'x') + "</p>",
            "its page has 70000 characters of text, more than any report of this program (at most 65536)"},
    };
    // SCOPED_TRACE puts each case's label on any failure, because the pages themselves are too
    // long to print.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(refusal(c.page), c.reason);
    }
}

// Only the markup our reports are written in, written strictly; each fault
// named with its line.
TEST(ReportPageReaderTest, RefusesAnythingButTheKnownMarkup)
{
    // Each page breaks exactly one rule of the strict markup. The rules cover unknown elements and
    // attributes, unquoted, single-quoted or repeated attribute values, wrong nesting, character
    // references outside the allowed set (&copy; and &#0; alike), control characters, malformed
    // placeholders and {{#nonzero}} parts, and style or colspan values beyond their ranges. A 1001
    // by 1 PNG is refused on its width alone, though it has few pixels.
    const struct
    {
        QByteArray page;
        const char *reason;
    } cases[] = {
        {"<p>x</p>\n<font>y</font>", "on line 5, the element <font> is not one a report may use"},
        {"<!DOCTYPE html><p>x</p>",
            "on line 4, \"<\" begins no tag a report may use (write &amp;lt; for the character)"},
        {"<p onclick=\"x\">y</p>", "on line 4, the attribute \"onclick\" is not one a report may give <p>"},
        {"<p align=right>y</p>", "on line 4, an attribute of <p> is not written name=\"value\""},
        {"<p align='right'>y</p>", "on line 4, an attribute of <p> is not written name=\"value\""},
        {"<p align=\"right\" align=\"left\">y</p>", "on line 4, <p> gives \"align\" twice"},
        {"<p>x", "on line 4, <p> is never closed"},
        {"<p>x<span>y</p></span>", "on line 4, </p> stands where <span> is open"},
        {"<table>x</table>", "on line 4, text stands directly inside <table>, where only elements may"},
        {"<table><td>x</td></table>", "on line 4, <td> may not stand inside <table>"},
        {"<p><table></table></p>", "on line 4, <table> may not stand inside <p>"},
        {"<body>x</body>", "on line 4, <body> may not stand at the top of the page"},
        {"<p/>", "on line 4, <p/> is not closed with its own </p>"},
        {"<p>a &copy; b</p>",
            "on line 4, \"&\" begins no character reference a report may use (write &amp;amp; for the character)"},
        {"<p>&#0;</p>",
            "on line 4, \"&\" begins no character reference a report may use (write &amp;amp; for the character)"},
        {"<p>a\x01</p>", "on line 4, the page holds a control character (code 1)"},
        {"<p>{{ not a field }}</p>",
            "on line 4, \"{{\" begins no placeholder {{Field}} or {{Field|format}} and no part {{#nonzero Field ...}} "
            "... {{/nonzero}}"},
        {"<table>{{Field}}</table>",
            "on line 4, a placeholder stands directly inside <table>, where only elements may"},
        {"{{#nonzero A}}<p>x{{/nonzero}}</p>",
            "on line 4, {{/nonzero}} ends its part in another element than the one it began in"},
        {"<p>{{#nonzero A}}x</p>{{/nonzero}}",
            "on line 4, a {{#nonzero ...}} part begun inside <p> is not closed before </p>"},
        {"<p style=\"position: absolute\">x</p>",
            "on line 4, the style \"position: absolute\" is not one a report may use"},
        {"<p style=\"margin-top: 100000px\">x</p>",
            "on line 4, the style \"margin-top: 100000px\" has a value a report may not use (lengths in px or pt up to "
            "100, font sizes up to 72, colours as #rrggbb)"},
        {"<p style=\"font-size: 73pt\">x</p>",
            "on line 4, the style \"font-size: 73pt\" has a value a report may not use (lengths in px or pt up to "
            "100, font sizes up to 72, colours as #rrggbb)"},
        {"<p style=\"white-space: pre\">x</p>",
            "on line 4, the style \"white-space: pre\" has a value a report may not use (lengths in px or pt up to "
            "100, font sizes up to 72, colours as #rrggbb)"},
        {"<table><tr><td colspan=\"17\">x</td></tr></table>",
            "on line 4, <td colspan=\"17\"> is beyond what a report may use (widths up to 2000 pixels or 100%, "
            "spacing up to 100, colspan up to 16)"},
        {"<p><img src=\"" + pngData(1001, 1) + "\"></p>",
            "on line 4, a picture is not a PNG of at most 1000 by 1000 pixels"},
        {"<!-- never closed <p>x</p>", "on line 4, a comment \"<!--\" is never closed with \"-->\""},
    };
    for (const auto &c : cases) {
        // These cases have no label, so the first 80 bytes of the page name the failing case.
        SCOPED_TRACE(c.page.left(80).toStdString());
        EXPECT_EQ(refusal(c.page), c.reason);
    }
}

// The layout is handed the page as the reader wrote it again: known
// markup, values checked, every character that could be read two ways
// written as a reference, comments left out.
TEST(ReportPageReaderTest, HandsTheLayoutThePageWrittenAgain)
{
    // The input mixes upper case names, a leading comment and a doubled ";;". It also has spaces
    // in the style, a raw ">", hexadecimal and literal non-ASCII characters, quotes and a
    // self-closed <br/>.
    ReadPage read;
    QString reason;
    ASSERT_TRUE(
        readReportPage(QStringLiteral("<!-- note --><P ALIGN=\"right\" style=\" COLOR:#1f3a5f;;font-size: 9pt\">"
                                      "a > b &amp; c&#160;&#xB7;\u00e9 \"q\"<br/><img src=\"%1\" width=\"50%\"></p>")
                           .arg(QString::fromLatin1(pngData(2, 2))),
            1, &read, &reason))
        << reason.toStdString();
    // This page has no {{#nonzero}} parts and is expected back as one piece.
    ASSERT_EQ(read.pieces.size(), 1U);
    // The rewrite lowers tag and attribute names and drops the comment. It writes each style as
    // "name: value;" joined by single spaces, and turns ">" into &gt;. &#xB7; becomes decimal
    // &#183;, é becomes &#233; and quotes become &quot;. <br/> is written <br>.
    EXPECT_EQ(read.pieces[0].text,
        QStringLiteral(
            "<p align=\"right\" style=\"color: #1f3a5f; font-size: 9pt;\">a &gt; b &amp; c&#160;&#183;&#233; "
            "&quot;q&quot;<br><img src=\"%1\" width=\"50%\"></p>")
            .arg(QString::fromLatin1(pngData(2, 2))));
    // The counts come from the same reading: 11 for letters and one picture for the single <img>.
    EXPECT_EQ(read.structure.letters, 11);
    EXPECT_EQ(read.structure.pictures, 1);
}

// What the layout builds has exactly the tables and cells the reader
// counted: no reading of the page can differ from ours.
TEST(ReportPageReaderTest, TheLayoutBuildsWhatTheReaderCounted)
{
    // Four tables nested around "x", followed by a fifth table with two cells. Read inside
    // <html><body>, this gives 4 + 2 = 6 cells, a deepest nesting of 4 and five tables in all.
    const QString page
        = QStringLiteral("<html><body>%1x%2<table><tr><td>a</td><td>b</td></tr></table></body></html>")
              .arg(QStringLiteral("<table><tr><td>").repeated(4), QStringLiteral("</td></tr></table>").repeated(4));
    ReadPage read;
    QString reason;
    ASSERT_TRUE(readReportPage(page, 1, &read, &reason)) << reason.toStdString();
    EXPECT_EQ(read.structure.cells, 6);
    EXPECT_EQ(read.structure.deepestTables, 4);
    QTextDocument document;
    document.setHtml(read.pieces[0].text);
    int tables = 0;
    int cells = 0;
    // The frame tree is walked with an explicit stack from the root, counting every QTextTable at
    // any depth.
    std::vector<QTextFrame *> frames {document.rootFrame()};
    while (!frames.empty()) {
        QTextFrame *frame = frames.back();
        frames.pop_back();
        if (auto *table = qobject_cast<QTextTable *>(frame)) {
            ++tables;
            // rows × columns counts grid positions, the figure the reader's cell count must equal.
            cells += table->rows() * table->columns();
        }
        for (QTextFrame *child : frame->childFrames())
            frames.push_back(child);
    }
    // Five tables: the four nested ones and the sibling after them.
    EXPECT_EQ(tables, 5);
    EXPECT_EQ(cells, read.structure.cells);
}

// Every shipped report gives the layout the same document as its own text
// did before it was read strictly: the same blocks, formats and tables.
TEST(ReportPageReaderTest, TheShippedReportsLayOutAsTheirOwnText)
{
    // KR_REPORTS_FOLDER is given by the build and points at the shipped reports.
    const QDir folder(QStringLiteral(KR_REPORTS_FOLDER));
    const QStringList shipped = folder.entryList({"*.rpt"}, QDir::Files);
    // At least 11 .rpt files must be found, so an empty or wrong folder fails here instead of
    // passing with no reports.
    ASSERT_GE(shipped.size(), 11);
    // Captures the field name of {{Name}} or {{Name|format}}; the format part is matched but
    // dropped.
    static const QRegularExpression placeholder(QStringLiteral("\\{\\{\\s*([A-Za-z_][A-Za-z0-9_]*)[^}]*\\}\\}"));
    // Every name in the file is given a field, those in the parts' marks too.
    static const QRegularExpression anyWord(QStringLiteral("[A-Za-z_][A-Za-z0-9_]*"));
    // Matches the opening and closing marks of a {{#nonzero ...}} part but not its contents, so
    // removing the marks keeps every part's body.
    static const QRegularExpression partMark(QStringLiteral("\\{\\{\\s*(#nonzero[^}]*|/nonzero)\\s*\\}\\}"));
    for (const QString &name : shipped) {
        SCOPED_TRACE(name.toStdString());
        QFile file(folder.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(file.readAll());
        ReportTemplate report;
        QString reason;
        ASSERT_TRUE(report.parse(text, &reason)) << reason.toStdString();

        // The file's own page with every part kept and each field shown as
        // a text of its own name (no number, so no part is left out).
        QString own = text.mid(text.indexOf(QLatin1String("\n---\n")) + 5);
        // Values are set on a record for the report's own table.
        PrintRecord record(report.table());
        // Every word-like token in the page gets the text "v-" plus itself, including tag and
        // style names, so every placeholder and every part's field has a value.
        for (auto it = anyWord.globalMatch(own); it.hasNext();) {
            const QString word = it.next().captured(0);
            record.value(word, QStringLiteral("v-") + word);
        }
        // Marks are removed before placeholders are replaced, so the placeholder pattern never
        // meets a {{#nonzero ...}} mark.
        own.replace(partMark, QString());
        // "v-\1" reuses the captured name. For example, {{Salary|money}} becomes v-Salary, which
        // is what fill should print for the text value given above.
        own.replace(placeholder, QStringLiteral("v-\\1"));
        QString filled;
        ASSERT_TRUE(report.fill(record, &filled, &reason)) << reason.toStdString();

        // Both sides go through Qt's own HTML reading and writing, so differences in how the
        // markup is spelled count only when they change the document Qt builds.
        QTextDocument before;
        before.setHtml(own);
        QTextDocument after;
        after.setHtml(filled);
        EXPECT_EQ(after.toHtml(), before.toHtml());
    }
}

} // namespace
