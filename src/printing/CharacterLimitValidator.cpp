#include "CharacterLimitValidator.h"

#include <QTextBoundaryFinder>

#include <algorithm>
#include <vector>

namespace {

// Where each character starts, and the end of the text.
std::vector<int> characterBoundaries(const QString &text)
{
    std::vector<int> boundaries {0};
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    while (finder.toNextBoundary() > 0)
        boundaries.push_back(static_cast<int>(finder.position()));
    if (boundaries.back() != text.size())
        boundaries.push_back(static_cast<int>(text.size()));
    return boundaries;
}

} // namespace

CharacterLimitValidator::CharacterLimitValidator(int most, QObject *parent)
    : QValidator(parent)
    , m_most(most)
{ }

int CharacterLimitValidator::characterCount(const QString &text)
{
    return static_cast<int>(characterBoundaries(text).size()) - 1;
}

QValidator::State CharacterLimitValidator::validate(QString &input, int &position) const
{
    std::vector<int> boundaries = characterBoundaries(input);
    const int excess = static_cast<int>(boundaries.size()) - 1 - m_most;
    if (excess <= 0)
        return Acceptable;
    // What was just typed or pasted ends at the cursor: drop the surplus
    // characters just before it, as many as fit there.
    const auto cursor = std::lower_bound(boundaries.begin(), boundaries.end(), position);
    const int end = static_cast<int>(cursor - boundaries.begin());
    const int start = std::max(0, end - excess);
    input.remove(boundaries[start], boundaries[end] - boundaries[start]);
    position = boundaries[start];
    // Anything still over the limit goes from the end.
    boundaries = characterBoundaries(input);
    if (static_cast<int>(boundaries.size()) - 1 > m_most) {
        input.truncate(boundaries[m_most]);
        position = std::min(position, static_cast<int>(input.size()));
    }
    return Acceptable;
}
