/*
 * Finds a calculator program and starts it without waiting for it. The search path and the
 * starting function are stored, so tests can replace both; launch() passes the result of find() to
 * the starter.
 */
#include "CalculatorLauncher.h"

#include <QProcess>
#include <QStandardPaths>

CalculatorLauncher::CalculatorLauncher()
    : m_starter([](const QString &program, const QStringList &arguments) {
        return QProcess::startDetached(program, arguments);
    })
{ }

CalculatorLauncher::CalculatorLauncher(QStringList searchPath, Starter starter)
    : m_searchPath(std::move(searchPath))
    , m_starter(std::move(starter))
{ }

QStringList CalculatorLauncher::candidates()
{
#ifdef Q_OS_WIN
    // On Windows only calc is looked for; findExecutable tries the executable suffixes itself.
    return {QStringLiteral("calc")};
#else
    return {QStringLiteral("gnome-calculator"), QStringLiteral("kcalc"), QStringLiteral("galculator"),
        QStringLiteral("qalculate-gtk"), QStringLiteral("xcalc")};
#endif
}

QString CalculatorLauncher::find() const
{
    for (const QString &name : candidates()) {
        const QString path = QStandardPaths::findExecutable(name, m_searchPath);
        if (!path.isEmpty())
            return path;
    }
    return {};
}

bool CalculatorLauncher::launch() const
{
    const QString program = find();
    // Short-circuit: the starter is never called when no calculator was found.
    return !program.isEmpty() && m_starter(program, {});
}
