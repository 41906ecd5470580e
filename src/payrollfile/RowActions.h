#pragma once

#include "ResultStore.h"
#include "RowWorkingView.h"
#include "RunFacts.h"

#include <QString>

#include <functional>
#include <memory>

class CalculatorAdapter;
class MessageService;
class QWidget;

// What the results table offers for one of its rows, worked out by running
// the row again through the batch's row loop: its working in the working
// panel, and its inputs put into its calculator's window.
class RowActions
{
public:
    using ShowCalculator = std::function<QWidget *(const QString &windowName)>;

    RowActions(QWidget *window, MessageService *messages, const QString &title);

    // A row with an error has no working; the message says why.
    void showWorking(const RunFacts &facts, const ResultStore &store, std::size_t row);
    // Fills the calculator's window with the row's inputs and calculates.
    void openInCalculator(const RunFacts &facts, const CalculatorAdapter &calculator, const ResultStore &store,
        std::size_t row, const ShowCalculator &showCalculator);

    RowWorkingView *workingView() const { return m_working.get(); }

private:
    void report(const QString &text, const ResultStore &store, std::size_t row);

    MessageService *m_messages;
    QString m_title;
    std::unique_ptr<RowWorkingView> m_working;
};
