/*
 * Shows print errors and print questions through MessageService with the normal arrow pointer.
 * NormalPointer overrides the application's cursor while the message is shown and restores it when
 * the function returns.
 */
#include "PrintMessages.h"

#include "MessageService.h"

#include <QCursor>
#include <QGuiApplication>

namespace {

class NormalPointer
{
public:
    NormalPointer() { QGuiApplication::setOverrideCursor(QCursor(Qt::ArrowCursor)); }
    ~NormalPointer() { QGuiApplication::restoreOverrideCursor(); }
    NormalPointer(const NormalPointer &) = delete;
    NormalPointer &operator=(const NormalPointer &) = delete;
};

} // namespace

void tellPrintFailure(MessageService *messages, const QString &text)
{
    NormalPointer pointer;
    messages->report(MessageIcon::Error, applicationTitle(), text);
}

bool askDuringPrint(MessageService *messages, const QString &text)
{
    NormalPointer pointer;
    return messages->ask(applicationTitle(), text);
}
