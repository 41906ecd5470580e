#pragma once

#include <string>
#include <string_view>

#include <vector>

// One choice of a pair of option buttons or check boxes, by the word a cell
// may hold for it (any case) and the value the window keeps for it.
struct FieldChoice
{
    const char *word;
    double value;
};

// What a calculator's input field accepts, as the batch judges a cell.
struct FieldRule
{
    enum Kind {
        Number,
        Date,
        Choice, // one of the words in choices
        Text, // any text; it takes no part in the calculation
    };
    Kind kind = Number;
    int decimals = 0; // 0 for whole numbers
    double minimum = 0;
    double maximum = 0;
    const std::vector<FieldChoice> *choices = nullptr;
};

enum class CellProblem {
    None,
    NotANumber,
    TooManyDecimals,
    OutOfRange,
    NotADate,
    AmbiguousDate,
    NotAChoice,
    Ambiguous,
};

// The decimal mark an amount cell may have: a point always; a comma too in a
// file whose separator is a semicolon or a tab, as spreadsheets write it in
// locales with a decimal comma.
enum class DecimalMark { Point, PointOrComma };

// Reads a cell the way the field would take the same text typed or pasted
// in: a decimal number (an optional sign, digits, an optional decimal mark
// and decimals; blanks around it, a leading "R" and blanks or no-break spaces
// between groups of three digits are ignored) within the field's decimals and
// range, or a date as the date fields take it (readDateEntry), or one of a
// choice's words. Decimals beyond
// the field's that are all zeros are accepted ("5000.00" in a whole-rand
// field). A number whose marks could be read two ways ("1.500" where a comma
// is the decimal mark, "1,500" where a point is) is Ambiguous. Dates give
// their day number; their range is the calculator's to judge, with the
// window's own message.
CellProblem readCell(
    std::string_view text, const FieldRule &rule, double *value, DecimalMark mark = DecimalMark::Point);

// The message for a cell that cannot be read; column is the header's text.
std::string cellProblemText(CellProblem problem, std::string_view column, std::string_view text, const FieldRule &rule);

// The words a choice takes, for messages: "Employer, Employee, 1, 2".
std::string choiceWords(const FieldRule &rule);
