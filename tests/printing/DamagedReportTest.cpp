#include "ReportDocument.h"
#include "ReportTemplate.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QUrl>

#include <gtest/gtest.h>

namespace {

const QByteArray kHeader = "KR2004 report 1\ntable: IRP5Ann\ntitle: Annual check\n---\n";

// A report file in a temporary folder, as a damaged or replaced one would
// stand beside the program.
class DamagedReportTest : public ::testing::Test
{
protected:
    QString write(const QByteArray &content)
    {
        const QString path = m_dir.filePath(QStringLiteral("Annual.rpt"));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(content);
        return path;
    }
    QString folder() const { return m_dir.path(); }

private:
    QTemporaryDir m_dir;
};

TEST_F(DamagedReportTest, AFileLargerThanAnyReportIsRefusedAsDamaged)
{
    ReportTemplate report;
    QString reason;
    const QByteArray page = "<p>" + QByteArray(1024 * 1024, 'x') + "</p>";
    EXPECT_FALSE(report.load(write(kHeader + page), &reason));
    EXPECT_EQ(reason, "it is larger than any report of this program could be (more than 1 MB)");
    // A large but real-sized report still loads.
    EXPECT_TRUE(report.load(write(kHeader + "<p>" + QByteArray(200 * 1024, 'x') + "</p>"), &reason))
        << reason.toStdString();
}

TEST_F(DamagedReportTest, APageNestedDeeperThanAnyLayoutIsRefusedAsDamaged)
{
    ReportTemplate report;
    QString reason;
    const QByteArray deep
        = QByteArray("<table><tr><td>").repeated(20000) + "x" + QByteArray("</td></tr></table>").repeated(20000);
    EXPECT_FALSE(report.load(write(kHeader + deep), &reason));
    EXPECT_EQ(
        reason, "its page nests tables or blocks 20000 deep, deeper than any report of this program (at most 16)");

    // Tables in tables a few levels deep, as a real layout might, still load.
    const QByteArray real = QByteArray("<div><table><tr><td>").repeated(4) + "x"
        + QByteArray("</td></tr></table></div>").repeated(4) + "<table><tr><td>y</td></tr></table>";
    EXPECT_TRUE(report.load(write(kHeader + real), &reason)) << reason.toStdString();
}

TEST_F(DamagedReportTest, APageShapedBeyondAnyReportIsRefusedBeforeItIsLaidOut)
{
    // Each of these froze the window for minutes or overflowed the stack in
    // the layout, while its file stayed well under the size limit.
    const QByteArray cellRow = "<tr>" + QByteArray("<td>1</td>").repeated(200) + "</tr>";
    const struct
    {
        const char *what;
        QByteArray page;
        const char *reason;
    } cases[] = {
        {"tables whose closing tags hide in comments",
            QByteArray("<table><tr><td><!--</td></tr></table>-->").repeated(20000) + "x",
            "its page nests tables or blocks 20000 deep, deeper than any report of this program (at most 16)"},
        {"tables behind closing tags that match nothing",
            QByteArray("<table><tr><td></div></blockquote>").repeated(20000) + "x",
            "its page nests tables or blocks 20000 deep, deeper than any report of this program (at most 16)"},
        {"tables a few deep with many cells",
            QByteArray("<table><tr>" + QByteArray("<td>a</td>").repeated(20) + "<td>").repeated(8) + "x",
            "its page has 168 table cells, 8 tables deep at most, more than any report of this program could lay out"},
        {"500 rows of 200 cells", "<table>" + cellRow.repeated(500) + "</table>",
            "its page has 100000 table cells, 1 tables deep at most, more than any report of this program could lay "
            "out"},
        {"100 000 bare cells", "<table><tr>" + QByteArray("<td>").repeated(100000),
            "its page has 100000 table cells, 1 tables deep at most, more than any report of this program could lay "
            "out"},
        {"inline elements inside one another", QByteArray("<span>").repeated(5000) + "x",
            "its page nests elements 5000 deep, deeper than any report of this program (at most 64)"},
        {"paragraphs by the ten thousand", QByteArray("<p>line</p>").repeated(10000),
            "its page has 10000 paragraphs, rows and cells, more than any report of this program (at most 4000)"},
        {"elements by the ten thousand", QByteArray("<b>x</b><i>y</i>").repeated(6000),
            "its page has 12000 elements, more than any report of this program (at most 10000)"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        ReportTemplate report;
        QString reason;
        EXPECT_FALSE(report.load(write(kHeader + c.page), &reason));
        EXPECT_EQ(reason, c.reason);
    }
}

TEST_F(DamagedReportTest, TheShippedReportsAndSloppyButSmallPagesPassTheLimits)
{
    const QStringList shipped = QDir(QStringLiteral(KR_REPORTS_FOLDER)).entryList({"*.rpt"}, QDir::Files);
    ASSERT_GE(shipped.size(), 11);
    for (const QString &name : shipped) {
        ReportTemplate report;
        QString reason;
        EXPECT_TRUE(report.load(QDir(QStringLiteral(KR_REPORTS_FOLDER)).filePath(name), &reason))
            << name.toStdString() << ": " << reason.toStdString();
    }
    // Cells, items and paragraphs left open end where the next one starts, and
    // a stray closing tag or a comment changes nothing.
    const QByteArray sloppy = "<!-- <table><table> --><table>" + QByteArray("<tr><td>a<td>b").repeated(100)
        + "</table></div><ul>" + QByteArray("<li>item").repeated(100) + "</ul>" + QByteArray("<p>text").repeated(100)
        + "<br><hr><img src=\"x\"/>";
    ReportTemplate report;
    QString reason;
    EXPECT_TRUE(report.load(write(kHeader + sloppy), &reason)) << reason.toStdString();
}

TEST_F(DamagedReportTest, ThePageLoadsNoImageOrOtherResource)
{
    QImage picture(40, 40, QImage::Format_RGB32);
    picture.fill(Qt::red);
    const QString picturePath = folder() + QStringLiteral("/picture.png");
    ASSERT_TRUE(picture.save(picturePath));
    const QUrl url = QUrl::fromLocalFile(picturePath);

    ReportTemplate layout;
    QString reason;
    ASSERT_TRUE(layout.parse(
        QString::fromUtf8(kHeader) + QStringLiteral("<p><img src=\"%1\"></p>").arg(url.toString()), &reason));
    ReportDocument report;
    ASSERT_TRUE(report.build(layout, PrintRecord(QStringLiteral("IRP5Ann")), &reason));
    QImage page(800, 1000, QImage::Format_RGB32);
    const std::unique_ptr<QTextDocument> document = report.layoutFor(&page, 700);
    EXPECT_TRUE(document->resource(QTextDocument::ImageResource, url).isNull());
}

} // namespace
