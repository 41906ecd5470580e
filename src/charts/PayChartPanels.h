#pragma once

#include "PaySeries.h"

#include <QWidget>

class QChart;
class QChartView;
class QLabel;
class QLineSeries;
class QScatterSeries;
class QValueAxis;

// The two panels of "How pay responds": above, take-home pay, tax, UIF and
// the skills levy (and for the packages the cost to company) against the
// window's main amount; below, the marginal rates of tax and take-home pay
// (and cost). Both mark the case and the bends (bracket edges, the tax
// threshold, the UIF ceiling); a line under them names the bends. Drawn
// from a PaySeries only: no calculation happens here.
class PayChartPanels : public QWidget
{
    Q_OBJECT
public:
    explicit PayChartPanels(QWidget *parent = nullptr);

    void draw(const rates::PayModel &model, const rates::PaySeries &series);

    // The figures at the point nearest to x, as the window shows figures;
    // empty when nothing is drawn.
    QString figuresNear(double x) const;

    QChartView *amountsView() const { return m_amountsView; }
    QChartView *ratesView() const { return m_ratesView; }
    const rates::PaySeries &series() const { return m_series; }

signals:
    // The pointer is over a panel, nearest to this point's figures.
    void hovered(const QString &figures);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void markHover(int index);

    rates::PayModel m_model;
    rates::PaySeries m_series;
    QChartView *m_amountsView;
    QChartView *m_ratesView;
    QLabel *m_bends;
    QScatterSeries *m_hoverAmounts = nullptr;
    QScatterSeries *m_hoverRates = nullptr;
    int m_hovered = -1;
};
