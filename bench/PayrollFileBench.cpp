// The Payroll file window over a million-row file, against kr2004-batch on
// the same file in the same run: time to the last row, the longest the
// window's thread goes without turning its event loop while the rows come,
// and the memory the held results take a row. Runs offscreen:
//   build/bench/payroll_file_bench
#include "Module1.h"
#include "PayrollFileWindow.h"
#include "RecordingMessageService.h"
#include "ResultsPanel.h"
#include "TaxYear.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <ctime>
#include <random>
#include <string>

namespace {

constexpr int kRows = 1000000;

qint64 threadCpuNs()
{
    timespec now {};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return qint64(now.tv_sec) * 1000000000 + now.tv_nsec;
}

// A year of employees as BatchBench makes them: names, ages, pay, some
// deductions, some for part of the year.
QString payrollFile()
{
    static QTemporaryDir folder;
    static const QString path = [] {
        const QString file = folder.filePath(QStringLiteral("million.csv"));
        std::mt19937 random(1);
        std::uniform_int_distribution<int> pay(20000, 600000);
        std::uniform_int_distribution<int> oneIn(0, 3);
        std::uniform_int_distribution<int> day(taxrules::TaxYearStart, taxrules::TaxYearEnd);
        std::string text = "Employee,Age,Salary,FeesCommission,BonusAmount,MedicalAid,StartDate,EndDate\r\n";
        for (int i = 0; i < kRows; ++i) {
            auto some = [&](int divisor) { return oneIn(random) == 0 ? std::to_string(pay(random) / divisor) : ""; };
            const bool partYear = oneIn(random) == 0;
            const int start = partYear ? day(random) : taxrules::TaxYearStart;
            text += "Employee " + std::to_string(100000 + i) + "," + std::to_string(20 + i % 50) + ","
                + std::to_string(pay(random)) + "," + some(10) + "," + some(12) + "," + some(60) + ","
                + (partYear ? taxrules::dayNumberText(start).toStdString() : std::string()) + ",\r\n";
        }
        QFile out(file);
        out.open(QIODevice::WriteOnly);
        out.write(text.data(), static_cast<qint64>(text.size()));
        return file;
    }();
    return path;
}

void BM_BatchProgram(benchmark::State &state)
{
    const QString input = payrollFile();
    for (auto _ : state) {
        QProcess batch;
        batch.start(QStringLiteral(KR_BATCH_PROGRAM),
            {QStringLiteral("annual"), input, QStringLiteral("-o"), QStringLiteral("/dev/null"), QStringLiteral("-q")});
        batch.waitForFinished(-1);
    }
    state.counters["rows_per_s"]
        = benchmark::Counter(double(kRows) * double(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_BatchProgram)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

void BM_PayrollFileWindow(benchmark::State &state)
{
    const QString input = payrollFile();
    Module1 module;
    RecordingMessageService messages;
    AppServices services;
    services.module = &module;
    services.messages = &messages;
    double longestGapMs = 0;
    double longestCpuMs = 0;
    double bytesPerRow = 0;
    for (auto _ : state) {
        PayrollFileWindow window(services, {});
        window.show();
        window.setCalculator("annual");
        window.openFile(input);
        // A timer due every millisecond: the longest gap between two firings
        // is the longest the thread went without turning its event loop (a
        // timer at 0 would keep the thread busy and slow the run it measures).
        // The same in the thread's own CPU time: what the window itself
        // spent, without the time the system gave to other programs.
        QElapsedTimer clock;
        qint64 last = 0;
        qint64 longest = 0;
        qint64 lastCpu = threadCpuNs();
        qint64 longestCpu = 0;
        QTimer turn;
        turn.setTimerType(Qt::PreciseTimer);
        turn.setInterval(1);
        QObject::connect(&turn, &QTimer::timeout, [&] {
            const qint64 now = clock.nsecsElapsed();
            const qint64 cpu = threadCpuNs();
            longest = std::max(longest, now - last);
            longestCpu = std::max(longestCpu, cpu - lastCpu);
            last = now;
            lastCpu = cpu;
        });
        QEventLoop loop;
        QObject::connect(&window, &PayrollFileWindow::runEnded, &loop, &QEventLoop::quit);
        clock.start();
        turn.start();
        window.run();
        loop.exec();
        turn.stop();
        longestGapMs = double(longest) / 1e6;
        longestCpuMs = double(longestCpu) / 1e6;
        const ResultStore &store = window.resultsPanel()->model()->store();
        bytesPerRow = double(store.bytesHeld()) / double(store.rowCount());
        if (store.rowCount() != kRows)
            state.SkipWithError("not every row came back");
    }
    state.counters["rows_per_s"]
        = benchmark::Counter(double(kRows) * double(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["longest_gap_ms"] = longestGapMs;
    state.counters["longest_turn_cpu_ms"] = longestCpuMs;
    state.counters["bytes_per_row"] = bytesPerRow;
}
BENCHMARK(BM_PayrollFileWindow)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);
// Once more, so that a load that came and went shows.
BENCHMARK(BM_BatchProgram)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QStandardPaths::setTestModeEnabled(true);
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
