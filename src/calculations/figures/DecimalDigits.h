#pragma once

#include <cstdint>
#include <cstring>

// The decimal digits of a whole number, written where they belong: counted
// first, then filled in from the right two at a time, with nothing to copy
// afterwards. The figures a user sees and the numbers of the working's JSON
// both write their digits here.
namespace figures {

inline constexpr char kDigitPairs[] = "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
                                      "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
                                      "8081828384858687888990919293949596979899";

inline constexpr std::uint64_t kPowersOfTenUpTo19[]
    = {1ULL, 10ULL, 100ULL, 1000ULL, 10000ULL, 100000ULL, 1000000ULL, 10000000ULL, 100000000ULL, 1000000000ULL,
        10000000000ULL, 100000000000ULL, 1000000000000ULL, 10000000000000ULL, 100000000000000ULL, 1000000000000000ULL,
        10000000000000000ULL, 100000000000000000ULL, 1000000000000000000ULL, 10000000000000000000ULL};

// 1 to 20; 1 for zero.
inline int decimalDigitCount(std::uint64_t number)
{
    // The bit length times log10(2) (1233 / 4096) is the count or one more.
    const int bits = 64 - __builtin_clzll(number | 1);
    const int guess = (bits * 1233) >> 12;
    return guess + ((number | 1) >= kPowersOfTenUpTo19[guess] ? 1 : 0);
}

// Exactly count digits, the last at out + count - 1: number's digits, with
// leading zeros when it has fewer.
inline void writeDigitsRightAligned(std::uint64_t number, int count, char *out)
{
    char *at = out + count;
    while (at - out >= 2) {
        at -= 2;
        std::memcpy(at, kDigitPairs + (number % 100) * 2, 2);
        number /= 100;
    }
    if (at > out)
        *--at = static_cast<char>('0' + number % 10);
}

// number's digits at out; returns the end of them (at most 20 bytes on).
inline char *writeDecimalDigits(std::uint64_t number, char *out)
{
    const int count = decimalDigitCount(number);
    writeDigitsRightAligned(number, count, out);
    return out + count;
}

} // namespace figures
