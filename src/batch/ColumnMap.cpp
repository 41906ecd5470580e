#include "ColumnMap.h"

#include "ColumnNames.h"

#include <cstring>

namespace {

char lower(char c)
{
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

std::string_view trimmed(std::string_view text)
{
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
        text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t'))
        text.remove_suffix(1);
    return text;
}

bool namesInput(std::string_view header, const InputColumn &input)
{
    if (namesColumn(header, input.valueName))
        return true;
    for (const char *caption : input.captions) {
        if (namesColumn(header, caption))
            return true;
    }
    return false;
}

// The input names a header seems meant for, for "did you mean ...?".
std::string meantNames(std::string_view header, const std::vector<InputColumn> &inputs)
{
    std::string names;
    for (const InputColumn &input : inputs) {
        bool meant = columnnames::looksMisspelt(header, input.valueName);
        for (const char *caption : input.captions)
            meant = meant || columnnames::looksMisspelt(header, caption);
        if (meant)
            names += (names.empty() ? "" : " or ") + std::string(input.valueName);
    }
    return names;
}

bool namesResult(std::string_view header, const std::vector<OutputColumn> &outputs)
{
    if (namesColumn(header, "error"))
        return true;
    for (const OutputColumn &output : outputs) {
        if (namesColumn(header, output.valueName))
            return true;
    }
    return false;
}

} // namespace

bool namesColumn(std::string_view header, const char *name)
{
    header = trimmed(header);
    const std::size_t length = std::strlen(name);
    if (header.size() != length)
        return false;
    for (std::size_t i = 0; i < length; ++i) {
        if (lower(header[i]) != lower(name[i]))
            return false;
    }
    return true;
}

bool ColumnMap::map(const std::vector<std::string_view> &header, const std::vector<InputColumn> &inputs,
    const std::vector<OutputColumn> &outputs, const char *calculatorName, std::string *error)
{
    columnOfInput.assign(inputs.size(), -1);
    headers.assign(header.begin(), header.end());
    otherColumns.clear();
    for (std::size_t column = 0; column < header.size(); ++column) {
        bool named = false;
        for (std::size_t input = 0; input < inputs.size(); ++input) {
            if (!namesInput(header[column], inputs[input]))
                continue;
            named = true;
            if (columnOfInput[input] >= 0) {
                *error = "the columns \"" + headers[static_cast<std::size_t>(columnOfInput[input])] + "\" and \""
                    + headers[column] + "\" both give " + inputs[input].valueName;
                return false;
            }
            columnOfInput[input] = static_cast<int>(column);
        }
        if (named)
            continue;
        // A misspelt input would be copied and every row calculated without it.
        const std::string meant = meantNames(header[column], inputs);
        if (!meant.empty()) {
            *error = "the column \"" + headers[column] + "\" is no input of " + calculatorName + "; did you mean "
                + meant + "? (rename the column, or see kr2004-batch --columns " + calculatorName + ")";
            return false;
        }
        if (namesResult(header[column], outputs)) {
            *error = "the column \"" + headers[column] + "\" has the name of a result column of " + calculatorName
                + "; rename it";
            return false;
        }
        otherColumns.push_back(static_cast<int>(column));
    }
    if (otherColumns.size() == header.size()) {
        *error = std::string("no column of the header names an input of ") + calculatorName + " (such as "
            + inputs[0].valueName + " or " + inputs[1].valueName + "); is the header row missing?";
        return false;
    }
    return true;
}

std::string ColumnMap::nameOfInput(std::size_t input, const std::vector<InputColumn> &inputs) const
{
    const int column = columnOfInput[input];
    if (column >= 0)
        return std::string(trimmed(headers[static_cast<std::size_t>(column)]));
    if (!inputs[input].captions.empty())
        return inputs[input].captions.front();
    return inputs[input].valueName;
}

std::vector<std::string> ColumnMap::settingsNotGiven(const std::vector<InputColumn> &inputs) const
{
    std::vector<std::string> names;
    for (std::size_t input = 0; input < inputs.size(); ++input) {
        if (inputs[input].setting && columnOfInput[input] < 0)
            names.emplace_back(inputs[input].valueName);
    }
    return names;
}
