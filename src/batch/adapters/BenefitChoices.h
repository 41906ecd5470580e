#pragma once

#include "FieldParsing.h"

// The words a batch cell may hold for the benefit windows' check-box pairs
// and option buttons, with the numbers the windows keep for them.
namespace benefitchoices {

inline const std::vector<FieldChoice> &yesNo()
{
    static const std::vector<FieldChoice> choices {{"Yes", 1}, {"No", 0}, {"Y", 1}, {"N", 0}, {"1", 1}, {"0", 0}};
    return choices;
}

inline FieldRule yesNoRule()
{
    return {FieldRule::Choice, 0, 0, 0, &yesNo()};
}

} // namespace benefitchoices
