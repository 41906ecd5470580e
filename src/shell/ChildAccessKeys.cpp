#include "ChildAccessKeys.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>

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

// The first control among scope's descendants whose access key is key.
QWidget *controlWithKey(const QWidget *scope, int key)
{
    for (QWidget *widget : scope->findChildren<QWidget *>()) {
        if (!canBePressed(widget))
            continue;
        if (auto *button = qobject_cast<QAbstractButton *>(widget); button && accessKeyOf(button->text()) == key)
            return button;
        if (auto *label = qobject_cast<QLabel *>(widget);
            label && label->buddy() && canBePressed(label->buddy()) && accessKeyOf(label->text()) == key)
            return label;
    }
    return nullptr;
}

} // namespace

ChildAccessKeys::ChildAccessKeys(QMdiArea *area)
    : QObject(area)
    , m_area(area)
{
    qApp->installEventFilter(this);
}

bool ChildAccessKeys::isAccessKey(const QKeyEvent &key)
{
    const Qt::KeyboardModifiers modifiers = key.modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier);
    const int code = key.key();
    const bool letterOrDigit = (code >= Qt::Key_A && code <= Qt::Key_Z) || (code >= Qt::Key_0 && code <= Qt::Key_9);
    return modifiers == Qt::AltModifier && letterOrDigit;
}

QWidget *ChildAccessKeys::focusedChildContent() const
{
    // The content of the area's child window that holds the focus.
    for (QWidget *widget = QApplication::focusWidget(); widget; widget = widget->parentWidget()) {
        if (auto *frame = qobject_cast<QMdiSubWindow *>(widget))
            return frame->mdiArea() == m_area ? frame->widget() : nullptr;
    }
    return nullptr;
}

QWidget *ChildAccessKeys::targetFor(const QKeyEvent &key) const
{
    if (!isAccessKey(key))
        return nullptr;
    QWidget *content = focusedChildContent();
    if (!content)
        return nullptr;
    // From the focus outwards: a panel's controls before the window's.
    for (QWidget *scope = QApplication::focusWidget(); scope; scope = scope->parentWidget()) {
        if (QWidget *target = controlWithKey(scope, key.key()))
            return target;
        if (scope == content)
            break;
    }
    return nullptr;
}

void ChildAccessKeys::press(QWidget *target)
{
    if (auto *label = qobject_cast<QLabel *>(target)) {
        label->buddy()->setFocus(Qt::ShortcutFocusReason);
        return;
    }
    // As a click: the button's own handling judges any entry still being
    // typed (Calculate commits dates first), and the focus stays where it is.
    static_cast<QAbstractButton *>(target)->click();
}

bool ChildAccessKeys::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::ShortcutOverride: {
        // Claiming the key keeps it from the menu bar's shortcuts; it then
        // arrives as a key press, which presses the control.
        auto *key = static_cast<QKeyEvent *>(event);
        if (QWidget *target = targetFor(*key)) {
            m_claimed = target;
            m_claimedKey = key->key();
            key->accept();
            return true;
        }
        break;
    }
    case QEvent::KeyPress: {
        auto *key = static_cast<QKeyEvent *>(event);
        if (m_claimed && key->key() == m_claimedKey && isAccessKey(*key)) {
            QWidget *target = m_claimed;
            m_claimed = nullptr;
            if (canBePressed(target))
                press(target);
            return true;
        }
        m_claimed = nullptr;
        break;
    }
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}
