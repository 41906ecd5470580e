#pragma once

#include <string>
#include <string_view>

// How close a header is to a column's name, to catch a misspelt input
// column before a whole file is calculated without it.
namespace columnnames {

// The name as compared: ASCII letters in lower case and digits only, so
// "Start date", "start_date" and "StartDate" are one name.
std::string folded(std::string_view name);

// The edits (a letter added, dropped, changed, or two neighbours swapped)
// that turn one folded name into the other.
int editDistance(std::string_view a, std::string_view b);

// True when header, which does not name the column as written, folds to the
// same name or differs from it by so few edits that it is most likely meant
// for it: two for longer names, one for names of
// four letters or fewer (so "Name" is not taken for "Age").
bool looksMisspelt(std::string_view header, std::string_view name);

} // namespace columnnames
