#include "CitedSteps.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <string_view>
#include <unordered_map>

namespace working {
namespace {

// A number for each name, the same for the same text: names are static
// texts, so the same pointer nearly always finds its number without
// reading the text, and the text is read only for a pointer not seen
// before.
class NameNumbers
{
public:
    std::size_t of(const char *name)
    {
        const std::uintptr_t hash = reinterpret_cast<std::uintptr_t>(name) * 0x9E3779B97F4A7C15u;
        Slot &slot = m_slots[hash >> (sizeof(std::uintptr_t) * 8 - 10)];
        if (slot.name != name) {
            const auto found = m_numbers.try_emplace(std::string_view(name), m_numbers.size()).first;
            slot.name = name;
            slot.number = found->second;
        }
        return slot.number;
    }

private:
    struct Slot
    {
        const char *name = nullptr;
        std::size_t number = 0;
    };
    std::array<Slot, 1024> m_slots {};
    std::unordered_map<std::string_view, std::size_t> m_numbers;
};

// The latest step of each name so far in the working being read; a step
// counts only when stamped with this reading's number.
struct Latest
{
    NameNumbers numbers;
    std::vector<int> step;
    std::vector<std::uint32_t> stamp;
    std::uint32_t reading = 0;

    void startReading()
    {
        if (++reading == 0) { // wrapped: no stamp of old may count
            std::fill(stamp.begin(), stamp.end(), 0);
            reading = 1;
        }
    }
    int of(std::size_t number) const { return number < stamp.size() && stamp[number] == reading ? step[number] : -1; }
    void set(std::size_t number, int i)
    {
        if (number >= stamp.size()) {
            stamp.resize(number + 64, 0);
            step.resize(number + 64, -1);
        }
        stamp[number] = reading;
        step[number] = i;
    }
};

} // namespace

void CitedSteps::find(const Working &working)
{
    thread_local Latest latest;
    latest.startReading();
    const std::vector<Step> &steps = working.steps();
    // Only the places of figures a step has are written, and read.
    m_cited.resize(steps.size() * FigureList::Capacity);
    for (std::size_t i = 0; i < steps.size(); ++i) {
        const Step &step = steps[i];
        for (std::size_t k = 0; k < step.uses.size(); ++k) {
            const Figure &figure = step.uses[k];
            m_cited[i * FigureList::Capacity + k]
                = figure.source == Source::Step ? latest.of(latest.numbers.of(figure.name)) : -1;
        }
        latest.set(latest.numbers.of(step.valueName), static_cast<int>(i));
    }
}

} // namespace working
