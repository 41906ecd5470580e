#pragma once

#include <QKeySequence>
#include <QStringList>
#include <QWidget>

#include "WorkingText.h"

#include <functional>

class QCheckBox;
class QPlainTextEdit;
class QPushButton;

// The "Show working" panel: a small tool window beside a calculator window
// with the steps of its last Calculate as text, read-only but selectable and
// copyable. "Show all steps" brings back the steps that add nothing, which
// are folded away at first. Not modal: the user goes on typing in the
// calculator, and the window refreshes the panel after each Calculate.
class WorkingPanel : public QWidget
{
    Q_OBJECT
public:
    // The working as text; showAll: with the folded steps.
    using TextSource = std::function<QString(bool showAll)>;

    WorkingPanel(TextSource source, QWidget *calculator);

    // The text again from the source, as the window's last Calculate left it.
    void refresh();
    // The same once the event being handled is done: a Calculate that asks
    // more than once (its working, then its rates) has the text made and
    // set once, after its results are shown.
    void refreshSoon();
    // Shows the panel beside the calculator's frame, on the screen, and
    // refreshes it.
    void showBeside();
    // Puts the whole working on the clipboard.
    void copyAll();
    // The panel's own words (title, buttons) in the language its working
    // reads in: a check's panel follows the check's print-out language.
    void setLanguage(working::Language language);

    // The working as the panel shows it, or will once a pending refresh is done.
    QString text() const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void placeBeside();
    void followCalculator();
    void showText(const QString &text);

    TextSource m_source;
    QWidget *m_calculator;
    QPlainTextEdit *m_text;
    QCheckBox *m_showAll;
    QPushButton *m_copy;
    QPushButton *m_close;
    bool m_steppedBack = false; // hidden while another calculator is active
    bool m_refreshPending = false;
    working::Language m_language = working::Language::English;
    QStringList m_lines; // the text shown, line by line
};

// Where the panel goes for a calculator's frame on a screen's room: beside
// the frame (right, else left, else below or above) and wholly on the
// screen, as large as wanted where the room allows.
QRect placeBesideFrame(const QRect &frame, const QRect &room, QSize wanted, int gap);

// The key that opens the panel, named in the result fields' menu and in the
// status tips. Free in every window and in the main window's menus.
inline QKeySequence showWorkingKey()
{
    return QKeySequence(Qt::Key_F7);
}
