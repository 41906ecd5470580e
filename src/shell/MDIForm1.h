#pragma once

#include "AppServices.h"
#include "CalculatorRegistry.h"
#include "ShellEnvironment.h"

#include <QMainWindow>
#include <QPrinter>

class CalculatorWindow;
class PayrollFileCommand;
class ShellCommands;
class QMdiArea;
class QMdiSubWindow;

// The main window: the frame that holds every calculator as a child window
// and routes the menu commands. It does no calculation of its own.
class MDIForm1 : public QMainWindow
{
    Q_OBJECT
public:
    explicit MDIForm1(const AppServices &services, QWidget *parent = nullptr);

    // The user's settings, the clock, the calculator program and the printer
    // dialog; a test hands in its own before startUp().
    void setEnvironment(ShellEnvironment environment);

    // The load handler: centre and show, fix the paths, reset the run, show
    // the about box and the help hint when their time has come.
    void startUp();

    // Shows a calculator (creating it when it is not open) with the
    // hourglass; the salary package, car and house windows then cascade.
    void showCalculator(const QString &windowName);

    // "Initialise All": reset the shared values, then close the calculators.
    void initialiseAll();

    // The open calculator of that name, or nullptr.
    CalculatorWindow *calculatorWindow(const QString &windowName) const;

    QMdiArea *mdiArea() const { return m_mdiArea; }
    const AppServices &services() const { return m_services; }
    ShellCommands *commands() const { return m_commands; }
    // "Check a payroll file…" and files dropped on the window.
    PayrollFileCommand *payrollFile() const { return m_payrollFile; }

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void connectMenus();
    void centreOnScreen();
    void makeUserStores();

    QPrinter m_printer;
    AppServices m_services;
    std::vector<CalculatorEntry> m_calculators;
    QMdiArea *m_mdiArea;
    ShellCommands *m_commands;
    PayrollFileCommand *m_payrollFile;
};
