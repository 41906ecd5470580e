#pragma once

#include "ShownFigure.h"

#include <array>
#include <cstdint>
#include <string_view>

// The figures as the working's text writes them, each text kept once made:
// a row's working names the same amounts again and again (a step's result,
// the figure a later step uses, the arithmetic that works with it), and the
// rates and the rules' figures come back in every row.
namespace working {

constexpr int MostDecimals = 6;

// The decimals a value holds beyond least (up to six): the fewest that show
// it to within a millionth of a unit of the last.
int heldDecimals(double value, int least);

class FigureTexts
{
public:
    struct Text
    {
        std::string_view text;
        int decimals = 0; // the decimals it is written with
    };

    // Grouped, with every decimal the value holds beyond least.
    Text held(double value, int least);
    // Grouped, to the format's decimals, rounded or cut down as it says.
    std::string_view shown(double value, int decimals, figures::Cut cut);

private:
    struct Slot
    {
        std::uint64_t bits = 0;
        std::uint16_t kind = 0; // 0: empty
        std::uint8_t decimals = 0;
        std::uint8_t length = 0;
        char text[figures::FigureTextCapacity];
    };
    Slot &slotFor(std::uint64_t bits, std::uint16_t kind);

    std::array<Slot, 256> m_slots {};
};

} // namespace working
