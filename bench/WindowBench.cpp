// The click as a user feels it, through the real windows offscreen: opening
// a calculator from the main window, and Calculate with its working recorded
// and shown in the open working panel.
//   QT_QPA_PLATFORM=offscreen build/bench/window_bench

#include "CalculatorWindow.h"
#include "MDIForm1.h"
#include "MessageService.h"
#include "Module1.h"
#include "NumberEdit.h"
#include "ShellTestEnvironment.h"

#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

class SilentMessages : public MessageService
{
public:
    bool ask(const QString &, const QString &) override { return true; }
    void present(MessageIcon, const QString &, const QString &) override { }
};

// The main window on a temporary application folder, started as the program starts.
struct Program
{
    Program()
    {
        services.module = &module;
        services.messages = &messages;
        services.paths = ApplicationPaths::inFolder(folder.path());
        environment.saveViewAbout(false);
        window = std::make_unique<MDIForm1>(services);
        window->setEnvironment(environment.make());
        window->startUp();
    }

    QTemporaryDir folder;
    ShellTestEnvironment environment;
    Module1 module;
    SilentMessages messages;
    AppServices services;
    std::unique_ptr<MDIForm1> window;
};

Program &program()
{
    static Program p;
    return p;
}

const char *const kCalculators[] = {"frmAnnual", "frmMonthly", "frmWeekly", "frmDaily", "frmKovraneMon",
    "frmKovraneAnn", "frmVtrMon", "frmVtrAnn", "frmCompCar", "frmCarAll1", "frmCarComparison", "frmCompHouse"};

void closeAll()
{
    for (QMdiSubWindow *frame : program().window->mdiArea()->subWindowList())
        delete frame;
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Opening: from the menu command to the window on the screen, drawn.
void Open(benchmark::State &state, const char *name)
{
    const QString windowName = QString::fromLatin1(name);
    for (auto _ : state) {
        state.PauseTiming();
        closeAll();
        state.ResumeTiming();
        program().window->showCalculator(windowName);
        QCoreApplication::processEvents();
    }
    closeAll();
}

// Typed figures in the fields a calculator needs to work something out; the
// first field found is the one a user changes between two Calculates.
NumberEdit *fill(CalculatorWindow *calculator)
{
    const struct
    {
        const char *field;
        const char *text;
    } figures[] = {{"silgEdit2", "185000"}, {"silgEdit10", "15000"}, {"sidbEdit2", "4000"}, {"silgEdit1", "185000"},
        {"silgEdit13", "2500"}, {"numNetMonSalReq", "12000"}, {"numNetAnnSalReq", "144000"}, {"sidbEdit1", "15000"},
        {"silgEdit3", "3000"}};
    NumberEdit *changed = nullptr;
    for (const auto &figure : figures) {
        if (auto *field = calculator->findChild<NumberEdit *>(QString::fromLatin1(figure.field))) {
            field->setText(QString::fromLatin1(figure.text));
            if (!changed)
                changed = field;
        }
    }
    return changed;
}

// Calculate with its working recorded: the click and the results shown, and
// with the working panel open, its text written and laid out again too.
// Between two clicks the first figure changes (outside the timing), so each
// Calculate shows other figures, as when a user tries one amount after another.
void Calculate(benchmark::State &state, const char *name, bool panelOpen)
{
    const QString windowName = QString::fromLatin1(name);
    closeAll();
    program().window->showCalculator(windowName);
    CalculatorWindow *calculator = program().window->calculatorWindow(windowName);
    if (!calculator) {
        state.SkipWithError("no such calculator");
        return;
    }
    NumberEdit *changed = fill(calculator);
    const QString figures[] = {changed ? changed->text() : QString(),
        changed ? QString::number(changed->value() + 1234) : QString()};
    auto *calculate = calculator->findChild<QPushButton *>(QStringLiteral("cmdCalculate"));
    if (!calculate) {
        state.SkipWithError("no Calculate button");
        return;
    }
    calculate->click();
    if (panelOpen)
        calculator->showWorking();
    QCoreApplication::processEvents();
    std::size_t turn = 0;
    for (auto _ : state) {
        if (changed) {
            state.PauseTiming();
            changed->setText(figures[++turn % 2]);
            state.ResumeTiming();
        }
        calculate->click();
        QCoreApplication::processEvents();
    }
    state.counters["steps"] = static_cast<double>(calculator->lastWorking().steps().size());
    closeAll();
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    for (const char *name : kCalculators) {
        benchmark::RegisterBenchmark((std::string("Open/") + name).c_str(), Open, name)->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark((std::string("Calculate/") + name).c_str(), Calculate, name, false)
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark((std::string("CalculateWithPanel/") + name).c_str(), Calculate, name, true)
            ->Unit(benchmark::kMillisecond);
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    program().window.reset();
    return 0;
}
