/*
 * Draws the program icon in code at each listed size and gathers all of them into one QIcon, from
 * which the toolkit picks the closest size.
 */
#include "ProgramIcon.h"

#include <QFont>
#include <QPainter>
#include <QPixmap>

QImage programIconImage(int size)
{
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    // The transparent fill lets the corners outside the rounded square show through.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0x1f, 0x3a, 0x5f));
    // The corner radius scales with the size: 256 gives about 46 pixels.
    const qreal radius = size * 0.18;
    painter.drawRoundedRect(QRectF(0, 0, size, size), radius, radius);
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setBold(true);
    // Integer arithmetic: 16 gives a 12-pixel letter, 256 gives 192.
    font.setPixelSize(size * 3 / 4);
    painter.setFont(font);
    painter.setPen(Qt::white);
    painter.drawText(QRectF(0, 0, size, size), Qt::AlignCenter, QStringLiteral("R"));
    return image;
}

QIcon programIcon()
{
    QIcon icon;
    for (int size : kProgramIconSizes)
        icon.addPixmap(QPixmap::fromImage(programIconImage(size)));
    return icon;
}
