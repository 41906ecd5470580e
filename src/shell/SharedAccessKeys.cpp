#include "SharedAccessKeys.h"

#include "ArmedTitleStyle.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>

namespace {

// The key of a caption's access key ("&Calculate": Qt::Key_C), or 0.
int accessKeyOf(const QString &caption)
{
    const QKeySequence mnemonic = QKeySequence::mnemonic(caption);
    return mnemonic.isEmpty() ? 0 : mnemonic[0].key();
}

bool canBePressed(const QWidget *widget)
{
    return widget->isVisible() && widget->isEnabled();
}

// The control the keyboard goes to for a target: a label hands it on to
// the field it names.
QWidget *focusOf(QWidget *control)
{
    if (auto *label = qobject_cast<QLabel *>(control))
        return label->buddy();
    return control;
}

// Every control among scope's descendants whose access key is key.
QList<QWidget *> controlsIn(const QWidget *scope, int key)
{
    QList<QWidget *> found;
    for (QWidget *widget : scope->findChildren<QWidget *>()) {
        if (!canBePressed(widget))
            continue;
        if (auto *button = qobject_cast<QAbstractButton *>(widget); button && accessKeyOf(button->text()) == key)
            found.append(button);
        else if (auto *label = qobject_cast<QLabel *>(widget);
                 label && label->buddy() && canBePressed(label->buddy()) && accessKeyOf(label->text()) == key)
            found.append(label);
    }
    return found;
}

void sendKey(QWidget *receiver, QEvent::Type type, int key)
{
    QKeyEvent event(type, key, Qt::NoModifier);
    QApplication::sendEvent(receiver, &event);
}

} // namespace

SharedAccessKeys::SharedAccessKeys(QMainWindow *window, QMdiArea *area)
    : QObject(window)
    , m_window(window)
    , m_area(area)
    , m_bar(window->menuBar())
{
    // A title this moves to must show that it is armed.
    new ArmedTitleStyle(m_bar);
    qApp->installEventFilter(this);
}

bool SharedAccessKeys::isAccessKey(const QKeyEvent &key)
{
    const Qt::KeyboardModifiers modifiers = key.modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier);
    const int code = key.key();
    const bool letterOrDigit = (code >= Qt::Key_A && code <= Qt::Key_Z) || (code >= Qt::Key_0 && code <= Qt::Key_9);
    return modifiers == Qt::AltModifier && letterOrDigit;
}

bool SharedAccessKeys::menuBarHasKeyboard() const
{
    return m_bar->hasFocus() && m_bar->activeAction() && !QApplication::activePopupWidget();
}

QWidget *SharedAccessKeys::focusedChildContent() const
{
    QMdiSubWindow *frame = m_area->currentSubWindow();
    return frame && frame->isVisible() && !frame->isMinimized() ? frame->widget() : nullptr;
}

QList<QWidget *> SharedAccessKeys::controlsWithKey(int key) const
{
    QWidget *content = focusedChildContent();
    if (!content)
        return {};
    // Where the child's keyboard is now, or was before the menu bar took it.
    QWidget *focus = QApplication::focusWidget();
    if (!focus || !content->isAncestorOf(focus))
        focus = content->focusWidget();
    if (!focus || !content->isAncestorOf(focus))
        focus = content;
    // From the focus outwards: a panel's controls before the window's.
    for (QWidget *scope = focus; scope; scope = scope->parentWidget()) {
        const QList<QWidget *> found = controlsIn(scope, key);
        if (!found.isEmpty() || scope == content)
            return found;
    }
    return {};
}

QList<QAction *> SharedAccessKeys::titlesWithKey(int key) const
{
    QList<QAction *> found;
    for (QAction *title : m_bar->actions()) {
        if (title->isVisible() && title->isEnabled() && !title->isSeparator() && accessKeyOf(title->text()) == key)
            found.append(title);
    }
    return found;
}

QList<SharedAccessKeys::Target> SharedAccessKeys::targetsFor(const QKeyEvent &key) const
{
    QList<Target> targets;
    if (!isAccessKey(key) || QApplication::activeWindow() != m_window || QApplication::activePopupWidget())
        return targets;
    for (QWidget *control : controlsWithKey(key.key()))
        targets.append({control, nullptr});
    for (QAction *title : titlesWithKey(key.key()))
        targets.append({nullptr, title});
    return targets;
}

int SharedAccessKeys::currentTurn(const QList<Target> &targets) const
{
    const bool onMenuBar = menuBarHasKeyboard();
    QWidget *focus = QApplication::focusWidget();
    for (int i = 0; i < targets.size(); ++i) {
        const Target &target = targets[i];
        if (onMenuBar ? target.title == m_bar->activeAction() : (target.control && focusOf(target.control) == focus))
            return i;
    }
    return -1;
}

void SharedAccessKeys::act(const QList<Target> &targets)
{
    if (targets.size() == 1) {
        leaveMenuBar();
        press(targets.constFirst().control);
        return;
    }
    moveTo(targets[(currentTurn(targets) + 1) % targets.size()]);
}

void SharedAccessKeys::moveTo(const Target &target)
{
    if (target.title) {
        highlightTitle(target.title);
        return;
    }
    leaveMenuBar();
    if (QWidget *focus = focusOf(target.control))
        focus->setFocus(Qt::ShortcutFocusReason);
}

void SharedAccessKeys::highlightTitle(QAction *title)
{
    if (!menuBarHasKeyboard()) {
        // The menu bar's own keyboard mode, as Alt pressed and let go alone
        // gives it: the title is highlighted, the bar remembers where the
        // focus was, and Enter, Space or Down opens or runs the title.
        QKeyEvent alt(QEvent::ShortcutOverride, Qt::Key_Alt, Qt::NoModifier);
        QApplication::sendEvent(m_window, &alt);
        sendKey(m_window, QEvent::KeyRelease, Qt::Key_Alt);
    }
    if (!menuBarHasKeyboard())
        return;
    const Qt::Key towardsTitle = m_bar->isRightToLeft() ? Qt::Key_Left : Qt::Key_Right;
    for (qsizetype steps = m_bar->actions().size(); steps > 0 && m_bar->activeAction() != title; --steps)
        sendKey(m_bar, QEvent::KeyPress, towardsTitle);
}

void SharedAccessKeys::leaveMenuBar()
{
    // Escape on the bar ends its keyboard mode and gives the focus back.
    if (menuBarHasKeyboard())
        sendKey(m_bar, QEvent::KeyPress, Qt::Key_Escape);
}

void SharedAccessKeys::press(QWidget *control)
{
    if (auto *label = qobject_cast<QLabel *>(control)) {
        label->buddy()->setFocus(Qt::ShortcutFocusReason);
        return;
    }
    // As a click: the button's own handling judges any entry still being
    // typed (Calculate commits dates first), and the focus stays where it is.
    static_cast<QAbstractButton *>(control)->click();
}

bool SharedAccessKeys::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::ShortcutOverride: {
        // Claiming the key keeps it from the shortcuts of the menu titles and
        // the buttons; it then arrives as a key press, handled below. A
        // letter that only opens one menu is left to the menu bar.
        auto *key = static_cast<QKeyEvent *>(event);
        const QList<Target> targets = targetsFor(*key);
        if (targets.size() > 1 || (targets.size() == 1 && targets.constFirst().control)) {
            m_claimedKey = key->key();
            key->accept();
            return true;
        }
        break;
    }
    case QEvent::KeyPress: {
        auto *key = static_cast<QKeyEvent *>(event);
        if (m_claimedKey && key->key() == m_claimedKey && isAccessKey(*key)) {
            m_claimedKey = 0;
            const QList<Target> targets = targetsFor(*key);
            if (!targets.isEmpty())
                act(targets);
            return true;
        }
        m_claimedKey = 0;
        break;
    }
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}
