/*
 * Tests ReportTemplate in its two stages. parse reads a settings header up to a "---" line, then a
 * body of {{field|format}} placeholders and {{#nonzero ...}} parts, and fill turns a PrintRecord
 * into HTML. The helpers parsed and filled wrap each stage. When a stage refuses, they record a
 * test failure with the reason it gave and still hand back the result, so the test can go on
 * comparing. Each refusal is checked by a fragment that its reason must contain, for both stages.
 */
#include "ReportTemplate.h"

#include <gtest/gtest.h>

namespace {

// A header that parse accepts: the first line, a line starting with # that is passed over, the
// three known settings and the "---" that opens the body. Tests append their body to it.
const QString kHeader
    = QStringLiteral("KR2004 report 1\n# a comment\ntable: IRP5Ann\ntitle: Annual check\nfooter: Kovrane 2004\n---\n");

// On a refusal the report returned is whatever parse left in it; the failed expectation prints the
// reason next to the test's own failure.
ReportTemplate parsed(const QString &body)
{
    ReportTemplate report;
    QString reason;
    EXPECT_TRUE(report.parse(kHeader + body, &reason)) << reason.toStdString();
    return report;
}

QString filled(const ReportTemplate &report, const PrintRecord &record)
{
    QString html;
    QString reason;
    EXPECT_TRUE(report.fill(record, &html, &reason)) << reason.toStdString();
    return html;
}

TEST(ReportTemplateTest, ReadsItsHeader)
{
    const ReportTemplate report = parsed(QStringLiteral("<p>x</p>"));
    EXPECT_EQ(report.table(), "IRP5Ann");
    EXPECT_EQ(report.title(), "Annual check");
    EXPECT_EQ(report.footer(), "Kovrane 2004");
}

TEST(ReportTemplateTest, ShowsEachValueInItsFormatAndAlwaysEscaped)
{
    const struct
    {
        QVariant value;
        const char *placeholder;
        const char *shown;
    } cases[] = {
        {1234567.891, "{{F|money}}", "1 234 567.89"},
        {2.675, "{{F|money}}", "2.68"}, // just below 2.675 as a double, a half cent as shown
        {148.4, "{{F|onedecimal}}", "148.4"},
        {1234.56, "{{F|onedecimal}}", "1 234.6"},
        {0.0, "{{F|money}}", "0.00"},
        {-5400.0, "{{F|money}}", "-5 400.00"},
        {40, "{{F|int}}", "40"},
        {12345, "{{ F | int }}", "12 345"},
        {QStringLiteral("01/03/2003"), "{{F|date}}", "01/03/2003"},
        {QStringLiteral(" 5"), "{{F|money}}", "5.00"},
        {QStringLiteral("n/a"), "{{F|money}}", "n/a"}, // not a number: shown as stored
        {QVariant(), "{{F}}", ""},
        {QStringLiteral(" For : <b>x</b> & \"y\""), "{{F}}", " For : &lt;b&gt;x&lt;/b&gt; &amp; &quot;y&quot;"},
        {QStringLiteral("<i>1</i>"), "{{F|money}}", "&lt;i&gt;1&lt;/i&gt;"},
    };
    // Each case is a template of one placeholder in brackets, so the test also shows that nothing
    // is added around the value; an empty value comes out as "[]".
    for (const auto &c : cases) {
        SCOPED_TRACE(c.placeholder);
        PrintRecord record(QStringLiteral("IRP5Ann"));
        record.value(QStringLiteral("F"), c.value);
        // A fresh record and template for each case, so no value or part carries over from the
        // case before.
        EXPECT_EQ(filled(parsed(QStringLiteral("[%1]").arg(QLatin1String(c.placeholder))), record),
            QStringLiteral("[%1]").arg(QString::fromUtf8(c.shown)));
    }
}

TEST(ReportTemplateTest, RefusesWhatItCannotUse)
{
    const struct
    {
        const char *name;
        QString text;
        const char *reason;
    } cases[] = {
        {"not a report", QStringLiteral("<html></html>"), "not a report file"},
        {"no table", QStringLiteral("KR2004 report 1\ntitle: x\n---\n"), "which table"},
        {"no body", QStringLiteral("KR2004 report 1\ntable: IRP5Ann\n"), "no \"---\""},
        {"unknown setting", QStringLiteral("KR2004 report 1\ntable: T\ncolour: red\n---\n"), "unknown setting"},
        {"unknown format", kHeader + QStringLiteral("{{SalNum|euro}}"), "unknown format"},
        {"part not closed", kHeader + QStringLiteral("{{#nonzero A}}<p>x</p>"), "not closed"},
        {"close without open", kHeader + QStringLiteral("<p>x</p>{{/nonzero}}"), "closes no"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        ReportTemplate report;
        QString reason;
        // The reason is matched only by a fragment, so the wording around it may change without
        // breaking the test.
        EXPECT_FALSE(report.parse(c.text, &reason));
        EXPECT_TRUE(reason.contains(QLatin1String(c.reason))) << reason.toStdString();
    }

    QString html;
    QString reason;
    // A field the record does not hold passes parse and is refused only by fill, whose reason
    // names the field in quotes.
    EXPECT_FALSE(
        parsed(QStringLiteral("{{NoSuchField}}")).fill(PrintRecord(QStringLiteral("IRP5Ann")), &html, &reason));
    EXPECT_TRUE(reason.contains(QLatin1String("\"NoSuchField\""))) << reason.toStdString();
    // Also when it only decides whether a part is shown.
    EXPECT_FALSE(parsed(QStringLiteral("{{#nonzero NoSuchField}}x{{/nonzero}}"))
                     .fill(PrintRecord(QStringLiteral("IRP5Ann")), &html, &reason));
    EXPECT_TRUE(reason.contains(QLatin1String("\"NoSuchField\""))) << reason.toStdString();
}

// A part is left out only when every field it names prints as nothing or
// as zero; a part inside one left out goes with it.
TEST(ReportTemplateTest, LeavesOutPartsWhoseFieldsAreAllEmptyOrZero)
{
    const struct
    {
        QVariant a;
        QVariant b;
        int c;
        const char *shown;
    } cases[] = {
        {0, 0, 1, "[]"},
        {0.004, QString(), 1, "[]"}, // prints as 0.00
        {QVariant(), QStringLiteral("  "), 1, "[]"},
        {0, 60.0, 1, "[<p>0.00 60.00 (in)</p>]"},
        {0.005, 0, 1, "[<p>0.01 0.00 (in)</p>]"},
        {QStringLiteral("No"), 0, 1, "[<p>No 0.00 (in)</p>]"},
        {-5.0, 0, 0, "[<p>-5.00 0.00 </p>]"},
    };
    // Trace of {-5.0, 0, 0}: the outer part shows because A prints as -5.00, and the B A part
    // shows because A is not zero. The C part is left out because C is 0, which leaves the space
    // before </p>.
    const ReportTemplate report
        = parsed(QStringLiteral("[{{#nonzero A B}}<p>{{A|money}} {{B|money}} {{#nonzero B A}}{{#nonzero "
                                "C}}(in){{/nonzero}}{{/nonzero}}</p>{{/nonzero}}]"));
    for (const auto &c : cases) {
        SCOPED_TRACE(c.shown);
        PrintRecord record(QStringLiteral("IRP5Ann"));
        record.value(QStringLiteral("A"), c.a).value(QStringLiteral("B"), c.b);
        record.value(QStringLiteral("C"), c.c);
        // A and B are printed with money, so 0.004 counts as zero here while 0.005 rounds to 0.01
        // and keeps its part.
        EXPECT_EQ(filled(report, record), QString::fromUtf8(c.shown));
    }
}

} // namespace
