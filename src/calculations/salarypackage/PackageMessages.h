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

} // namespace packagemessages
