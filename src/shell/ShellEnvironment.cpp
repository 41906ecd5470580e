/*
 * Builds the running program's environment from the user's settings store, the real clock, the
 * printer dialog and the system's list of printer names.
 */
#include "ShellEnvironment.h"

#include "PrinterSetup.h"
#include "StartupPreferenceStore.h"

#include <QPrinterInfo>

ShellEnvironment ShellEnvironment::system()
{
    ShellEnvironment environment;
    environment.preferences = std::make_shared<StartupPreferenceStore>();
    environment.timeOfDay = [] { return QTime::currentTime(); };
    environment.printerSetup = runPrinterSetupDialog;
    environment.printersInstalled = [] { return !QPrinterInfo::availablePrinterNames().isEmpty(); };
    return environment;
}
