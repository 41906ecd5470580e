#pragma once

#include <QString>

// The refusals shared by the windows that take dates in the tax year.
namespace datemessages {

inline QString title()
{
    return QStringLiteral("Incorrect Date");
}

inline QString startDateOutOfRange()
{
    return QStringLiteral("The date entered is not correct please enter a date between 01/03/2003 and 29/02/2004");
}

// startDateShown is the start date as its field shows it.
inline QString endDateOutOfRange(const QString &startDateShown)
{
    return QStringLiteral("The date entered is not correct please enter a date between ") + startDateShown
        + QStringLiteral(" and 29/02/2004");
}

// Typed text that is no calendar date at all, told apart from a real date
// outside the allowed period.
inline QString notADate(const QString &entry)
{
    return QStringLiteral("\"%1\" is not a date in the form dd/mm/yyyy. Please enter a date such as 30/06/2003.")
        .arg(entry.trimmed());
}

// The Monthly check's Calculate takes a period within one calendar month.
inline QString notSameMonth()
{
    return QStringLiteral("The Start and End dates entered must be for the same Month");
}

inline QString startAfterEnd()
{
    return QStringLiteral("The Start date entered must be before the End date");
}

} // namespace datemessages
