#include "ShownFigure.h"

#include "DecimalDigits.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace figures {
namespace {

constexpr double kLargestShown = 1e15;
// Units of the last decimal are counted in 64 bits.
constexpr double kLargestUnits = 1.8e19;
constexpr std::uint64_t kPowersOfTen[] = {1, 10, 100, 1000, 10000, 100000, 1000000};

// A magnitude in units of the last decimal, split into the whole units and
// what is left over, worked out on the exact binary value in integers
// (value = mantissa * 2^exponent exactly).
// 2 to the power e, for e a normal exponent; cheaper than ldexp in the
// batch's inner loop.
double powerOfTwo(int e)
{
    const std::uint64_t bits = static_cast<std::uint64_t>(e + 1023) << 52;
    double value;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

struct Units
{
    std::uint64_t whole = 0;
    bool anyRest = false; // something is left below the last decimal
    bool restAtLeastHalf = false; // at least half a unit is left
    double restFraction = 0; // what is left, as a fraction of a unit (to within a rounding)
};

Units unitsOf(double magnitude, int decimals)
{
    std::uint64_t bits;
    std::memcpy(&bits, &magnitude, sizeof bits);
    const int biasedExponent = static_cast<int>((bits >> 52) & 0x7ff);
    std::uint64_t mantissa = bits & ((std::uint64_t(1) << 52) - 1);
    if (biasedExponent != 0)
        mantissa |= std::uint64_t(1) << 52;
    const int exponent = (biasedExponent == 0 ? 1 : biasedExponent) - 1075;
    // Below 1e15 times a million the scaled value fits 128 bits with room.
    const unsigned __int128 scaled = static_cast<unsigned __int128>(mantissa) * kPowersOfTen[decimals];
    const int shift = -exponent;
    Units units;
    if (shift <= 0) {
        units.whole = static_cast<std::uint64_t>(scaled << -shift);
    } else if (shift < 120) {
        const unsigned __int128 whole = scaled >> shift;
        const unsigned __int128 rest = scaled - (whole << shift);
        units.whole = static_cast<std::uint64_t>(whole);
        units.anyRest = rest != 0;
        units.restAtLeastHalf = rest >= (static_cast<unsigned __int128>(1) << (shift - 1));
        units.restFraction = static_cast<double>(rest) * powerOfTwo(-shift);
    } else {
        // Far below the last decimal: less than half a unit, but not nothing.
        units.anyRest = mantissa != 0;
        units.restFraction = std::ldexp(static_cast<double>(mantissa), exponent) * kPowersOfTen[decimals];
    }
    return units;
}

// The figure as a spreadsheet shows it: the value to 15 significant digits
// (as its cells hold it), then rounded half away from zero to the decimals,
// so 105.005, held as 105.00499999999999545, shows 105.01.
std::uint64_t fifteenDigitUnits(double magnitude, int decimals)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.14e", magnitude);
    // "d.dddddddddddddde±XX": fifteen digits, then the power of ten of the first.
    char digits[15];
    digits[0] = text[0];
    std::memcpy(digits + 1, text + 2, 14);
    const int exponent = std::atoi(text + 17);
    const int kept = exponent + 1 + decimals; // digits left of the rounding place
    if (kept < 0)
        return 0;
    std::uint64_t units = 0;
    for (int i = 0; i < kept && i < 15; ++i)
        units = units * 10 + static_cast<std::uint64_t>(digits[i] - '0');
    for (int i = 15; i < kept; ++i)
        units *= 10;
    if (kept < 15 && digits[kept] >= '5')
        ++units;
    return units;
}

std::uint64_t nearestUnits(double magnitude, int decimals)
{
    const Units exact = unitsOf(magnitude, decimals);
    // Cutting to 15 digits moves the value by less than magnitude * 1e-14 /
    // 2; only a value that close to a half unit can round otherwise than its
    // exact binary value does. Everything else, nearly every figure, is
    // settled here in integers.
    const double unitsSize = magnitude * static_cast<double>(kPowersOfTen[decimals]);
    if (std::fabs(exact.restFraction - 0.5) > unitsSize * 1e-14 + 1e-300)
        return exact.whole + (exact.restAtLeastHalf ? 1 : 0);
    return fifteenDigitUnits(magnitude, decimals);
}

std::uint64_t cutUnits(double magnitude, int decimals, Cut cut, bool negative)
{
    if (cut == Cut::Nearest)
        return nearestUnits(magnitude, decimals);
    const Units units = unitsOf(magnitude, decimals);
    // Rounding a negative figure down takes it away from zero.
    return units.whole + (negative && units.anyRest ? 1 : 0);
}

bool showable(double value, int decimals)
{
    return std::isfinite(value) && std::fabs(value) < kLargestShown && decimals >= 0 && decimals <= 6
        && std::fabs(value) * static_cast<double>(kPowersOfTen[decimals]) < kLargestUnits;
}

char *writeWhole(std::uint64_t number, Grouping grouping, char *out)
{
    if (grouping == Grouping::Plain)
        return writeDecimalDigits(number, out);
    // A blank before each group of three, counted from the right (with
    // LastNineDigitsGrouped only within the last nine digits).
    const int count = decimalDigitCount(number);
    int groups = (count - 1) / 3;
    if (grouping == Grouping::LastNineDigitsGrouped && groups > 2)
        groups = 2;
    // The groups from the right, each after its blank, then the digits before them.
    char *const end = out + count + groups;
    char *at = end;
    for (int g = 0; g < groups; ++g) {
        at -= 3;
        writeDigitsRightAligned(number % 1000, 3, at);
        number /= 1000;
        *--at = ' ';
    }
    writeDigitsRightAligned(number, static_cast<int>(at - out), out);
    return end;
}

} // namespace

std::size_t writeFigure(double value, FigureFormat format, char *out)
{
    const int decimals = format.decimals;
    if (!showable(value, decimals))
        return 0;
    const bool negative = std::signbit(value);
    const std::uint64_t units = cutUnits(std::fabs(value), decimals, format.cut, negative);
    const std::uint64_t scale = kPowersOfTen[decimals];
    char *p = out;
    if (negative && units != 0)
        *p++ = '-';
    p = writeWhole(units / scale, format.grouping, p);
    if (decimals > 0) {
        *p++ = '.';
        writeDigitsRightAligned(units % scale, decimals, p);
        p += decimals;
    }
    return static_cast<std::size_t>(p - out);
}

double shownValue(double value, FigureFormat format)
{
    // A value already at its decimals (nearly every one) shows as itself,
    // found with a product and a quotient: below 2^50 the product lies
    // within a sixteenth of the exact one, so a whole product is the units
    // rounding to the nearest finds, and the quotient the figure they give.
    if (format.cut == Cut::Nearest && format.decimals >= 0 && format.decimals <= 6) {
        static constexpr double kScale[] = {1, 10, 100, 1e3, 1e4, 1e5, 1e6};
        const double magnitude = std::fabs(value);
        const double scaled = magnitude * kScale[format.decimals];
        if (scaled < 1125899906842624.0) {
            const double units = static_cast<double>(static_cast<std::uint64_t>(scaled));
            if (units == scaled && units / kScale[format.decimals] == magnitude)
                return units == 0 ? 0.0 : value;
        }
    }
    if (!showable(value, format.decimals))
        return value;
    const bool negative = std::signbit(value);
    const std::uint64_t units = cutUnits(std::fabs(value), format.decimals, format.cut, negative);
    // Units below 2^53 and a power of ten are exact, so one division gives the
    // double nearest the shown decimal, as reading its text back would.
    const double magnitude = static_cast<double>(units) / static_cast<double>(kPowersOfTen[format.decimals]);
    return negative && units != 0 ? -magnitude : magnitude;
}

QString figureText(double value, FigureFormat format)
{
    char text[FigureTextCapacity];
    return QString::fromLatin1(text, static_cast<int>(writeFigure(value, format, text)));
}

} // namespace figures
