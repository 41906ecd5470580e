/*
 * Checks the printed working text by reading it back. The text is split into numbered steps by a
 * heading pattern. Each step's "Worked" lines are parsed by a small recursive reader of the
 * printed arithmetic and worked again, then any cut, floor and arrow figures are checked in the
 * order they are printed. Each citation of another line is matched against that earlier step's
 * figure, in full or as shown. Each setting figure is compared with the case's stored value and
 * its printed wording. Steps are redone in order, because a citation may only reach steps already
 * redone and stored by number.
 */
#include "Captions.h"
#include "TaxYear.h"
#include "WorkingCases.h"
#include "WorkingText.h"

#include <QDate>

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <optional>
#include <regex>
#include <sstream>

// The working read back as a person reads the paper, from its text alone:
// every printed step is worked again from the figures its line prints and
// the arithmetic it writes, and must give the amount it prints; every cited
// line is printed, with the figure it cites; the lines are numbered 1, 2, 3
// as printed; and every figure said to come from the settings store is the
// store's value. Over drawn cases of every calculator, in both languages.

namespace {

using working::Language;

// The drawn cases per calculator in the two whole-text tests; the store test expects more than
// 1000 setting figures over these seeds.
constexpr std::uint32_t kSeeds = 150;

// Reads the text's figures and arithmetic: grouped numbers ("1 234.56"), a
// per cent sign, dates (dd/mm/yyyy, as their day numbers), + − × ÷ and
// brackets, and "the smaller of a and b" and its kin in either language.
class Arithmetic
{
public:
    // The reading position starts at byte 0 of the copied text.
    explicit Arithmetic(const std::string &text)
        : m_text(text)
    { }

    // Reads the whole text as one sum; anything left after trailing blanks makes the result empty,
    // so a stray word after "2 + 3" refuses the line instead of reading 5.
    std::optional<double> value()
    {
        const std::optional<double> v = sum();
        skipBlanks();
        if (m_at != m_text.size())
            return std::nullopt;
        return v;
    }

    // One figure at the start of text, and how many bytes it took.
    static std::optional<double> figureAt(const std::string &text, std::size_t *length)
    {
        // Reads a single number with no operators, and reports through length the bytes used,
        // counting leading blanks and a " %" if one was taken.
        Arithmetic a(text);
        const std::optional<double> v = a.number();
        *length = a.m_at;
        return v;
    }

private:
    // Skips blanks, then consumes the token only on an exact byte match; the multi-byte signs such
    // as "×" and "−" are compared by their UTF-8 bytes.
    bool take(const char *token)
    {
        skipBlanks();
        const std::size_t n = std::strlen(token);
        if (m_text.compare(m_at, n, token) != 0)
            return false;
        m_at += n;
        return true;
    }

    void skipBlanks()
    {
        while (m_at < m_text.size() && m_text[m_at] == ' ')
            ++m_at;
    }

    // Bounds-checked, so looking past the end reads as "not a digit" and the lookaheads below need
    // no size checks of their own.
    bool digitAt(std::size_t i) const
    {
        return i < m_text.size() && std::isdigit(static_cast<unsigned char>(m_text[i]));
    }

    // A '-' joined to the digits belongs to the number. The printed minus sign "−" is a different
    // character, handled as an operator by primary and sum.
    std::optional<double> number()
    {
        skipBlanks();
        std::size_t i = m_at;
        bool negative = false;
        if (i < m_text.size() && m_text[i] == '-') {
            negative = true;
            ++i;
        }
        if (!digitAt(i))
            return std::nullopt;
        // A date: dd/mm/yyyy.
        if (i + 10 <= m_text.size() && m_text[i + 2] == '/' && m_text[i + 5] == '/') {
            // QDate takes year, month, day, so the three fields are picked out of dd/mm/yyyy in
            // reverse order.
            const QDate date(
                std::stoi(m_text.substr(i + 6, 4)), std::stoi(m_text.substr(i + 3, 2)), std::stoi(m_text.substr(i, 2)));
            m_at = i + 10;
            // A date becomes a day number, so the difference of two dates reads as a count of
            // days.
            return taxrules::dayNumberFromDate(date);
        }
        // Digits are gathered without their group blanks, so "1 234.56" reaches std::stod as
        // "1234.56".
        std::string digits;
        while (digitAt(i))
            digits += m_text[i++];
        // A group blank: a blank and then exactly three digits.
        while (i + 3 < m_text.size() + 0 && m_text[i] == ' ' && digitAt(i + 1) && digitAt(i + 2) && digitAt(i + 3)
            && !digitAt(i + 4)) {
            // Requiring no fourth digit after the blank keeps "5 1234" as two figures rather than
            // 51234.
            digits += m_text.substr(i + 1, 3);
            i += 4;
        }
        // A point counts only with a digit after it, so a full stop ending a sentence is left
        // unread.
        if (i < m_text.size() && m_text[i] == '.' && digitAt(i + 1)) {
            digits += '.';
            ++i;
            while (digitAt(i))
                digits += m_text[i++];
        }
        m_at = i;
        double v = std::stod(digits);
        // A " %" straight after the figure divides it by 100: "15 %" reads as 0.15. The sign is
        // applied after this.
        if (m_text.compare(m_at, 2, " %") == 0) {
            m_at += 2;
            v /= 100;
        }
        return negative ? -v : v;
    }

    std::optional<double> primary()
    {
        if (take("(")) {
            const std::optional<double> v = sum();
            if (!take(")"))
                return std::nullopt;
            return v;
        }
        // Each phrase takes a list of plain numbers separated by ",", "and" or "en". For example,
        // "the smaller of 3, 5 and 2" gives 2. The items are numbers only, not bracketed sums.
        for (const auto &[words, smallest] :
            {std::pair {"the smaller of ", true}, {"the smallest of ", true}, {"die kleinste van ", true},
                {"the larger of ", false}, {"the largest of ", false}, {"die grootste van ", false}}) {
            if (take(words)) {
                std::optional<double> best = number();
                while (best && (take(",") || take("and") || take("en"))) {
                    const std::optional<double> next = number();
                    if (!next)
                        return std::nullopt;
                    best = smallest ? std::min(*best, *next) : std::max(*best, *next);
                }
                return best;
            }
        }
        // A leading "−" negates the single primary after it, so "− 2 × 3" is worked as (−2) × 3.
        if (take("−")) {
            const std::optional<double> v = primary();
            return v ? std::optional<double>(-*v) : std::nullopt;
        }
        return number();
    }

    // × and ÷ are taken left to right and bind tighter than + and −, so "2 + 3 × 4" gives 14.
    std::optional<double> product()
    {
        std::optional<double> v = primary();
        while (v) {
            if (take("×")) {
                const std::optional<double> w = primary();
                v = w ? std::optional<double>(*v * *w) : std::nullopt;
            } else if (take("÷")) {
                const std::optional<double> w = primary();
                v = w ? std::optional<double>(*v / *w) : std::nullopt;
            } else {
                break;
            }
        }
        return v;
    }

    std::optional<double> sum()
    {
        std::optional<double> v = product();
        while (v) {
            // If no operator follows, the position goes back to before the blanks the failed take
            // skipped, leaving the rest for the caller to judge.
            const std::size_t before = m_at;
            if (take("+")) {
                const std::optional<double> w = product();
                v = w ? std::optional<double>(*v + *w) : std::nullopt;
            } else if (take("−")) {
                const std::optional<double> w = product();
                v = w ? std::optional<double>(*v - *w) : std::nullopt;
            } else {
                m_at = before;
                break;
            }
        }
        return v;
    }

    // m_at is a byte offset into m_text, the first byte not yet read.
    std::string m_text;
    std::size_t m_at = 0;
};

// Reads only the leading figure and ignores any text after it. A missing figure fails the test and
// gives NaN, so every comparison made with it fails too.
double figureOf(const std::string &text)
{
    std::size_t length = 0;
    const std::optional<double> v = Arithmetic::figureAt(text, &length);
    EXPECT_TRUE(v.has_value()) << "no figure in \"" << text << "\"";
    return v.value_or(NAN);
}

// The tolerance of a figure written with the decimals it shows.
double halfUnitOf(const std::string &figure)
{
    // Counts the digits after the first point: "12.50" has 2 decimals and a half-unit of 0.005; a
    // figure with no point gets 0.5.
    const std::size_t point = figure.find('.');
    int decimals = 0;
    if (point != std::string::npos) {
        while (point + 1 + decimals < figure.size()
            && std::isdigit(static_cast<unsigned char>(figure[point + 1 + decimals])))
            ++decimals;
    }
    return 0.5 * std::pow(10.0, -decimals);
}

// One numbered heading of the text with the indented lines under it. Shown is the heading's
// figure.
struct PrintedStep
{
    int number = 0;
    std::string heading; // what follows "N. "
    double shown = NAN;
    double full = NAN; // the figure later lines work on
    std::vector<std::string> lines;
};

// The fixed phrases of the text in one language, matched byte for byte, so a change to the printed
// wording must be made here too.
struct Words
{
    const char *worked;
    const char *line;
    const char *store;
    const char *cut;
    const char *cutCents;
    const char *notBelow;
    const char *inFull;
};

const Words &wordsOf(Language language)
{
    static const Words english {"   Worked: ", "(line ", "(setting, from the Setup panel's store)",
        ", cut down to whole rand: ", ", cut down to 2 decimals: ", ", not below 0: ", "   In full: "};
    static const Words afrikaans {"   Bereken: ", "(lyn ", "(instelling, uit die Opstel-paneel se stoor)",
        ", afgekap tot hele rand: ", ", afgekap tot 2 desimale: ", ", nie onder 0 nie: ", "   Volledig: "};
    return language == Language::Afrikaans ? afrikaans : english;
}

// A heading is "N. words = figure", where the figure may be negative, grouped and decimal. The
// greedy words part means the last " = " splits the line. Lines starting with three blanks go to
// the latest step; all other lines, including any before the first heading, are ignored.
std::vector<PrintedStep> readSteps(const std::string &text)
{
    std::vector<PrintedStep> steps;
    std::istringstream in(text);
    std::string line;
    const std::regex heading(R"(^(\d+)\. (.+) = (-?[\d ]+(?:\.\d+)?)$)");
    while (std::getline(in, line)) {
        std::smatch m;
        if (std::regex_match(line, m, heading)) {
            PrintedStep step;
            step.number = std::stoi(m[1]);
            step.heading = m[2];
            step.shown = figureOf(m[3]);
            // The figure in full defaults to the shown one until an "In full" or "Worked" line
            // sets it.
            step.full = step.shown;
            steps.push_back(step);
        } else if (!steps.empty() && line.rfind("   ", 0) == 0) {
            steps.back().lines.push_back(line);
        }
    }
    return steps;
}

// Works one printed step again; returns its figure in full as printed.
void redo(PrintedStep &step, const Words &w)
{
    for (const std::string &line : step.lines) {
        if (line.rfind(w.inFull, 0) == 0) {
            step.full = figureOf(line.substr(std::strlen(w.inFull)));
            // A figure in full holds at most six decimals: rounding it to a millionth must not
            // move it.
            EXPECT_NEAR(std::round(step.full * 1e6) / 1e6, step.full, 1e-9);
        }
        if (line.rfind(w.worked, 0) != 0)
            continue;
        std::string rest = line.substr(std::strlen(w.worked));
        // "<arithmetic> = <worked>[, cut …: x][, not below 0: y][ → shown (…)]"
        const std::size_t arrow = rest.find(" → ");
        const std::string beforeArrow = arrow == std::string::npos ? rest : rest.substr(0, arrow);
        // The last " = " splits the arithmetic from the result, since the result part holds none.
        const std::size_t equals = beforeArrow.rfind(" = ");
        ASSERT_NE(equals, std::string::npos) << line;
        const std::string arithmetic = beforeArrow.substr(0, equals);
        std::string result = beforeArrow.substr(equals + 3);
        std::optional<double> cut;
        std::optional<double> cutCents;
        std::optional<double> floored;
        // The suffixes are stripped from the end backwards, in reverse of their printed order. For
        // example, in "= -200.5, cut down to whole rand: -201, not below 0: 0", the worked figure
        // left is -200.5.
        if (const std::size_t at = result.find(w.notBelow); at != std::string::npos) {
            floored = figureOf(result.substr(at + std::strlen(w.notBelow)));
            result = result.substr(0, at);
        }
        if (const std::size_t at = result.find(w.cut); at != std::string::npos) {
            cut = figureOf(result.substr(at + std::strlen(w.cut)));
            result = result.substr(0, at);
        }
        if (const std::size_t at = result.find(w.cutCents); at != std::string::npos) {
            cutCents = figureOf(result.substr(at + std::strlen(w.cutCents)));
            result = result.substr(0, at);
        }
        const double worked = figureOf(result);
        Arithmetic parsed(arithmetic);
        const std::optional<double> again = parsed.value();
        ASSERT_TRUE(again.has_value()) << "cannot read: " << line;
        // The operands are printed to every decimal they hold, up to six.
        const double tolerance = std::max(halfUnitOf(result), 1e-6 * std::max(1.0, std::fabs(worked))) + 1e-6;
        EXPECT_NEAR(*again, worked, tolerance) << line;
        // Each later stage replaces the figure in full: cents, then whole rand, then the floor at
        // 0. In the example above, -200.5 becomes -201 and then 0.
        double full = worked;
        if (cutCents) {
            // Cut down to the cent of the figure worked; a figure held a hair
            // below its printed decimals (binary) may lose one cent more.
            const double cents = std::floor(worked * 100 + 1e-6) / 100;
            EXPECT_TRUE(*cutCents == cents || std::fabs(*cutCents - (cents - 0.01)) < 1e-9) << line;
            EXPECT_LE(*cutCents, worked + 1e-9) << line;
            full = *cutCents;
        }
        if (cut) {
            // Cutting to whole rand is floor, so a negative figure moves down: -200.5 becomes
            // -201.
            EXPECT_EQ(*cut, std::floor(worked)) << line;
            full = *cut;
        }
        if (floored) {
            // "not below 0" is only printed when the figure before it is negative, and it must
            // print 0.
            EXPECT_LT(full, 0) << line;
            EXPECT_EQ(*floored, 0) << line;
            full = 0;
        }
        step.full = full;
        // With an arrow, the figure after it must equal the heading exactly. Without one, the
        // figure in full itself must be the heading's figure.
        if (arrow != std::string::npos) {
            const double shownAfterArrow = figureOf(rest.substr(arrow + std::strlen(" → ")));
            EXPECT_EQ(shownAfterArrow, step.shown) << line;
        } else {
            EXPECT_NEAR(full, step.shown, 1e-9 * std::max(1.0, std::fabs(full))) << line;
        }
    }
    // The heading's figure is the figure in full, rounded or cut to what it shows.
    EXPECT_LE(std::fabs(step.full - step.shown), 1.0) << step.heading;
}

void checkText(const WorkingCase &c, Language language, bool showFolded)
{
    working::TextOptions options;
    options.language = language;
    options.showFolded = showFolded;
    std::string text;
    working::appendWorkingText(text, c.working, options);
    SCOPED_TRACE(text);
    const Words &w = wordsOf(language);
    std::vector<PrintedStep> steps = readSteps(text);
    ASSERT_FALSE(steps.empty());
    // Steps already redone, so a citation can reach only earlier lines with their figures in full
    // settled. The pointers stay valid because steps is not resized after readSteps.
    std::map<int, const PrintedStep *> byNumber;
    for (std::size_t i = 0; i < steps.size(); ++i) {
        EXPECT_EQ(steps[i].number, static_cast<int>(i) + 1) << "numbered as printed";
        redo(steps[i], w);
        byNumber[steps[i].number] = &steps[i];
        for (const std::string &line : steps[i].lines) {
            // "… <figure> (line N)": a printed line before this one, with that figure.
            const std::size_t cite = line.rfind(w.line);
            // Only a line ending in ')' holds a citation; std::stoi stops at that bracket.
            if (cite != std::string::npos && line.back() == ')') {
                const int cited = std::stoi(line.substr(cite + std::strlen(w.line)));
                ASSERT_TRUE(byNumber.count(cited) && cited < steps[i].number) << "cites a line not printed: " << line;
                // The figure just before the citation.
                std::size_t start = cite - 1;
                while (start > 0 && line[start - 1] != ' ' && line[start - 1] != '(')
                    --start;
                std::string figure = line.substr(0, cite - 1);
                const std::regex last(R"((-?\d{1,3}(?: \d{3})*(?:\.\d+)?)( %)?$)");
                std::smatch m;
                ASSERT_TRUE(std::regex_search(figure, m, last)) << line;
                double value = figureOf(m[1]);
                if (m[2].matched)
                    value /= 100;
                // The cited line's figure in full, or as it shows it where the
                // calculation goes on from the shown figure.
                const double scale = m[2].matched ? 100 : 1;
                const double citedFull = byNumber[cited]->full / scale;
                const double citedShown = byNumber[cited]->shown / scale;
                // Both comparisons allow a millionth of the cited figure, and at least a
                // millionth.
                const double near = 1e-6 * std::max(1.0, std::fabs(citedFull));
                EXPECT_TRUE(std::fabs(value - citedFull) <= near || std::fabs(value - citedShown) <= near)
                    << line << " cites " << citedFull << " shown " << citedShown;
            }
        }
    }
}

// Skips cases that calculated nothing. Every case is read in both languages, and every tenth seed
// also with folded steps shown, which is 15 of the 150 seeds.
TEST(WorkingText, EveryPrintedStepWorksOutAgainFromWhatItPrints)
{
    for (const std::string &calculator : calculatorsWithWorking()) {
        for (std::uint32_t seed = 1; seed <= kSeeds; ++seed) {
            const WorkingCase c = workingCaseFor(calculator, seed);
            if (!c.calculated)
                continue;
            SCOPED_TRACE(calculator + " seed " + std::to_string(seed));
            checkText(c, Language::English, false);
            checkText(c, Language::Afrikaans, false);
            if (seed % 10 == 0)
                checkText(c, Language::English, true);
        }
    }
}

// A table of member pointers indexed by SettingId. Entry 0 is nullptr, so a figure with that
// setting gets NaN, which equals no amount.
double storeValue(const SettingsValues &s, working::SettingId id)
{
    // The store's value of each setting, in the order of SettingId.
    static constexpr double SettingsValues::*kStore[working::SettingCount] = {nullptr,
        &SettingsValues::EmployeePensionPercent, &SettingsValues::EmployerPensionPercent,
        &SettingsValues::EmployeeUIFPercent, &SettingsValues::EmployerUIFPercent, &SettingsValues::SkillsLevyPercent,
        &SettingsValues::EmployeeProvidentPercent, &SettingsValues::EmployerProvidentPercent,
        &SettingsValues::UIFMonthlyLimit};
    const auto member = kStore[static_cast<std::size_t>(id)];
    return member ? s.*member : NAN;
}

TEST(WorkingText, EveryFigureFromTheStoreIsTheStoresValueAndIsPrinted)
{
    int settingsSeen = 0;
    for (const std::string &calculator : calculatorsWithWorking()) {
        for (std::uint32_t seed = 1; seed <= kSeeds; ++seed) {
            const WorkingCase c = workingCaseFor(calculator, seed);
            if (!c.calculated)
                continue;
            SCOPED_TRACE(calculator + " seed " + std::to_string(seed));
            for (Language language : {Language::English, Language::Afrikaans}) {
                std::string shown;
                working::TextOptions options;
                options.language = language;
                working::appendWorkingText(shown, c.working, options);
                const Words &w = wordsOf(language);
                for (const working::Step &step : c.working.steps()) {
                    for (const working::Figure &figure : step.uses) {
                        if (figure.source != working::Source::Setting)
                            continue;
                        ++settingsSeen;
                        EXPECT_EQ(figure.amount, storeValue(c.settings, figure.setting));
                        // Printed with its caption, every decimal and the store as its source.
                        const working::Caption &caption = working::settingCaption(figure.setting);
                        char value[64];
                        // Writes the amount with its held decimals into value and returns the
                        // length. The caption, figure, optional " %" and store phrase must appear
                        // together, verbatim, in the text.
                        const std::size_t length = working::writeHeldFigure(figure.amount, figure.decimals, value);
                        std::string expected
                            = std::string(language == Language::Afrikaans ? caption.afrikaans : caption.english) + " "
                            + std::string(value, length);
                        if (figure.shape == working::Shape::Percent)
                            expected += " %";
                        expected += std::string(" ") + w.store;
                        EXPECT_NE(shown.find(expected), std::string::npos) << expected;
                    }
                }
            }
        }
    }
    // Guards against the loops checking nothing if the drawn cases stop using settings.
    EXPECT_GT(settingsSeen, 1000);
}

// Uses 40 seeds and keeps uncalculated cases as well, since every step's names need captions
// either way.
TEST(WorkingText, EveryValueFieldAndSettingHasACaptionInBothLanguages)
{
    for (const std::string &calculator : calculatorsWithWorking()) {
        for (std::uint32_t seed = 1; seed <= 40; ++seed) {
            const WorkingCase c = workingCaseFor(calculator, seed);
            for (const working::Step &step : c.working.steps()) {
                EXPECT_TRUE(working::captionOf(step.valueName)) << step.valueName;
                for (const working::Figure &figure : step.uses) {
                    if (figure.source != working::Source::Setting) {
                        EXPECT_TRUE(working::captionOf(figure.name)) << figure.name;
                    }
                }
            }
        }
    }
}

// Three equal steps where the second and third add nothing must be summed up as two folded steps.
TEST(WorkingText, FoldedStepsAreCountedInTheRightNumber)
{
    working::Working w;
    for (int i = 0; i < 3; ++i) {
        working::Step step;
        step.valueName = "Rebate";
        step.amount = 5400;
        step.addsNothing = i > 0;
        w.add(step);
    }
    EXPECT_NE(working::workingTextUtf8(w).find("(2 steps that add nothing are not shown.)"), std::string::npos);
    // The same working is reused after clear, to check the singular wording in both languages.
    w.clear();
    working::Step one;
    one.valueName = "Rebate";
    w.add(one);
    // The same step is added twice, flagged only the second time, so exactly one step is folded.
    one.addsNothing = true;
    w.add(one);
    EXPECT_NE(working::workingTextUtf8(w).find("(1 step that adds nothing is not shown.)"), std::string::npos);
    working::TextOptions afrikaans;
    afrikaans.language = Language::Afrikaans;
    std::string text;
    working::appendWorkingText(text, w, afrikaans);
    EXPECT_NE(text.find("(1 stap wat niks byvoeg nie, word nie gewys nie.)"), std::string::npos) << text;
}

} // namespace
