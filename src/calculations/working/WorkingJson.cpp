#include "WorkingJson.h"

#include "Captions.h"
#include "DecimalDigits.h"
#include "ShownFigure.h"
#include "TextBuffer.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <unordered_map>

namespace working {
namespace {

const char *operationName(Operation operation)
{
    switch (operation) {
    case Operation::None:
        return "";
    case Operation::Sum:
        return "sum";
    case Operation::SumOfShown:
        return "sumOfShown";
    case Operation::Difference:
        return "difference";
    case Operation::Product:
        return "product";
    case Operation::Quotient:
        return "quotient";
    case Operation::ProductQuotient:
        return "productQuotient";
    case Operation::Minimum:
        return "minimum";
    case Operation::Maximum:
        return "maximum";
    case Operation::Bracket:
        return "bracket";
    case Operation::DaysInclusive:
        return "daysInclusive";
    case Operation::DifferenceQuotient:
        return "differenceQuotient";
    case Operation::MonthShareOfYearLess:
        return "monthShareOfYearLess";
    case Operation::SumProductQuotient:
        return "sumProductQuotient";
    }
    return "";
}

// A figure's source with its key, as it follows the amount.
std::string_view sourcePiece(Source source)
{
    switch (source) {
    case Source::Input:
        return ",\"source\":\"input\"";
    case Source::Setting:
        return ",\"source\":\"setting\"";
    case Source::Rule:
        return ",\"source\":\"rule\"";
    case Source::Constant:
        return ",\"source\":\"constant\"";
    case Source::Step:
        return ",\"source\":\"step\"";
    }
    return {};
}

// The settings by the value names the batch's columns use.
const char *settingName(SettingId setting)
{
    static constexpr const char *names[SettingCount]
        = {"", "EmployeePensionPercent", "EmployerPensionPercent", "EmployeeUIFPercent", "EmployerUIFPercent",
            "SkillsLevyPercent", "EmployeeProvidentPercent", "EmployerProvidentPercent", "UIFMonthlyLimit"};
    return names[static_cast<std::size_t>(setting)];
}

// The numbers' texts, kept once written: a row's inputs come back in step
// after step, and the rules' figures and the constants in every row.
class NumberTexts
{
public:
    // Within room made before (at most JsonNumberCapacity bytes). Returns
    // the decimals the text has; -1 for one with an exponent or none at all.
    int put(TextBuffer &json, double value)
    {
        std::uint64_t bits;
        std::memcpy(&bits, &value, sizeof bits);
        Slot &slot = m_slots[(bits * 0x9E3779B97F4A7C15u) >> 56];
        if (!slot.used || slot.bits != bits) {
            slot.used = true;
            slot.bits = bits;
            slot.length = static_cast<std::uint8_t>(writeJsonNumber(value, slot.text));
            slot.decimals = 0;
            bool afterPoint = false;
            for (std::size_t i = 0; i < slot.length; ++i) {
                const char c = slot.text[i];
                if (c == 'e' || c == 'n') { // an exponent, or null
                    slot.decimals = -1;
                    break;
                }
                if (afterPoint)
                    ++slot.decimals;
                afterPoint = afterPoint || c == '.';
            }
        }
        json.put(std::string_view(slot.text, slot.length));
        return slot.decimals;
    }

private:
    struct Slot
    {
        std::uint64_t bits = 0;
        bool used = false;
        std::uint8_t length = 0;
        int decimals = 0;
        char text[JsonNumberCapacity];
    };
    std::array<Slot, 256> m_slots {};
};

// Whether a step's amount shows as the number written for it, that number
// having writtenDecimals decimals: the shortest text that reads back as the
// amount, with no more decimals than the amount is shown with, is the
// figure rounding to the nearest shows. Below 2^50 units the amount lies
// far from a half unit, so the rounding cannot go otherwise.
bool showsAsWritten(const Step &step, int writtenDecimals)
{
    static constexpr double kScale[] = {1, 10, 100, 1e3, 1e4, 1e5, 1e6};
    return !step.shownCutDown && writtenDecimals >= 0 && writtenDecimals <= step.decimals && step.decimals <= 6
        && std::fabs(step.amount) * kScale[step.decimals] < 1125899906842624.0;
}

// A step's line, null for one the text leaves out; within room made before.
inline void putLineNumber(TextBuffer &json, int line)
{
    if (line <= 0) {
        json.put("null");
    } else if (line < 100) { // every working's lines but the longest
        if (line >= 10)
            json.put(figures::kDigitPairs[line * 2]);
        json.put(figures::kDigitPairs[line * 2 + 1]);
    } else {
        json.wroteTo(figures::writeDecimalDigits(static_cast<std::uint64_t>(line), json.at()));
    }
}

// A static text as a JSON string, made once: the texts a working is
// recorded with (value names, captions, sentences, rules' wordings) are
// static, so the same pointer finds the same text, and there are only so
// many of them. Plain texts are the program's own names, quoted as they
// are; the others are escaped. A step's or a figure's name comes with the
// keys around it, so that the pieces between two numbers are one copy. A
// text once made stays where it is.
enum class Quoting {
    Plain,
    Escaped,
    FigureHead, // {"name":"Salary","amount":
    StepHead, // {"name":"AnnualSalary","line":
    StepHeadWithCaption, // {"name":"AnnualSalary","caption":"Salary for the year","line":
};

// The last text seen at a slot, found without hashing.
struct QuotedSlot
{
    const char *text = nullptr;
    const std::string *quoted = nullptr;
};

template <Quoting quoting> const std::string &quotedStatic(const char *text)
{
    thread_local std::unordered_map<const char *, std::string> texts;
    // Room for many more texts than a working has, so that two seldom
    // share a slot and take turns in it.
    thread_local std::array<QuotedSlot, 2048> recent {};
    // Static texts lie packed together: a multiplying hash spreads them.
    const std::uintptr_t hash = reinterpret_cast<std::uintptr_t>(text) * 0x9E3779B97F4A7C15u;
    QuotedSlot &slot = recent[hash >> (sizeof(std::uintptr_t) * 8 - 11)];
    if (slot.text != text) {
        const auto [found, added] = texts.try_emplace(text);
        if (added) {
            std::string &made = found->second;
            switch (quoting) {
            case Quoting::Plain:
                made.push_back('"');
                made.append(text);
                made.push_back('"');
                break;
            case Quoting::Escaped:
                appendJsonString(made, text);
                break;
            case Quoting::FigureHead:
                made = "{\"name\":" + quotedStatic<Quoting::Plain>(text) + ",\"amount\":";
                break;
            case Quoting::StepHead:
                made = "{\"name\":" + quotedStatic<Quoting::Plain>(text) + ",\"line\":";
                break;
            case Quoting::StepHeadWithCaption: {
                Step step;
                step.valueName = text;
                made = "{\"name\":" + quotedStatic<Quoting::Plain>(text) + ",\"caption\":"
                    + quotedStatic<Quoting::Escaped>(stepCaption(step, Language::English)) + ",\"line\":";
                break;
            }
            }
        }
        slot.text = text;
        slot.quoted = &found->second;
    }
    return *slot.quoted;
}

const std::string &plain(const char *text)
{
    return quotedStatic<Quoting::Plain>(text);
}

const std::string &escaped(const char *text)
{
    return quotedStatic<Quoting::Escaped>(text);
}

// Room for every part of a step but its texts and its figures': keys,
// numbers, flags.
constexpr std::size_t StepRoom = 256 + 3 * JsonNumberCapacity;
constexpr std::size_t FigureRoom = 160 + 2 * JsonNumberCapacity;

bool mustEscape(unsigned char c)
{
    return c < 0x20 || c == '"' || c == '\\';
}

// Sixteen bytes as one value: the compiler works on them all at once with
// the processor's vector instructions.
using Bytes16 = unsigned char __attribute__((vector_size(16)));

// The place in sixteen bytes of the first that a JSON string must escape
// (a control character, a quote, a backslash), or 16 for none.
int firstEscapeIn(const char *bytes)
{
    Bytes16 block;
    std::memcpy(&block, bytes, sizeof block);
    const Bytes16 marks = (block < 0x20) | (block == '"') | (block == '\\');
    std::uint64_t low;
    std::uint64_t high;
    std::memcpy(&low, &marks, sizeof low);
    std::memcpy(&high, reinterpret_cast<const char *>(&marks) + 8, sizeof high);
    if (low != 0)
        return __builtin_ctzll(low) / 8;
    return high != 0 ? 8 + __builtin_ctzll(high) / 8 : 16;
}

} // namespace

void appendJsonString(std::string &out, std::string_view text)
{
    // A short text with nothing to escape (a header, a cell, a name): one
    // append of it quoted, without making room in the string twice over.
    constexpr std::size_t Short = 62;
    if (text.size() <= Short) {
        char quoted[Short + 2];
        quoted[0] = '"';
        copyBytes(quoted + 1, text.data(), text.size());
        quoted[text.size() + 1] = '"';
        std::size_t clean = 0;
        while (clean < text.size() && !mustEscape(static_cast<unsigned char>(text[clean])))
            ++clean;
        if (clean == text.size()) {
            out.append(quoted, text.size() + 2);
            return;
        }
    }
    static constexpr char hex[] = "0123456789abcdef";
    const char *from = text.data();
    const char *const end = from + text.size();
    TextBuffer json(out);
    // Room for the text and its quotes, and for a few escapes; a text with
    // more makes more room as it goes. The room left always holds the rest
    // of the text as it is and the closing quote.
    json.makeRoom(text.size() + 2 + text.size() / 32 + 16);
    char *to = json.at();
    char *roomEnd = to + json.room();
    *to++ = '"';
    for (;;) {
        // Sixteen bytes at a time (the working's text runs to thousands
        // of bytes a row), each block copied whole; then to the first escape.
        bool escape = false;
        while (end - from >= 16) {
            std::memcpy(to, from, 16);
            const int clean = firstEscapeIn(from);
            from += clean;
            to += clean;
            if (clean < 16) {
                escape = true;
                break;
            }
        }
        if (!escape) {
            while (from < end && !mustEscape(static_cast<unsigned char>(*from)))
                *to++ = *from++;
            if (from == end)
                break;
        }
        // An escape takes up to six bytes for one.
        const std::size_t rest = static_cast<std::size_t>(end - from);
        if (static_cast<std::size_t>(roomEnd - to) < rest + 6) {
            json.wroteTo(to);
            json.makeRoom(rest + 6 + rest / 8 + 16);
            to = json.at();
            roomEnd = to + json.room();
        }
        const unsigned char c = static_cast<unsigned char>(*from++);
        *to++ = '\\';
        switch (c) {
        case '"':
        case '\\':
            *to++ = static_cast<char>(c);
            break;
        case '\n':
            *to++ = 'n';
            break;
        case '\r':
            *to++ = 'r';
            break;
        case '\t':
            *to++ = 't';
            break;
        default:
            std::memcpy(to, "u00", 3);
            to[3] = hex[c >> 4];
            to[4] = hex[c & 0xf];
            to += 5;
        }
    }
    *to++ = '"';
    json.wroteTo(to);
}

std::size_t writeJsonNumber(double value, char *out)
{
    if (!std::isfinite(value)) {
        std::memcpy(out, "null", 4);
        return 4;
    }
    if (value == 0) {
        out[0] = '0'; // also for -0
        return 1;
    }
    const double magnitude = std::fabs(value);
    // A whole number with fewer than five trailing zeros: its digits are
    // its text (with more, "1e+06" is shorter than "1000000").
    if (magnitude < 1e15) {
        const auto whole = static_cast<std::uint64_t>(magnitude);
        if (static_cast<double>(whole) == magnitude && whole % 100000 != 0) {
            char *p = out;
            if (value < 0)
                *p++ = '-';
            return static_cast<std::size_t>(figures::writeDecimalDigits(whole, p) - out);
        }
    }
    // A whole number or one with up to four decimals below 1e11 (every
    // figure of a batch row): its digits m at the fewest decimals d whose
    // m / 10^d reads back as the value. Doubles there lie far closer than a
    // unit of the fourth decimal, so no other text of as few digits reads
    // back as the value, and these are the shortest digits. Where fewer
    // decimals read back, four do too, with as many more trailing zeros:
    // one try at four decimals finds them all.
    if (magnitude < 1e11) {
        // The nearest whole number of units (a wrong guess only fails the check below).
        const double units = static_cast<double>(static_cast<std::uint64_t>(magnitude * 1e4 + 0.5));
        if (units / 1e4 == magnitude) {
            // value = digits * 10^exponent, the digits without trailing zeros.
            std::uint64_t digits = static_cast<std::uint64_t>(units);
            int exponent = -4;
            while (digits % 10 == 0) {
                digits /= 10;
                ++exponent;
            }
            const int count = figures::decimalDigitCount(digits);
            // Fixed or scientific, whichever is shorter; fixed on a tie.
            const int scientificExponent = count - 1 + exponent;
            const int scientificLength
                = count + (count > 1 ? 1 : 0) + 2 + (std::abs(scientificExponent) >= 100 ? 3 : 2);
            const int fixedLength = exponent >= 0 ? count + exponent : count + exponent > 0 ? count + 1 : 2 - exponent;
            if (fixedLength <= scientificLength) {
                char *p = out;
                if (value < 0)
                    *p++ = '-';
                if (exponent >= 0) {
                    p = figures::writeDecimalDigits(digits, p);
                    for (int i = 0; i < exponent; ++i)
                        *p++ = '0';
                } else if (count + exponent > 0) {
                    const std::uint64_t scale = figures::kPowersOfTenUpTo19[-exponent];
                    p = figures::writeDecimalDigits(digits / scale, p);
                    *p++ = '.';
                    figures::writeDigitsRightAligned(digits % scale, -exponent, p);
                    p += -exponent;
                } else {
                    *p++ = '0';
                    *p++ = '.';
                    figures::writeDigitsRightAligned(digits, -exponent, p);
                    p += -exponent;
                }
                return static_cast<std::size_t>(p - out);
            }
        }
    }
    const std::to_chars_result written = std::to_chars(out, out + JsonNumberCapacity, value);
    return static_cast<std::size_t>(written.ptr - out);
}

void appendJsonNumber(std::string &out, double value)
{
    char text[JsonNumberCapacity];
    out.append(text, writeJsonNumber(value, text));
}

void appendWorkingJson(std::string &out, const Working &working, const SettingOrigins *origins, bool withWords)
{
    const std::vector<Step> &steps = working.steps();
    thread_local std::vector<int> lines;
    thread_local NumberTexts numbers;
    thread_local CitedSteps cited;
    cited.find(working);
    numberLines(working, false, cited, lines);
    // The columns the row's settings came from, escaped once for the row.
    thread_local std::array<std::string, SettingCount> columns;
    for (std::size_t s = 0; s < SettingCount; ++s) {
        columns[s].clear();
        if (origins && origins->column[s])
            appendJsonString(columns[s], origins->column[s]);
    }
    // Where each step's amount was written, so that a figure or a shown
    // amount of the same value is a copy of its text.
    struct Written
    {
        std::size_t at = 0;
        std::size_t length = 0;
    };
    thread_local std::vector<Written> amounts;
    amounts.resize(steps.size());
    TextBuffer json(out);
    json.makeRoom(1);
    json.put('[');
    for (std::size_t i = 0; i < steps.size(); ++i) {
        const Step &step = steps[i];
        const std::string &head = withWords ? quotedStatic<Quoting::StepHeadWithCaption>(step.valueName)
                                            : quotedStatic<Quoting::StepHead>(step.valueName);
        const std::string &sentence = withWords ? escaped(step.sentence ? step.sentence : "") : head;
        json.makeRoom(StepRoom + head.size() + sentence.size());
        if (i > 0)
            json.put(',');
        json.put(head);
        putLineNumber(json, lines[i]);
        json.put(",\"amount\":");
        Written &amount = amounts[i];
        amount.at = json.size();
        const int amountDecimals = numbers.put(json, step.amount);
        amount.length = json.size() - amount.at;
        json.put(",\"shown\":");
        if (showsAsWritten(step, amountDecimals)) {
            json.put(json.written(amount.at, amount.length));
        } else {
            const double shown = figures::shownValue(step.amount, stepFormat(step));
            if (shown == step.amount)
                json.put(json.written(amount.at, amount.length));
            else
                numbers.put(json, shown);
        }
        if (withWords) {
            json.put(",\"sentence\":");
            json.put(sentence);
        }
        if (step.operation != Operation::None) {
            json.put(",\"operation\":");
            json.put(plain(operationName(step.operation)));
        }
        if (step.cutDownToCents)
            json.put(",\"cutDownToCents\":true");
        if (step.wholeRandDown)
            json.put(",\"wholeRandDown\":true");
        if (step.notBelowZero)
            json.put(",\"notBelowZero\":true");
        if (step.addsNothing)
            json.put(",\"addsNothing\":true");
        json.put(",\"uses\":[");
        bool first = true;
        for (std::size_t f = 0; f < step.uses.size(); ++f) {
            const Figure &figure = step.uses[f];
            const std::string &figureHead = quotedStatic<Quoting::FigureHead>(
                figure.source == Source::Setting ? settingName(figure.setting) : figure.name);
            const std::string_view source = sourcePiece(figure.source);
            const std::string *said = nullptr; // a column or a rule's wording
            if (figure.source == Source::Setting)
                said = &columns[static_cast<std::size_t>(figure.setting)];
            else if (figure.source == Source::Rule && withWords && figure.wording == RuleWording::Fixed
                && figure.detail)
                said = &escaped(figure.detail);
            json.makeRoom(FigureRoom + figureHead.size() + source.size() + (said ? said->size() : 0));
            if (!first)
                json.put(',');
            first = false;
            json.put(figureHead);
            const int from = cited.of(i, f);
            if (from >= 0 && steps[static_cast<std::size_t>(from)].amount == figure.amount) {
                const Written &same = amounts[static_cast<std::size_t>(from)];
                json.put(json.written(same.at, same.length));
            } else {
                numbers.put(json, figure.amount);
            }
            json.put(source);
            switch (figure.source) {
            case Source::Setting:
                if (said->empty()) {
                    json.put(",\"from\":\"store\"");
                } else {
                    json.put(",\"from\":\"column\",\"column\":");
                    json.put(*said);
                }
                break;
            case Source::Rule:
                if (said) {
                    json.put(",\"detail\":");
                    json.put(*said);
                }
                break;
            case Source::Step:
                json.put(",\"line\":");
                putLineNumber(json, from >= 0 ? lines[static_cast<std::size_t>(from)] : 0);
                break;
            case Source::Input:
            case Source::Constant:
                break;
            }
            if (figure.subtracted)
                json.put(",\"subtracted\":true");
            if (figure.reason)
                json.put(",\"reason\":true");
            json.put('}');
        }
        json.makeRoom(2);
        json.put("]}");
    }
    json.makeRoom(1);
    json.put(']');
}

} // namespace working
