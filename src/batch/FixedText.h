#pragma once

#include <cstddef>

// The text a result field shows for a value: the exact binary value rounded
// half away from zero to the given decimals (0 to 6), no grouping, a minus
// only when the rounded value is not zero, and nothing at all for a value
// that is not finite or 1e15 or more in size. The same text as the windows'
// formatFixed, worked out in integers so a batch row costs no allocation.
// Writes at most 24 characters to out and returns how many.
std::size_t fixedText(double value, int decimals, char *out);

constexpr std::size_t FixedTextCapacity = 24;
