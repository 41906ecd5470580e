#include "ShellEnvironment.h"

#include "PrinterSetup.h"
#include "StartupPreferenceStore.h"

ShellEnvironment ShellEnvironment::system()
{
    ShellEnvironment environment;
    environment.preferences = std::make_shared<StartupPreferenceStore>();
    environment.timeOfDay = [] { return QTime::currentTime(); };
    environment.printerSetup = runPrinterSetupDialog;
    return environment;
}
