#include "ColumnNames.h"

#include <algorithm>
#include <vector>

namespace columnnames {

std::string folded(std::string_view name)
{
    std::string text;
    for (const char c : name) {
        if (c >= 'A' && c <= 'Z')
            text.push_back(static_cast<char>(c - 'A' + 'a'));
        else if ((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'))
            text.push_back(c);
    }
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
            if (i > 1 && j > 1 && a[i - 1] == b[j - 2] && a[i - 2] == b[j - 1])
                current[j] = std::min(current[j], before[j - 2] + 1);
        }
        before.swap(previous);
        previous.swap(current);
    }
    return previous[n];
}

bool looksMisspelt(std::string_view header, std::string_view name)
{
    const std::string a = folded(header);
    const std::string b = folded(name);
    if (a.empty())
        return false;
    const int allowed = std::min(a.size(), b.size()) <= 4 ? 1 : 2;
    return editDistance(a, b) <= allowed;
}

} // namespace columnnames
