#include "ReportDocument.h"

#include "ReportTemplate.h"

#include <QAbstractTextDocumentLayout>
#include <QFont>
#include <QTextDocument>
#include <QTextFrame>

namespace {

QFont reportFont()
{
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPointSizeF(10);
    font.setStyleHint(QFont::SansSerif);
    return font;
}

} // namespace

bool ReportDocument::build(const ReportTemplate &report, const PrintRecord &record, QString *reason)
{
    QString html;
    if (!report.fill(record, &html, reason))
        return false;
    m_title = report.title();
    m_footer = report.footer();
    m_html = html;
    return true;
}

std::unique_ptr<QTextDocument> ReportDocument::layoutFor(QPaintDevice *device, qreal pageWidth) const
{
    auto document = std::make_unique<QTextDocument>();
    // The layout must know the device before it sees the text, or point
    // sizes and rules are measured for the screen.
    document->documentLayout()->setPaintDevice(device);
    document->setDefaultFont(reportFont());
    document->setDocumentMargin(0);
    document->setHtml(m_html);
    document->setTextWidth(pageWidth);
    return document;
}
