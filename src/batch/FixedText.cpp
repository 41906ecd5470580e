/*
 * Writes a double as fixed decimal text by taking its IEEE bits apart and rounding on integers.
 * The value is split into a mantissa times a power of two, multiplied by ten to the decimals, and
 * shifted down to units of the last decimal, rounding on the first bit shifted out. The sign is
 * added back at the end, so halves round away from zero. writeDigits then writes the whole part,
 * and the fraction follows with its leading zeros.
 */
#include "FixedText.h"

#include <cmath>
#include <cstdint>
#include <cstring>

namespace {

constexpr double kLargestShown = 1e15;
constexpr std::uint64_t kPowersOfTen[] = {1, 10, 100, 1000, 10000, 100000, 1000000};

char *writeDigits(std::uint64_t number, char *out)
{
    char reversed[24];
    int count = 0;
    // The do-while writes "0" for a zero.
    do {
        reversed[count++] = static_cast<char>('0' + number % 10);
        number /= 10;
    } while (number != 0);
    while (count > 0)
        *out++ = reversed[--count];
    return out;
}

} // namespace

std::size_t fixedText(double value, int decimals, char *out)
{
    if (!std::isfinite(value) || std::fabs(value) >= kLargestShown || decimals < 0 || decimals > 6)
        return 0;
    std::uint64_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    const bool negative = (bits >> 63) != 0;
    const int biasedExponent = static_cast<int>((bits >> 52) & 0x7ff);
    std::uint64_t mantissa = bits & ((std::uint64_t(1) << 52) - 1);
    if (biasedExponent != 0)
        mantissa |= std::uint64_t(1) << 52;
    // value = mantissa * 2^exponent exactly.
    const int exponent = (biasedExponent == 0 ? 1 : biasedExponent) - 1075;
    const std::uint64_t scale = kPowersOfTen[decimals];

    // The value in units of the last decimal, rounded half away from zero.
    std::uint64_t units;
    const int shift = -exponent; // above 0: below 1e15 a double is no whole number of 2^53 or more
    if (decimals <= 3) {
        // mantissa * 1000 stays below 2^63; from a shift of 64 on, less than half a unit is left.
        const std::uint64_t scaled = mantissa * scale;
        if (shift <= 0)
            units = scaled << -shift;
        else if (shift >= 64)
            units = 0;
        else
            units = (scaled >> shift) + ((scaled >> (shift - 1)) & 1);
    } else {
        // Past 3 decimals, mantissa * 10^6 can pass 2^64, so the product is taken in 128 bits. It
        // stays below 2^73, so a shift of 100 or more leaves nothing.
        const unsigned __int128 scaled = static_cast<unsigned __int128>(mantissa) * scale;
        if (shift <= 0)
            units = static_cast<std::uint64_t>(scaled << -shift);
        else if (shift >= 100)
            units = 0;
        else
            units = static_cast<std::uint64_t>((scaled >> shift) + ((scaled >> (shift - 1)) & 1));
    }

    char *p = out;
    // A value that rounds to zero, such as -0.004 at 2 decimals, gets no minus: "0.00".
    if (negative && units != 0)
        *p++ = '-';
    p = writeDigits(units / scale, p);
    if (decimals > 0) {
        *p++ = '.';
        std::uint64_t fraction = units % scale;
        // The fraction is written from its last digit back, keeping leading zeros: units 3005 at 3
        // decimals gives "3.005".
        for (int i = decimals - 1; i >= 0; --i) {
            p[i] = static_cast<char>('0' + fraction % 10);
            fraction /= 10;
        }
        p += decimals;
    }
    return static_cast<std::size_t>(p - out);
}
