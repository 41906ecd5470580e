#include "BatchSettings.h"

#include "SettingsStore.h"

namespace {

bool isCheckSetting(double SettingsValues::*member)
{
    return member == &SettingsValues::EmployeeUIFPercent || member == &SettingsValues::EmployerUIFPercent
        || member == &SettingsValues::SkillsLevyPercent || member == &SettingsValues::UIFMonthlyLimit;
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
    SettingsFields fields = SettingsFields::CheckFields;
    for (const InputColumn &input : inputs) {
        if (input.setting && !isCheckSetting(input.setting))
            fields = SettingsFields::AllFields;
    }
    StoredSettings stored;
    stored.path = path;
    StoreFailure failure;
    // The store opens the file read-only for a load and never creates it.
    stored.available = SettingsStore(QString::fromStdString(path)).load(fields, &stored.values, &failure);
    if (!stored.available) {
        stored.values = SettingsValues();
        // One line for the command line: what is wrong, the engine's words last.
        QString reason = failure.problem;
        if (!failure.detail.isEmpty())
            reason += QStringLiteral(" (") + failure.detail + QStringLiteral(")");
        stored.failure = reason.toStdString();
    }
    return stored;
}
