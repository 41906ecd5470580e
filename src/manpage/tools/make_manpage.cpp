// make_manpage PROGRAM NAME SOURCE SUMMARY SECTIONS OUTPUT: runs PROGRAM
// --help and writes its manual page to OUTPUT, with NAME's summary and the
// sections of the file SECTIONS that the help does not hold. Run by the
// build, so the installed page always says what the program's --help says.
#include "ManPage.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTextStream>

int main(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    const QStringList arguments = application.arguments();
    QTextStream errors(stderr);
    if (arguments.size() != 7) {
        errors << "usage: make_manpage PROGRAM NAME SOURCE SUMMARY SECTIONS OUTPUT\n";
        return 2;
    }
    QFile sections(arguments[5]);
    if (!sections.open(QIODevice::ReadOnly | QIODevice::Text)) {
        errors << "cannot read " << arguments[5] << ": " << sections.errorString() << '\n';
        return 1;
    }
    QProcess program;
    // The help must not wait for a display.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    program.setProcessEnvironment(environment);
    program.start(arguments[1], {QStringLiteral("--help")});
    if (!program.waitForFinished(60000) || program.exitStatus() != QProcess::NormalExit || program.exitCode() != 0) {
        errors << arguments[1] << " --help failed: " << program.errorString() << '\n'
               << QString::fromLocal8Bit(program.readAllStandardError());
        return 1;
    }
    const QString help = QString::fromUtf8(program.readAllStandardOutput());
    if (help.trimmed().isEmpty()) {
        errors << arguments[1] << " --help printed nothing\n";
        return 1;
    }
    const ManPageInfo info {arguments[2], arguments[3], arguments[4], QString::fromUtf8(sections.readAll())};
    QFile page(arguments[6]);
    if (!page.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text)
        || page.write(manPageFromHelp(help, info).toUtf8()) < 0) {
        errors << "cannot write " << arguments[6] << ": " << page.errorString() << '\n';
        return 1;
    }
    return 0;
}
