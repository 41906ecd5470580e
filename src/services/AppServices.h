#pragma once

#include <QString>

class Module1;
class MessageService;
class QPrinter;
class ReportControl;

// What a calculator window needs from the application around it. The main
// window owns the real objects; a test hands in its own (a temporary
// application folder, a recording message service).
struct AppServices
{
    Module1 *module = nullptr;
    MessageService *messages = nullptr;
    QString applicationFolder;
    // The one printer that direct prints go to and that printer set-up changes.
    QPrinter *printer = nullptr;
    // The main window's report control, which the calculators' print
    // routines set and run.
    ReportControl *rptMainPrint = nullptr;
};
