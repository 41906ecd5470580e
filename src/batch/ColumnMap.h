#pragma once

#include "CalculatorAdapter.h"

#include <string>
#include <string_view>
#include <vector>

// A column tied to an input by hand (--map "Basic salary=Salary"): the
// header as the file writes it, and the input's value name or caption.
struct ColumnTie
{
    std::string header;
    std::string input;
};

// Which column of a batch file feeds which input of a calculator. A header
// names an input by its value name or one of its captions, in any case, and
// written with or without blanks or punctuation ("PeriodOfUse", "period of
// use"); a tie by hand names it whatever the header says. Columns that feed
// no input are copied to the output as they are, unless their name looks
// like a misspelt input or is that of a result column.
struct ColumnMap
{
    std::vector<int> columnOfInput; // per input: the file's column, or -1
    std::vector<int> inputOfColumn; // per file column: the input it feeds, or -1
    std::vector<std::string> headers; // the file's header cells as written
    std::vector<int> otherColumns; // file columns that feed no input

    // Reads the header, ties first. False, with *error, when a tie names no
    // column or no input, two columns give the same input, a column is
    // named like an input but not quite ("did you mean ...?") or like a
    // result, or no column gives any input at all.
    bool map(const std::vector<std::string_view> &header, const std::vector<InputColumn> &inputs,
        const std::vector<OutputColumn> &outputs, const char *calculatorName, std::string *error,
        const std::vector<ColumnTie> &ties = {});

    // Ties a column to an input by hand (an index into the inputs), or to
    // none with -1. A column that fed that input before feeds none now.
    void tie(std::size_t column, int input);

    // The name a message gives an input: its header in the file, else its
    // first caption, else its value name.
    std::string nameOfInput(std::size_t input, const std::vector<InputColumn> &inputs) const;

    // The inputs taken from Settings.mdb that the header does not name.
    std::vector<std::string> settingsNotGiven(const std::vector<InputColumn> &inputs) const;

private:
    void listOtherColumns();
};

// Equal apart from ASCII case and blanks at either end of header.
bool namesColumn(std::string_view header, const char *name);

// The input (an index) that name gives by its value name or a caption, as a
// header would; -1 for none.
int inputNamed(std::string_view name, const std::vector<InputColumn> &inputs);
