#pragma once

#include <QString>

// The refusal of a period of more than 12 months, in the company car and
// company house windows.
namespace periodmessage {

inline QString title()
{
    return QStringLiteral("Incorrect period of use!");
}

inline QString text()
{
    return QStringLiteral("The period of use may only be between 1 and 12 months");
}

} // namespace periodmessage
