#include "WorkingJson.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>
#include <random>
#include <string>

// The working's JSON writes its numbers on a quick path of its own; every
// number must read exactly as std::to_chars writes it (the shortest text
// that reads back as the same double, fixed or scientific, whichever is
// shorter), so the batch's output does not change with the path taken.
namespace {

std::string general(double value)
{
    if (value == 0)
        return "0";
    char text[64];
    return std::string(text, std::to_chars(text, text + sizeof text, value).ptr);
}

std::string quick(double value)
{
    char text[working::JsonNumberCapacity];
    return std::string(text, working::writeJsonNumber(value, text));
}

TEST(JsonNumber, WritesWhatToCharsWrites)
{
    const double cases[] = {1, -1, 7, 10, 100, 5400, 70000, 100000, 1000000, 1200000, 1e10, 99999999999.0, 1e11,
        123456789012.0, 1e15, 1e21, 1e22, 0.5, 0.1, 0.01, 0.001, 0.0001, 0.0005, 0.00001, 1.5e-5, 8.555, 1486.875,
        -1486.88, 0.075, 2.0 / 12, 1.0 / 3, 1737.04, 40009.999, 1e-300, 4.9e-324, 3.14159265358979,
        std::numeric_limits<double>::max(), 9007199254740993.0, 0.30000000000000004, 105.00499999999999545};
    for (const double value : cases) {
        EXPECT_EQ(quick(value), general(value)) << value;
        EXPECT_EQ(quick(-value), general(-value)) << -value;
    }
    EXPECT_EQ(quick(0.0), "0");
    EXPECT_EQ(quick(-0.0), "0");
    EXPECT_EQ(quick(std::nan("")), "null");
    EXPECT_EQ(quick(std::numeric_limits<double>::infinity()), "null");
}

TEST(JsonNumber, WritesWhatToCharsWritesForManyFiguresAndOddValues)
{
    std::mt19937_64 random(28);
    std::uniform_int_distribution<long long> units(-1000000000000000LL, 1000000000000000LL);
    std::uniform_int_distribution<int> decimals(0, 7);
    std::uniform_int_distribution<int> zeros(0, 12);
    std::uniform_int_distribution<std::uint64_t> bits;
    static constexpr double kPowers[] = {1, 10, 100, 1e3, 1e4, 1e5, 1e6, 1e7};
    for (int i = 0; i < 400000; ++i) {
        // Figures: whole, cents, a few decimals, with trailing zeros, at every size.
        const long long whole = units(random) / static_cast<long long>(std::pow(10.0, zeros(random)));
        const double figure = static_cast<double>(whole) / kPowers[decimals(random)];
        ASSERT_EQ(quick(figure), general(figure)) << figure;
        // Any double at all: results of divisions, tiny and huge values.
        double any;
        const std::uint64_t pattern = bits(random);
        std::memcpy(&any, &pattern, sizeof any);
        if (std::isfinite(any)) {
            ASSERT_EQ(quick(any), general(any)) << any;
        }
        const double quotient = figure / 12.0;
        ASSERT_EQ(quick(quotient), general(quotient)) << quotient;
    }
}

// A step's "shown" is written on a short way when its amount already has
// no more decimals than it is shown with; it must be what the figure's own
// rounding gives all the same, rounded or cut down, at every size.
TEST(JsonNumber, AStepsShownAmountIsTheShownValueOfItsAmount)
{
    static constexpr double kPowers[] = {1, 10, 100, 1e3, 1e4, 1e5, 1e6, 1e7};
    std::mt19937_64 random(28);
    working::Working working;
    for (int i = 0; i < 20000; ++i) {
        working::Step step;
        step.valueName = "Amount";
        step.decimals = static_cast<int>(random() % 7);
        step.shownCutDown = random() % 4 == 0;
        const int digits = 1 + static_cast<int>(random() % 17);
        const auto units = static_cast<double>(random() % static_cast<std::uint64_t>(std::pow(10.0, digits)));
        step.amount = (random() % 2 ? -units : units) / kPowers[random() % 8];
        if (random() % 4 == 0)
            step.amount /= 12;
        working.add(step);
    }
    std::string json;
    working::appendWorkingJson(json, working, nullptr, false);
    std::size_t at = 0;
    for (const working::Step &step : working.steps()) {
        at = json.find("\"shown\":", at);
        ASSERT_NE(at, std::string::npos);
        at += 8;
        const std::string shown = json.substr(at, json.find(',', at) - at);
        ASSERT_EQ(shown, quick(figures::shownValue(step.amount, working::stepFormat(step))))
            << step.amount << " to " << step.decimals << (step.shownCutDown ? " cut down" : "");
    }
}

} // namespace

namespace {

// What a JSON string must hold, written the slow, plain way.
std::string escapedByHand(const std::string &text)
{
    std::string out = "\"";
    for (const char c : text) {
        const unsigned char u = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (c == '\n') {
            out += "\\n";
        } else if (c == '\r') {
            out += "\\r";
        } else if (c == '\t') {
            out += "\\t";
        } else if (u < 0x20) {
            static constexpr char hex[] = "0123456789abcdef";
            out += "\\u00";
            out += hex[u >> 4];
            out += hex[u & 0xf];
        } else {
            out += c;
        }
    }
    return out + "\"";
}

// Strings are scanned eight bytes at a time: a character to escape at every
// place of a word, at the ends, in runs, beside UTF-8 and bytes near the
// ones looked for.
// Long texts as well, escapes thin or thick (a text of nothing but control
// characters grows to six times its length), after what the string holds.
TEST(JsonString, EscapesLongTextsWithFewOrManyEscapes)
{
    const std::string pieces[]
        = {"\"", "\\", "\n", "\t", std::string(1, '\0'), "\x1f", "a", "é", "½ × ", "Salary ", "\x7f"};
    std::mt19937_64 random(28);
    for (int i = 0; i < 3000; ++i) {
        const std::size_t length = random() % 600;
        const bool escapesOnly = random() % 2 == 0; // the first six pieces
        std::string text;
        while (text.size() < length)
            text += pieces[escapesOnly ? random() % 6 : random() % 11];
        std::string out = std::string(random() % 40, 'x');
        const std::string before = out;
        working::appendJsonString(out, text);
        ASSERT_EQ(out, before + escapedByHand(text)) << i;
    }
}

TEST(JsonString, EscapesWhatJsonMustAtEveryPlace)
{
    const std::string specials[] = {"\"", "\\", "\n", "\r", "\t", std::string(1, '\0'), "\x01", "\x1f"};
    const std::string fillers[] = {"a", "é", "\x20", "!", "#", "[", "]", "\x7f", "\xff", "\x21"};
    for (const std::string &special : specials) {
        for (const std::string &filler : fillers) {
            for (std::size_t length = 0; length < 20; ++length) {
                std::string base;
                while (base.size() < length)
                    base += filler;
                for (std::size_t at = 0; at <= base.size(); ++at) {
                    const std::string text = base.substr(0, at) + special + base.substr(at) + special;
                    std::string out = "x";
                    working::appendJsonString(out, text);
                    ASSERT_EQ(out, "x" + escapedByHand(text)) << at << " " << length;
                }
                std::string out;
                working::appendJsonString(out, base);
                ASSERT_EQ(out, escapedByHand(base));
            }
        }
    }
}

} // namespace
