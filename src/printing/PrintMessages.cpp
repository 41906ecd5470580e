/*
 * Thin wrappers that show print-time errors and questions through the message service, titled with
 * the application title.
 */
#include "PrintMessages.h"

#include "MessageService.h"

void tellPrintFailure(MessageService *messages, const QString &text)
{
    messages->report(MessageIcon::Error, applicationTitle(), text);
}

bool askDuringPrint(MessageService *messages, const QString &text)
{
    return messages->ask(applicationTitle(), text);
}
