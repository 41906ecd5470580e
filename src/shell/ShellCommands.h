#pragma once

#include "AppServices.h"
#include "ShellEnvironment.h"

#include <QObject>

class HelpSystem;
class QMainWindow;
class QMdiArea;
class QMdiSubWindow;

// The main window's commands that open no calculator: the about box and the
// help hint (also at start-up), the help with F1, the calculator program and
// printer set-up.
class ShellCommands : public QObject
{
    Q_OBJECT
public:
    ShellCommands(QMainWindow *mainWindow, QMdiArea *area, const AppServices &services);

    void setEnvironment(ShellEnvironment environment);

    // Connects "&Printer Setup", "&MS-Calculator", the Help menu and F1.
    void connectMenus();

    // Start-up: the about box when ViewAbout is set, the help hint when the
    // minute of the time of day is a multiple of 5.
    void showStartUpWindows();

    enum class AboutPlace { StartUp, Menu };
    QMdiSubWindow *showAboutBox(AboutPlace place);
    QMdiSubWindow *showHelpHint();

    // F1: the page of the active calculator, else the contents.
    void showHelpForActiveWindow();
    void startCalculatorProgram();
    void printerSetup();

    HelpSystem *help() const { return m_help; }

private:
    void showChild(QMdiSubWindow *frame, const QPoint &place);

    QMainWindow *m_mainWindow;
    QMdiArea *m_area;
    AppServices m_services;
    ShellEnvironment m_environment;
    HelpSystem *m_help;
};
