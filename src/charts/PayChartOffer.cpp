/*
 * Wires "How pay responds" into one calculator window. It creates the F8 action and makes its
 * trigger open or raise that window's chart window. It keeps an open chart in step with
 * payModelChanged. It also gives the print panel two callbacks that read the window's model only
 * when they are called. The chart window is tracked through one shared QPointer captured by both
 * lambdas. Both therefore see the same window, and both see null once the window closes and
 * deletes itself.
 */
#include "PayChartOffer.h"

#include "CalculatorWindow.h"
#include "MessageService.h"
#include "PayChartExport.h"
#include "PayChartWindow.h"
#include "PrintPanel.h"

#include <QAction>
#include <QPointer>

#include <memory>

void offerPayChart(CalculatorWindow &window, PrintPanel &printPanel, MessageService *messages)
{
    const QString key = payChartKey().toString(QKeySequence::NativeText);
    auto *action = new QAction(QStringLiteral("How pay responds"), &window);
    action->setObjectName(QStringLiteral("actionPayChart"));
    action->setShortcut(payChartKey());
    // The key works anywhere in this window, never in another calculator's.
    action->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    action->setShortcutVisibleInContextMenu(true);
    action->setStatusTip(
        QStringLiteral("How pay responds: take-home pay, tax and the marginal rate as the amount grows (%1)").arg(key));
    window.addAction(action);
    window.setPayChartAction(action);

    // shared_ptr lets both lambdas hold the same QPointer. Because the chart deletes itself on
    // close, the QPointer turns null, and the next trigger builds a fresh window.
    auto chart = std::make_shared<QPointer<PayChartWindow>>();
    CalculatorWindow *calculator = &window;
    QObject::connect(action, &QAction::triggered, &window, [calculator, messages, chart] {
        const rates::PayModel *model = calculator->payModel();
        // With no calculation yet, the user gets an information message and no window opens.
        if (!model) {
            messages->report(MessageIcon::Information, QStringLiteral("How pay responds"),
                QStringLiteral("Nothing has been worked out yet: press Calculate, then ask for the chart."));
            return;
        }
        // The model is set only when the window is created. Reopening a still-open chart just
        // shows it and keeps the range the user drew; later cases reach it through
        // payModelChanged.
        if (!*chart) {
            *chart = new PayChartWindow(messages, calculator);
            (*chart)->setAttribute(Qt::WA_DeleteOnClose);
            (*chart)->setModel(*model);
        }
        (*chart)->show();
        (*chart)->raise();
        (*chart)->activateWindow();
    });
    // An open chart follows the window's Calculate.
    QObject::connect(&window, &CalculatorWindow::payModelChanged, &window, [calculator, chart] {
        if (!*chart)
            return;
        // When the new Calculate gave no model, the chart keeps its last case and only its heading
        // changes.
        if (calculator->payModel())
            (*chart)->setModel(*calculator->payModel());
        else
            (*chart)->showEarlierCase();
    });

    // Both callbacks read payModel() each time the print panel calls them, so a print-out uses the
    // latest Calculate.
    printPanel.setPayModelSource([calculator] { return calculator->payModel(); });
    printPanel.setChartPage(
        [calculator](qint16 language) { return payChartPageHtml(calculator->payModel(), language); });
}
