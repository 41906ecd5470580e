#include "SpreadsheetText.h"

namespace spreadsheettext {

namespace {

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

// Digits with blanks between groups and at most one decimal mark: what
// follows the sign of a number.
bool isUnsignedNumber(std::string_view text)
{
    bool digit = false;
    bool mark = false;
    for (const char c : text) {
        if (isDigit(c)) {
            digit = true;
        } else if (c == '.' || c == ',') {
            if (mark)
                return false;
            mark = true;
        } else if (c != ' ') {
            return false;
        }
    }
    return digit;
}

} // namespace

bool startsFormula(std::string_view text)
{
    if (text.empty())
        return false;
    switch (text.front()) {
    case '=':
    case '@':
    case '\t':
    case '\r':
        return true;
    case '+':
    case '-':
        return !isUnsignedNumber(text.substr(1));
    default:
        return false;
    }
}

std::string_view safeText(std::string_view text, std::string *buffer)
{
    if (!startsFormula(text))
        return text;
    buffer->assign(1, '\'');
    buffer->append(text);
    return *buffer;
}

} // namespace spreadsheettext
