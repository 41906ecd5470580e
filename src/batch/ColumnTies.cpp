/*
 * Turns "header=input" text into column ties, given singly or one per line of a map file.
 * readTieFile drops a UTF-8 byte-order mark from the first line, trims each line, skips blank and
 * # lines and passes the rest to parseTie. The first bad line stops the read, with an error naming
 * the path and the line.
 */
#include "ColumnTies.h"

#include <cerrno>
#include <cstring>
#include <fstream>

namespace columnties {
namespace {

std::string trimmed(const std::string &text)
{
    // The CR in the set strips what getline leaves of a CRLF line end, so " Salary = Pay\r"
    // becomes "Salary = Pay".
    const std::size_t first = text.find_first_not_of(" \t\r");
    if (first == std::string::npos)
        return {};
    return text.substr(first, text.find_last_not_of(" \t\r") - first + 1);
}

} // namespace

bool parseTie(const std::string &text, ColumnTie *tie, std::string *error)
{
    // Input names hold no "=", a header might: the last one splits.
    const std::size_t equals = text.rfind('=');
    if (equals != std::string::npos) {
        tie->header = trimmed(text.substr(0, equals));
        tie->input = trimmed(text.substr(equals + 1));
    }
    // "=Salary" or "Pay=" does split, but it leaves one side empty and is refused like text with
    // no "=".
    if (equals == std::string::npos || tie->header.empty() || tie->input.empty()) {
        *error = "\"" + text
            + "\" is no column tie; write the column's header, \"=\" and the input, as in "
              "\"Basic salary=Salary\"";
        return false;
    }
    return true;
}

bool readTieFile(const std::string &path, std::vector<ColumnTie> *ties, std::string *error)
{
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        *error = "cannot read the map file " + path + ": " + std::strerror(errno);
        return false;
    }
    std::string line;
    int number = 0;
    while (std::getline(file, line)) {
        ++number;
        if (number == 1 && line.rfind("\xEF\xBB\xBF", 0) == 0)
            line.erase(0, 3);
        const std::string text = trimmed(line);
        if (text.empty() || text[0] == '#')
            continue;
        ColumnTie tie;
        std::string problem;
        if (!parseTie(text, &tie, &problem)) {
            *error = path + ", line " + std::to_string(number) + ": " + problem;
            return false;
        }
        ties->push_back(tie);
    }
    // The loop also ends at a plain end of file; only bad() tells a failed read apart from it.
    if (file.bad()) {
        *error = "cannot read the map file " + path + ": " + std::strerror(errno);
        return false;
    }
    return true;
}

} // namespace columnties
