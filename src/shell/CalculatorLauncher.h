#pragma once

#include <QString>
#include <QStringList>

#include <functional>

// Starts the system's calculator program for "MS-Calculator": the first one
// of a short list that is on the program search path, as a program of its
// own (no shell in between) that the main window does not wait for.
class CalculatorLauncher
{
public:
    using Starter = std::function<bool(const QString &program, const QStringList &arguments)>;

    // The system's search path; QProcess::startDetached starts the program.
    CalculatorLauncher();
    // Looks only in these folders and starts through starter; for tests.
    CalculatorLauncher(QStringList searchPath, Starter starter);

    // The calculators looked for, in order of preference.
    static QStringList candidates();

    // The full path of the calculator that launch() would start, or empty.
    QString find() const;

    // False when no calculator was found or it would not start.
    bool launch() const;

private:
    QStringList m_searchPath; // empty: the system's search path
    Starter m_starter;
};
