#pragma once

#include "CalculatorAdapter.h"

#include <string>
#include <string_view>
#include <vector>

// Which column of a batch file feeds which input of a calculator. A header
// names an input by its value name or one of its captions, in any case and
// with blanks around it ignored. Columns that name no input are copied to
// the output as they are, unless their name looks like a misspelt input or
// is that of a result column.
struct ColumnMap
{
    std::vector<int> columnOfInput; // per input: the file's column, or -1
    std::vector<std::string> headers; // the file's header cells as written
    std::vector<int> otherColumns; // file columns that name no input

    // Reads the header. False, with *error, when two columns name the same
    // input, a column is named like an input but not quite ("did you mean
    // ...?") or like a result, or no column names any input at all.
    bool map(const std::vector<std::string_view> &header, const std::vector<InputColumn> &inputs,
        const std::vector<OutputColumn> &outputs, const char *calculatorName, std::string *error);

    // The name a message gives an input: its header in the file, else its
    // first caption, else its value name.
    std::string nameOfInput(std::size_t input, const std::vector<InputColumn> &inputs) const;

    // The inputs taken from Settings.mdb that the header does not name.
    std::vector<std::string> settingsNotGiven(const std::vector<InputColumn> &inputs) const;
};

// Equal apart from ASCII case and blanks at either end of header.
bool namesColumn(std::string_view header, const char *name);
