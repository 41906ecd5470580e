#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <vector>

// The working behind a calculator's figures: the steps its calculation went
// through, recorded as it ran from the same arithmetic that gave the results
// (never worked out a second time). A calculation records only when handed
// a Working; without one it costs nothing. Recording copies names (static
// texts), enums and numbers only: no text is built until the working is shown
// or written (WorkingText), so a Calculate stays as quick as before.
namespace working {

// Where a figure a step used came from.
enum class Source : std::uint8_t {
    Input, // a field the user filled in (or a batch cell)
    Setting, // a Setup panel value: from the settings store, or a batch row's own column
    Rule, // a rule of the 2003/04 tax year: a bracket, a rebate, a scale band
    Constant, // a bare number of the arithmetic: 12 months, 100 per cent
    Step, // an earlier step of this working
};

// The Setup panel's values, so that the text can say where each came from.
enum class SettingId : std::uint8_t {
    None,
    EmployeePensionPercent,
    EmployerPensionPercent,
    EmployeeUIFPercent,
    EmployerUIFPercent,
    SkillsLevyPercent,
    EmployeeProvidentPercent,
    EmployerProvidentPercent,
    UIFMonthlyLimit,
};
constexpr std::size_t SettingCount = 9;

// How a figure reads.
enum class Shape : std::uint8_t {
    Amount, // a number with its decimals: 1 234.56, 177
    Percent, // a rate in per cent: "8.555 %"
    Date, // a day number shown as its date: 01/03/2003
    Choice, // a choice's code, shown by its caption
    HalfOfField, // half of a field (key holds the field's whole amount): the taxable half of an allowance
};

// How a rule's wording is made when it is shown: a fixed text, or the band
// of a scale that the figure's key falls in.
enum class RuleWording : std::uint8_t {
    Fixed,
    IncomeTaxBracket, // key: the income on the scale
    TravelScaleBand, // key: the vehicle's value
};

// What a step did with the figures it used, in their order, so that a
// reader (or a test) can work it again: a - b - c, a * b / c, and so on.
enum class Operation : std::uint8_t {
    None, // a choice or a lookup the sentence explains
    Sum, // uses[0] + uses[1] + ..., left to right, a figure marked subtracted taken off
    SumOfShown, // the same, each figure taken as it is shown (to its decimals): a total of shown parts
    Difference, // uses[0] - uses[1] - ...
    Product, // uses[0] * uses[1] * ...
    Quotient, // uses[0] / uses[1] / ...
    ProductQuotient, // uses[0] * uses[1] / uses[2]
    Minimum,
    Maximum,
    Bracket, // income uses[0] on the scale: fixed uses[1] + (uses[0] - edge uses[2]) * rate uses[3] / 100
    DaysInclusive, // days from date uses[0] to date uses[1], both counted: uses[1] - uses[0] + 1
    DifferenceQuotient, // (uses[0] - uses[1]) / uses[2]
    MonthShareOfYearLess, // (a year's uses[0] - uses[1] * uses[2] months) / uses[2] months
    SumProductQuotient, // (uses[0] + ... + uses[n-3]) * uses[n-2] / uses[n-1], a figure marked subtracted taken off
};

struct Figure
{
    // The key the captions go by: a field's value name ("Salary"), an
    // earlier step's value name, or a rule's or constant's own words
    // ("months"). A static text.
    const char *name = "";
    double amount = 0;
    Source source = Source::Input;
    Shape shape = Shape::Amount;
    SettingId setting = SettingId::None;
    RuleWording wording = RuleWording::Fixed;
    std::int8_t decimals = 2; // as the window shows the figure (the text shows any more it holds)
    bool subtracted = false; // in a Sum: taken off rather than added
    // Not worked with: the figure that decided which branch a rule took
    // (the employee's age for the rebate). Listed, left out of the arithmetic.
    bool reason = false;
    // A rule's wording: fixed texts in English and Afrikaans (static), or a
    // scale whose band the key picks.
    const char *detail = nullptr;
    const char *detailAfrikaans = nullptr;
    double key = 0;
};

// The figures of one step, held in place: recording allocates nothing.
class FigureList
{
public:
    static constexpr std::size_t Capacity = 12;

    void push_back(const Figure &figure)
    {
        if (m_size == Capacity)
            throw std::length_error("a working step uses more figures than it can hold");
        m_figures[m_size++] = figure;
    }
    std::size_t size() const { return m_size; }
    bool empty() const { return m_size == 0; }
    const Figure &operator[](std::size_t i) const { return m_figures[i]; }
    const Figure &at(std::size_t i) const
    {
        if (i >= m_size)
            throw std::out_of_range("no such figure in the step");
        return m_figures[i];
    }
    const Figure *begin() const { return m_figures.data(); }
    const Figure *end() const { return m_figures.data() + m_size; }

private:
    std::array<Figure, Capacity> m_figures {};
    std::size_t m_size = 0;
};

struct Step
{
    const char *valueName = ""; // the value the program holds it by: "AnnualTaxableIncome", "UIFContribution"
    double amount = 0;
    // One short sentence in the program's words, and the same for a working
    // in Afrikaans (null: none written; the English one is shown). Static texts.
    const char *sentence = nullptr;
    const char *sentenceAfrikaans = nullptr;
    FigureList uses;
    bool addsNothing = false; // a zero deduction, a cap that did not bite: folded away unless asked for
    Operation operation = Operation::None;
    // Applied after the operation, in this order: cut down to two decimals
    // (the cent, a hundredth of a km), cut down to whole rand, then nothing
    // below zero.
    bool cutDownToCents = false;
    bool wholeRandDown = false;
    bool notBelowZero = false;
    // A count (km, days) rather than rand: rounding says "a whole number".
    bool isCount = false;
    int decimals = 2; // as the window shows the amount
    // The window shows the amount cut down to its decimals rather than
    // rounded (the car comparison's whole rand); the next steps still work
    // on the amount in full.
    bool shownCutDown = false;
};

class Working
{
public:
    Working() { m_steps.reserve(48); }
    // Keeps the room, so a working recorded again allocates nothing.
    void clear() { m_steps.clear(); }
    void add(const Step &step) { m_steps.push_back(step); }
    const std::vector<Step> &steps() const { return m_steps; }

private:
    std::vector<Step> m_steps;
};

} // namespace working
