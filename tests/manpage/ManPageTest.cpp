/*
 * Checks manPageFromHelp, which turns a program's help text and a few page details into a roff man
 * page. Small helpers read the page back as a reader would: the body of a named section, the
 * headings in order, the first word of each tagged paragraph, and the options a help text lists.
 * One case compares a whole page made from help in the toolkit's layout. Another checks each
 * section of a richer help merged with extra sections, and the last holds the batch program's real
 * help against the options it lists.
 */
#include "ManPage.h"
#include "BatchCommand.h"

#include <QRegularExpression>
#include <QStringList>

#include <gtest/gtest.h>

namespace {

const QString kSource = QStringLiteral("Kovrane 2004 1.00.000");

// The body of one section of a page, up to the next section.
QString sectionOf(const QString &page, const QString &name)
{
    // The heading is matched with its newline, and the body runs up to the next ".SH " line,
    // keeping its own last newline: in ".SH A\nx\n.SH B\n" the body starts at 6 and the next
    // newline-heading is at 7, so mid(6, 2) gives "x\n". A missing section gives a null string,
    // and the last section runs to the end.
    const QString heading = QStringLiteral(".SH %1\n").arg(name);
    const qsizetype start = page.indexOf(heading);
    if (start < 0)
        return QString();
    const qsizetype body = start + heading.size();
    const qsizetype end = page.indexOf(QStringLiteral("\n.SH "), body);
    return page.mid(body, end < 0 ? -1 : end + 1 - body);
}

QStringList sectionNames(const QString &page)
{
    QStringList names;
    // MultilineOption makes ^ and $ match at each line, so every .SH line is found and the rest of
    // it captured.
    static const QRegularExpression heading(QStringLiteral("^\\.SH (.*)$"), QRegularExpression::MultilineOption);
    for (QRegularExpressionMatchIterator it = heading.globalMatch(page); it.hasNext();)
        names << it.next().captured(1);
    return names;
}

// The first word of each tagged paragraph's tag in a section, as a reader
// sees it: "-o" for "\fB\-o\fR \fIFILE\fR".
QStringList taggedTerms(const QString &section)
{
    QStringList terms;
    const QStringList lines = section.split(QLatin1Char('\n'));
    // The loop stops one short so each .TP has a following line; a .TP on the last line is
    // skipped.
    for (qsizetype i = 0; i + 1 < lines.size(); ++i) {
        if (lines[i] != QLatin1String(".TP"))
            continue;
        QString tag = lines[i + 1];
        // The \fB, \fI and \fR font escapes are stripped and roff's \- is turned back into a dash,
        // and then the text up to the first blank is kept.
        tag.remove(QRegularExpression(QStringLiteral("\\\\f[BIR]")));
        tag.replace(QStringLiteral("\\-"), QStringLiteral("-"));
        terms << tag.section(QLatin1Char(' '), 0, 0);
    }
    return terms;
}

// The options a help text lists, as a reader picks them out: a line at most
// four blanks in that starts with a dash; "-h, --help" gives "-h,".
QStringList optionsListedIn(const QString &help)
{
    QStringList options;
    // Only up to four leading blanks count, so a continuation line indented deeper is not taken
    // for an option.
    static const QRegularExpression option(QStringLiteral("^ {0,4}(-\\S+)"), QRegularExpression::MultilineOption);
    for (QRegularExpressionMatchIterator it = option.globalMatch(help); it.hasNext();)
        options << it.next().captured(1);
    return options;
}

// The help as a program built on the toolkit's parser writes it.
TEST(ManPageTest, ToolkitHelpGivesNameSynopsisAndOptions)
{
    // The third detail is empty, so NAME takes the description's first sentence without its
    // period, and every hyphen is written as \-.
    const QString page = manPageFromHelp(QStringLiteral("Usage: kr2004 [options]\n"
                                                        "Kovrane 2004: payroll-tax calculators. More text.\n"
                                                        "\n"
                                                        "Options:\n"
                                                        "  -h, --help     Show this help.\n"
                                                        "  -v, --version  Show the program's version.\n"),
        {QStringLiteral("kr2004"), kSource, QString(), QString()});
    EXPECT_EQ(page,
        ".TH KR2004 1 \"\" \"Kovrane 2004 1.00.000\" \"User Commands\"\n"
        ".SH NAME\n"
        "kr2004 \\- Kovrane 2004: payroll\\-tax calculators\n"
        ".SH SYNOPSIS\n"
        ".B kr2004\n"
        "[options]\n"
        ".SH DESCRIPTION\n"
        ".PP\n"
        "Kovrane 2004: payroll\\-tax calculators. More text.\n"
        ".SH OPTIONS\n"
        ".TP\n"
        "\\fB\\-h,\\fR \\fB\\-\\-help\\fR\n"
        "Show this help.\n"
        ".TP\n"
        "\\fB\\-v,\\fR \\fB\\-\\-version\\fR\n"
        "Show the program's version.\n");
}

// Options written with a gap or a single blank, with placeholders and
// continuation lines; operands; a titled paragraph; the extra sections in
// their places, one continuing DESCRIPTION.
TEST(ManPageTest, EachOptionIsATaggedParagraphAndTheSectionsStandInManPagesOrder)
{
    const QString page = manPageFromHelp(QStringLiteral("Usage: kr2004-batch CALCULATOR INPUT.csv [-q]\n"
                                                        "                    [--separator comma|semicolon|tab]\n"
                                                        "       kr2004-batch --columns CALCULATOR\n"
                                                        "\n"
                                                        "Runs a calculator over every row. It writes CSV.\n"
                                                        "\n"
                                                        "CALCULATOR  one of annual, monthly\n"
                                                        "-o FILE     write to FILE instead of standard output\n"
                                                        "            (\"-\": standard output)\n"
                                                        "--separator the file's separator\n"
                                                        "--detail N  the working: 0 none\n"
                                                        "--map NAME=COLUMN a column's other name\n"
                                                        "-h, --help  show this help\n"
                                                        "\n"
                                                        "Exit status: 0 every row calculated,\n"
                                                        ".5 \\ never\n"),
        {QStringLiteral("kr2004-batch"), kSource, QStringLiteral("run a calculator over a CSV file"),
            QStringLiteral(".\\\" a comment\n"
                           ".SH SEE ALSO\n"
                           ".BR kr2004 (1)\n"
                           ".SH FILES\n"
                           "\n"
                           ".TP\n"
                           ".I Settings.mdb\n"
                           "The settings.\n"
                           ".SH DESCRIPTION\n"
                           ".PP\n"
                           "More about it.\n")});

    // The extra sections end up in man-page order whatever order they came in. The extra
    // DESCRIPTION joins the generated one, and the "Exit status:" paragraph becomes EXIT STATUS.
    EXPECT_EQ(sectionNames(page),
        QStringList({"NAME", "SYNOPSIS", "DESCRIPTION", "OPTIONS", "EXIT STATUS", "FILES", "SEE ALSO"}));
    EXPECT_EQ(sectionOf(page, "NAME"), "kr2004\\-batch \\- run a calculator over a CSV file\n");
    // Each usage line gets its own .B line, joined by .br, and the indented line after the first
    // usage is folded into it.
    EXPECT_EQ(sectionOf(page, "SYNOPSIS"),
        ".B kr2004\\-batch\n"
        "CALCULATOR INPUT.csv [\\-q] [\\-\\-separator comma|semicolon|tab]\n"
        ".br\n"
        ".B kr2004\\-batch\n"
        "\\-\\-columns CALCULATOR\n");
    // CALCULATOR does not start with a dash, so it is tagged under DESCRIPTION and not under
    // OPTIONS.
    EXPECT_EQ(sectionOf(page, "DESCRIPTION"),
        ".PP\n"
        "Runs a calculator over every row. It writes CSV.\n"
        ".TP\n"
        "\\fBCALCULATOR\\fR\n"
        "one of annual, monthly\n"
        ".PP\n"
        "More about it.\n");
    // Options set off from their text by a wide gap or by one blank both split correctly. A
    // placeholder after an option is set in italics, and the deeper-indented line joins the -o
    // paragraph without its indent.
    EXPECT_EQ(sectionOf(page, "OPTIONS"),
        ".TP\n"
        "\\fB\\-o\\fR \\fIFILE\\fR\n"
        "write to FILE instead of standard output\n"
        "(\"\\-\": standard output)\n"
        ".TP\n"
        "\\fB\\-\\-separator\\fR\n"
        "the file's separator\n"
        ".TP\n"
        "\\fB\\-\\-detail\\fR \\fIN\\fR\n"
        "the working: 0 none\n"
        ".TP\n"
        "\\fB\\-\\-map\\fR \\fINAME=COLUMN\\fR\n"
        "a column's other name\n"
        ".TP\n"
        "\\fB\\-h,\\fR \\fB\\-\\-help\\fR\n"
        "show this help\n");
    // The line starting with a period gets \& in front so roff does not read it as a request, and
    // the lone backslash becomes \e.
    EXPECT_EQ(sectionOf(page, "EXIT STATUS"), ".PP\n0 every row calculated,\n\\&.5 \\e never\n");
    // The blank line after .SH FILES is dropped.
    EXPECT_EQ(sectionOf(page, "FILES"), ".TP\n.I Settings.mdb\nThe settings.\n");
    EXPECT_EQ(sectionOf(page, "SEE ALSO"), ".BR kr2004 (1)\n");
}

// The batch program's own help, whatever options it gains: each option it
// lists is a tagged paragraph of its own under OPTIONS, none run together.
TEST(ManPageTest, EveryOptionOfTheBatchHelpIsATaggedParagraph)
{
    const QString help = QString::fromStdString(batchUsageText());
    const QString page = manPageFromHelp(help, {QStringLiteral("kr2004-batch"), kSource, QStringLiteral("x"), {}});
    const QStringList listed = optionsListedIn(help);
    // At least ten options are required, so the comparison below cannot pass on a short or empty
    // list.
    ASSERT_GE(listed.size(), 10);
    EXPECT_EQ(taggedTerms(sectionOf(page, "OPTIONS")), listed);
    // Both operands of the first usage line are tagged in DESCRIPTION, in usage order.
    EXPECT_EQ(taggedTerms(sectionOf(page, "DESCRIPTION")), QStringList({"CALCULATOR", "INPUT.csv"}));
    EXPECT_FALSE(sectionOf(page, "EXIT STATUS").isEmpty());
    EXPECT_TRUE(sectionOf(page, "SYNOPSIS").contains("\\-\\-columns CALCULATOR"));
}

} // namespace
