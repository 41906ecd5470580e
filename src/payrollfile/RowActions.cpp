/*
 * Offers a stored row's two actions by calculating that row again with replayRow and the run's
 * facts. showWorking passes the replayed working to the RowWorkingView. openInCalculator fills the
 * calculator window's fields with the replayed inputs and clicks its Calculate button. Failures
 * are reported through MessageService with the row's file line and the error the store holds for
 * it.
 */
#include "RowActions.h"

#include "CalculatorFields.h"
#include "CalculatorWindows.h"
#include "MessageService.h"
#include "RowReplay.h"

#include <QPushButton>
#include <QWidget>

namespace {

// cells are views into the store, so the store must not change until replayRow has returned.
ReplayedRow replayed(const RunFacts &facts, const ResultStore &store, std::size_t row)
{
    std::vector<std::string_view> cells;
    store.cells(row, &cells);
    return replayRow(facts.calculator, facts.header, cells, facts.options, facts.copiedColumns, facts.settings);
}

} // namespace

RowActions::RowActions(QWidget *window, MessageService *messages, const QString &title)
    : m_messages(messages)
    , m_title(title)
    , m_working(std::make_unique<RowWorkingView>(window))
{ }

// text must take two arguments: %1 receives the file line and %2 the stored error.
void RowActions::report(const QString &text, const ResultStore &store, std::size_t row)
{
    const std::string_view error = store.error(row);
    m_messages->report(MessageIcon::Error, m_title,
        text.arg(store.line(row)).arg(QString::fromUtf8(error.data(), static_cast<int>(error.size()))));
}

void RowActions::showWorking(const RunFacts &facts, const ResultStore &store, std::size_t row)
{
    // A row outside the store is ignored without a message.
    if (row >= store.rowCount())
        return;
    const ReplayedRow again = replayed(facts, store, row);
    // The decision is made on the replay's result, while the message quotes the error stored by
    // the run.
    if (!again.calculated) {
        report(QStringLiteral("The row on line %1 has no working: %2"), store, row);
        return;
    }
    m_working->show(again.working, QStringLiteral("%1, line %2").arg(m_title).arg(store.line(row)));
}

void RowActions::openInCalculator(const RunFacts &facts, const CalculatorAdapter &calculator, const ResultStore &store,
    std::size_t row, const ShowCalculator &showCalculator)
{
    // Nothing happens when no way to show a calculator window is given.
    if (row >= store.rowCount() || !showCalculator)
        return;
    const ReplayedRow again = replayed(facts, store, row);
    // A cell that cannot be read leaves the inputs after it unknown.
    if (again.inputs.size() != calculator.inputs().size()) {
        report(QStringLiteral("The row on line %1 cannot be put into the calculator: %2"), store, row);
        return;
    }
    QWidget *window = showCalculator(calculatorWindowName(facts.calculator));
    // A null window means none could be shown; no message is given.
    if (!window)
        return;
    // The names returned are inputs that have no field in the window; those fields keep the values
    // they had.
    const QStringList missed = fillCalculatorFields(window, calculator, again.inputs.data());
    // The window works the row out as its Calculate does.
    if (auto *calculate = window->findChild<QPushButton *>(QStringLiteral("cmdCalculate")))
        calculate->click();
    // The note comes after the calculation, so it tells which figures of the result came from the
    // window rather than from the row.
    if (!missed.isEmpty())
        m_messages->report(MessageIcon::Information, m_title,
            QStringLiteral("The window has no field for %1; it keeps its own.").arg(missed.join(QStringLiteral(", "))));
}
