#pragma once

#include <string>
#include <string_view>

// A date as people type it into a date field or write it in a spreadsheet
// cell, read the same way by the windows and the batch:
//   d/m/yy, d/m/yyyy   day first, "/", "." or "-" between the parts (the
//                      same one twice); a two-digit year is 20yy
//   yyyy/mm/dd         year first, the same separators
//   ddmmyyyy, ddmmyy   the digits alone
// Eight digits that are also a real date as yyyymmdd (as some payroll
// systems write dates) could be read two ways and are Ambiguous.
namespace taxrules {

enum class DateReading { Date, NotADate, Ambiguous };

// Sets *dayNumber (day 0 is 30/12/1899) for a Date; for an Ambiguous entry
// *readings, when given, names the two dates it could be.
DateReading readDateEntry(std::string_view text, int *dayNumber, std::string *readings = nullptr);

} // namespace taxrules
