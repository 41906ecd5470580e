/*
 * Renders the chart panels widget into bytes and writes those bytes to a file or into an HTML
 * page. savePayChart draws into an in-memory buffer, then hands the bytes to writeFile. The buffer
 * holds an SVG drawing when the file suffix is svg in any case, and otherwise a PNG made by
 * pictureOf at scale 1. writeFile goes through QSaveFile, so the target is only replaced on
 * commit. payChartPageHtml builds its own hidden panels widget at kPictureSize and draws the
 * model's default range. It then rasterises the widget at scale 2 and embeds the PNG as base64
 * inside the returned HTML.
 */
#include "PayChartExport.h"

#include "PayChartPanels.h"
#include "ShownFigure.h"

#include <QBuffer>
#include <QFileInfo>
#include <QImage>
#include <QImageWriter>
#include <QPainter>
#include <QSaveFile>
#include <QSvgGenerator>

namespace {

// The size the chart is drawn at on paper and in a file.
constexpr QSize kPictureSize(900, 680);

bool writeFile(const QString &path, const QByteArray &bytes, QString *reason)
{
    // QSaveFile writes to a temporary file and only replaces path on commit. A failed open, a
    // short write or a failed commit leaves the old file as it was, and all three report through
    // errorString.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
        *reason = file.errorString();
        return false;
    }
    return true;
}

QImage pictureOf(QWidget *panels, qreal scale)
{
    // The pixel size is the widget size times scale, and the device pixel ratio makes the painter
    // still work in widget coordinates. For example, 900x680 at scale 2 gives an 1800x1360 image.
    QImage image(panels->size() * scale, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(scale);
    // A new QImage's pixels are uninitialised, so the fill gives the chart a solid white
    // background.
    image.fill(Qt::white);
    QPainter painter(&image);
    panels->render(&painter, QPoint(), QRegion(), QWidget::DrawChildren);
    return image;
}

} // namespace

bool savePayChart(QWidget *panels, const QString &path, QString *reason)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // "Chart.SVG" counts as SVG too; every other suffix, or none, gives PNG.
    if (QFileInfo(path).suffix().compare(QStringLiteral("svg"), Qt::CaseInsensitive) == 0) {
        QSvgGenerator svg;
        svg.setOutputDevice(&buffer);
        svg.setSize(panels->size());
        svg.setViewBox(QRect(QPoint(), panels->size()));
        svg.setTitle(QStringLiteral("How pay responds"));
        // The painter ends when this block closes, which completes the SVG output before
        // buffer.close() below.
        QPainter painter(&svg);
        panels->render(&painter, QPoint(), QRegion(), QWidget::DrawChildren);
    } else {
        QImageWriter writer(&buffer, "png");
        if (!writer.write(pictureOf(panels, 1))) {
            *reason = writer.errorString();
            return false;
        }
    }
    buffer.close();
    return writeFile(path, bytes, reason);
}

QString payChartPageHtml(const rates::PayModel *model, qint16 language)
{
    // Returns empty when there is no model or when the model's at tests false.
    if (!model || !model->at)
        return QString();
    // Any language value other than 1 gives English.
    const bool afrikaans = language == 1;
    PayChartPanels panels;
    panels.setAttribute(Qt::WA_DontShowOnScreen);
    panels.resize(kPictureSize);
    panels.draw(*model, rates::paySeries(*model, 0, rates::defaultRangeEnd(*model)));
    // Laid out without being shown, at the size it is drawn at.
    panels.show();
    // Scale 2 gives the print-out twice the pixels it is shown at.
    const QImage picture = pictureOf(&panels, 2);
    panels.hide();
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "PNG");

    const QString title = afrikaans ? QStringLiteral("Hoe besoldiging reageer") : QStringLiteral("How pay responds");
    const QString caption = (afrikaans
            ? QStringLiteral("Die geval: %1 R %2. Elke punt is die venster se eie berekening by daardie bedrag.")
            : QStringLiteral("The case: %1 R %2. Each point is the window's own calculation at that amount."))
                                .arg(model->amountName(afrikaans), figures::formatGrouped(model->caseAmount, 2));
    // The img width is 62% of the picture width: 900 × 0.62 = 558, against an 1800-pixel-wide
    // image.
    return QStringLiteral("<h2>%1</h2><p>%2</p><p><img src=\"data:image/png;base64,%3\" width=\"%4\"></p>")
        .arg(title.toHtmlEscaped(), caption.toHtmlEscaped(), QString::fromLatin1(png.toBase64()))
        .arg(kPictureSize.width() * 0.62);
}
