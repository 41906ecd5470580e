/*
 * Matches a batch file's header row to a calculator's inputs and keeps the result in ColumnMap's
 * two index vectors, which map() and tie() keep as mirror images of each other. map() applies hand
 * ties first, then lets each untied cell name an input by its exact text or by its folded letters
 * and digits. It refuses the header when two columns give one input, a cell lies within a few
 * edits of an input's name, or a cell carries a result's name. otherColumns is rebuilt from
 * inputOfColumn after every change, so code reading it sees the current ties.
 */
#include "ColumnMap.h"

#include "ColumnNames.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace {

char lower(char c)
{
    // Only ASCII letters are lowered; other bytes, UTF-8 included, are compared as they are.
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

// The name as written, or the same letters and digits with other blanks
// and punctuation: "PeriodOfUse" is "Period of use".
bool sameName(std::string_view header, const char *name)
{
    // The exact test comes first, and folding runs only when it fails; an empty fold, from a cell
    // of only blanks or punctuation, never matches.
    if (namesColumn(header, name))
        return true;
    const std::string folded = columnnames::folded(header);
    return !folded.empty() && folded == columnnames::folded(name);
}

bool namesInput(std::string_view header, const InputColumn &input)
{
    if (sameName(header, input.valueName))
        return true;
    for (const char *caption : input.captions) {
        if (sameName(header, caption))
            return true;
    }
    return false;
}

bool atMostTwo(std::uint64_t bits)
{
    // Each step clears the lowest set bit, so a word with at most two bits set ends at zero:
    // 0b1011 becomes 0b1010 and then 0b1000, which is not zero, so three bits give false.
    bits &= bits - 1; // the lowest bit set, cleared
    bits &= bits - 1;
    return bits == 0;
}

// The inputs' names and captions folded once, for a header of any width:
// each cell is folded once, no further than the longest name could need,
// and compared in full only with names it could be within two edits of.
class InputNames
{
public:
    explicit InputNames(const std::vector<InputColumn> &inputs)
        : m_inputs(inputs)
    {
        // Names go in input order, with the value name before the captions, so inputOf returns the
        // first input that any of its names matches.
        for (std::size_t i = 0; i < inputs.size(); ++i) {
            add(i, inputs[i].valueName);
            for (const char *caption : inputs[i].captions)
                add(i, caption);
        }
    }

    // The input the header names, as inputNamed finds it, or -1.
    int inputOf(std::string_view header)
    {
        // A folded name more than two letters longer than every input's is
        // neither one of them nor a misspelling.
        columnnames::foldInto(header, m_header, m_longest + 3);
        // The folded cell and its letter set are kept as members because meantNames reads them
        // from this last call.
        m_letters = columnnames::lettersOf(m_header);
        const std::string_view written = trimmed(header);
        for (const Name &name : m_names) {
            // The size check is a cheap rejection before namesColumn; a folded cell cut at
            // m_longest + 3 can never equal a longer header's fold by accident, because no name
            // folds that long.
            if ((written.size() == name.written.size() && namesColumn(written, name.written.data()))
                || (!m_header.empty() && m_header == name.folded))
                return static_cast<int>(name.input);
        }
        return -1;
    }

    // The inputs the header last given to inputOf seems meant for, for
    // "did you mean ...?".
    std::string meantNames() const
    {
        std::string names;
        // last starts past every input index, and the names of one input sit together, so each
        // input is named once even when several of its names could be meant.
        std::size_t last = m_inputs.size();
        for (const Name &name : m_names) {
            if (name.input == last || !couldBeMeant(name))
                continue;
            last = name.input;
            names += (names.empty() ? "" : " or ") + std::string(m_inputs[name.input].valueName);
        }
        return names;
    }

private:
    struct Name
    {
        std::size_t input;
        std::string_view written;
        std::string folded;
        std::uint64_t letters;
    };

    void add(std::size_t input, const char *name)
    {
        std::string folded = columnnames::folded(name);
        m_longest = std::max(m_longest, folded.size());
        const std::uint64_t letters = columnnames::lettersOf(folded);
        m_names.push_back({input, name, std::move(folded), letters});
    }

    // For example, a cell folding to "salry" has the same letter set as "salary", so both bit
    // tests pass and the edit count decides.
    bool couldBeMeant(const Name &name) const
    {
        // Each edit brings in one letter and takes away one at most: with more
        // than two new or more than two lacking, the count is not needed.
        return atMostTwo(m_letters & ~name.letters) && atMostTwo(name.letters & ~m_letters)
            && columnnames::looksMisspeltFolded(m_header, name.folded);
    }

    const std::vector<InputColumn> &m_inputs;
    std::vector<Name> m_names; // in the order of the inputs, the value name first
    std::size_t m_longest = 0;
    std::string m_header; // the cell last looked at, folded
    std::uint64_t m_letters = 0;
};

bool namesResult(std::string_view header, const std::vector<OutputColumn> &outputs)
{
    // A cell named "error" is refused along with the result names, in any case and with blanks at
    // either end trimmed.
    if (namesColumn(header, "error"))
        return true;
    for (const OutputColumn &output : outputs) {
        if (namesColumn(header, output.valueName))
            return true;
    }
    return false;
}

std::string tieText(const ColumnTie &tie)
{
    return "--map \"" + tie.header + "=" + tie.input + "\"";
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

int inputNamed(std::string_view name, const std::vector<InputColumn> &inputs)
{
    for (std::size_t input = 0; input < inputs.size(); ++input) {
        if (namesInput(name, inputs[input]))
            return static_cast<int>(input);
    }
    return -1;
}

bool ColumnMap::map(const std::vector<std::string_view> &header, const std::vector<InputColumn> &inputs,
    const std::vector<OutputColumn> &outputs, const char *calculatorName, std::string *error,
    const std::vector<ColumnTie> &ties)
{
    // All vectors are reset, so a ColumnMap can be mapped again for another header.
    columnOfInput.assign(inputs.size(), -1);
    inputOfColumn.assign(header.size(), -1);
    headers.assign(header.begin(), header.end());
    std::vector<bool> tiedByHand(header.size(), false);
    for (const ColumnTie &tie : ties) {
        std::size_t column = 0;
        // A tie finds its column by exact text apart from case and outer blanks, not by folding,
        // and the first matching column takes it.
        while (column < header.size() && !namesColumn(header[column], std::string(trimmed(tie.header)).c_str()))
            ++column;
        if (column == header.size()) {
            *error = tieText(tie) + ": the header has no column \"" + tie.header + "\"";
            return false;
        }
        const int input = inputNamed(tie.input, inputs);
        if (input < 0) {
            *error = tieText(tie) + ": " + tie.input + " is no input of " + calculatorName
                + " (see kr2004-batch --columns " + calculatorName + ")";
            return false;
        }
        // Repeating the same tie is allowed, but tying one column to a second input fails. Ties of
        // two different columns to one input pass here and are caught below, where both columns
        // give it.
        if (tiedByHand[column] && inputOfColumn[column] != input) {
            *error = tieText(tie) + ": the column \"" + headers[column] + "\" is tied to "
                + inputs[static_cast<std::size_t>(inputOfColumn[column])].valueName + " already";
            return false;
        }
        tiedByHand[column] = true;
        inputOfColumn[column] = input;
    }
    InputNames names(inputs);
    for (std::size_t column = 0; column < header.size(); ++column) {
        // inputOf runs for every column, tied or not, because meantNames below reads the cell it
        // last folded.
        const int named = names.inputOf(header[column]);
        if (!tiedByHand[column])
            inputOfColumn[column] = named;
        const int input = inputOfColumn[column];
        if (input >= 0) {
            const std::size_t index = static_cast<std::size_t>(input);
            if (columnOfInput[index] >= 0) {
                *error = "the columns \"" + headers[static_cast<std::size_t>(columnOfInput[index])] + "\" and \""
                    + headers[column] + "\" both give " + inputs[index].valueName;
                return false;
            }
            columnOfInput[index] = static_cast<int>(column);
            continue;
        }
        // A misspelt input would be copied and every row calculated without it.
        const std::string meant = names.meantNames();
        if (!meant.empty()) {
            *error = "the column \"" + headers[column] + "\" is no input of " + calculatorName + "; did you mean "
                + meant + "? (rename the column, or tie it with --map; see kr2004-batch --columns " + calculatorName
                + ")";
            return false;
        }
        if (namesResult(header[column], outputs)) {
            *error = "the column \"" + headers[column] + "\" has the name of a result column of " + calculatorName
                + "; rename it";
            return false;
        }
    }
    listOtherColumns();
    // When every column feeds no input, the first row is likely data rather than a header, so the
    // message names the first two inputs as examples.
    if (otherColumns.size() == header.size()) {
        *error = std::string("no column of the header names an input of ") + calculatorName + " (such as "
            + inputs[0].valueName + " or " + inputs[1].valueName + "); is the header row missing?";
        return false;
    }
    return true;
}

// Keeps both vectors mirrored: the column's old input loses its column, and the input's old column
// loses its input, before the new pair is set. For example, if column 2 fed input 0 and column 5
// fed input 3, tie(2, 3) leaves input 0 and column 5 untied. An index out of range throws from
// at().
void ColumnMap::tie(std::size_t column, int input)
{
    const int before = inputOfColumn.at(column);
    if (before >= 0)
        columnOfInput[static_cast<std::size_t>(before)] = -1;
    if (input >= 0) {
        int &fedBy = columnOfInput.at(static_cast<std::size_t>(input));
        if (fedBy >= 0)
            inputOfColumn[static_cast<std::size_t>(fedBy)] = -1;
        fedBy = static_cast<int>(column);
    }
    inputOfColumn[column] = input;
    listOtherColumns();
}

void ColumnMap::listOtherColumns()
{
    otherColumns.clear();
    for (std::size_t column = 0; column < inputOfColumn.size(); ++column) {
        if (inputOfColumn[column] < 0)
            otherColumns.push_back(static_cast<int>(column));
    }
}

std::string ColumnMap::nameOfInput(std::size_t input, const std::vector<InputColumn> &inputs) const
{
    // The header is given trimmed; an input without a column falls back to its first caption.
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
