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
    // A large but real-sized report still loads: its text within the
    // page's limit, the rest of the file notes.
    const QByteArray large = "<p>" + QByteArray(60 * 1024, 'x') + "</p><!-- " + QByteArray(900 * 1024, 'n') + " -->";
    EXPECT_TRUE(report.load(write(kHeader + large), &reason)) << reason.toStdString();
}

TEST_F(DamagedReportTest, TheShippedReportsLoad)
{
    const QStringList shipped = QDir(QStringLiteral(KR_REPORTS_FOLDER)).entryList({"*.rpt"}, QDir::Files);
    ASSERT_GE(shipped.size(), 11);
    for (const QString &name : shipped) {
        ReportTemplate report;
        QString reason;
        EXPECT_TRUE(report.load(QDir(QStringLiteral(KR_REPORTS_FOLDER)).filePath(name), &reason))
            << name.toStdString() << ": " << reason.toStdString();
    }
}

TEST_F(DamagedReportTest, ThePageLoadsNoImageOrOtherResource)
{
    QImage picture(40, 40, QImage::Format_RGB32);
    picture.fill(Qt::red);
    const QString picturePath = folder() + QStringLiteral("/picture.png");
    ASSERT_TRUE(picture.save(picturePath));
    const QUrl url = QUrl::fromLocalFile(picturePath);
    const QString image = QStringLiteral("<p><img src=\"%1\"></p>").arg(url.toString());

    // A report file may hold only pictures written into it.
    ReportTemplate layout;
    QString reason;
    EXPECT_FALSE(layout.parse(QString::fromUtf8(kHeader) + image, &reason));
    EXPECT_TRUE(reason.contains(QLatin1String("a picture must be a PNG written into the page")))
        << reason.toStdString();

    // A page the program adds after the report loads no file either.
    ASSERT_TRUE(layout.parse(QString::fromUtf8(kHeader) + QStringLiteral("<p>x</p>"), &reason));
    ReportDocument report;
    ASSERT_TRUE(report.build(layout, PrintRecord(QStringLiteral("IRP5Ann")), &reason));
    report.addPage(image);
    QImage page(800, 1000, QImage::Format_RGB32);
    const std::unique_ptr<QTextDocument> document = report.layoutFor(&page, 700);
    EXPECT_TRUE(document->resource(QTextDocument::ImageResource, url).isNull());
}

} // namespace
