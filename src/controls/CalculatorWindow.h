#pragma once

#include "PayModel.h"
#include "Working.h"
#include "WorkingText.h"

#include <QPointer>
#include <QWidget>

#include <optional>

class QAction;
class QPushButton;
class WorkingPanel;

// Base of the calculator windows shown inside the main window: it closes the
// frame it sits in, and lets Enter anywhere in the window press the default
// button (Calculate), as users of these calculators expect. Inside a panel
// with a default button of its own (a Setup panel's "O&K"), Enter presses
// that one.
class CalculatorWindow : public QWidget
{
    Q_OBJECT
public:
    explicit CalculatorWindow(QWidget *parent = nullptr)
        : QWidget(parent)
    { }

    // Closes the window (or the frame around it), which discards its values.
    void closeWindow();

    // The keyword of this window's page in the help.
    virtual QString helpKeyword() const { return objectName(); }
    // The language the working panel reads in: the checks follow their
    // print-out's language option.
    virtual working::Language workingLanguage() const { return working::Language::English; }

    // The property that marks a field whose menu offers "Show working".
    static constexpr const char *showsWorkingInMenu = "showsWorkingInMenu";

    // Judges every date still being typed in the window, as leaving the
    // field would. False when one was refused (its message has been shown).
    bool commitPendingEntries();

    // "Show working": the panel beside the window with the steps of the
    // last Calculate. Null until the window keeps a working.
    QAction *showWorkingAction() const { return m_showWorking; }
    void showWorking();
    // The panel, once "Show working" has opened it.
    WorkingPanel *workingPanel() const;
    const working::Working &lastWorking() const { return m_working; }

    // The rates and "How pay responds" of the checks and the packages: how
    // the pay of the last Calculate responds to the window's main amount.
    // Null until a Calculate kept one, and in the other windows.
    const rates::PayModel *payModel() const { return m_payModel ? &*m_payModel : nullptr; }
    // "How pay responds", which the result fields' menu offers beside
    // "Show working"; null in the windows without the chart.
    QAction *payChartAction() const { return m_payChart; }
    void setPayChartAction(QAction *action) { m_payChart = action; }

signals:
    // A Calculate kept a new pay model.
    void payModelChanged();

protected:
    // The working a Calculate hands its calculation, empty.
    working::Working *freshWorking()
    {
        m_recording.clear();
        return &m_recording;
    }
    // Offers "Show working" (the result fields' menu, its key). Call once
    // the result fields are built.
    void keepWorking();
    // A result shown in an entry field (the car comparison's) offers "Show
    // working" in its menu as a result field does.
    void offerWorkingIn(QWidget *result);
    // After a Calculate whose results the window shows: its working becomes
    // the one shown and printed, and an open panel shows it. A refused
    // Calculate leaves the results, and so the working, as they were.
    void workingRecorded();
    // After such a Calculate in a window with rates: the model of its pay,
    // made from the values the calculation was handed; none when it failed.
    void keepPayModel(std::optional<rates::PayModel> model);
    // The panel reads the working again (its language changed).
    void refreshWorking();

    void setDefaultButton(QPushButton *button);
    void keyPressEvent(QKeyEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void focusFirstField();
    QPushButton *panelDefaultButton(QWidget *focus) const;

    QPushButton *m_defaultButton = nullptr;
    bool m_shownBefore = false;

    working::Working m_working;
    working::Working m_recording;
    bool m_calculated = false;
    QAction *m_showWorking = nullptr;
    QPointer<WorkingPanel> m_workingPanel;

    std::optional<rates::PayModel> m_payModel;
    QAction *m_payChart = nullptr;
};

// The "Show working" of the calculator window around a result field whose
// menu offers it; null for any other field.
QAction *showWorkingActionFor(const QWidget *field);
// Its "How pay responds", where the window has one.
QAction *payChartActionFor(const QWidget *field);
