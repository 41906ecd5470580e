/*
 * Turns a recorded working, a list of steps that each name the figures they used, into numbered
 * text in English or Afrikaans. appendWorkingText drives it. It first has CitedSteps find which
 * step each figure came from, then numberLines picks the steps to print. For each printed step it
 * writes a heading with the shown amount, the step's sentence, one line per figure saying where
 * the figure came from, and a "Worked:" line built by appendArithmetic and appendResult. Every
 * helper formats figures through the FigureTexts that TextOut carries, and captions and line
 * buffers are thread-local caches reused by later calls on the same thread.
 */
#include "WorkingText.h"

#include "Captions.h"
#include "FigureTexts.h"
#include "IncomeTaxScale.h"
#include "ShownFigure.h"
#include "TaxYear.h"
#include "TextBuffer.h"
#include "TravelScale.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace working {
namespace {

// The text as it is written, with the figures' texts kept for the row and
// the rows after it.
class TextOut : public TextBuffer
{
public:
    // Binds the output string through TextBuffer and keeps a reference to the caller's
    // FigureTexts, so both must outlive this object.
    TextOut(std::string &out, FigureTexts &texts)
        : TextBuffer(out)
        , figureTexts(texts)
    { }

    // A reference, not a copy: every append helper formats through this one FigureTexts, the
    // thread-local one appendWorkingText passes in.
    FigureTexts &figureTexts;
};

// Only Language::Afrikaans takes the Afrikaans text; any other language gets the English one.
const char *pick(const Caption &caption, Language language)
{
    return language == Language::Afrikaans ? caption.afrikaans : caption.english;
}

// A value's caption in the language, its length known: the name itself
// for one without a caption.
std::string_view captionView(const char *name, Language language)
{
    // The names are static texts: the same pointer finds the same caption,
    // without hashing its text again, nor counting its length.
    struct Seen
    {
        const char *name = nullptr;
        std::string_view english;
        std::string_view afrikaans;
    };
    // Each thread has its own 256-slot, direct-mapped table, so no lock is needed. A name landing
    // on a slot held by another pointer replaces it. Because the pointer itself is compared, a
    // clash only costs another captionOf lookup and never gives the wrong caption.
    thread_local std::array<Seen, 256> seen {};
    // The slot is the pointer with its low three bits dropped, modulo 256: a name at 0x1008 gives
    // 0x201 = 513, and 513 % 256 is slot 1.
    Seen &slot = seen[(reinterpret_cast<std::uintptr_t>(name) >> 3) % seen.size()];
    if (slot.name != name) {
        // With no caption, both views hold the name itself, so the name must be a nul-terminated
        // text that lives as long as the cache.
        const Caption *caption = captionOf(name);
        slot.name = name;
        slot.english = caption ? caption->english : name;
        slot.afrikaans = caption ? caption->afrikaans : name;
    }
    // The returned view points at the caption or name text, not at the slot, so it stays valid
    // after the slot is reused.
    return language == Language::Afrikaans ? slot.afrikaans : slot.english;
}

// The words of the text in both languages.
struct Words
{
    std::string_view field;
    std::string_view settingFromStore;
    std::string_view settingFromColumn;
    std::string_view rule;
    std::string_view line;
    std::string_view notPrinted;
    std::string_view worked;
    std::string_view given;
    std::string_view smallerOf;
    std::string_view largerOf;
    std::string_view smallestOf;
    std::string_view largestOf;
    std::string_view andWord;
    std::string_view cutWholeRand;
    std::string_view notBelowZero;
    std::string_view roundedCent;
    std::string_view roundedRand;
    std::string_view roundedDecimals; // a format, its %d the decimals (and a literal, so ending in a nul)
    std::string_view cutCents;
    std::string_view roundedWhole;
    std::string_view roundedOneDecimal;
    std::string_view sameBracket;
    std::string_view bracketUpTo;
    std::string_view bracketFrom;
    std::string_view bracketAbove;
    std::string_view bracketFixed;
    std::string_view bracketOfIncome;
    std::string_view bracketOfExcess;
    std::string_view negativeIncome;
    std::string_view cutAsShown;
    std::string_view inFull;
    std::string_view foldedOne;
    std::string_view foldedMany;
    std::string_view foldedManyEnd;
};

// Aggregate initialisation fills Words in member order, so these texts must follow the field order
// exactly; a text left off the end would leave its field empty.
constexpr Words kEnglish {"field", "setting, from the Setup panel's store", "setting, from this row's column ",
    "rule: ", "line ", "worked out earlier", "Worked: ", "given ", "the smaller of ", "the larger of ",
    "the smallest of ", "the largest of ", " and ",
    ", cut down to whole rand: ", ", not below 0: ", " (rounded to the cent)", " (rounded to whole rand)",
    " (rounded to %d decimals)", ", cut down to 2 decimals: ", " (rounded to a whole number)",
    " (rounded to 1 decimal)", "rule: the same bracket", "income tax bracket up to ", "income tax bracket ",
    "income tax bracket above ", ": R ", "% of the income", " % of the income above ",
    "The income is below 0, so the scale gives a tax below 0; the steps that follow keep the tax at 0 or more.",
    " (cut down as the window shows it; the next lines work on the figure in full)",
    "In full: ", "(1 step that adds nothing is not shown.)", "(", " steps that add nothing are not shown.)"};

// Listed in the same member order as kEnglish; the smaller/smallest and larger/largest pairs share
// one Afrikaans wording.
constexpr Words kAfrikaans {"veld", "instelling, uit die Opstel-paneel se stoor",
    "instelling, uit hierdie ry se kolom ", "reël: ", "lyn ", "vroeër bereken", "Bereken: ", "gegee ",
    "die kleinste van ", "die grootste van ", "die kleinste van ", "die grootste van ", " en ",
    ", afgekap tot hele rand: ", ", nie onder 0 nie: ", " (afgerond tot die sent)", " (afgerond tot hele rand)",
    " (afgerond tot %d desimale)", ", afgekap tot 2 desimale: ", " (afgerond tot 'n heelgetal)",
    " (afgerond tot 1 desimaal)", "reël: dieselfde skaal", "inkomstebelastingskaal tot ", "inkomstebelastingskaal ",
    "inkomstebelastingskaal bo ", ": R ", "% van die inkomste", " % van die inkomste bo ",
    "Die inkomste is onder 0, dus gee die skaal 'n belasting onder 0; die stappe wat volg hou die belasting op 0 of "
    "meer.",
    " (afgekap soos die venster dit wys; die volgende lyne werk met die volle syfer)",
    "Volledig: ", "(1 stap wat niks byvoeg nie, word nie gewys nie.)", "(",
    " stappe wat niks byvoeg nie, word nie gewys nie.)"};

const Words &wordsFor(Language language)
{
    return language == Language::Afrikaans ? kAfrikaans : kEnglish;
}

void append(TextOut &out, std::string_view text)
{
    out.append(text);
}

// Writes digits backwards from the end of a 24-byte buffer, which holds 19 digits and a sign. The
// magnitude is taken as 0 minus the value in unsigned arithmetic, so the most negative long long
// needs no signed negation. For -305 it writes '5', '0', '3', then '-', giving "-305". The
// do-while writes "0" for zero.
void appendNumber(TextOut &out, long long number)
{
    char text[24];
    char *end = text + sizeof text;
    char *at = end;
    const bool negative = number < 0;
    unsigned long long n = negative ? 0ULL - static_cast<unsigned long long>(number) : number;
    do {
        *--at = static_cast<char>('0' + n % 10);
        n /= 10;
    } while (n > 0);
    if (negative)
        *--at = '-';
    out.append(std::string_view(at, static_cast<std::size_t>(end - at)));
}

// Writes the last two decimal digits, tens then units, for a non-negative n: 7 gives "07", 2024
// gives "24".
void appendTwoDigits(TextOut &out, int n)
{
    out.append(static_cast<char>('0' + n / 10 % 10));
    out.append(static_cast<char>('0' + n % 10));
}

// Always rounds to the nearest at the given decimals, whatever cut the figure is shown with
// elsewhere.
void appendFigure(TextOut &out, double value, int decimals)
{
    out.append(out.figureTexts.shown(value, decimals, figures::Cut::Nearest));
}

// Uses the step's own cut from stepFormat, so a step the window shows cut down is written cut down
// here too, matching the heading.
void appendShownAmount(TextOut &out, const Step &step)
{
    out.append(out.figureTexts.shown(step.amount, step.decimals, stepFormat(step).cut));
}

// The held form: at least `least` decimals, and more when the value carries them; the worked lines
// use this form so the arithmetic can be checked.
void appendHeld(TextOut &out, double value, int least)
{
    out.append(out.figureTexts.held(value, least).text);
}

void appendRand(TextOut &out, double wholeRand)
{
    out.append("R ");
    appendFigure(out, wholeRand, 0);
}

// Writes dd/mm/yyyy, the year split into two two-digit halves so all four digits appear: 5 March
// 2024 gives "05/03/2024".
void appendDate(TextOut &out, int dayNumber)
{
    const QDate date = taxrules::dateFromDayNumber(dayNumber);
    appendTwoDigits(out, date.day());
    out.append('/');
    appendTwoDigits(out, date.month());
    out.append('/');
    appendTwoDigits(out, date.year() / 100);
    appendTwoDigits(out, date.year() % 100);
}

// Only a constant of exactly 100 named "per cent" counts, so another constant that happens to be
// 100 is still written as "÷ 100".
bool isPerCent(const Figure &figure)
{
    return figure.source == Source::Constant && figure.amount == 100 && std::strcmp(figure.name, "per cent") == 0;
}

// A figure's value as it is written: a date as its date, a rate with its
// per cent sign when asked, any other with every decimal it holds.
void appendValue(TextOut &out, const Figure &figure, bool withPercentSign, bool asShown)
{
    // A date is always written as a date; the percent sign and the shown or held choice do not
    // apply to it.
    if (figure.shape == Shape::Date) {
        appendDate(out, static_cast<int>(figure.amount));
        return;
    }
    if (asShown)
        appendFigure(out, figure.amount, figure.decimals);
    else
        appendHeld(out, figure.amount, figure.decimals);
    if (withPercentSign)
        out.append(" %");
}

// Three wordings. A bracket whose lower edge is 0 or less reads "up to R upper: rate % of the
// income". A closed bracket reads "R lower – R upper: R fixed + rate % of the income above R
// lower". A bracket with no upper edge replaces the range with "above R lower".
void appendBracketWording(TextOut &out, double income, Language language)
{
    const Words &w = wordsFor(language);
    const taxrules::IncomeTaxBracket b = taxrules::incomeTaxBracketFor(income);
    if (b.lowerEdge <= 0) {
        append(out, w.bracketUpTo);
        appendRand(out, b.upperEdge);
        out.append(": ");
        appendHeld(out, b.ratePercent, 0);
        out.append(" ");
        append(out, w.bracketOfIncome);
        return;
    }
    // An upper edge of 0 or less marks the top bracket, which has no upper edge.
    if (b.upperEdge > 0) {
        append(out, w.bracketFrom);
        appendRand(out, b.lowerEdge);
        out.append(" – ");
        appendRand(out, b.upperEdge);
    } else {
        append(out, w.bracketAbove);
        appendRand(out, b.lowerEdge);
    }
    append(out, w.bracketFixed);
    appendFigure(out, b.fixedAmount, 0);
    out.append(" + ");
    appendHeld(out, b.ratePercent, 0);
    append(out, w.bracketOfExcess);
    appendRand(out, b.lowerEdge);
}

// Writes the bracketed origin after a figure's value: field, setting, rule or cited line. A
// constant gets nothing.
void appendSource(TextOut &out, const Figure &figure, int citedLine, bool repeatsBracket, const TextOptions &options)
{
    const Words &w = wordsFor(options.language);
    switch (figure.source) {
    case Source::Input:
        out.append(" (");
        // For half of a field, the key holds the field's full value, so it reads "(½ × 12 000,
        // field)".
        if (figure.shape == Shape::HalfOfField) {
            out.append("½ × ");
            appendHeld(out, figure.key, figure.decimals);
            out.append(", ");
        }
        append(out, w.field);
        out.append(")");
        return;
    case Source::Setting: {
        // Indexed by the setting's number. A null origins table or a null column means the setting
        // came from the store.
        const char *column
            = options.origins ? options.origins->column[static_cast<std::size_t>(figure.setting)] : nullptr;
        out.append(" (");
        if (column) {
            append(out, w.settingFromColumn);
            out.append("“");
            out.append(column);
            out.append("”");
        } else {
            append(out, w.settingFromStore);
        }
        out.append(")");
        return;
    }
    case Source::Rule:
        out.append(" (");
        // The second and later bracket figures in one step say "the same bracket" rather than
        // repeating the whole bracket wording.
        if (repeatsBracket) {
            append(out, w.sameBracket);
        } else {
            append(out, w.rule);
            switch (figure.wording) {
            case RuleWording::Fixed: {
                // The Afrikaans detail is used only when present; otherwise the English detail,
                // and failing that the figure's name.
                const char *detail = options.language == Language::Afrikaans && figure.detailAfrikaans
                    ? figure.detailAfrikaans
                    : figure.detail;
                out.append(detail ? detail : figure.name);
                break;
            }
            case RuleWording::IncomeTaxBracket:
                // The key holds the income the bracket was chosen for.
                appendBracketWording(out, figure.key, options.language);
                break;
            case RuleWording::TravelScaleBand:
                // The UTF-8 bytes are a temporary that lives until the end of this full
                // expression, which covers the append.
                out.append(taxrules::describeTravelScaleBand(figure.key).toUtf8().constData());
                break;
            }
        }
        out.append(")");
        return;
    case Source::Constant:
        return;
    case Source::Step:
        out.append(" (");
        // 0 means the cited step has no printed line or none was found, so the text says the
        // figure was worked out earlier.
        if (citedLine > 0) {
            append(out, w.line);
            appendNumber(out, citedLine);
        } else {
            append(out, w.notPrinted);
        }
        out.append(")");
        return;
    }
}

// A setting's caption comes by its setting number; any other figure's caption comes by name
// through the cache.
std::string_view figureCaption(const Figure &figure, Language language)
{
    if (figure.source == Source::Setting)
        return pick(settingCaption(figure.setting), language);
    return captionView(figure.name, language);
}

// The operands a step works with: its figures less the reasons.
// An operand that is an earlier step's quotient with no end to its decimals
// is written as that quotient, "(2 ÷ 12)", so that it works out exactly.
struct Operands
{
    // Pointers into the step's uses, the reasons left out. exactly runs in parallel: entry i is
    // null unless operand i is to be written as the cited quotient's own arithmetic.
    const Figure *figure[FigureList::Capacity];
    const Step *exactly[FigureList::Capacity] {};
    std::size_t size = 0;
};

// The figure as displayed at its own decimals. SumOfShown adds these, so a total agrees with the
// figures the reader sees; 10.456 shown with 2 decimals adds as its shown value, not in full.
double shown(const Figure &figure)
{
    return figures::shownValue(figure.amount, {figure.decimals});
}

// The step's arithmetic worked again, before any cut: only to show the
// figure the cut works on; the step's own amount is what the calculation gave.
double workedAgain(const Step &step, const Operands &o, bool *known)
{
    *known = true;
    auto at = [&o](std::size_t i) { return o.figure[i]->amount; };
    double r = 0;
    switch (step.operation) {
    // No arithmetic to redo: known is cleared and the step's amount stands.
    case Operation::None:
        *known = false;
        return step.amount;
    case Operation::Sum:
    case Operation::SumOfShown:
        for (std::size_t i = 0; i < o.size; ++i) {
            const double value = step.operation == Operation::Sum ? at(i) : shown(*o.figure[i]);
            // A subtracted figure's sign is applied here; the order of the figures does not matter
            // for a sum.
            r = o.figure[i]->subtracted ? r - value : r + value;
        }
        return r;
    case Operation::Difference:
    case Operation::Product:
    case Operation::Quotient:
    case Operation::Minimum:
    case Operation::Maximum:
        // With no operands, the step falls through to the end with known cleared.
        if (o.size == 0)
            break;
        // Folds left to right from the first operand: a difference of 100, 30 and 20 gives 50; a
        // quotient of 12 and 4 gives 3.
        r = at(0);
        for (std::size_t i = 1; i < o.size; ++i) {
            switch (step.operation) {
            case Operation::Difference:
                r = r - at(i);
                break;
            case Operation::Product:
                r = r * at(i);
                break;
            case Operation::Quotient:
                r = r / at(i);
                break;
            case Operation::Minimum:
                r = std::min(r, at(i));
                break;
            default:
                r = std::max(r, at(i));
                break;
            }
        }
        return r;
    case Operation::ProductQuotient:
        // a × b ÷ c, for example 1 200 × 15 ÷ 100 = 180. Any other operand count leaves the step
        // unknown.
        if (o.size == 3)
            return at(0) * at(1) / at(2);
        break;
    case Operation::Bracket:
        if (o.size == 4)
            return at(1) + (at(0) - at(2)) * at(3) / 100;
        break;
    case Operation::DaysInclusive:
        if (o.size == 2)
            return at(1) - at(0) + 1;
        break;
    case Operation::DifferenceQuotient:
        if (o.size == 3)
            return (at(0) - at(1)) / at(2);
        break;
    case Operation::MonthShareOfYearLess:
        if (o.size == 3)
            return (at(0) - at(1) * at(2)) / at(2);
        break;
    case Operation::SumProductQuotient:
        if (o.size < 3)
            break;
        // Every operand but the last two is summed with its sign, then multiplied by the rate and
        // divided by the divisor: 500, −100, 10 and 100 give 400 × 10 ÷ 100 = 40.
        for (std::size_t i = 0; i + 2 < o.size; ++i)
            r = o.figure[i]->subtracted ? r - at(i) : r + at(i);
        return r * at(o.size - 2) / at(o.size - 1);
    }
    *known = false;
    // A wrong operand count ends here, so appendResult writes the step's own amount rather than a
    // recomputed one.
    return step.amount;
}

// Declared ahead because appendOperand writes a cited quotient by calling back into
// appendArithmetic.
bool appendArithmetic(TextOut &out, const Step &step, const Operands &o, const Words &w);

// One operand in the arithmetic: a negative one after the first in brackets.
void appendOperand(
    TextOut &out, const Figure &figure, bool first, bool percentSign, bool asShown, const Step *exactly = nullptr)
{
    // The cited step's non-reason figures become its operands. inner.exactly stays all null, so
    // expansion goes one level deep only. kEnglish is passed because only Quotient and
    // ProductQuotient steps are expanded, and their arithmetic uses signs rather than words.
    if (exactly) {
        Operands inner;
        for (const Figure &f : exactly->uses) {
            if (!f.reason)
                inner.figure[inner.size++] = &f;
        }
        out.append("(");
        appendArithmetic(out, *exactly, inner, kEnglish);
        out.append(")");
        return;
    }
    // A negative operand after the first is bracketed so that "5 − (−3)" reads rightly; a date is
    // never bracketed.
    const bool bracketed = !first && figure.amount < 0 && figure.shape != Shape::Date;
    if (bracketed)
        out.append("(");
    appendValue(out, figure, percentSign, asShown);
    if (bracketed)
        out.append(")");
}

// Joins as "a, b and c", or "a and b" for two. Each operand is treated as first, so a negative one
// is never bracketed.
void appendList(TextOut &out, const Operands &o, const Words &w)
{
    for (std::size_t i = 0; i < o.size; ++i) {
        if (i > 0)
            out.append(i + 1 == o.size ? w.andWord : ", ");
        appendOperand(out, *o.figure[i], true, false, false);
    }
}

// The arithmetic as one line a person can key in; false when the step's
// operation has none (a choice the sentence explains).
bool appendArithmetic(TextOut &out, const Step &step, const Operands &o, const Words &w)
{
    const char *times = " × ";
    const char *over = " ÷ ";
    switch (step.operation) {
    case Operation::None:
        return false;
    case Operation::Sum:
    case Operation::SumOfShown: {
        // SumOfShown writes shown values and never expands a quotient, matching workedAgain, which
        // adds the shown values.
        const bool asShown = step.operation == Operation::SumOfShown;
        for (std::size_t i = 0; i < o.size; ++i) {
            const Figure &f = *o.figure[i];
            // A leading subtracted figure gets a bare minus and is not treated as first, so a
            // negative one reads "−(−5)".
            if (i == 0)
                out.append(f.subtracted ? "−" : "");
            else
                out.append(f.subtracted ? " − " : " + ");
            appendOperand(out, f, i == 0 && !f.subtracted, false, asShown, asShown ? nullptr : o.exactly[i]);
        }
        // With no operands it returns false and the caller removes the whole worked line.
        return o.size > 0;
    }
    case Operation::Difference:
    case Operation::Product:
    case Operation::Quotient: {
        const char *sign = step.operation == Operation::Difference ? " − "
            : step.operation == Operation::Product                 ? times
                                                                   : over;
        for (std::size_t i = 0; i < o.size; ++i) {
            const Figure &f = *o.figure[i];
            // A rate in per cent followed by "÷ 100" reads as the rate with its sign.
            const bool percentSign = step.operation == Operation::Quotient && f.shape == Shape::Percent
                && i + 1 < o.size && isPerCent(*o.figure[i + 1]);
            if (i > 0)
                out.append(sign);
            appendOperand(out, f, i == 0, percentSign, false, o.exactly[i]);
            // Skips the "per cent" divisor, which the percent sign stands for: "15 ÷ 100" reads as
            // "15 %".
            if (percentSign)
                ++i;
        }
        return o.size > 0;
    }
    case Operation::ProductQuotient: {
        if (o.size != 3)
            return false;
        appendOperand(out, *o.figure[0], true, false, false, o.exactly[0]);
        out.append(times);
        // A percentage rate over "per cent" reads "1 200 × 15 %" in place of "1 200 × 15 ÷ 100".
        const bool percentSign = o.figure[1]->shape == Shape::Percent && isPerCent(*o.figure[2]);
        appendOperand(out, *o.figure[1], false, percentSign, false, o.exactly[1]);
        if (!percentSign) {
            out.append(over);
            appendOperand(out, *o.figure[2], false, false, false);
        }
        return true;
    }
    case Operation::Minimum:
    case Operation::Maximum: {
        // "the smaller of" is used for exactly two operands, "the smallest of" for more.
        const bool two = o.size == 2;
        if (step.operation == Operation::Minimum)
            out.append(two ? w.smallerOf : w.smallestOf);
        else
            out.append(two ? w.largerOf : w.largestOf);
        appendList(out, o, w);
        return o.size > 0;
    }
    case Operation::Bracket:
        if (o.size != 4)
            return false;
        // Written in reading order, fixed + (income − lower) × rate %, which differs from the
        // operand order; the rate always carries its sign and stands for ÷ 100.
        appendOperand(out, *o.figure[1], true, false, false);
        out.append(" + (");
        appendOperand(out, *o.figure[0], true, false, false);
        out.append(" − ");
        appendOperand(out, *o.figure[2], false, false, false);
        out.append(")");
        out.append(times);
        appendOperand(out, *o.figure[3], false, true, false);
        return true;
    case Operation::DaysInclusive:
        if (o.size != 2)
            return false;
        // Written as two dates, end first: "31/03/2024 − 01/03/2024 + 1".
        appendValue(out, *o.figure[1], false, false);
        out.append(" − ");
        appendValue(out, *o.figure[0], false, false);
        out.append(" + 1");
        return true;
    case Operation::DifferenceQuotient:
    case Operation::MonthShareOfYearLess:
        if (o.size != 3)
            return false;
        out.append("(");
        appendOperand(out, *o.figure[0], true, false, false);
        out.append(" − ");
        // Written as (a − c × b) ÷ c, with the divisor repeated inside the bracket.
        if (step.operation == Operation::MonthShareOfYearLess) {
            appendOperand(out, *o.figure[2], false, false, false);
            out.append(times);
        }
        appendOperand(out, *o.figure[1], false, false, false);
        out.append(")");
        out.append(over);
        appendOperand(out, *o.figure[2], false, false, false);
        return true;
    case Operation::SumProductQuotient: {
        if (o.size < 3)
            return false;
        out.append("(");
        for (std::size_t i = 0; i + 2 < o.size; ++i) {
            const Figure &f = *o.figure[i];
            if (i == 0)
                out.append(f.subtracted ? "−" : "");
            else
                out.append(f.subtracted ? " − " : " + ");
            appendOperand(out, f, i == 0 && !f.subtracted, false, false, o.exactly[i]);
        }
        out.append(")");
        out.append(times);
        const Figure &rate = *o.figure[o.size - 2];
        const bool percentSign = rate.shape == Shape::Percent && isPerCent(*o.figure[o.size - 1]);
        appendOperand(out, rate, false, percentSign, false, o.exactly[o.size - 2]);
        if (!percentSign) {
            out.append(over);
            appendOperand(out, *o.figure[o.size - 1], false, false, false);
        }
        return true;
    }
    }
    // Reached only by a value outside the listed operations.
    return false;
}

// The tolerance is relative to b once |b| exceeds 1, and absolute below that: for b = 1 000 000 it
// allows 0.1, for b = 0.5 it allows 1e-7.
bool close(double a, double b)
{
    return std::fabs(a - b) <= 1e-7 * std::max(1.0, std::fabs(b));
}

// "= 1 486.875 → 1 486.88 (rounded to the cent)", with any cut on the way.
void appendResult(TextOut &out, const Step &step, double worked, bool known, const Words &w)
{
    out.append(" = ");
    // When the recomputed value differs from the step's amount, the cuts explain the gap. They are
    // shown in the order applied: cents, whole rand, then the floor at 0. For example, 1 486.875
    // cut to cents gives 1 486.87, then cut to whole rand gives 1 486. Otherwise the step's amount
    // is written directly.
    if (known && !close(worked, step.amount)) {
        double value = worked;
        appendHeld(out, value, step.decimals);
        if (step.cutDownToCents) {
            // floor moves a negative value away from zero: −2.345 becomes −2.35.
            value = std::floor(value * 100) / 100;
            out.append(w.cutCents);
            appendFigure(out, value, 2);
        }
        if (step.wholeRandDown) {
            value = std::floor(value);
            out.append(w.cutWholeRand);
            appendFigure(out, value, 0);
        }
        if (step.notBelowZero && value < 0) {
            value = 0;
            out.append(w.notBelowZero);
            appendFigure(out, 0, step.decimals);
        }
    } else {
        appendHeld(out, step.amount, step.decimals);
    }
    // The arrow appears only when the held form shows more decimals than the step keeps. An amount
    // of 1 486.875 kept to 2 decimals reads "1 486.875 → 1 486.88 (rounded to the cent)".
    if (out.figureTexts.held(step.amount, step.decimals).decimals > step.decimals) {
        out.append(" → ");
        appendShownAmount(out, step);
        if (step.shownCutDown) {
            out.append(w.cutAsShown);
        } else if (step.decimals == 2 && !step.isCount) {
            out.append(w.roundedCent);
        } else if (step.decimals == 0) {
            out.append(step.isCount ? w.roundedWhole : w.roundedRand);
        } else if (step.decimals == 1) {
            out.append(w.roundedOneDecimal);
        } else {
            char text[64];
            // snprintf returns the length it wrote; 64 bytes hold either format filled with any
            // int.
            const int length = std::snprintf(text, sizeof text, w.roundedDecimals.data(), step.decimals);
            out.append(std::string_view(text, static_cast<std::size_t>(length)));
        }
    }
}

// Counts the figures that are operands, that is, not reasons.
std::size_t operandCount(const Step &step)
{
    std::size_t count = 0;
    for (const Figure &figure : step.uses)
        count += figure.reason ? 0 : 1;
    return count;
}

bool holdsSetting(const Step &step)
{
    for (const Figure &figure : step.uses) {
        if (figure.source == Source::Setting)
            return true;
    }
    return false;
}

} // namespace

// Grouped and rounded to the nearest, with at least leastDecimals decimals. Returns the count that
// figures::writeFigure reports, and out must have room for the text.
std::size_t writeHeldFigure(double value, int leastDecimals, char *out)
{
    return figures::writeFigure(
        value, {heldDecimals(value, leastDecimals), figures::Grouping::Grouped, figures::Cut::Nearest}, out);
}

const char *stepCaption(const Step &step, Language language)
{
    // The view is a caption or a name, both nul-terminated texts, so data() is a usable C string
    // that does not depend on the cache slot.
    return captionView(step.valueName, language).data();
}

void numberLines(const Working &working, bool showFolded, const CitedSteps &cited, std::vector<int> &lines)
{
    const std::vector<Step> &steps = working.steps();
    lines.assign(steps.size(), 0);
    // From the last step back: a step is printed when it adds something,
    // holds a setting, or a printed step after it cites it.
    thread_local std::vector<char> printed;
    // Reused per thread to avoid allocating on every call; it is reset to all zeros for this
    // working.
    printed.assign(steps.size(), 0);
    // Walking backwards, a mark set by a printed step reaches an earlier step before the loop
    // visits it. That earlier step's own citations are then marked in turn.
    for (std::size_t i = steps.size(); i-- > 0;) {
        const Step &step = steps[i];
        if (!printed[i])
            printed[i] = showFolded || !step.addsNothing || holdsSetting(step);
        if (!printed[i])
            continue;
        for (std::size_t k = 0; k < step.uses.size(); ++k) {
            const int j = cited.of(i, k);
            if (j >= 0)
                printed[static_cast<std::size_t>(j)] = 1;
        }
    }
    int line = 0;
    for (std::size_t i = 0; i < steps.size(); ++i) {
        if (printed[i])
            lines[i] = ++line;
    }
}

void appendWorkingText(std::string &text, const Working &working, const TextOptions &options)
{
    // Kept per thread across calls, so figure texts formatted for one working are reused by the
    // next on this thread.
    thread_local FigureTexts figureTexts;
    TextOut out(text, figureTexts);
    const Words &w = wordsFor(options.language);
    const bool afrikaans = options.language == Language::Afrikaans;
    const std::vector<Step> &steps = working.steps();
    thread_local std::vector<int> lines;
    thread_local CitedSteps cited;
    // Must run before numberLines and every cited.of below, which read what it finds for this
    // working.
    cited.find(working);
    numberLines(working, options.showFolded, cited, lines);
    int folded = 0;
    for (std::size_t i = 0; i < steps.size(); ++i) {
        const Step &step = steps[i];
        // A step left out is only counted; the count is reported once at the end.
        if (lines[i] == 0) {
            ++folded;
            continue;
        }
        appendNumber(out, lines[i]);
        out.append(". ");
        out.append(captionView(step.valueName, options.language));
        out.append(" = ");
        appendShownAmount(out, step);
        out.append("\n");
        // Falls back to the English sentence when no Afrikaans one exists; a null or empty
        // sentence writes no line.
        const char *sentence = afrikaans && step.sentenceAfrikaans ? step.sentenceAfrikaans : step.sentence;
        if (sentence && *sentence) {
            out.append("   ");
            out.append(sentence);
            out.append("\n");
        }
        const bool signed_ = step.operation == Operation::Sum || step.operation == Operation::SumOfShown
            || step.operation == Operation::Difference;
        // In a sum times a rate, the figures summed carry their signs.
        const std::size_t summed
            = step.operation == Operation::SumProductQuotient ? std::max<std::size_t>(operandCount(step), 2) - 2 : 0;
        std::size_t operandAt = 0;
        bool firstOperand = true;
        bool bracketSaid = false;
        for (std::size_t f = 0; f < step.uses.size(); ++f) {
            const Figure &figure = step.uses[f];
            out.append("   ");
            if (figure.reason) {
                out.append(w.given);
            } else if (signed_ || operandAt < summed) {
                // For a difference, every operand after the first is minus. Reasons move neither
                // operandAt nor firstOperand.
                const bool minus = figure.subtracted || (step.operation == Operation::Difference && !firstOperand);
                out.append(minus ? "− " : "+ ");
                firstOperand = false;
            }
            if (!figure.reason)
                ++operandAt;
            if (figure.shape == Shape::HalfOfField)
                out.append("½ × ");
            out.append(figureCaption(figure, options.language));
            if (figure.shape == Shape::Choice) {
                // A choice's amount is the chosen option's number; without a caption for it, the
                // number itself is written.
                const Caption *choice = choiceCaption(figure.name, static_cast<int>(figure.amount));
                out.append(": ");
                if (choice)
                    out.append(pick(*choice, options.language));
                else
                    appendFigure(out, figure.amount, 0);
            } else {
                out.append(" ");
                // SumOfShown writes each figure as shown, so these lines agree with its worked
                // line.
                appendValue(out, figure, figure.shape == Shape::Percent, step.operation == Operation::SumOfShown);
            }
            const int j = cited.of(i, f);
            const int citedLine = j >= 0 ? lines[static_cast<std::size_t>(j)] : 0;
            const bool bracket = figure.source == Source::Rule && figure.wording == RuleWording::IncomeTaxBracket;
            appendSource(out, figure, citedLine, bracket && bracketSaid, options);
            // Set after the call, so only later bracket figures in this step say "the same
            // bracket".
            bracketSaid = bracketSaid || bracket;
            out.append("\n");
        }
        Operands operands;
        for (std::size_t f = 0; f < step.uses.size(); ++f) {
            const Figure &figure = step.uses[f];
            if (figure.reason)
                continue;
            const std::size_t k = operands.size++;
            operands.figure[k] = &figure;
            // A figure held to MostDecimals cannot be written out exactly. If it came from a
            // quotient step with the same amount, its arithmetic is written instead: "(2 ÷ 12)"
            // rather than 0.166667.
            if (figure.source == Source::Step
                && out.figureTexts.held(figure.amount, figure.decimals).decimals == MostDecimals) {
                const int j = cited.of(i, f);
                const Step *quotient = j >= 0 ? &steps[static_cast<std::size_t>(j)] : nullptr;
                if (quotient && quotient->amount == figure.amount
                    && (quotient->operation == Operation::Quotient
                        || quotient->operation == Operation::ProductQuotient))
                    operands.exactly[k] = quotient;
            }
        }
        // The worked line is written first and cut back to this size when the operation has no
        // arithmetic to show.
        const std::size_t before = out.size();
        out.append("   ");
        out.append(w.worked);
        if (appendArithmetic(out, step, operands, w)) {
            bool known = false;
            const double worked = workedAgain(step, operands, &known);
            appendResult(out, step, worked, known, w);
            out.append("\n");
        } else {
            out.cutTo(before);
            // A step the sentence explains still shows the amount it holds in full.
            if (out.figureTexts.held(step.amount, step.decimals).decimals > step.decimals) {
                out.append("   ");
                out.append(w.inFull);
                appendHeld(out, step.amount, step.decimals);
                out.append("\n");
            }
        }
        // A bracket worked on a negative income gives a negative tax, so a note follows saying the
        // later steps keep the tax at 0 or more.
        if (step.operation == Operation::Bracket && operands.size == 4 && operands.figure[0]->amount < 0) {
            out.append("   ");
            out.append(w.negativeIncome);
            out.append("\n");
        }
    }
    // One folded step uses its own sentence; more than one uses a sentence that carries the count.
    if (folded == 1) {
        out.append(w.foldedOne);
        out.append("\n");
    } else if (folded > 1) {
        out.append(w.foldedMany);
        appendNumber(out, folded);
        out.append(w.foldedManyEnd);
        out.append("\n");
    }
}

std::string workingTextUtf8(const Working &working, const SettingOrigins *origins)
{
    std::string text;
    TextOptions options;
    options.origins = origins;
    appendWorkingText(text, working, options);
    return text;
}

QString workingText(const Working &working, const TextOptions &options)
{
    std::string text;
    appendWorkingText(text, working, options);
    // The UTF-8 text is decoded with its explicit length, so it needs no terminating nul.
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QString workingText(const Working &working, bool showFolded, Language language)
{
    // Settings are all worded as coming from the store, since no origins table is given.
    TextOptions options;
    options.showFolded = showFolded;
    options.language = language;
    return workingText(working, options);
}

} // namespace working
