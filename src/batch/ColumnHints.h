#pragma once

#include "ColumnMap.h"
#include "FieldParsing.h"

#include <string>
#include <string_view>
#include <vector>

// What the batch tells a user whose columns are named as a payroll system
// names them: which input a column that feeds none may be meant for, the
// main amount a file must give, and columns of amounts that feed nothing.
namespace columnhints {

// The number inputs that no column gives and whose name or a caption holds
// the header's letters, or is held in them: "Basic salary" may be Salary,
// "Pension" PensionContributions.
std::vector<std::size_t> inputsItCouldBe(
    std::string_view header, const ColumnMap &columns, const std::vector<InputColumn> &inputs);

// True when a column gives mainInput (a value name); else false, with
// *error naming the columns found, each with its input or the inputs it
// could be, and the --map to use.
bool mainInputGiven(const ColumnMap &columns, const std::vector<InputColumn> &inputs, const char *mainInput,
    const char *calculatorName, std::string *error);

// Counts, per column that feeds no input, the rows whose cell is an amount.
class AmountColumns
{
public:
    void start(const ColumnMap &columns, DecimalMark mark);
    void count(const std::vector<std::string_view> &cells);
    // A line for every column that holds amounts in most of rows: its name
    // and the --map that would use it.
    std::vector<std::string> notes(const ColumnMap &columns, const std::vector<InputColumn> &inputs,
        const char *calculatorName, long long rows) const;

private:
    std::vector<int> m_columns;
    std::vector<long long> m_amounts;
    DecimalMark m_mark = DecimalMark::Point;
};

} // namespace columnhints
