#pragma once

#include "Working.h"

#include <QPointer>
#include <QWidget>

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

protected:
    // The working the window's calculation records into: each Calculate
    // passes it on, then calls workingRecorded().
    working::Working *workingRecord() { return &m_working; }
    // Offers "Show working" (the result fields' menu, its key). Call once
    // the result fields are built.
    void keepWorking();
    // After a Calculate: an open panel shows its working.
    void workingRecorded();

    void setDefaultButton(QPushButton *button);
    void keyPressEvent(QKeyEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void focusFirstField();
    QPushButton *panelDefaultButton(QWidget *focus) const;

    QPushButton *m_defaultButton = nullptr;
    bool m_shownBefore = false;

    working::Working m_working;
    QAction *m_showWorking = nullptr;
    QPointer<WorkingPanel> m_workingPanel;
};
