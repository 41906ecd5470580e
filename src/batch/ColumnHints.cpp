/*
 * Builds the hints the batch gives when a header does not line up with a calculator's inputs. Each
 * hint compares a folded header with folded value names and captions, looking for one held inside
 * the other. mainInputGiven turns that into an error naming every column and a ready --map line.
 * AmountColumns counts, row by row, which untied columns hold amounts, so notes() can point at
 * them at the end; it needs start() before count(), and notes() with the same ColumnMap.
 */
#include "ColumnHints.h"

#include "ColumnNames.h"

namespace columnhints {
namespace {

// One folded name inside the other, the shorter of at least four letters.
bool overlaps(const std::string &a, const std::string &b)
{
    // With equal sizes a is taken as the longer, so equal names of four or more letters still
    // count: "basicsalary" holds "salary", but "tax" is too short to count anywhere.
    const std::string &shorter = a.size() < b.size() ? a : b;
    const std::string &longer = a.size() < b.size() ? b : a;
    return shorter.size() >= 4 && longer.find(shorter) != std::string::npos;
}

std::string quoted(std::string_view text)
{
    return "\"" + std::string(text) + "\"";
}

std::string tieExample(std::string_view header, const char *input)
{
    return "--map " + quoted(std::string(header) + "=" + input);
}

std::string namesOf(const std::vector<std::size_t> &candidates, const std::vector<InputColumn> &inputs)
{
    std::string names;
    // Joins with commas and a final "or": three candidates give "A, B or C", and one gives just
    // "A".
    for (std::size_t i = 0; i < candidates.size(); ++i)
        names += (i == 0                              ? ""
                         : i + 1 == candidates.size() ? " or "
                                                      : ", ")
            + std::string(inputs[candidates[i]].valueName);
    return names;
}

} // namespace

std::vector<std::size_t> inputsItCouldBe(
    std::string_view header, const ColumnMap &columns, const std::vector<InputColumn> &inputs)
{
    std::vector<std::size_t> found;
    const std::string folded = columnnames::folded(header);
    for (std::size_t i = 0; i < inputs.size(); ++i) {
        const InputColumn &input = inputs[i];
        // Inputs already fed by a column, and inputs whose rule is not Number, are never
        // suggested.
        if (columns.columnOfInput[i] >= 0 || input.rule.kind != FieldRule::Number)
            continue;
        bool could = overlaps(folded, columnnames::folded(input.valueName));
        for (const char *caption : input.captions)
            could = could || overlaps(folded, columnnames::folded(caption));
        if (could)
            found.push_back(i);
    }
    return found;
}

bool mainInputGiven(const ColumnMap &columns, const std::vector<InputColumn> &inputs, const char *mainInput,
    const char *calculatorName, std::string *error)
{
    // A null mainInput, or one that names no input, counts as given, so only an untied main input
    // that exists fails.
    const int main = mainInput ? inputNamed(mainInput, inputs) : -1;
    if (main < 0 || columns.columnOfInput[static_cast<std::size_t>(main)] >= 0)
        return true;
    const InputColumn &input = inputs[static_cast<std::size_t>(main)];
    std::string names = input.valueName;
    for (const char *caption : input.captions)
        names += " or " + quoted(caption);
    std::string found;
    std::string example;
    for (std::size_t c = 0; c < columns.headers.size(); ++c) {
        const std::string &header = columns.headers[c];
        found += (c == 0 ? "" : ", ") + quoted(header);
        const int tied = columns.inputOfColumn[c];
        if (tied >= 0) {
            found += std::string(" (") + inputs[static_cast<std::size_t>(tied)].valueName + ")";
            continue;
        }
        const std::vector<std::size_t> could = inputsItCouldBe(header, columns, inputs);
        found += could.empty() ? " (no input)" : " (no input; could be " + namesOf(could, inputs) + ")";
        // The example --map uses the first column whose candidates include the main input; without
        // one, the message falls back to a "COLUMN" placeholder.
        for (const std::size_t candidate : could) {
            if (candidate == static_cast<std::size_t>(main) && example.empty())
                example = tieExample(header, mainInput);
        }
    }
    *error = std::string("no column gives ") + mainInput + ", the amount " + calculatorName + " works on (a header "
        + names + "); the columns found: " + found + "; tie the column that holds it with "
        + (example.empty() ? tieExample("COLUMN", mainInput) : example);
    return false;
}

void AmountColumns::start(const ColumnMap &columns, DecimalMark mark)
{
    m_columns = columns.otherColumns;
    m_amounts.assign(m_columns.size(), 0);
    m_mark = mark;
}

void AmountColumns::count(const std::vector<std::string_view> &cells)
{
    // A cell counts as an amount when readCell accepts it under this fixed number rule, bounded at
    // minus and plus 1e12, with the file's decimal mark.
    static const FieldRule kAmount {FieldRule::Number, 2, -1e12, 1e12};
    for (std::size_t i = 0; i < m_columns.size(); ++i) {
        const std::size_t column = static_cast<std::size_t>(m_columns[i]);
        // Short rows and empty cells are skipped and do not count as amounts.
        if (column >= cells.size() || cells[column].empty())
            continue;
        double value = 0;
        if (readCell(cells[column], kAmount, &value, m_mark) == CellProblem::None)
            ++m_amounts[i];
    }
}

std::vector<std::string> AmountColumns::notes(
    const ColumnMap &columns, const std::vector<InputColumn> &inputs, const char *calculatorName, long long rows) const
{
    std::vector<std::string> lines;
    for (std::size_t i = 0; i < m_columns.size(); ++i) {
        // A note needs amounts in more than half the rows: with 10 rows, 5 amounts give no note
        // and 6 give one; no rows give no notes at all.
        if (rows == 0 || m_amounts[i] * 2 <= rows)
            continue;
        const std::string &header = columns.headers[static_cast<std::size_t>(m_columns[i])];
        std::string line = "the column " + quoted(header) + " feeds no input but holds amounts in "
            + std::to_string(m_amounts[i]) + " of " + std::to_string(rows) + " rows; to use it, ";
        const std::vector<std::size_t> could = inputsItCouldBe(header, columns, inputs);
        // Without a candidate the line shows an INPUT placeholder and points at the column
        // listing; with candidates it offers one --map per candidate, joined by "or".
        if (could.empty()) {
            line += "tie it to an input with " + tieExample(header, "INPUT") + " (kr2004-batch --columns "
                + calculatorName + " lists them)";
        } else {
            line += "tie it with ";
            for (std::size_t c = 0; c < could.size(); ++c)
                line += (c == 0 ? "" : " or ") + tieExample(header, inputs[could[c]].valueName);
        }
        lines.push_back(line);
    }
    return lines;
}

} // namespace columnhints
