/*
 * Reads the setting values a calculator needs into StoredSettings. They come either from a
 * settings file opened read-only or from the shipped script run into an in-memory SQLite database.
 * Both paths ask the store only for the check fields unless some input takes another setting. Both
 * end in noteFailure, which on failure clears the values and keeps a one-line reason.
 */
#include "BatchSettings.h"

#include "SettingsStore.h"

namespace {

// These four are what the checks take. Any other setting member among the inputs makes the whole
// set be read.
bool isCheckSetting(double SettingsValues::*member)
{
    return member == &SettingsValues::EmployeeUIFPercent || member == &SettingsValues::EmployerUIFPercent
        || member == &SettingsValues::SkillsLevyPercent || member == &SettingsValues::UIFMonthlyLimit;
}

SettingsFields fieldsTaken(const std::vector<InputColumn> &inputs)
{
    // Inputs that take only, say, EmployeeUIFPercent leave CheckFields. A single input taking any
    // other setting switches to AllFields.
    SettingsFields fields = SettingsFields::CheckFields;
    for (const InputColumn &input : inputs) {
        if (input.setting && !isCheckSetting(input.setting))
            fields = SettingsFields::AllFields;
    }
    return fields;
}

void noteFailure(StoredSettings &stored, const StoreFailure &failure)
{
    // On failure the values are reset, so no partly loaded value is left for a row to use.
    if (!stored.available) {
        stored.values = SettingsValues();
        // One line for the command line: what is wrong, the engine's words last.
        QString reason = failure.problem;
        if (!failure.detail.isEmpty())
            reason += QStringLiteral(" (") + failure.detail + QStringLiteral(")");
        // For example, problem "no such table" with detail "x" gives "no such table (x)".
        stored.failure = reason.toStdString();
    }
}

} // namespace

bool takesSettings(const std::vector<InputColumn> &inputs)
{
    for (const InputColumn &input : inputs) {
        if (input.setting)
            return true;
    }
    return false;
}

StoredSettings readStoredSettings(const std::string &path, const std::vector<InputColumn> &inputs)
{
    StoredSettings stored;
    stored.path = path;
    StoreFailure failure;
    // Read-only, never created, and no journal files left beside the store.
    stored.available = SettingsStore(QString::fromStdString(path))
                           .load(fieldsTaken(inputs), &stored.values, &failure, SqliteConnection::Unchanging);
    noteFailure(stored, failure);
    return stored;
}

StoredSettings readShippedSettings(
    const QString &script, const std::string &origin, const std::vector<InputColumn> &inputs)
{
    StoredSettings stored;
    stored.path = origin;
    StoreFailure failure;
    SqliteConnection memory(QStringLiteral(":memory:"), SqliteConnection::ReadWrite, true);
    QString error;
    // When the database did not open, the detail comes from the connection. Otherwise it is the
    // script's own error.
    if (!memory.isOpen() || !runSqlScript(memory.database(), script, &error)) {
        failure.problem = QStringLiteral("the shipped settings script could not be run");
        failure.detail = memory.isOpen() ? error : memory.errorText();
    } else {
        stored.available = SettingsStore::loadFrom(memory.database(), fieldsTaken(inputs), &stored.values, &failure);
    }
    noteFailure(stored, failure);
    return stored;
}
