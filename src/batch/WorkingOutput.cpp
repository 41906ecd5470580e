/*
 * Makes the per-row text of a run's working and results. WorkingColumns is built once from the
 * calculator's step order and then writes each row's steps into fixed CSV columns. appendJsonLine
 * builds each JSON lines record from its row alone, so lines can be made on several threads at
 * once.
 */
#include "WorkingOutput.h"

#include "ShownFigure.h"
#include "StepOrders.h"
#include "WorkingJson.h"
#include "WorkingText.h"

#include <cmath>

WorkingColumns::WorkingColumns(const std::string &calculator, const std::vector<OutputColumn> &outputs)
{
    // Columns follow the calculator's step order, skipping any step whose value name is already a
    // result column, so no figure is written twice.
    for (const char *name : working::stepOrderOf(calculator)) {
        bool isResult = false;
        for (const OutputColumn &output : outputs)
            isResult = isResult || std::string_view(output.valueName) == name;
        if (isResult)
            continue;
        // m_column maps a step's value name to its cell index; m_cells is sized once and reused
        // for every row.
        m_column.emplace(name, m_names.size());
        m_names.push_back(name);
    }
    m_cells.resize(m_names.size());
}

void WorkingColumns::write(CsvWriter &output, const working::Working *working)
{
    // Cleared for each row, so a step missing from the row's working leaves an empty cell rather
    // than the last row's figure.
    std::fill(m_cells.begin(), m_cells.end(), nullptr);
    if (working) {
        for (const working::Step &step : working->steps()) {
            const auto found = m_column.find(step.valueName);
            // Steps outside the chosen columns are dropped; a name that appears twice keeps its
            // later step.
            if (found != m_column.end())
                m_cells[found->second] = &step;
        }
    }
    char text[figures::FigureTextCapacity];
    for (const working::Step *step : m_cells) {
        // A missing step writes a zero-length field, so every row has the same number of columns.
        const std::size_t length = step ? figures::writeFigure(step->amount, working::stepFormat(*step), text) : 0;
        output.plainField(std::string_view(text, length));
    }
}

void appendJsonLine(std::string &out, const JsonRow &row)
{
    using working::appendJsonNumber;
    using working::appendJsonString;
    out.append("{\"format_version\":");
    appendJsonNumber(out, JsonLinesFormatVersion);
    out.append(",\"inputs\":{");
    // Each header cell becomes a key; a row shorter than the header gives empty strings for the
    // missing cells, and cells beyond the header are left out.
    for (std::size_t c = 0; c < row.headers->size(); ++c) {
        if (c > 0)
            out.push_back(',');
        appendJsonString(out, (*row.headers)[c]);
        out.push_back(':');
        appendJsonString(out, c < row.fields->size() ? (*row.fields)[c] : std::string_view());
    }
    out.append("},\"results\":{");
    for (std::size_t o = 0; o < row.outputs->size(); ++o) {
        const OutputColumn &column = (*row.outputs)[o];
        if (o > 0)
            out.push_back(',');
        appendJsonString(out, column.valueName);
        out.push_back(':');
        // The number the CSV file shows; none where the window shows none.
        const double value = row.calculated ? row.results[o] : NotShown;
        appendJsonNumber(out, figures::shownValue(value, column.format));
    }
    out.append("},\"error\":");
    // error is null for a calculated row and holds the refusal text otherwise.
    if (row.calculated)
        out.append("null");
    else
        appendJsonString(out, row.error);
    // A working recorded for a row that was not calculated is not written; steps is then an empty
    // array.
    const bool withWorking = row.working && row.calculated;
    if (row.detail >= 1) {
        out.append(",\"steps\":");
        if (withWorking)
            // The words come with the text, at --detail 2.
            working::appendWorkingJson(out, *row.working, row.origins, row.detail >= 2);
        else
            out.append("[]");
    }
    if (row.detail >= 2) {
        out.append(",\"");
        out.append(WorkingTextColumn);
        out.append("\":");
        if (withWorking) {
            // One buffer per thread, reused across rows, since lines may be made on several
            // threads at once.
            thread_local std::string text;
            fillRowWorkingText(text, *row.working, row.origins);
            appendJsonString(out, text);
        } else {
            out.append("\"\"");
        }
    }
    out.push_back('}');
}

std::string jsonLine(const JsonRow &row)
{
    std::string line;
    appendJsonLine(line, row);
    return line;
}

void fillRowWorkingText(std::string &text, const working::Working &working, const working::SettingOrigins *origins)
{
    text.clear();
    working::TextOptions options;
    options.origins = origins;
    working::appendWorkingText(text, working, options);
}

working::SettingId settingIdOf(double SettingsValues::*member)
{
    using working::SettingId;
    static const struct
    {
        double SettingsValues::*member;
        SettingId id;
    } settings[] = {{&SettingsValues::EmployeePensionPercent, SettingId::EmployeePensionPercent},
        {&SettingsValues::EmployerPensionPercent, SettingId::EmployerPensionPercent},
        {&SettingsValues::EmployeeUIFPercent, SettingId::EmployeeUIFPercent},
        {&SettingsValues::EmployerUIFPercent, SettingId::EmployerUIFPercent},
        {&SettingsValues::SkillsLevyPercent, SettingId::SkillsLevyPercent},
        {&SettingsValues::EmployeeProvidentPercent, SettingId::EmployeeProvidentPercent},
        {&SettingsValues::EmployerProvidentPercent, SettingId::EmployerProvidentPercent},
        {&SettingsValues::UIFMonthlyLimit, SettingId::UIFMonthlyLimit}};
    // A linear search over eight entries; any other member gives SettingId::None.
    for (const auto &setting : settings) {
        if (setting.member == member)
            return setting.id;
    }
    return SettingId::None;
}
