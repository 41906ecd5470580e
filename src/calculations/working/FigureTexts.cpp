#include "FigureTexts.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace working {
namespace {

// How far a magnitude lies from the nearest whole number. Below 2^52 the
// whole number is found by a cast rather than a call (the working's text
// asks this of every figure): near a half, where the cast may pick the
// other neighbour, either distance is near a half.
double distanceFromWhole(double magnitude)
{
    if (magnitude >= 4503599627370496.0)
        return std::fabs(magnitude - std::round(magnitude));
    return std::fabs(magnitude - static_cast<double>(static_cast<std::uint64_t>(magnitude + 0.5)));
}

std::uint64_t bitsOf(double value)
{
    std::uint64_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    return bits;
}

// Which text a slot holds: held beyond least decimals, or shown to some
// decimals rounded or cut down.
constexpr std::uint16_t HeldKind = 0x100;
constexpr std::uint16_t NearestKind = 0x200;
constexpr std::uint16_t DownKind = 0x300;

} // namespace

int heldDecimals(double value, int least)
{
    if (!std::isfinite(value))
        return least;
    static constexpr double kPowers[] = {1, 10, 100, 1e3, 1e4, 1e5, 1e6};
    for (int d = std::max(least, 0); d < MostDecimals; ++d) {
        if (distanceFromWhole(std::fabs(value * kPowers[d])) < 1e-6)
            return d;
    }
    return MostDecimals;
}

FigureTexts::Slot &FigureTexts::slotFor(std::uint64_t bits, std::uint16_t kind)
{
    const std::uint64_t hash = (bits ^ kind) * 0x9E3779B97F4A7C15u;
    return m_slots[hash >> 56];
}

FigureTexts::Text FigureTexts::held(double value, int least)
{
    if (!std::isfinite(value)) // no text, and least as the decimals
        return {{}, least};
    // Beyond six decimals nothing more is held, and below none as at none.
    const int from = std::clamp(least, 0, MostDecimals);
    const std::uint64_t bits = bitsOf(value);
    const auto kind = static_cast<std::uint16_t>(HeldKind | from);
    Slot &slot = slotFor(bits, kind);
    if (slot.kind != kind || slot.bits != bits) {
        const int decimals = heldDecimals(value, from);
        slot.bits = bits;
        slot.kind = kind;
        slot.decimals = static_cast<std::uint8_t>(decimals);
        slot.length = static_cast<std::uint8_t>(
            figures::writeFigure(value, {decimals, figures::Grouping::Grouped, figures::Cut::Nearest}, slot.text));
    }
    return {{slot.text, slot.length}, slot.decimals};
}

std::string_view FigureTexts::shown(double value, int decimals, figures::Cut cut)
{
    const figures::FigureFormat format {decimals, figures::Grouping::Grouped, cut};
    if (decimals < 0 || decimals > MostDecimals) // shown with no text
        return {};
    const std::uint64_t bits = bitsOf(value);
    const auto kind = static_cast<std::uint16_t>((cut == figures::Cut::Down ? DownKind : NearestKind) | decimals);
    Slot &slot = slotFor(bits, kind);
    if (slot.kind != kind || slot.bits != bits) {
        slot.bits = bits;
        slot.kind = kind;
        slot.decimals = static_cast<std::uint8_t>(decimals);
        slot.length = static_cast<std::uint8_t>(figures::writeFigure(value, format, slot.text));
    }
    return {slot.text, slot.length};
}

} // namespace working
