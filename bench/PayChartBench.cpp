// "How pay responds": working out a chart of 1 000 points (each with its
// marginal rates, so 2 000 calculations, and the bends found by halving) and
// drawing it into a picture, for the cases the rate tests check: the four
// checks and the package windows, net-to-gross included (pension 7.5 % each,
// UIF 1 % each with a ceiling of 8 099, skills levy 1 %).
#include "PayChartPanels.h"
#include "PaySeries.h"
#include "RateCases.h"

#include <QApplication>
#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

#include <algorithm>

namespace {

const std::vector<RateCase> &cases()
{
    static const std::vector<RateCase> all = rateCases();
    return all;
}

const RateCase &caseFor(const benchmark::State &state)
{
    return cases().at(static_cast<std::size_t>(state.range(0)));
}

void BM_ChartPoints(benchmark::State &state)
{
    const rates::PayModel &model = caseFor(state).model;
    state.SetLabel(caseFor(state).name);
    for (auto _ : state) {
        rates::PaySeries series = rates::paySeries(model, 0, rates::defaultRangeEnd(model));
        benchmark::DoNotOptimize(series.points.data());
    }
}
BENCHMARK(BM_ChartPoints)->DenseRange(0, static_cast<int>(cases().size()) - 1)->Unit(benchmark::kMillisecond);

// The panels drawn from points already worked out: the lines, the marks and
// the axes laid out and painted, as the window shows them.
void BM_ChartDrawing(benchmark::State &state)
{
    const rates::PayModel &model = caseFor(state).model;
    state.SetLabel(caseFor(state).name);
    const rates::PaySeries series = rates::paySeries(model, 0, rates::defaultRangeEnd(model));
    PayChartPanels panels;
    panels.setAttribute(Qt::WA_DontShowOnScreen);
    panels.resize(820, 560);
    panels.show();
    QImage picture(panels.size(), QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        panels.draw(model, series);
        QPainter painter(&picture);
        panels.render(&painter);
    }
}
BENCHMARK(BM_ChartDrawing)->DenseRange(0, static_cast<int>(cases().size()) - 1)->Unit(benchmark::kMillisecond);

// Hovering: the nearest point and its figures as text, for a pointer that
// sweeps the whole range.
void BM_HoverFigures(benchmark::State &state)
{
    const auto netToGross = std::find_if(cases().begin(), cases().end(),
        [](const RateCase &c) { return c.name.rfind("net-to-gross monthly", 0) == 0; });
    const rates::PayModel &model = netToGross->model;
    const rates::PaySeries series = rates::paySeries(model, 0, rates::defaultRangeEnd(model));
    PayChartPanels panels;
    panels.draw(model, series);
    const double end = series.points.back().amount;
    double x = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(panels.figuresNear(x));
        x = x < end ? x + end / 997 : 0;
    }
}
BENCHMARK(BM_HoverFigures)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char **argv)
{
    qputenv(
        "QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen") : qgetenv("QT_QPA_PLATFORM"));
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
