#pragma once

#include <string>
#include <string_view>

// A spreadsheet that opens a CSV file takes a cell beginning with = + - @
// (and, in some, a tab or a carriage return) for a formula, so a name column
// of "=HYPERLINK(...)" would become a live link. Careful exporters write such
// cells with a leading apostrophe, which the spreadsheet shows as text.
namespace spreadsheettext {

// True for text a spreadsheet would run as a formula; numbers ("-1500",
// "+2.5", "-1 500,25") never are.
bool startsFormula(std::string_view text);

// The text with a leading apostrophe when it starts a formula; text as it
// is otherwise. *buffer holds the escaped text.
std::string_view safeText(std::string_view text, std::string *buffer);

} // namespace spreadsheettext
