// Build tool: makes a store file from its script. Running a script over an
// existing store only adds what is missing, so a user's saved values stay.
#include "SqliteConnection.h"

#include <QCoreApplication>
#include <QFile>
#include <QTextStream>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QTextStream err(stderr);
    const QStringList args = app.arguments();
    if (args.size() != 3) {
        err << "usage: make_database SCRIPT.sql STORE.mdb\n";
        return 2;
    }
    QFile scriptFile(args[1]);
    if (!scriptFile.open(QIODevice::ReadOnly)) {
        err << "cannot read " << args[1] << ": " << scriptFile.errorString() << '\n';
        return 1;
    }
    const QString script = QString::fromUtf8(scriptFile.readAll());
    SqliteConnection connection(args[2], SqliteConnection::ReadWrite, true);
    QString error;
    if (!connection.isOpen() || !runSqlScript(connection.database(), script, &error)) {
        err << "cannot make " << args[2] << ": " << (connection.isOpen() ? error : connection.errorText()) << '\n';
        return 1;
    }
    return 0;
}
