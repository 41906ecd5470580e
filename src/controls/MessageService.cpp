#include "MessageService.h"

#include <QApplication>
#include <QCursor>
#include <QGuiApplication>
#include <QMessageBox>
#include <QWidget>

void MessageService::report(MessageIcon icon, const QString &title, const QString &text, QWidget *focusAfter)
{
    present(icon, title, text);
    if (focusAfter)
        focusAfter->setFocus(Qt::OtherFocusReason);
}

namespace {

// A message can come up while a handler shows the hourglass (a window that
// is opening, a print being prepared); the user must see a normal pointer
// over the box, and the hourglass comes back when it closes.
class NormalPointer
{
public:
    NormalPointer() { QGuiApplication::setOverrideCursor(QCursor(Qt::ArrowCursor)); }
    ~NormalPointer() { QGuiApplication::restoreOverrideCursor(); }
    NormalPointer(const NormalPointer &) = delete;
    NormalPointer &operator=(const NormalPointer &) = delete;
};

QMessageBox::Icon boxIcon(MessageIcon icon)
{
    switch (icon) {
    case MessageIcon::Error:
        return QMessageBox::Critical;
    case MessageIcon::Information:
        return QMessageBox::Information;
    case MessageIcon::None:
        break;
    }
    return QMessageBox::NoIcon;
}

} // namespace

void MessageBoxService::present(MessageIcon icon, const QString &title, const QString &text)
{
    QMessageBox box(boxIcon(icon), title, text, QMessageBox::Ok, QApplication::activeWindow());
    NormalPointer pointer;
    box.exec();
}

bool MessageBoxService::ask(const QString &title, const QString &text)
{
    NormalPointer pointer;
    return QMessageBox::question(
               QApplication::activeWindow(), title, text, QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes)
        == QMessageBox::Yes;
}

QString applicationTitle()
{
    return QStringLiteral("KR2004");
}
