#pragma once

#include "WorkingText.h"

#include <string>
#include <string_view>

// The working as JSON for a program that reads it, written straight into a
// UTF-8 buffer (a batch writes hundreds of thousands of rows a second).
namespace working {

// Appends a JSON string: quoted, with quotes, backslashes and control
// characters escaped.
void appendJsonString(std::string &out, std::string_view text);
// Appends a JSON number, the shortest that reads back as the same double
// (as std::to_chars writes it); null for a value that is not finite.
void appendJsonNumber(std::string &out, double value);
// The same into out, which has room for JsonNumberCapacity bytes; returns
// the length.
constexpr std::size_t JsonNumberCapacity = 32;
std::size_t writeJsonNumber(double value, char *out);

// Every step as a JSON array, folded ones included: name (the value name),
// line (its number in the text, null when the text leaves it out), amount
// (in full), shown (as the window shows it), operation, cutDownToCents,
// wholeRandDown, notBelowZero, addsNothing (when true) and the figures it uses, each with
// name, amount, source and where it came from (from and column for a
// setting, line for an earlier step), subtracted and reason when true. With
// words, also each step's caption and sentence and each rule's wording: the
// figures alone are what a program reads quickly.
void appendWorkingJson(
    std::string &out, const Working &working, const SettingOrigins *origins = nullptr, bool withWords = true);

} // namespace working
