#pragma once

#include "ApplicationPaths.h"

class Module1;
class MessageService;
class QPrinter;
class ReportControl;

// What a calculator window needs from the application around it. The main
// window owns the real objects; a test hands in its own (paths in a
// temporary folder, a recording message service).
struct AppServices
{
    Module1 *module = nullptr;
    MessageService *messages = nullptr;
    // Where the shipped files are read and the stores kept.
    ApplicationPaths paths;
    // The one printer that direct prints go to and that printer set-up changes.
    QPrinter *printer = nullptr;
    // The main window's report control, which the calculators' print
    // routines set and run.
    ReportControl *rptMainPrint = nullptr;
};
