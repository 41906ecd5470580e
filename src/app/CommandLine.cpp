/*
 * Reads the command line before the application object exists and answers it or lets the program
 * start. One parser knows --help and --version, plus the toolkit's own options, hidden, so those
 * pass through without a refusal. After one parse, the first of these decides the outcome: a parse
 * error, --help, --version or a leftover argument, giving status 2, 0, 0 or 2. Only a line with
 * none of them returns nothing.
 */
#include "CommandLine.h"

#include <QCommandLineParser>
#include <QStringList>
#include <QTextStream>

#include <cstdio>

namespace {

const QString kProgramName = QStringLiteral("kr2004");

// The toolkit's own options (window system, style, geometry), which the
// application object takes off the command line after this check. They are
// accepted here without being listed in the help.
void acceptToolkitOptions(QCommandLineParser &parser)
{
    // Options that take a value must be declared, or "-platform offscreen" would be an unknown
    // option and the program would stop with status 2 before the toolkit could read it.
    const QStringList withValue = {QStringLiteral("platform"), QStringLiteral("platformpluginpath"),
        QStringLiteral("platformtheme"), QStringLiteral("plugin"), QStringLiteral("qmljsdebugger"),
        QStringLiteral("qwindowgeometry"), QStringLiteral("qwindowicon"), QStringLiteral("qwindowtitle"),
        QStringLiteral("session"), QStringLiteral("display"), QStringLiteral("geometry"), QStringLiteral("style"),
        QStringLiteral("stylesheet")};
    // Flags are declared without a value name, so the parser does not take the next argument as
    // their value.
    const QStringList flags = {QStringLiteral("reverse"), QStringLiteral("widgetcount"), QStringLiteral("nograb"),
        QStringLiteral("dograb"), QStringLiteral("sync")};
    for (const QString &name : withValue) {
        QCommandLineOption option(name, QString(), QStringLiteral("value"));
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
    for (const QString &name : flags) {
        QCommandLineOption option(name);
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
}

// The parser's help without an application object does not know the
// program's name; the usage line is written here instead.
QString helpText(const QCommandLineParser &parser)
{
    QString text = parser.helpText();
    // Drops the parser's own first line, the usage line, up to and including its newline; with no
    // newline indexOf gives -1 and nothing is removed.
    text.remove(0, text.indexOf(QLatin1Char('\n')) + 1);
    return QStringLiteral("Usage: %1 [options]\n").arg(kProgramName) + text;
}

// Every wrong argument ends the same way: the problem and a pointer to --help on standard error,
// and status 2.
int refuse(const QString &problem)
{
    QTextStream(stderr) << kProgramName << ": " << problem << '\n'
                        << QStringLiteral("Try '%1 --help' for the options.").arg(kProgramName) << '\n';
    return 2;
}

} // namespace

std::optional<int> answerCommandLine(int argc, char *argv[])
{
    // argv[0] is kept, because the parser takes the first entry as the program's name and parses
    // only what follows.
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);

    QCommandLineParser parser;
    // "-platform offscreen" is one option with a value, as the toolkit reads it.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.setApplicationDescription(
        QStringLiteral("Kovrane 2004: South African payroll-tax calculators for the 2003/04 tax year.\n\n"
                       "File > Check a payroll file (or a CSV, TSV or text file dropped on the main window)\n"
                       "opens the Payroll file window: one calculator over every row of a payroll file,\n"
                       "its columns tied to the inputs, the results and each row's working, saved as\n"
                       "kr2004-batch saves them."));
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")}, QStringLiteral("Show this help."));
    const QCommandLineOption version(
        {QStringLiteral("v"), QStringLiteral("version")}, QStringLiteral("Show the program's version."));
    parser.addOption(help);
    parser.addOption(version);
    acceptToolkitOptions(parser);

    // The order sets what wins: a parse error beats --help and --help beats --version, so "-h
    // --bogus" is refused and "-h -v" shows only the help.
    if (!parser.parse(arguments))
        return refuse(parser.errorText());
    if (parser.isSet(help)) {
        QTextStream(stdout) << helpText(parser);
        return 0;
    }
    if (parser.isSet(version)) {
        QTextStream(stdout) << kProgramName << ' ' << QStringLiteral(KR_PROGRAM_VERSION) << '\n';
        return 0;
    }
    // Any word that is not an option, e.g. "kr2004 a.csv", is refused with status 2, and all such
    // words are named in the message.
    if (!parser.positionalArguments().isEmpty())
        return refuse(QStringLiteral("the program opens no files and takes no other arguments: %1")
                          .arg(parser.positionalArguments().join(QLatin1Char(' '))));
    // Nothing to answer: main goes on, and the application object takes the toolkit options off
    // the line itself.
    return std::nullopt;
}
