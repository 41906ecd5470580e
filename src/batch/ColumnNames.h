#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// How close a header is to a column's name, to catch a misspelt input
// column before a whole file is calculated without it.
namespace columnnames {

// The name as compared: ASCII letters in lower case and digits only, so
// "Start date", "start_date" and "StartDate" are one name.
std::string folded(std::string_view name);

// Into out, reused from name to name; at most atMost letters and digits,
// as a name longer than every one it is compared with need not be folded whole.
void foldInto(std::string_view name, std::string &out, std::size_t atMost = std::string::npos);

// The letters and digits a folded name holds, one bit each. A name within
// n edits of another holds at most n of them that the other does not.
std::uint64_t lettersOf(std::string_view foldedName);

// The edits (a letter added, dropped, changed, or two neighbours swapped)
// that turn one folded name into the other.
int editDistance(std::string_view a, std::string_view b);

// The same count where it is at most limit (0 to MaxEditLimit), else
// limit + 1, in time linear in the shorter name: names whose lengths differ
// by more than limit are not compared at all, others only near the diagonal.
constexpr int MaxEditLimit = 4;
int editsWithin(std::string_view a, std::string_view b, int limit);

// True when header, which does not name the column as written, folds to the
// same name or differs from it by so few edits that it is most likely meant
// for it: two for longer names, one for names of
// four letters or fewer (so "Name" is not taken for "Age").
bool looksMisspelt(std::string_view header, std::string_view name);
// The same for names folded already.
bool looksMisspeltFolded(std::string_view foldedHeader, std::string_view foldedName);

} // namespace columnnames
