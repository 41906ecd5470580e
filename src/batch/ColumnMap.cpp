#include "ColumnMap.h"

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
    const char *calculatorName, std::string *error)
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
        if (!named)
            otherColumns.push_back(static_cast<int>(column));
    }
    if (otherColumns.size() == header.size()) {
        *error = std::string("no column of the header names an input of ") + calculatorName + " (such as "
            + inputs[0].valueName + " or " + inputs[1].valueName + "); is the header row missing?";
        return false;
    }
    return true;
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
