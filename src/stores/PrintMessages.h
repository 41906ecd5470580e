#pragma once

#include <QString>

class MessageService;

// Messages shown in the middle of a print, while the hourglass is up: the
// normal pointer comes back while the user reads and answers them. They
// carry the application title and, for failures, the error icon.
void tellPrintFailure(MessageService *messages, const QString &text);
bool askDuringPrint(MessageService *messages, const QString &text);
