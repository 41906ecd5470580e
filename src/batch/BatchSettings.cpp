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
    QString reason;
    // The store opens the file read-only for a load and never creates it.
    stored.available = SettingsStore(QString::fromStdString(path)).load(fields, &stored.values, &reason);
    if (!stored.available) {
        stored.values = SettingsValues();
        stored.failure = reason.toStdString();
    }
    return stored;
}
