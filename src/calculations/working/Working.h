#pragma once

#include <QString>

#include <vector>

// The working behind a calculator's figures: the steps its calculation went
// through, recorded as it ran from the same arithmetic that gave the results
// (never worked out a second time). A calculation records only when handed
// a Working; without one it costs nothing.
namespace working {

// Where a figure a step used came from.
enum class Source {
    Input, // a field the user filled in (or a batch cell)
    Setting, // a Setup panel value, from Settings.mdb
    Rule, // a rule of the 2003/04 tax year: a bracket, a rebate, a scale band
    Step, // an earlier step of this working
};

// What a step did with the figures it used, in their order, so that a
// reader (or a test) can work it again: a - b - c, a * b / c, and so on.
enum class Operation {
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
};

struct Figure
{
    QString name; // "Salary", "UIF monthly limit", "primary rebate"
    double amount = 0;
    Source source = Source::Input;
    // For a setting or a rule, what it is and where it comes from:
    // "from Settings.mdb", "bracket R 70 000 - R 110 000: R 12 600 + 25 % of the excess".
    QString detail;
    int decimals = 2; // as the window shows the figure
    bool subtracted = false; // in a Sum: taken off rather than added
};

struct Step
{
    const char *valueName = ""; // the value the program holds it by: "AnnualTaxableIncome", "UIFContribution"
    double amount = 0;
    QString sentence; // one short sentence in the program's words
    QString sentenceAfrikaans; // the same for a print-out in Afrikaans (empty: the English one)
    std::vector<Figure> uses;
    bool addsNothing = false; // a zero deduction, a cap that did not bite: folded away unless asked for
    Operation operation = Operation::None;
    // Applied after the operation, in this order: cut down to whole rand,
    // then nothing below zero.
    bool wholeRandDown = false;
    bool notBelowZero = false;
    int decimals = 2; // as the window shows the amount
};

class Working
{
public:
    void clear() { m_steps.clear(); }
    void add(Step step) { m_steps.push_back(std::move(step)); }
    const std::vector<Step> &steps() const { return m_steps; }

private:
    std::vector<Step> m_steps;
};

} // namespace working
