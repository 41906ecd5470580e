#include "MessageService.h"

#include "FocusReturn.h"

#include <QApplication>
#include <QCursor>
#include <QGuiApplication>
#include <QMessageBox>

#include "AccessibleNames.h"
#include <QWidget>

#include <memory>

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

std::unique_ptr<QMessageBox> plainMessageBox(
    MessageIcon icon, const QString &title, const QString &text, QWidget *parent)
{
    auto box = std::make_unique<QMessageBox>(boxIcon(icon), title, QString(), QMessageBox::Ok, parent);
    // Messages quote file names, database reasons and typed names; a box
    // that guessed at rich text would obey any markup they happen to hold.
    box->setTextFormat(Qt::PlainText);
    box->setText(text);
    // A reader says the message with the box, and names its buttons.
    box->setAccessibleDescription(text);
    accessibility::completeAccessibleNames(box.get());
    return box;
}

} // namespace

void MessageBoxService::present(MessageIcon icon, const QString &title, const QString &text)
{
    const FocusReturn focus;
    const std::unique_ptr<QMessageBox> box = plainMessageBox(icon, title, text, QApplication::activeWindow());
    {
        NormalPointer pointer;
        box->exec();
    }
    focus.giveBack();
}

bool MessageBoxService::ask(const QString &title, const QString &text)
{
    const std::unique_ptr<QMessageBox> box
        = plainMessageBox(MessageIcon::None, title, text, QApplication::activeWindow());
    box->setIcon(QMessageBox::Question);
    box->setStandardButtons(QMessageBox::Yes | QMessageBox::No);
    box->setDefaultButton(QMessageBox::Yes);
    const FocusReturn focus;
    bool yes = false;
    {
        NormalPointer pointer;
        yes = box->exec() == QMessageBox::Yes;
    }
    focus.giveBack();
    return yes;
}

QString applicationTitle()
{
    return QStringLiteral("KR2004");
}
