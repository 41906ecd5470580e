// "How pay responds": working out a chart of 1 000 points (each with its
// marginal rates, so 2 000 calculations, and the bends found by halving) and
// drawing it into a picture, for a monthly check and for the package windows,
// net-to-gross included. Typical settings: pension 7.5 % each, UIF 1 % each
// with a ceiling of 8 099, skills levy 1 %, age 40.
#include "MonthlyCheckCalculation.h"
#include "PayChartPanels.h"
#include "PaySeries.h"

#include <QApplication>
#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

namespace {

salarypackage::PackageValues typicalPackage(salarypackage::PackagePeriod period, double amount)
{
    salarypackage::PackageValues v;
    v.Period = period;
    v.EmployeeAge = 40;
    v.NetSalaryRequired = amount;
    v.EmployeePensionPercent = 7.5;
    v.EmployerPensionPercent = 7.5;
    v.EmployeeUIFPercent = 1;
    v.EmployerUIFPercent = 1;
    v.UIFMonthlyLimit = 8099;
    v.SkillsLevyPercent = 1;
    return v;
}

rates::PayModel monthlyCheck()
{
    MonthlyCheckValues v;
    v.EmployeeAge = 40;
    v.Salary = 15000;
    SettingsValues s;
    s.EmployeeUIFPercent = 1;
    s.EmployerUIFPercent = 1;
    s.SkillsLevyPercent = 1;
    s.UIFMonthlyLimit = 8099;
    return rates::payModelOf(v, s);
}

rates::PayModel modelFor(int which)
{
    using salarypackage::PackagePeriod;
    switch (which) {
    case 0:
        return monthlyCheck();
    case 1:
        return rates::payModelOf(typicalPackage(PackagePeriod::Monthly, 20000), true);
    case 2:
        return rates::payModelOf(typicalPackage(PackagePeriod::Annual, 240000), true);
    default:
        return rates::payModelOf(typicalPackage(PackagePeriod::Monthly, 30000), false);
    }
}

const char *const kNames[] = {"monthly check 15 000", "net-to-gross monthly 20 000", "net-to-gross annual 240 000",
    "gross-to-net monthly 30 000"};

void BM_ChartPoints(benchmark::State &state)
{
    const rates::PayModel model = modelFor(int(state.range(0)));
    state.SetLabel(kNames[state.range(0)]);
    for (auto _ : state) {
        rates::PaySeries series = rates::paySeries(model, 0, rates::defaultRangeEnd(model));
        benchmark::DoNotOptimize(series.points.data());
    }
}
BENCHMARK(BM_ChartPoints)->DenseRange(0, 3)->Unit(benchmark::kMillisecond);

// The panels drawn from points already worked out: the lines, the marks and
// the axes laid out and painted, as the window shows them.
void BM_ChartDrawing(benchmark::State &state)
{
    const rates::PayModel model = modelFor(int(state.range(0)));
    state.SetLabel(kNames[state.range(0)]);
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
BENCHMARK(BM_ChartDrawing)->DenseRange(0, 3)->Unit(benchmark::kMillisecond);

// Hovering: the nearest point and its figures as text, for a pointer that
// sweeps the whole range.
void BM_HoverFigures(benchmark::State &state)
{
    const rates::PayModel model = modelFor(1);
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
