/*
 * Folds names to lowercase ASCII letters and digits and measures how far two folded names are
 * apart, for matching headers to input names. The distance counts insertions, deletions, changes
 * and swaps of neighbouring characters as one edit each. editDistance fills the whole table.
 * editsWithin gives the same count up to a limit, works only in a narrow band and stops early, and
 * looksMisspelt builds on it.
 */
#include "ColumnNames.h"

#include <algorithm>
#include <vector>

namespace columnnames {

void foldInto(std::string_view name, std::string &out, std::size_t atMost)
{
    out.clear();
    for (const char c : name) {
        // atMost counts the folded characters kept, not the input bytes read, so characters
        // dropped by folding do not count toward it.
        if (out.size() == atMost)
            return;
        if (c >= 'A' && c <= 'Z')
            out.push_back(static_cast<char>(c - 'A' + 'a'));
        else if ((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'))
            out.push_back(c);
    }
}

std::uint64_t lettersOf(std::string_view foldedName)
{
    std::uint64_t letters = 0;
    // Letters take bits 0 to 25 and digits bits 26 to 35, so any folded name fits in one 64-bit
    // word; only which characters appear is kept, not how often.
    for (const char c : foldedName)
        letters |= std::uint64_t(1) << (c >= 'a' ? c - 'a' : 26 + (c - '0'));
    return letters;
}

std::string folded(std::string_view name)
{
    std::string text;
    foldInto(name, text);
    return text;
}

int editDistance(std::string_view a, std::string_view b)
{
    // Three rows of the usual table suffice for swaps of neighbours.
    const std::size_t n = b.size();
    std::vector<int> before(n + 1);
    std::vector<int> previous(n + 1);
    std::vector<int> current(n + 1);
    for (std::size_t j = 0; j <= n; ++j)
        previous[j] = static_cast<int>(j);
    for (std::size_t i = 1; i <= a.size(); ++i) {
        current[0] = static_cast<int>(i);
        for (std::size_t j = 1; j <= n; ++j) {
            const int change = a[i - 1] == b[j - 1] ? 0 : 1;
            current[j] = std::min({previous[j] + 1, current[j - 1] + 1, previous[j - 1] + change});
            // A swap of neighbours, "ab" against "ba", costs one edit taken from two rows back
            // instead of two changes.
            if (i > 1 && j > 1 && a[i - 1] == b[j - 2] && a[i - 2] == b[j - 1])
                current[j] = std::min(current[j], before[j - 2] + 1);
        }
        before.swap(previous);
        previous.swap(current);
    }
    return previous[n];
}

int editsWithin(std::string_view a, std::string_view b, int limit)
{
    // The limit is clamped to 0..MaxEditLimit so the fixed arrays below hold every band.
    limit = std::clamp(limit, 0, MaxEditLimit);
    const int beyond = limit + 1;
    if (a.size() > b.size())
        std::swap(a, b);
    // A length gap over the limit already needs more insertions than allowed, so the result is
    // beyond at once.
    if (b.size() - a.size() > static_cast<std::size_t>(limit))
        return beyond;
    // The table's rows only within limit of the diagonal: cell (i, j) at
    // j - i + limit. Cells outside the band count as beyond the limit.
    constexpr int Width = 2 * MaxEditLimit + 1;
    const int width = 2 * limit + 1;
    int before[Width];
    int previous[Width];
    int current[Width];
    const auto cell = [&](const int *row, std::ptrdiff_t i, std::ptrdiff_t j) {
        const std::ptrdiff_t k = j - i + limit;
        return k < 0 || k >= width ? beyond : row[k];
    };
    const std::ptrdiff_t n = static_cast<std::ptrdiff_t>(b.size());
    for (int k = 0; k < width; ++k) {
        const std::ptrdiff_t j = k - limit;
        previous[k] = j >= 0 && j <= n ? static_cast<int>(j) : beyond;
        before[k] = beyond;
    }
    for (std::ptrdiff_t i = 1; i <= static_cast<std::ptrdiff_t>(a.size()); ++i) {
        int best = beyond;
        for (int k = 0; k < width; ++k) {
            const std::ptrdiff_t j = i + k - limit;
            if (j < 0 || j > n) {
                current[k] = beyond;
                continue;
            }
            // Column 0 costs i deletions, capped at beyond so that no value grows past limit + 1.
            if (j == 0) {
                current[k] = std::min<int>(static_cast<int>(i), beyond);
            } else {
                const int change = a[i - 1] == b[j - 1] ? 0 : 1;
                int value = std::min({cell(previous, i - 1, j) + 1, k > 0 ? current[k - 1] + 1 : beyond,
                    cell(previous, i - 1, j - 1) + change});
                if (i > 1 && j > 1 && a[i - 1] == b[j - 2] && a[i - 2] == b[j - 1])
                    value = std::min(value, cell(before, i - 2, j - 2) + 1);
                current[k] = std::min(value, beyond);
            }
            best = std::min(best, current[k]);
        }
        // Every way on is already past the limit.
        if (best > limit)
            return beyond;
        std::copy(previous, previous + width, before);
        std::copy(current, current + width, previous);
    }
    return cell(previous, static_cast<std::ptrdiff_t>(a.size()), n);
}

bool looksMisspeltFolded(std::string_view foldedHeader, std::string_view foldedName)
{
    // An empty fold never looks misspelt, so cells of only punctuation are not flagged.
    if (foldedHeader.empty())
        return false;
    // One edit is allowed when the shorter name has at most four characters, and two otherwise:
    // "tax" against "tac" passes, while "pay" against "yap" needs two changes and fails.
    const int allowed = std::min(foldedHeader.size(), foldedName.size()) <= 4 ? 1 : 2;
    return editsWithin(foldedHeader, foldedName, allowed) <= allowed;
}

bool looksMisspelt(std::string_view header, std::string_view name)
{
    return looksMisspeltFolded(folded(header), folded(name));
}

} // namespace columnnames
