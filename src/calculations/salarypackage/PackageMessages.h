#pragma once

#include <QString>

// The messages of the salary package windows, shown under the program's
// title.
namespace packagemessages {

inline QString fringeBenefitsTooHigh()
{
    return QStringLiteral("Fringe benefits more than salary required!");
}

inline QString noSalaryUpToBound()
{
    return QStringLiteral("No salary up to R 1 000 000 000 gives this net salary with these settings.");
}

// Escape during a long search.
inline QString searchStopped()
{
    return QStringLiteral("The search for the gross salary was stopped; the results are left at 0.");
}

} // namespace packagemessages
