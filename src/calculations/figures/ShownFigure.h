#pragma once

#include <QString>

#include <cstddef>

// The one place that turns a figure into the text a user sees: in a result
// field, on a print-out, in a batch file. Every front shows a figure through
// it, so a figure reads the same everywhere.
namespace figures {

enum class Grouping
{
    Plain, // "1234567.89": batch files, input fields
    Grouped, // "1 234 567.89": result fields and print-outs, the South African way
    // "### ### ##0.00": the last nine whole digits grouped, any beyond them in
    // front of the first group ("1234 567 890.00"), for the R/A explanation.
    LastNineDigitsGrouped,
};

enum class Cut
{
    Nearest, // rounded half away from zero to the decimals
    Down, // rounded down to the decimals, for figures whose rule says so
};

struct FigureFormat
{
    int decimals = 2; // 0 to 6: whole rand 0, amounts 2, cents per km 1
    Grouping grouping = Grouping::Plain;
    Cut cut = Cut::Nearest;
};

// Enough for any figure this writes: a sign, fifteen digits with four group
// blanks, a point and six decimals.
constexpr std::size_t FigureTextCapacity = 40;

// Writes the text of value into out (at most FigureTextCapacity characters,
// no terminator) and returns its length. Rounded to the nearest, a figure is
// the value as a spreadsheet shows it (to 15 significant digits) rounded half
// away from zero, so 105.005, held as the double 105.00499999999999545,
// shows 105.01 as it does in a spreadsheet and on a calculator. Rounded down
// it is the exact value cut, as the rules that say so mean. A minus appears only when the figure
// shown is not zero. A value that is not finite, or 1e15 or more in size,
// gives no text at all: a figure never shows as "inf" or "nan". Allocates
// nothing, so a batch row costs no more than the arithmetic.
std::size_t writeFigure(double value, FigureFormat format, char *out);

QString figureText(double value, FigureFormat format);

// The number a figure shows, for the rules that go on from what is shown (a
// total of shown parts, a figure the window keeps as shown). Not finite or
// too large to show: the value itself.
double shownValue(double value, FigureFormat format);

// The two everyday shapes of figureText.
inline QString formatFixed(double value, int decimals)
{
    return figureText(value, {decimals, Grouping::Plain, Cut::Nearest});
}

inline QString formatGrouped(double value, int decimals)
{
    return figureText(value, {decimals, Grouping::Grouped, Cut::Nearest});
}

} // namespace figures

using figures::formatFixed;
using figures::formatGrouped;
