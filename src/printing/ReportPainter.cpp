/*
 * Lays a report out as one text document sized to the page body, paints it on a paged device one
 * page-high slice at a time, and adds a footer band under each slice. Margins come from millimetre
 * constants converted to device pixels, are held inside the printer's reachable area, and keep the
 * bottom kFooterBand millimetres for the footer. writeReportPdf runs the same painting onto a
 * QPdfWriter over a file it opens itself, and removes the file when painting or writing fails.
 */
#include "ReportPainter.h"

#include "ReportDocument.h"

#include <QAbstractTextDocumentLayout>
#include <QFile>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QTextDocument>

namespace {

// Distances from the edge of the paper, in millimetres.
constexpr qreal kMarginSide = 20;
constexpr qreal kMarginTop = 18;
constexpr qreal kMarginBottom = 14;
// The footer's band above the bottom margin.
constexpr qreal kFooterBand = 10;

const QColor kFooterInk(0x55, 0x5f, 0x6b);
const QColor kRuleInk(0x9a, 0xa5, 0xb1);

// Draws a thin rule along the band's top, then the footer text at the left and "page / pages" at
// the right, both 2 mm below the rule; save and restore keep this pen and font out of the next
// page's body.
void paintFooter(QPainter &painter, const QRectF &band, const QString &footer, int page, int pages, qreal mm)
{
    painter.save();
    painter.setPen(QPen(kRuleInk, 0.25 * mm));
    painter.drawLine(band.topLeft(), band.topRight());
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPointSizeF(7.5);
    painter.setFont(font);
    painter.setPen(kFooterInk);
    const QRectF text = band.adjusted(0, 2 * mm, 0, 0);
    painter.drawText(text, Qt::AlignLeft | Qt::AlignTop, footer);
    // Numbers only: the same page serves the English and the Afrikaans print.
    painter.drawText(text, Qt::AlignRight | Qt::AlignTop, QStringLiteral("%1 / %2").arg(page).arg(pages));
    painter.restore();
}

} // namespace

bool paintReport(const ReportDocument &report, QPagedPaintDevice *device)
{
    QPainter painter;
    if (!painter.begin(device))
        return false;
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);

    const int dpi = device->logicalDpiY();
    // Pixels per millimetre: at 1200 dpi this is 1200 / 25.4, about 47.24, so the 20 mm side
    // margin is about 945 pixels.
    const qreal mm = dpi / 25.4;
    const QPageLayout layout = device->pageLayout();
    const QRectF paper = layout.fullRectPixels(dpi);
    const QRectF printable = layout.paintRectPixels(dpi);
    // Our own margins, but never outside what the printer can reach; the
    // painter's origin is the corner of the printable area.
    QRectF content = paper.adjusted(kMarginSide * mm, kMarginTop * mm, -kMarginSide * mm, -kMarginBottom * mm)
                         .intersected(printable)
                         .translated(-printable.topLeft());
    // With content ending at B, the band runs from B − 7 mm to B, while the body ends at B − 10
    // mm, leaving 3 mm between the text and the rule.
    const QRectF footerBand(
        content.left(), content.bottom() - kFooterBand * mm + 3 * mm, content.width(), kFooterBand * mm - 3 * mm);
    const QRectF body(content.topLeft(), QSizeF(content.width(), content.height() - kFooterBand * mm));

    std::unique_ptr<QTextDocument> document = report.layoutFor(device, body.width());
    // With the page size set to the body, pageCount gives the number of sheets to print.
    document->setPageSize(body.size());
    const int pages = document->pageCount();
    for (int page = 0; page < pages; ++page) {
        // The device starts on its first page, so only later pages ask for a new one; a refused
        // page ends the job with false.
        if (page > 0 && !device->newPage())
            return false;
        // Page index n shows the document from n body heights down: index 1 shows the strip from
        // one to two body heights.
        const QRectF view(0, page * body.height(), body.width(), body.height());
        painter.save();
        // Moves the strip's top onto the body's top; the painter's clip and the context's clip
        // both keep drawing inside the strip.
        painter.translate(body.left(), body.top() - view.top());
        painter.setClipRect(view);
        QAbstractTextDocumentLayout::PaintContext context;
        context.clip = view;
        context.palette.setColor(QPalette::Text, Qt::black);
        document->documentLayout()->draw(&painter, context);
        painter.restore();
        // Drawn after restore, so the footer uses plain page coordinates; page numbers count from
        // 1.
        paintFooter(painter, footerBand, report.footer(), page + 1, pages, mm);
    }
    return painter.end();
}

bool writeReportPdf(const ReportDocument &report, const QString &path, QString *reason, int pageSizeId)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        *reason = file.errorString();
        return false;
    }
    bool painted = false;
    {
        // The writer lives in its own scope, so it is gone before the file is closed and its error
        // is checked.
        QPdfWriter writer(&file);
        // A negative id means A4; any other value is taken as a QPageSize id. The margins are zero
        // because paintReport applies its own.
        const auto size = pageSizeId < 0 ? QPageSize::A4 : static_cast<QPageSize::PageSizeId>(pageSizeId);
        writer.setPageLayout(QPageLayout(QPageSize(size), QPageLayout::Portrait, QMarginsF(), QPageLayout::Millimeter));
        writer.setTitle(report.title());
        writer.setCreator(QStringLiteral("Kovrane 2004"));
        painted = paintReport(report, &writer);
    }
    file.close();
    if (!painted || file.error() != QFileDevice::NoError) {
        *reason = painted ? file.errorString() : QStringLiteral("the page could not be drawn");
        // A failed export leaves no partial file behind.
        file.remove();
        return false;
    }
    return true;
}
