/*
 * Turns a PayModel and an already computed PaySeries into two QChart panels and a bends label, and
 * answers pointer moves with hover marks and text. Each draw builds both charts anew, swaps them
 * into the views and deletes the old ones. It also keeps copies of the model and series for
 * hovering. The event filter on both viewports maps the pointer to an x value and finds the
 * nearest point. It then moves the black scatter marks through markHover and emits hovered with
 * figuresNear's text. Hovering does nothing until a draw has created the hover series.
 */
#include "PayChartPanels.h"

#include "Named.h"
#include "RatesText.h"
#include "ShownFigure.h"

#include <QChart>
#include <QChartView>
#include <QEvent>
#include <QLabel>
#include <QLegendMarker>
#include <QLineSeries>
#include <QMouseEvent>
#include <QScatterSeries>
#include <QVBoxLayout>
#include <QValueAxis>

#include <algorithm>
#include <cmath>
#include <utility>

using namespace rates;

namespace {

QString inRand(double amount)
{
    return QStringLiteral("R ") + figures::formatGrouped(amount, 2);
}

// A figure's name inside a sentence: "tax", but "UIF".
QString inSentence(QString name)
{
    // Lowercases the first letter only when the second letter is lower case: "Tax" gives "tax",
    // while "UIF" stays as it is because 'I' is upper case. A one-letter name is never changed.
    if (name.size() > 1 && name[1].isLower())
        name[0] = name[0].toLower();
    return name;
}

QString capitalised(QString text)
{
    if (!text.isEmpty())
        text[0] = text[0].toUpper();
    return text;
}

// The figures a panel draws, in the order of its legend.
std::vector<Figure> amountFigures(const PayModel &model)
{
    // UIF and the levy are added together or not at all, and cost to company only for a package. A
    // package with UIF and levy draws five lines.
    std::vector<Figure> drawn {Figure::TakeHome, Figure::Tax};
    if (model.hasUifLevy) {
        drawn.push_back(Figure::Uif);
        drawn.push_back(Figure::Levy);
    }
    if (model.isPackage)
        drawn.push_back(Figure::CostToCompany);
    return drawn;
}

std::vector<Figure> rateFigures(const PayModel &model)
{
    // The rates panel never draws UIF or the levy, only tax, take-home pay and, for a package,
    // cost to company.
    std::vector<Figure> drawn {Figure::Tax, Figure::TakeHome};
    if (model.isPackage)
        drawn.push_back(Figure::CostToCompany);
    return drawn;
}

struct Range
{
    // Both bounds start at 0, so zero is always inside the range: values of 5000 to 90000 give a
    // range of 0 to 90000.
    double low = 0;
    double high = 0;
    void take(double y)
    {
        low = std::min(low, y);
        high = std::max(high, y);
    }
    // A little room above and below, and never an empty range.
    void pad()
    {
        // Room is 5% of the span but at least 1. For example, 0..200000 pads to 0..210000, and
        // 0..0 becomes 0..1. The low end only moves when it is below zero.
        const double room = std::max((high - low) * 0.05, 1.0);
        high += room;
        if (low < 0)
            low -= room;
    }
};

// A vertical line at x across the panel's range, out of its legend when unnamed.
QLineSeries *verticalLine(QChart *chart, double x, const Range &range, const QPen &pen, const QString &name)
{
    auto *line = new QLineSeries;
    line->setName(name);
    line->setPen(pen);
    line->append(x, range.low);
    line->append(x, range.high);
    chart->addSeries(line);
    // Unnamed lines are hidden from the legend, so repeated bend lines do not each get an entry.
    if (name.isEmpty()) {
        for (QLegendMarker *marker : chart->legend()->markers(line))
            marker->setVisible(false);
    }
    return line;
}

// A chart with its axes, its lines from points and the marks of the case and bends.
struct ChartParts
{
    QChart *chart;
    QValueAxis *x;
    QValueAxis *y;
    QScatterSeries *hover;
};

// Only the x range is fixed here; draw sets the y range later from the data it plots.
ChartParts newChart(const QString &title, const QString &xTitle, const QString &yTitle, double from, double to)
{
    ChartParts parts;
    parts.chart = new QChart;
    parts.chart->setTitle(title);
    parts.chart->legend()->setAlignment(Qt::AlignRight);
    parts.chart->setMargins(QMargins(4, 4, 4, 4));
    parts.x = new QValueAxis;
    parts.x->setTitleText(xTitle);
    parts.x->setRange(from, to);
    parts.x->setLabelFormat(QStringLiteral("%.0f"));
    parts.y = new QValueAxis;
    parts.y->setTitleText(yTitle);
    parts.y->setLabelFormat(QStringLiteral("%.0f"));
    parts.chart->addAxis(parts.x, Qt::AlignBottom);
    parts.chart->addAxis(parts.y, Qt::AlignLeft);
    return parts;
}

void attach(const ChartParts &parts, QAbstractSeries *series)
{
    // verticalLine has already added its series to the chart, so the series is only added when it
    // has no chart yet; adding it twice would be refused.
    if (!series->chart())
        parts.chart->addSeries(series);
    series->attachAxis(parts.x);
    series->attachAxis(parts.y);
}

void addMarks(
    const ChartParts &parts, const PaySeries &series, double caseAmount, const Range &range, double from, double to)
{
    QPen bendPen(QColor(110, 110, 110));
    bendPen.setStyle(Qt::DashLine);
    bendPen.setWidthF(1);
    bool bendNamed = false;
    for (const Bend &bend : series.bends) {
        // Only the first bend line is named in the legend: they all look alike.
        attach(parts,
            verticalLine(parts.chart, bend.amount, range, bendPen, bendNamed ? QString() : QStringLiteral("Bends")));
        bendNamed = true;
    }
    // The case line is drawn only when the case amount falls inside the x range, so the line never
    // sits outside the axis.
    if (caseAmount >= from && caseAmount <= to) {
        QPen casePen(QColor(200, 30, 30));
        casePen.setWidthF(2);
        attach(parts, verticalLine(parts.chart, caseAmount, range, casePen, QStringLiteral("This case")));
    }
}

} // namespace

PayChartPanels::PayChartPanels(QWidget *parent)
    : QWidget(parent)
{
    m_amountsView = named(new QChartView, QStringLiteral("viewPayAmounts"));
    m_amountsView->setAccessibleName(QStringLiteral("Chart of pay, tax and contributions"));
    m_ratesView = named(new QChartView, QStringLiteral("viewPayRates"));
    m_ratesView->setAccessibleName(QStringLiteral("Chart of marginal rates"));
    m_bends = named(new QLabel, QStringLiteral("lblChartBends"));
    m_bends->setAccessibleName(QStringLiteral("Where the lines bend"));
    m_bends->setWordWrap(true);
    m_bends->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // Tracking on both the view and its viewport lets moves without a pressed button reach
    // eventFilter.
    for (QChartView *view : {m_amountsView, m_ratesView}) {
        view->setRenderHint(QPainter::Antialiasing);
        view->setMouseTracking(true);
        view->viewport()->setMouseTracking(true);
        view->viewport()->installEventFilter(this);
    }
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    // The amounts panel gets three parts of the height to the rates panel's two; the bends label
    // takes only what it needs.
    layout->addWidget(m_amountsView, 3);
    layout->addWidget(m_ratesView, 2);
    layout->addWidget(m_bends);
}

void PayChartPanels::draw(const PayModel &model, const PaySeries &series)
{
    // The model and series are stored before the empty check. eventFilter tests m_series.points,
    // so an empty series turns hovering off.
    m_model = model;
    m_series = series;
    // Resetting the hover index makes the next markHover redraw even when it lands on the same
    // index as before.
    m_hovered = -1;
    if (series.points.empty())
        return;
    // The first and last points' amounts become the x range of both panels.
    const double from = series.points.front().amount;
    const double to = series.points.back().amount;
    const QString xTitle = capitalised(model.amountName()) + QStringLiteral(" (R)");

    ChartParts amounts = newChart(QStringLiteral("Pay, tax and contributions"), xTitle, QStringLiteral("R"), from, to);
    Range amountRange;
    for (Figure figure : amountFigures(model)) {
        QList<QPointF> points;
        points.reserve(int(series.points.size()));
        for (const PayPoint &p : series.points) {
            // A point the window could not work out is left out, so the line runs straight from
            // the worked point before it to the worked point after it.
            if (!p.worked)
                continue;
            points.append(QPointF(p.amount, figureOf(p, figure)));
            amountRange.take(figureOf(p, figure));
        }
        auto *line = new QLineSeries;
        line->setName(figureName(figure));
        line->replace(points);
        amounts.chart->addSeries(line);
        attach(amounts, line);
    }
    amountRange.pad();
    amounts.y->setRange(amountRange.low, amountRange.high);
    amounts.y->applyNiceNumbers();
    // The marks are added after padding, so bend and case lines reach the padded top of the panel.
    addMarks(amounts, series, model.caseAmount, amountRange, from, to);

    ChartParts ratesPanel
        = newChart(QStringLiteral("Marginal rates: of the next R 100"), xTitle, QStringLiteral("%"), from, to);
    Range rateRange;
    for (Figure figure : rateFigures(model)) {
        QList<QPointF> points;
        points.reserve(int(series.rates.size()));
        // Rates are plotted at their atCase amount. figuresNear and markHover use the index found
        // in points to read rates, so the two lists must run in step.
        for (const PayRates &r : series.rates) {
            if (!r.worked())
                continue;
            points.append(QPointF(r.atCase.amount, r.marginalPercent(figure)));
            rateRange.take(r.marginalPercent(figure));
        }
        auto *line = new QLineSeries;
        line->setName(QStringLiteral("Marginal ") + inSentence(figureName(figure)));
        line->replace(points);
        ratesPanel.chart->addSeries(line);
        attach(ratesPanel, line);
    }
    rateRange.pad();
    ratesPanel.y->setRange(rateRange.low, rateRange.high);
    ratesPanel.y->applyNiceNumbers();
    addMarks(ratesPanel, series, model.caseAmount, rateRange, from, to);

    // The point under the pointer, drawn on each panel.
    auto hoverMark = [](const ChartParts &parts) {
        auto *mark = new QScatterSeries;
        mark->setMarkerSize(8);
        mark->setColor(Qt::black);
        parts.chart->addSeries(mark);
        attach(parts, mark);
        for (QLegendMarker *marker : parts.chart->legend()->markers(mark))
            marker->setVisible(false);
        return mark;
    };
    m_hoverAmounts = hoverMark(amounts);
    m_hoverRates = hoverMark(ratesPanel);

    // Each new chart goes into its view before the old chart is deleted; setChart leaves the
    // previous chart for the caller to delete.
    for (auto [view, chart] : {std::pair {m_amountsView, amounts.chart}, std::pair {m_ratesView, ratesPanel.chart}}) {
        QChart *old = view->chart();
        view->setChart(chart);
        delete old;
    }

    QStringList bends;
    for (const Bend &bend : series.bends)
        bends << QStringLiteral("%1 at %2").arg(bendName(bend), inRand(bend.amount));
    // With no bends in the range, the label says so rather than going blank.
    m_bends->setText(bends.isEmpty() ? QStringLiteral("No bracket edge, tax threshold or UIF ceiling in this range.")
                                     : QStringLiteral("Bends: ") + bends.join(QStringLiteral("; ")) + QLatin1Char('.'));
}

QString PayChartPanels::figuresNear(double x) const
{
    // A negative index means no point can be found, and the text is then empty.
    const int index = nearestPoint(m_series.points, x);
    if (index < 0)
        return QString();
    const PayRates &r = m_series.rates[index];
    const PayPoint &p = r.atCase;
    const QString at = capitalised(m_model.amountName()) + QLatin1Char(' ') + inRand(p.amount);
    // An unworked point still names its amount, so the user sees where the gap is.
    if (!p.worked)
        return at + QStringLiteral(": the window gives no answer here.");
    QStringList parts;
    for (Figure figure : amountFigures(m_model))
        parts << inSentence(figureName(figure)) + QLatin1Char(' ') + inRand(figureOf(p, figure));
    QString text = at + QStringLiteral(": ") + parts.join(QStringLiteral(", "));
    // Marginal rates appear only when this point's rates were worked out. The average rate is
    // appended in either case.
    if (r.worked()) {
        QStringList marginal;
        for (Figure figure : rateFigures(m_model))
            marginal << inSentence(figureName(figure)) + QLatin1Char(' ') + percentText(r.marginalPercent(figure));
        text += QStringLiteral("; marginal rates: ") + marginal.join(QStringLiteral(", "));
    }
    text += QStringLiteral("; average rate ") + percentText(r.averagePercent()) + QLatin1Char('.');
    return text;
}

void PayChartPanels::markHover(int index)
{
    // Skips the work when the pointer stays on the same point, or before any draw has made the
    // hover series.
    if (index == m_hovered || !m_hoverAmounts || !m_hoverRates)
        return;
    m_hovered = index;
    // One call replaces the marks on both panels, so the two always show the same amount.
    const PayRates &r = m_series.rates[index];
    QList<QPointF> amountMarks;
    QList<QPointF> rateMarks;
    if (r.atCase.worked) {
        for (Figure figure : amountFigures(m_model))
            amountMarks.append(QPointF(r.atCase.amount, figureOf(r.atCase, figure)));
    }
    if (r.worked()) {
        for (Figure figure : rateFigures(m_model))
            rateMarks.append(QPointF(r.atCase.amount, r.marginalPercent(figure)));
    }
    m_hoverAmounts->replace(amountMarks);
    m_hoverRates->replace(rateMarks);
}

bool PayChartPanels::eventFilter(QObject *watched, QEvent *event)
{
    // Only pointer moves are handled, and only once a series with points has been drawn.
    if (event->type() == QEvent::MouseMove && !m_series.points.empty()) {
        for (QChartView *view : {m_amountsView, m_ratesView}) {
            // Finds which of the two viewports sent the event.
            if (watched != view->viewport() || !view->chart())
                continue;
            // A binary search over points already worked out: hovering never waits on a calculation.
            const QPointF scene = view->mapToScene(static_cast<QMouseEvent *>(event)->position().toPoint());
            const QPointF value = view->chart()->mapToValue(view->chart()->mapFromScene(scene));
            const int index = nearestPoint(m_series.points, value.x());
            if (index >= 0) {
                markHover(index);
                emit hovered(figuresNear(value.x()));
            }
        }
    }
    // The event is always passed on, never consumed, so the views keep their own mouse handling.
    return QWidget::eventFilter(watched, event);
}
