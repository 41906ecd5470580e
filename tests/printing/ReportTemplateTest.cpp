#include "ReportTemplate.h"

#include <gtest/gtest.h>

namespace {

const QString kHeader
    = QStringLiteral("KR2004 report 1\n# a comment\ntable: IRP5Ann\ntitle: Annual check\nfooter: Kovrane 2004\n---\n");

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
    for (const auto &c : cases) {
        SCOPED_TRACE(c.placeholder);
        PrintRecord record(QStringLiteral("IRP5Ann"));
        record.value(QStringLiteral("F"), c.value);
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
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        ReportTemplate report;
        QString reason;
        EXPECT_FALSE(report.parse(c.text, &reason));
        EXPECT_TRUE(reason.contains(QLatin1String(c.reason))) << reason.toStdString();
    }

    QString html;
    QString reason;
    EXPECT_FALSE(
        parsed(QStringLiteral("{{NoSuchField}}")).fill(PrintRecord(QStringLiteral("IRP5Ann")), &html, &reason));
    EXPECT_TRUE(reason.contains(QLatin1String("\"NoSuchField\""))) << reason.toStdString();
}

} // namespace
