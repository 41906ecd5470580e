#pragma once

#include <QString>

class MessageService;

// Messages shown in the middle of a print, with the application title and,
// for failures, the error icon. (The message boxes themselves bring the
// normal pointer back over the hourglass while they are open.)
void tellPrintFailure(MessageService *messages, const QString &text);
bool askDuringPrint(MessageService *messages, const QString &text);
