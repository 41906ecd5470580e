#pragma once

#include "CalculatorLauncher.h"

#include <QTime>

#include <functional>
#include <memory>

class QPrinter;
class QWidget;
class StartupPreferenceStore;

// What the main window takes from the machine around it: the user's start-up
// preference, the time of day, the calculator program and the printer
// dialog. The program uses the real ones; a test hands in its own so that it
// never reads the user's settings, depends on the clock or waits on a dialog.
struct ShellEnvironment
{
    std::shared_ptr<StartupPreferenceStore> preferences;
    std::function<QTime()> timeOfDay;
    CalculatorLauncher calculator;
    std::function<void(QPrinter *printer, QWidget *owner)> printerSetup;
    // Whether any printer is installed; printer set-up says so when none is.
    std::function<bool()> printersInstalled;

    static ShellEnvironment system();
};
