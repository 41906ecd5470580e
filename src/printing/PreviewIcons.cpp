/*
 * Draws each toolbar icon with QPainter in 32-unit coordinates and renders it at four pixel sizes,
 * so one drawing routine per icon serves every toolbar scale. Shared helpers hold the common ink
 * colour, the magnifier used by both zoom icons, and the blank sheet under both fit icons.
 */
#include "PreviewIcons.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

#include <functional>

namespace previewicons {
namespace {

const QColor kInk(0x33, 0x3d, 0x4a);

QIcon drawn(const std::function<void(QPainter &)> &draw)
{
    QIcon icon;
    for (int size : {16, 24, 32, 48}) {
        QPixmap pixmap(size, size);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.scale(size / 32.0, size / 32.0);
        draw(painter);
        // Painting ends before the pixmap is added, so the icon receives the finished drawing.
        painter.end();
        icon.addPixmap(pixmap);
    }
    return icon;
}

// The horizontal bar alone makes the minus; plus adds a vertical bar through the same centre (13,
// 13).
void lens(QPainter &p, bool plus)
{
    p.setPen(QPen(kInk, 2.5));
    p.setBrush(QColor(0xe8, 0xf1, 0xfa));
    p.drawEllipse(QPointF(13, 13), 8.5, 8.5);
    p.setPen(QPen(kInk, 4, Qt::SolidLine, Qt::RoundCap));
    // The handle starts just outside the rim: the circle of radius 8.5 around (13, 13) reaches
    // about (19, 19) along the diagonal.
    p.drawLine(QPointF(19.5, 19.5), QPointF(28, 28));
    p.setPen(QPen(kInk, 2.2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(9, 13), QPointF(17, 13));
    if (plus)
        p.drawLine(QPointF(13, 9), QPointF(13, 17));
}

void sheet(QPainter &p)
{
    p.setPen(QPen(kInk, 1.8));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(8, 3, 16, 26));
}

} // namespace

QIcon suitcase()
{
    return drawn([](QPainter &p) {
        p.setPen(QPen(QColor(0x5a, 0x36, 0x12), 2.2));
        p.setBrush(Qt::NoBrush);
        p.drawRoundedRect(QRectF(11, 4, 10, 8), 2.5, 2.5); // handle
        p.setBrush(QColor(0xa8, 0x6b, 0x2d));
        p.drawRoundedRect(QRectF(2.5, 10, 27, 19), 3, 3); // case
        p.setPen(QPen(QColor(0x5a, 0x36, 0x12), 1.6));
        p.drawLine(QPointF(2.5, 17), QPointF(29.5, 17)); // seam
        p.setBrush(QColor(0xe0, 0xc0, 0x60));
        p.drawRect(QRectF(8, 15, 3.5, 4)); // clasps
        p.drawRect(QRectF(20.5, 15, 3.5, 4));
    });
}

QIcon printer()
{
    return drawn([](QPainter &p) {
        p.setPen(QPen(kInk, 1.6));
        p.setBrush(Qt::white);
        p.drawRect(QRectF(9, 3, 14, 9)); // paper in
        p.setBrush(QColor(0x8f, 0x9b, 0xa8));
        p.drawRoundedRect(QRectF(3, 11, 26, 12), 2, 2); // body
        p.setBrush(Qt::white);
        p.drawRect(QRectF(9, 19, 14, 10)); // paper out
        p.drawLine(QPointF(12, 23), QPointF(20, 23));
        p.drawLine(QPointF(12, 26), QPointF(18, 26));
        p.setBrush(QColor(0x4c, 0xaf, 0x50));
        p.setPen(Qt::NoPen);
        p.drawEllipse(QPointF(25, 15), 1.4, 1.4);
    });
}

QIcon zoomIn()
{
    return drawn([](QPainter &p) { lens(p, true); });
}

QIcon zoomOut()
{
    return drawn([](QPainter &p) { lens(p, false); });
}

QIcon fitWidth()
{
    return drawn([](QPainter &p) {
        sheet(p);
        p.setPen(QPen(kInk, 2, Qt::SolidLine, Qt::RoundCap));
        // A double-headed arrow spanning 4 to 28, wider than the sheet's 8 to 24, drawn over the
        // sheet.
        p.drawLine(QPointF(4, 16), QPointF(28, 16));
        p.drawLine(QPointF(4, 16), QPointF(8, 12));
        p.drawLine(QPointF(4, 16), QPointF(8, 20));
        p.drawLine(QPointF(28, 16), QPointF(24, 12));
        p.drawLine(QPointF(28, 16), QPointF(24, 20));
    });
}

QIcon fitPage()
{
    return drawn([](QPainter &p) {
        sheet(p);
        p.setPen(QPen(kInk, 1.2));
        // Four evenly spaced text lines inside the sheet show a whole page, with no arrow.
        for (int y : {9, 13, 17, 21})
            p.drawLine(QPointF(11, y), QPointF(21, y));
    });
}

} // namespace previewicons
