#pragma once

#include "ColumnMap.h"

#include <string>
#include <vector>

// --map "Basic salary=Salary" and --map-file: the header of a column, "=",
// and the input it gives (its value name or a caption).
namespace columnties {

// False, with *error, for text that is no "header=input".
bool parseTie(const std::string &text, ColumnTie *tie, std::string *error);

// One tie per line; blank lines and lines starting with # are skipped. A
// byte-order mark and CRLF line ends are allowed. False, with *error naming
// the file and the line.
bool readTieFile(const std::string &path, std::vector<ColumnTie> *ties, std::string *error);

} // namespace columnties
