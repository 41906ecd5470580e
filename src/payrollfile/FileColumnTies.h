#pragma once

#include "CalculatorAdapter.h"
#include "ColumnMap.h"

#include <string>
#include <string_view>
#include <vector>

// Which input of the calculator each column of a payroll file feeds, as the
// batch reads the header (value names or captions, any case), and the ties
// the user changed by hand. Where the batch would refuse the file (a column
// that looks like a misspelt input, two columns for one input, a column
// named like a result) the tie says why, and the run waits until the user
// has settled it.
class FileColumnTies
{
public:
    enum class How {
        ByName, // the header names the input
        ByHand, // the user tied it
        Copied, // names no input: copied to the results as it is
        CopiedByHand, // the user chose to copy it
        LooksMisspelt, // close to an input's name: tie it or copy it
        NamesResult, // named like a result column: the results would be ambiguous
        Repeated, // a second column for an input another column gives
    };

    struct Tie
    {
        int input = -1; // index into the calculator's inputs, or -1
        How how = How::Copied;
        std::string meant; // for LooksMisspelt: the input names it seems meant for
    };

    FileColumnTies() = default;
    FileColumnTies(const std::vector<std::string> &header, const CalculatorAdapter &calculator);

    std::size_t columnCount() const { return m_ties.size(); }
    const Tie &tie(std::size_t column) const { return m_ties[column]; }
    const std::vector<std::string> &header() const { return m_header; }

    // Ties a column to an input by hand, or (input -1) copies it. Another
    // column tied to that input by hand goes back to the header's reading;
    // one that names it gives it twice until the user ties it elsewhere.
    void tieByHand(std::size_t column, int input);

    // What the batch run takes: the ties by hand (header and value name),
    // and the columns the header ties by name that are to be copied instead.
    std::vector<ColumnTie> handTies() const;
    std::vector<std::size_t> copiedByHand() const;

    // Per input, the column that feeds it or -1.
    std::vector<int> columnOfInput() const;

    // Why the file cannot be run as tied, in the program's words, or empty.
    std::string problem() const;
    // The same for one column; empty when it is settled.
    std::string problemOf(std::size_t column) const;
    // True when a column gives the input.
    bool givesInput(std::size_t input) const;

private:
    void settleRepeats();

    const CalculatorAdapter *m_calculator = nullptr;
    std::vector<std::string> m_header;
    std::vector<Tie> m_ties;
    std::vector<Tie> m_read; // as the header reads them
};

// The header cell without blanks at either end.
std::string_view trimmedHeader(std::string_view header);
