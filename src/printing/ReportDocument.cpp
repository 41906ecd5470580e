#include "ReportDocument.h"

#include "ReportTemplate.h"

#include <QAbstractTextDocumentLayout>
#include <QBuffer>
#include <QFont>
#include <QImage>
#include <QImageReader>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QUrl>
#include <QVariant>

namespace {

QFont reportFont()
{
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPointSizeF(10);
    font.setStyleHint(QFont::SansSerif);
    return font;
}

// A report's page takes nothing from outside: our reports carry no style
// sheets, and a damaged or replaced report file must not make the layout
// read a file, a device or a network address (an image from /dev/zero never
// ends). A picture (the chart of "How pay responds", or one a report file
// holds) is written into the page itself as a PNG data address and read
// from there.
class SealedTextDocument : public QTextDocument
{
protected:
    QVariant loadResource(int type, const QUrl &name) override
    {
        if (type == QTextDocument::ImageResource)
            return embeddedImage(name);
        return QVariant();
    }

private:
    static QVariant embeddedImage(const QUrl &name)
    {
        static const QString pngData = QStringLiteral("data:image/png;base64,");
        const QString address = name.toString();
        if (!address.startsWith(pngData))
            return QVariant();
        QByteArray png = QByteArray::fromBase64(address.mid(pngData.size()).toLatin1());
        QBuffer buffer(&png);
        QImageReader reader(&buffer, "png");
        // A chart page is far below this; a forged one must not eat the memory.
        constexpr int mostPixels = 4000 * 4000;
        const QSize size = reader.size();
        if (!size.isValid() || qint64(size.width()) * size.height() > mostPixels)
            return QVariant();
        const QImage image = reader.read();
        return image.isNull() ? QVariant() : QVariant(image);
    }
};

// An added page starts on a new sheet, whatever the report's last block
// says. The break sits on an empty, tiny block of its own: inserted HTML
// would replace the format of the block it lands in, and the layout lets the
// first block after a break reach back onto the page before, where a PDF
// reader would still find its text under the clip.
void appendPage(QTextDocument &document, const QString &html)
{
    QTextCursor cursor(&document);
    cursor.movePosition(QTextCursor::End);
    QTextBlockFormat newSheet;
    newSheet.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
    QTextCharFormat tiny;
    tiny.setFontPointSize(1);
    cursor.insertBlock(newSheet, tiny);
    cursor.insertBlock(QTextBlockFormat(), QTextCharFormat());
    cursor.insertHtml(html);
}

} // namespace

bool ReportDocument::build(const ReportTemplate &report, const PrintRecord &record, QString *reason)
{
    QString html;
    if (!report.fill(record, &html, reason))
        return false;
    m_title = report.title();
    m_footer = report.footer();
    m_subject.clear();
    if (!report.subjectField().isEmpty()) {
        QString subject = record[report.subjectField()].toString();
        // The checks store the name behind its caption: " For : Thandi Mokoena".
        const int captionEnd = subject.indexOf(QStringLiteral(" : "));
        if (captionEnd >= 0)
            subject = subject.mid(captionEnd + 3);
        m_subject = subject.simplified();
    }
    m_html = html;
    return true;
}

std::unique_ptr<QTextDocument> ReportDocument::layoutFor(QPaintDevice *device, qreal pageWidth) const
{
    std::unique_ptr<QTextDocument> document = std::make_unique<SealedTextDocument>();
    // The layout must know the device before it sees the text, or point
    // sizes and rules are measured for the screen.
    document->documentLayout()->setPaintDevice(device);
    document->setDefaultFont(reportFont());
    document->setDocumentMargin(0);
    document->setHtml(m_html);
    for (const QString &page : m_addedPages)
        appendPage(*document, page);
    document->setTextWidth(pageWidth);
    return document;
}
