#include "MDIForm1.h"
#include "MessageService.h"
#include "Module1.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("Kovrane"));
    QCoreApplication::setApplicationName(QStringLiteral("KR2004"));

    Module1 module;
    MessageBoxService messages;
    AppServices services;
    services.module = &module;
    services.messages = &messages;
    services.applicationFolder = QCoreApplication::applicationDirPath();

    MDIForm1 mainWindow(services);
    mainWindow.startUp();
    return app.exec();
}
