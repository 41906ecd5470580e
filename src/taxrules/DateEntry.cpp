/*
 * Turns typed dates into day numbers. An entry is either a run of six or eight digits, or three
 * digit groups split by one separator used twice. Helpers trim spaces and tabs and read the
 * digits. Every result is checked through QDate, so only real calendar dates are accepted.
 * readDateEntry chooses the reading from the length and order of the parts.
 */
#include "DateEntry.h"

#include "TaxYear.h"

namespace taxrules {
namespace {

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

int number(std::string_view digits)
{
    int n = 0;
    for (const char c : digits)
        n = n * 10 + (c - '0');
    return n;
}

bool allDigits(std::string_view text)
{
    for (const char c : text) {
        if (!isDigit(c))
            return false;
    }
    // An empty text is not digits, so a blank entry ends as NotADate.
    return !text.empty();
}

// The day number of a real calendar date, or false.
bool dayOf(int year, int month, int day, int *dayNumber)
{
    const QDate date(year, month, day);
    if (!date.isValid())
        return false;
    *dayNumber = dayNumberFromDate(date);
    return true;
}

// The parts between one separator used twice: "1/3/03" gives 1, 3, 03.
bool splitParts(std::string_view text, std::string_view parts[3])
{
    // The first '/', '.' or '-' fixes the separator, so 1/3-03 fails because no second '/' is
    // found.
    const std::size_t first = text.find_first_of("/.-");
    if (first == std::string_view::npos)
        return false;
    const char separator = text[first];
    const std::size_t second = text.find(separator, first + 1);
    if (second == std::string_view::npos)
        return false;
    parts[0] = text.substr(0, first);
    parts[1] = text.substr(first + 1, second - first - 1);
    parts[2] = text.substr(second + 1);
    return allDigits(parts[0]) && allDigits(parts[1]) && allDigits(parts[2]);
}

std::string_view trimmed(std::string_view text)
{
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
        text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t'))
        text.remove_suffix(1);
    return text;
}

} // namespace

DateReading readDateEntry(std::string_view text, int *dayNumber, std::string *readings)
{
    text = trimmed(text);
    if (allDigits(text)) {
        // Six digits are ddmmyy in 2000–2099: 010303 is 1 March 2003.
        if (text.size() == 6)
            return dayOf(2000 + number(text.substr(4, 2)), number(text.substr(2, 2)), number(text.substr(0, 2)),
                       dayNumber)
                ? DateReading::Date
                : DateReading::NotADate;
        if (text.size() != 8)
            return DateReading::NotADate;
        int dayFirst = 0;
        int yearFirst = 0;
        const bool asDayFirst
            = dayOf(number(text.substr(4, 4)), number(text.substr(2, 2)), number(text.substr(0, 2)), &dayFirst);
        const int year = number(text.substr(0, 4));
        // Year first is tried only for years 1900–2099, so 01032003 (year 0103) has only the
        // day-first reading.
        const bool asYearFirst = year >= 1900 && year <= 2099
            && dayOf(year, number(text.substr(4, 2)), number(text.substr(6, 2)), &yearFirst);
        // When both readings are real dates the entry is left undecided: 20010203 is 20/01/0203
        // day first or 3 February 2001 year first.
        if (asDayFirst && asYearFirst) {
            if (readings)
                *readings = dayNumberText(dayFirst).toStdString() + " as ddmmyyyy or "
                    + dayNumberText(yearFirst).toStdString() + " as yyyymmdd";
            return DateReading::Ambiguous;
        }
        // A date that is real only as yyyymmdd is NotADate; the day-first reading is the only one
        // ever accepted.
        if (!asDayFirst)
            return DateReading::NotADate;
        *dayNumber = dayFirst;
        return DateReading::Date;
    }
    std::string_view parts[3];
    if (!splitParts(text, parts))
        return DateReading::NotADate;
    // A four-digit first part means year first, with month and day of up to two digits: 2003.3.1
    // is 1 March 2003.
    if (parts[0].size() == 4 && parts[1].size() <= 2 && parts[2].size() <= 2)
        return dayOf(number(parts[0]), number(parts[1]), number(parts[2]), dayNumber) ? DateReading::Date
                                                                                      : DateReading::NotADate;
    // Otherwise day and month have one or two digits and the year two or four, so 1/3/003 is
    // NotADate.
    if (parts[0].size() > 2 || parts[1].size() > 2 || (parts[2].size() != 2 && parts[2].size() != 4))
        return DateReading::NotADate;
    // A two-digit year is 20yy: 1-3-03 is 1 March 2003.
    const int year = parts[2].size() == 2 ? 2000 + number(parts[2]) : number(parts[2]);
    return dayOf(year, number(parts[1]), number(parts[0]), dayNumber) ? DateReading::Date : DateReading::NotADate;
}

} // namespace taxrules
