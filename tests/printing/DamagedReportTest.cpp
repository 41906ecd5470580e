#include "ReportDocument.h"
#include "ReportTemplate.h"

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
