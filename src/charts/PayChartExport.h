#pragma once

#include "PayModel.h"

#include <QString>
#include <QtGlobal>

class QWidget;

// The chart of "How pay responds" outside its window: saved as a file, and
// as the page "Add the chart" puts in a print-out.

// Writes the chart (the panels widget as drawn) to path: an SVG drawing
// when the name ends in .svg, else a PNG picture. The file is replaced whole
// or not at all; false with the reason when it cannot be written.
bool savePayChart(QWidget *panels, const QString &path, QString *reason);

// The page for the print-out: a heading in the report's language (0 English,
// 1 Afrikaans), the case, and the chart over the default range drawn
// offscreen as a picture held in the page itself. Empty without a model.
QString payChartPageHtml(const rates::PayModel *model, qint16 language);
