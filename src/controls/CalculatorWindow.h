#pragma once

#include <QWidget>

class QPushButton;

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

protected:
    void setDefaultButton(QPushButton *button);
    void keyPressEvent(QKeyEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void focusFirstField();
    QPushButton *panelDefaultButton(QWidget *focus) const;

    QPushButton *m_defaultButton = nullptr;
    bool m_shownBefore = false;
};
