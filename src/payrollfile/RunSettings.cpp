/*
 * Works out where a calculator's setting inputs come from for a run: from a file column tied to
 * the input, or otherwise from the settings store. It reads the store and sorts the setting inputs
 * into the two lists, then words a note for the window. A refusal is set only when the store
 * cannot be read and at least one setting has no column in the file.
 */
#include "RunSettings.h"

#include "BatchSettings.h"
#include "ShownFigure.h"

#include <QStringList>

RunSettings runSettings(const CalculatorAdapter &calculator, const FileColumnTies &ties, const std::string &storePath)
{
    RunSettings settings;
    const std::vector<InputColumn> &inputs = calculator.inputs();
    // A calculator with no setting inputs never has the store read.
    if (!takesSettings(inputs)) {
        settings.note = QStringLiteral("Settings: the %1 takes none.").arg(QString::fromUtf8(calculator.title()));
        return settings;
    }
    settings.stored = readStoredSettings(storePath, inputs);
    QStringList fromFile;
    QStringList fromStore;
    for (std::size_t input = 0; input < inputs.size(); ++input) {
        if (!inputs[input].setting)
            continue;
        const QString name = QString::fromLatin1(inputs[input].valueName);
        // Only inputs with a setting are considered; a tie to a file column takes precedence over
        // the store.
        if (ties.givesInput(input))
            fromFile << name;
        else if (settings.stored.available)
            fromStore << QStringLiteral("%1 %2").arg(
                name, formatFixed(settings.stored.values.*inputs[input].setting, inputs[input].rule.decimals));
        else
            fromStore << name;
    }
    const QString store = QString::fromStdString(storePath);
    if (!settings.stored.available) {
        const QString failure = QString::fromStdString(settings.stored.failure);
        // Some settings have no column and the store cannot be read, so the file cannot run.
        if (!fromStore.isEmpty()) {
            settings.refusal = QStringLiteral("The settings could not be read from %1: %2\n\nThe file gives no column "
                                              "for %3. Add the columns to the file, or put the settings store right "
                                              "(open a check's Setup panel and press O&K).")
                                   .arg(store, failure, fromStore.join(QStringLiteral(", ")));
            settings.note = QStringLiteral("Settings: the store %1 cannot be read.").arg(store);
            return settings;
        }
        // Every setting has a column, so the run can go ahead; only an empty settings cell then
        // fails.
        settings.note = QStringLiteral("Settings: from the file's columns (%1); the store %2 cannot be read, so a row "
                                       "that leaves a settings cell empty shows an error.")
                            .arg(fromFile.join(QStringLiteral(", ")), store);
        return settings;
    }
    // The store can be read: the note says whether the settings come from the store alone, from
    // the file alone with the store filling empty cells, or from both.
    if (fromFile.isEmpty())
        settings.note = QStringLiteral("Settings: from the Setup panel's store %1 (%2).")
                            .arg(store, fromStore.join(QStringLiteral(", ")));
    else if (fromStore.isEmpty())
        settings.note = QStringLiteral("Settings: from the file's columns (%1); an empty cell takes the Setup panel's "
                                       "value from %2.")
                            .arg(fromFile.join(QStringLiteral(", ")), store);
    else
        settings.note = QStringLiteral("Settings: %1 from the file's columns; %2 from the Setup panel's store %3.")
                            .arg(fromFile.join(QStringLiteral(", ")), fromStore.join(QStringLiteral(", ")), store);
    return settings;
}
