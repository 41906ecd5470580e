#pragma once

#include <QDate>
#include <QString>

// The 2003/04 tax year and the day-number convention the program keeps dates
// in: whole days counted from 30/12/1899 (day 0), so 01/03/2003 is 37681.
namespace taxrules {

constexpr int TaxYearStart = 37681; // 01/03/2003
constexpr int TaxYearEnd = 38046; // 29/02/2004
constexpr int FirstMonthEnd = 37711; // 31/03/2003
constexpr int DaysInTaxYear = TaxYearEnd - TaxYearStart + 1; // 366

QDate dateFromDayNumber(int dayNumber);
int dayNumberFromDate(const QDate &date);

// dd/mm/yyyy, as fields show and print-outs store dates.
QString dayNumberText(int dayNumber);

// Parses a date as people type it (readDateEntry: d/m/yy, d/m/yyyy with "/",
// "-" or "." between the parts, yyyy/mm/dd, or the digits alone as ddmmyyyy
// or ddmmyy). Returns false for anything that is not one real calendar date.
bool parseDayNumber(const QString &text, int *dayNumber);

} // namespace taxrules
