#include "ApplicationPaths.h"
#include "CommandLine.h"
#include "MDIForm1.h"
#include "MessageService.h"
#include "Module1.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    if (const std::optional<int> exitStatus = answerCommandLine(argc, argv))
        return *exitStatus;

    QApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("Kovrane"));
    QCoreApplication::setApplicationName(QStringLiteral("KR2004"));
    QCoreApplication::setApplicationVersion(QStringLiteral(KR_PROGRAM_VERSION));
    // Ties the windows to the menu entry, so the desktop shows its icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("kr2004"));

    Module1 module;
    MessageBoxService messages;
    AppServices services;
    services.module = &module;
    services.messages = &messages;
    // After the names above: the user's data folder is made from them.
    services.paths = ApplicationPaths::forRunningProgram();

    MDIForm1 mainWindow(services);
    mainWindow.startUp();
    return app.exec();
}
