#include "MessageService.h"

#include <QApplication>
#include <QMessageBox>
#include <QWidget>

void MessageService::report(MessageIcon icon, const QString &title, const QString &text, QWidget *focusAfter)
{
    present(icon, title, text);
    if (focusAfter)
        focusAfter->setFocus(Qt::OtherFocusReason);
}

namespace {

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
    box.exec();
}

bool MessageBoxService::ask(const QString &title, const QString &text)
{
    return QMessageBox::question(
               QApplication::activeWindow(), title, text, QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes)
        == QMessageBox::Yes;
}

QString applicationTitle()
{
    return QStringLiteral("KR2004");
}
