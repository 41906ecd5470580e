#include "PayrollRunRecord.h"

#include "ResultsSaving.h"

#include <QFileInfo>

// Fills a RunRecord from the facts kept of a finished run and the calculator it used. It first
// checks that the file still has the modification time and size it had then, and only after that
// hashes the file. Every input backed by a setting is listed with its stored value, where there is
// one, and the column tied to it.
bool makeRunRecord(const RunFacts &facts, const CalculatorAdapter &calculator, RunRecord *record, QString *problem)
{
    const QString path = QString::fromStdString(facts.path);
    const QFileInfo file(path);
    // Checked before hashing, so a changed file is reported without being read through.
    if (file.lastModified() != facts.fileModified || file.size() != facts.fileSize) {
        *problem = QStringLiteral("the file %1 has changed since it was run. Run it again to record it.").arg(path);
        return false;
    }
    record->version = KR_PROGRAM_VERSION;
    record->calculator = facts.calculator;
    record->started = facts.started;
    record->ended = facts.ended;
    record->input.name = facts.path;
    // The input's row count covers every row read, the skipped ones included.
    record->input.rows = facts.result.rows + facts.result.skippedRows;
    std::string error;
    if (!hashFile(facts.path, &record->input.sha256, &record->input.bytes, &error)) {
        *problem = QStringLiteral("the file %1 cannot be read: %2.").arg(path, QString::fromStdString(error));
        return false;
    }
    const std::vector<InputColumn> &inputs = calculator.inputs();
    for (std::size_t input = 0; input < inputs.size(); ++input) {
        if (!inputs[input].setting)
            continue;
        RunRecord::Setting setting;
        setting.name = inputs[input].valueName;
        setting.stored = facts.settings.available;
        // The value is read through the input's member pointer only when stored settings were
        // available.
        if (setting.stored)
            setting.value = facts.settings.values.*inputs[input].setting;
        setting.from = facts.settings.path;
        for (std::size_t column = 0; column < facts.inputOfColumn.size(); ++column) {
            // When several columns are tied to one input, the last of them is the one named.
            if (facts.inputOfColumn[column] == static_cast<int>(input))
                setting.column = facts.header[column];
        }
        record->settings.push_back(setting);
    }
    record->calculated = facts.result.rows - facts.result.failedRows;
    record->failed = facts.result.failedRows;
    record->skipped = facts.result.skippedRows;
    if (facts.result.interrupted)
        record->stoppedBy = "the Stop button of the Payroll file window";
    // As the batch program's exit status would be.
    record->exitStatus = facts.result.interrupted ? 130 : facts.result.failedRows > 0 ? 1 : 0;
    return true;
}
