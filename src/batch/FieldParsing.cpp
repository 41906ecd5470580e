#include "FieldParsing.h"

#include "ShownFigure.h"
#include "TaxYear.h"

#include <QDate>

#include <charconv>
#include <cstdint>

namespace {

std::string_view trimmed(std::string_view text)
{
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
        text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t'))
        text.remove_suffix(1);
    return text;
}

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

// Most cells have at most 15 digits: their digits as a whole number are
// exact in a double, and so is 10^decimals, so one division gives the
// correctly rounded value, the same as any exact parse of the text.
bool exactValue(std::string_view text, std::size_t point, double *value)
{
    static const double kPowersOfTen[]
        = {1, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
    std::uint64_t digits = 0;
    int count = 0;
    for (const char c : text) {
        if (c == '.')
            continue;
        digits = digits * 10 + static_cast<std::uint64_t>(c - '0');
        if (++count > 15)
            return false;
    }
    const std::size_t decimals = point < text.size() ? text.size() - point - 1 : 0;
    *value = static_cast<double>(digits) / kPowersOfTen[decimals];
    return true;
}

CellProblem readNumber(std::string_view text, const FieldRule &rule, double *value)
{
    text = trimmed(text);
    bool negative = false;
    if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    std::size_t i = 0;
    std::size_t digits = 0;
    while (i < text.size() && isDigit(text[i]))
        ++i, ++digits;
    std::size_t point = text.size();
    bool nonZeroBeyond = false;
    if (i < text.size() && text[i] == '.') {
        point = i++;
        while (i < text.size() && isDigit(text[i])) {
            if (i - point > static_cast<std::size_t>(rule.decimals) && text[i] != '0')
                nonZeroBeyond = true;
            ++i, ++digits;
        }
    }
    if (digits == 0 || i != text.size())
        return CellProblem::NotANumber;
    if (nonZeroBeyond)
        return CellProblem::TooManyDecimals;

    double number = 0;
    if (!exactValue(text, point, &number)) {
        // from_chars wants a digit before the point: ".5" is read as "0.5".
        char padded[64];
        if (text.size() + 1 > sizeof padded)
            return CellProblem::NotANumber;
        padded[0] = '0';
        text.copy(padded + 1, text.size());
        const auto result = std::from_chars(padded, padded + text.size() + 1, number);
        if (result.ec != std::errc() || result.ptr != padded + text.size() + 1)
            return CellProblem::NotANumber;
    }
    // "-0" is 0, as the field holds it.
    if (negative && number != 0)
        number = -number;
    if (number < rule.minimum || number > rule.maximum)
        return CellProblem::OutOfRange;
    *value = number;
    return CellProblem::None;
}

bool readPart(std::string_view &text, std::size_t mostDigits, char stop, int *number)
{
    std::size_t count = 0;
    int n = 0;
    while (count < text.size() && isDigit(text[count]) && count < mostDigits)
        n = n * 10 + (text[count++] - '0');
    if (count == 0)
        return false;
    text.remove_prefix(count);
    if (stop != 0) {
        if (text.empty() || text.front() != stop)
            return false;
        text.remove_prefix(1);
    }
    *number = n;
    return true;
}

bool sameWord(std::string_view text, const char *word)
{
    std::size_t i = 0;
    for (; i < text.size() && word[i] != 0; ++i) {
        const char a = text[i] >= 'A' && text[i] <= 'Z' ? static_cast<char>(text[i] - 'A' + 'a') : text[i];
        const char b = word[i] >= 'A' && word[i] <= 'Z' ? static_cast<char>(word[i] - 'A' + 'a') : word[i];
        if (a != b)
            return false;
    }
    return i == text.size() && word[i] == 0;
}

std::string quotedText(std::string_view text)
{
    return '"' + std::string(text) + '"';
}

std::string limitText(double limit, int decimals)
{
    char buffer[figures::FigureTextCapacity];
    return std::string(buffer, figures::writeFigure(limit, {decimals}, buffer));
}

} // namespace

std::string choiceWords(const FieldRule &rule)
{
    std::string words;
    for (const FieldChoice &choice : *rule.choices)
        words += (words.empty() ? "" : ", ") + std::string(choice.word);
    return words;
}

bool parseDateCell(std::string_view text, int *dayNumber)
{
    text = trimmed(text);
    int day = 0;
    int month = 0;
    int year = 0;
    if (!readPart(text, 2, '/', &day) || !readPart(text, 2, '/', &month) || text.size() != 4
        || !readPart(text, 4, 0, &year) || !text.empty())
        return false;
    const QDate date(year, month, day);
    if (!date.isValid())
        return false;
    *dayNumber = taxrules::dayNumberFromDate(date);
    return true;
}

CellProblem readCell(std::string_view text, const FieldRule &rule, double *value)
{
    if (rule.kind == FieldRule::Text) {
        *value = 0;
        return CellProblem::None;
    }
    if (rule.kind == FieldRule::Choice) {
        const std::string_view word = trimmed(text);
        for (const FieldChoice &choice : *rule.choices) {
            if (sameWord(word, choice.word)) {
                *value = choice.value;
                return CellProblem::None;
            }
        }
        return CellProblem::NotAChoice;
    }
    if (rule.kind == FieldRule::Date) {
        int dayNumber = 0;
        if (!parseDateCell(text, &dayNumber))
            return CellProblem::NotADate;
        *value = dayNumber;
        return CellProblem::None;
    }
    return readNumber(text, rule, value);
}

std::string cellProblemText(CellProblem problem, std::string_view column, std::string_view text, const FieldRule &rule)
{
    const std::string name(column);
    switch (problem) {
    case CellProblem::None:
        break;
    case CellProblem::NotANumber:
        return name + ": " + quotedText(text) + " is not a number";
    case CellProblem::TooManyDecimals:
        if (rule.decimals == 0)
            return name + ": " + quotedText(text) + " is not a whole number";
        return name + ": " + quotedText(text) + " has more than " + std::to_string(rule.decimals) + " decimals";
    case CellProblem::OutOfRange:
        return name + ": " + std::string(trimmed(text)) + " is outside " + limitText(rule.minimum, rule.decimals)
            + " to " + limitText(rule.maximum, rule.decimals);
    case CellProblem::NotADate:
        return name + ": " + quotedText(text) + " is not a date as dd/mm/yyyy";
    case CellProblem::NotAChoice:
        return name + ": " + quotedText(text) + " is none of " + choiceWords(rule);
    }
    return {};
}
