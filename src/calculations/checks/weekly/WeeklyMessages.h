#pragma once

#include <QString>

// The Weekly check's refusals of its day counts.
namespace weeklymessages {

inline QString title()
{
    return QStringLiteral("Incorrect Number of Days");
}

inline QString thisWeekLonger()
{
    return QStringLiteral("The number of 'Normal work-week' days must be = to or larger than 'This work-week'.");
}

inline QString thisWeekEmpty()
{
    return QStringLiteral("The number of 'This work-week' days must be greater than 0.");
}

} // namespace weeklymessages
