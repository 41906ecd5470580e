#pragma once

#include "Working.h"

#include <cstddef>
#include <vector>

namespace working {

// The step each figure from an earlier step cites: the nearest step before
// it that holds the value of the figure's name. Found for a whole working in
// one pass, as the text and the JSON ask it of every such figure, some
// several times.
class CitedSteps
{
public:
    void find(const Working &working);
    // The step that figure k of step i cites; -1 for none, or for a figure
    // that is not from a step.
    int of(std::size_t step, std::size_t figure) const { return m_cited[step * FigureList::Capacity + figure]; }

private:
    std::vector<int> m_cited;
};

} // namespace working
