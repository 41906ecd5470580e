/*
 * Judges the text of one batch cell against a field's rule, turning it into the value the field
 * would hold or naming the problem. readCell picks by the rule's kind: text passes with 0, choices
 * match their words without regard to ASCII case, dates go to readDateEntry, and numbers go to
 * readNumber. A number is first tried as bare digits (readPlainNumber). If that fails, or in a
 * file where a comma may mark decimals, plainAmount rewrites grouped or marked amounts into bare
 * digits and flags marks that read two ways, and the rewritten text is read plainly again.
 * cellProblemText turns a problem into the message that names the column and the text.
 */
#include "FieldParsing.h"

#include "DateEntry.h"
#include "ShownFigure.h"

#include <charconv>
#include <cstdint>

namespace {

// Strips only spaces and tabs at the ends; a no-break space is left for plainAmount to judge.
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
    // Expects text as readPlainNumber leaves it: digits with at most one point and no sign. The
    // decimals never outnumber the digits, so once the count is at most 15 the table index stays
    // in range. Example: "12.50" gives digits 1250, point 2, decimals 5 - 2 - 1 = 2, and 1250 /
    // 100 = 12.5. With no point, or a trailing one as in "12.", the decimals are 0.
    std::uint64_t digits = 0;
    int count = 0;
    for (const char c : text) {
        if (c == '.')
            continue;
        digits = digits * 10 + static_cast<std::uint64_t>(c - '0');
        // With more than 15 digits the caller falls back to from_chars.
        if (++count > 15)
            return false;
    }
    const std::size_t decimals = point < text.size() ? text.size() - point - 1 : 0;
    *value = static_cast<double>(digits) / kPowersOfTen[decimals];
    return true;
}

CellProblem readPlainNumber(std::string_view text, const FieldRule &rule, double *value)
{
    // Sets value only when it returns None.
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
            // i - point is the decimal's place. With 2 decimals allowed, "1.234" has its 4 in
            // place 3, which gives TooManyDecimals, while "1.230" passes.
            if (i - point > static_cast<std::size_t>(rule.decimals) && text[i] != '0')
                nonZeroBeyond = true;
            ++i, ++digits;
        }
    }
    // Catches an empty cell, a lone sign or point, and any character left after the digits.
    if (digits == 0 || i != text.size())
        return CellProblem::NotANumber;
    if (nonZeroBeyond)
        return CellProblem::TooManyDecimals;

    double number = 0;
    if (!exactValue(text, point, &number)) {
        // from_chars wants a digit before the point: ".5" is read as "0.5".
        char padded[64];
        // Text of 64 characters or more has no room behind the leading zero and is refused.
        if (text.size() + 1 > sizeof padded)
            return CellProblem::NotANumber;
        padded[0] = '0';
        text.copy(padded + 1, text.size());
        const auto result = std::from_chars(padded, padded + text.size() + 1, number);
        // The whole padded text must be consumed; a failed or out-of-range conversion is refused.
        if (result.ec != std::errc() || result.ptr != padded + text.size() + 1)
            return CellProblem::NotANumber;
    }
    // "-0" is 0, as the field holds it.
    if (negative && number != 0)
        number = -number;
    // The range is checked on the signed double, so "-0" passes a minimum of 0.
    if (number < rule.minimum || number > rule.maximum)
        return CellProblem::OutOfRange;
    *value = number;
    return CellProblem::None;
}

// The length of the blank at text[i] that may group thousands: a space, a
// no-break space, a thin space or a narrow no-break space (UTF-8); 0 for
// anything else.
std::size_t groupBlankAt(std::string_view text, std::size_t i)
{
    if (text[i] == ' ')
        return 1;
    // substr stops at the text's end, so a blank cut short by the end of the text does not match.
    const std::string_view rest = text.substr(i);
    if (rest.substr(0, 2) == "\xC2\xA0")
        return 2;
    if (rest.substr(0, 3) == "\xE2\x80\x89" || rest.substr(0, 3) == "\xE2\x80\xAF")
        return 3;
    return 0;
}

// Rewrites an amount as a spreadsheet or a print-out writes it ("R 1 500",
// "12 345,50") into the plain form ("1500", "12345.50") in out.
CellProblem plainAmount(std::string_view text, DecimalMark mark, std::string *out)
{
    out->clear();
    // A leading R and any blanks after it are dropped. An R anywhere else makes the cell
    // NotANumber in the loop below.
    if (!text.empty() && text.front() == 'R') {
        text.remove_prefix(1);
        while (!text.empty() && groupBlankAt(text, 0) > 0)
            text.remove_prefix(groupBlankAt(text, 0));
    }
    if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
        out->push_back(text.front());
        text.remove_prefix(1);
    }
    // The digits in groups, split at blanks and decimal marks.
    std::string marks;
    // groupLengths counts the digits between blanks and marks. markGroup is the index of the group
    // after the last mark, which is also the number of groups before it.
    std::vector<std::size_t> groupLengths(1, 0);
    std::size_t markGroup = 0;
    bool blanks = false;
    char firstDigit = 0;
    for (std::size_t i = 0; i < text.size();) {
        const char c = text[i];
        if (isDigit(c)) {
            if (firstDigit == 0)
                firstDigit = c;
            ++groupLengths.back();
            out->push_back(c);
            ++i;
        } else if (c == '.' || c == ',') {
            marks.push_back(c);
            markGroup = groupLengths.size();
            groupLengths.push_back(0);
            // Either mark becomes a point in out, so that readPlainNumber can read the result.
            out->push_back('.');
            ++i;
        } else if (const std::size_t blank = groupBlankAt(text, i)) {
            // Blanks may group only the whole part: "1,500 25" is not a number.
            if (!marks.empty())
                return CellProblem::NotANumber;
            blanks = true;
            groupLengths.push_back(0);
            i += blank;
        } else {
            return CellProblem::NotANumber;
        }
    }
    for (const std::size_t length : groupLengths) {
        // An empty group means two blanks or marks in a row, or one at an end. With a single mark
        // and no blanks, ".5" and "5." still pass, and a lone "." fails later in readPlainNumber.
        if (length == 0 && (blanks || marks.size() > 1))
            return CellProblem::NotANumber;
    }
    // Blanks group thousands: a lead of one to three digits, then threes.
    const std::size_t wholeGroups = marks.empty() ? groupLengths.size() : markGroup;
    if (blanks) {
        // Example: "12 345,50" has groups 2, 3 and 2 with the mark before the third. Only 2 and 3
        // are checked, and out holds "12345.50".
        if (groupLengths[0] > 3)
            return CellProblem::NotANumber;
        for (std::size_t g = 1; g < wholeGroups; ++g) {
            if (groupLengths[g] != 3)
                return CellProblem::NotANumber;
        }
    }
    if (marks.size() > 1)
        return CellProblem::Ambiguous; // "1.500,25", "1,500,000"
    if (marks == "," && mark == DecimalMark::Point)
        return CellProblem::Ambiguous; // a thousands comma, or a decimal comma?
    // "1.500" or "1,500": a thousand and a half, or one and a half?
    if (marks.size() == 1 && mark == DecimalMark::PointOrComma && !blanks && groupLengths[0] >= 1
        && groupLengths[0] <= 3 && groupLengths[1] == 3 && firstDigit != '0')
        return CellProblem::Ambiguous;
    // Reached with at most one mark. "0.500" is not ambiguous, since a lead starting with 0 groups
    // no thousands, and neither is "1500.000", whose lead is four digits.
    return CellProblem::None;
}

CellProblem readNumber(std::string_view text, const FieldRule &rule, double *value, DecimalMark mark)
{
    text = trimmed(text);
    // A plain number is read at once; anything else, and every number with a
    // mark that may be a decimal comma, is judged as a whole first.
    if (mark == DecimalMark::Point) {
        // In a Point file, a plain number's TooManyDecimals or OutOfRange stands. Only text that
        // is not plain goes on to plainAmount, so "1 500" and "R1500" are still read.
        const CellProblem problem = readPlainNumber(text, rule, value);
        if (problem != CellProblem::NotANumber)
            return problem;
    }
    std::string plain;
    // In a PointOrComma file every cell comes here, so "1.500" is caught as Ambiguous before it
    // can be read as one and a half.
    const CellProblem problem = plainAmount(text, mark, &plain);
    if (problem != CellProblem::None)
        return problem;
    return readPlainNumber(plain, rule, value);
}

bool sameWord(std::string_view text, const char *word)
{
    // Equal up to ASCII case over the whole of both: "employer" matches "Employer", but "Employ"
    // does not.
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
    // Quotes inside the text are left as they are.
    return '"' + std::string(text) + '"';
}

std::string limitText(double limit, int decimals)
{
    char buffer[figures::FigureTextCapacity];
    // The string takes as many characters as writeFigure reports.
    return std::string(buffer, figures::writeFigure(limit, {decimals}, buffer));
}

} // namespace

std::string choiceWords(const FieldRule &rule)
{
    // Joins the words in the rule's order with ", "; rule.choices must point to a list.
    std::string words;
    for (const FieldChoice &choice : *rule.choices)
        words += (words.empty() ? "" : ", ") + std::string(choice.word);
    return words;
}

CellProblem readCell(std::string_view text, const FieldRule &rule, double *value, DecimalMark mark)
{
    // Text cells are never judged, and value gets 0.
    if (rule.kind == FieldRule::Text) {
        *value = 0;
        return CellProblem::None;
    }
    if (rule.kind == FieldRule::Choice) {
        const std::string_view word = trimmed(text);
        // The first choice whose word matches wins, so of two choices with the same word, only the
        // first is ever taken.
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
        // The date is passed as the cell holds it, untrimmed, and its day number becomes the
        // value.
        switch (taxrules::readDateEntry(text, &dayNumber)) {
        case taxrules::DateReading::Date:
            *value = dayNumber;
            return CellProblem::None;
        case taxrules::DateReading::Ambiguous:
            return CellProblem::AmbiguousDate;
        case taxrules::DateReading::NotADate:
            break;
        }
        return CellProblem::NotADate;
    }
    return readNumber(text, rule, value, mark);
}

std::string cellProblemText(CellProblem problem, std::string_view column, std::string_view text, const FieldRule &rule)
{
    const std::string name(column);
    switch (problem) {
    // None gets an empty message.
    case CellProblem::None:
        break;
    case CellProblem::NotANumber:
        return name + ": " + quotedText(text) + " is not a number";
    case CellProblem::TooManyDecimals:
        if (rule.decimals == 0)
            return name + ": " + quotedText(text) + " is not a whole number";
        return name + ": " + quotedText(text) + " has more than " + std::to_string(rule.decimals) + " decimals";
    case CellProblem::OutOfRange:
        // Shows the trimmed text without quotes, with both limits written to the field's decimals.
        return name + ": " + std::string(trimmed(text)) + " is outside " + limitText(rule.minimum, rule.decimals)
            + " to " + limitText(rule.maximum, rule.decimals);
    case CellProblem::NotADate:
        return name + ": " + quotedText(text)
            + " is not a date (write it as dd/mm/yyyy, d/m/yy, yyyy/mm/dd or ddmmyyyy)";
    case CellProblem::AmbiguousDate: {
        int dayNumber = 0;
        std::string readings;
        // The date is read again only for its readings text, which readCell does not keep.
        taxrules::readDateEntry(text, &dayNumber, &readings);
        return name + ": " + quotedText(text) + " may be read two ways (" + readings
            + "); write the date as dd/mm/yyyy";
    }
    case CellProblem::NotAChoice:
        return name + ": " + quotedText(text) + " is none of " + choiceWords(rule);
    case CellProblem::Ambiguous:
        return name + ": " + quotedText(text)
            + " may be read two ways (is a mark thousands or decimals?); write the amount without thousands marks";
    }
    return {};
}
