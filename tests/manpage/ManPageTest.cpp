#include "ManPage.h"

#include <gtest/gtest.h>

namespace {

const ManPageInfo kBatch {
    QStringLiteral("kr2004-batch"), QStringLiteral("Kovrane 2004 1.0.0"), QStringLiteral("kr2004")};

// The help as a program built on the toolkit's parser writes it.
TEST(ManPageTest, ToolkitHelpGivesNameSynopsisAndOptions)
{
    const QString page = manPageFromHelp(QStringLiteral("Usage: kr2004 [options]\n"
                                                        "Kovrane 2004: payroll-tax calculators. More text.\n"
                                                        "\n"
                                                        "Options:\n"
                                                        "  -h, --help     Show this help.\n"
                                                        "  -v, --version  Show the program's version.\n"),
        {QStringLiteral("kr2004"), QStringLiteral("Kovrane 2004 1.0.0"), QString()});
    EXPECT_EQ(page,
        ".TH KR2004 1 \"\" \"Kovrane 2004 1.0.0\" \"User Commands\"\n"
        ".SH NAME\n"
        "kr2004 \\- Kovrane 2004: payroll\\-tax calculators\n"
        ".SH SYNOPSIS\n"
        ".nf\n"
        "\\fBkr2004\\fR [options]\n"
        ".fi\n"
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

TEST(ManPageTest, EntriesKeepTheirContinuationLinesAndTitledParagraphsBecomeSections)
{
    const QString page = manPageFromHelp(QStringLiteral("Usage: kr2004-batch CALCULATOR INPUT.csv [-q]\n"
                                                        "       kr2004-batch --columns CALCULATOR\n"
                                                        "\n"
                                                        "Runs a calculator over every row.\n"
                                                        "\n"
                                                        "CALCULATOR  one of annual, monthly\n"
                                                        "-o FILE     write to FILE instead of standard output\n"
                                                        "            (\"-\": standard output)\n"
                                                        "\n"
                                                        "Exit status: 0 every row calculated,\n"
                                                        ".5 \\ never\n"),
        kBatch);
    for (const char *part : {".SH NAME\nkr2004\\-batch \\- Runs a calculator over every row\n",
             ".nf\n\\fBkr2004\\-batch\\fR CALCULATOR INPUT.csv [\\-q]\n"
             "\\fBkr2004\\-batch\\fR \\-\\-columns CALCULATOR\n.fi\n",
             ".TP\n\\fBCALCULATOR\\fR\none of annual, monthly\n"
             ".TP\n\\fB\\-o\\fR \\fIFILE\\fR\nwrite to FILE instead of standard output\n(\"\\-\": standard output)\n",
             ".SH EXIT STATUS\n.PP\n0 every row calculated,\n\\&.5 \\e never\n", ".SH SEE ALSO\n.BR kr2004 (1)\n"})
        EXPECT_TRUE(page.contains(QString::fromUtf8(part))) << part << "\nnot in:\n" << page.toStdString();
}

} // namespace
