#pragma once

#include "Working.h"

// Small builders a calculation records its steps with. They are only ever
// reached behind an "if (working)", and take static texts and numbers only,
// so recording builds no text at all.
namespace working {

// A field the user filled in, named by its value name; its caption is shown.
inline Figure input(const char *field, double amount, int decimals = 2)
{
    Figure f;
    f.name = field;
    f.amount = amount;
    f.source = Source::Input;
    f.decimals = static_cast<std::int8_t>(decimals);
    return f;
}

// A field of choices: its code, shown by its caption.
inline Figure choiceInput(const char *field, double code)
{
    Figure f = input(field, code, 0);
    f.shape = Shape::Choice;
    return f;
}

// A date field: its day number, shown as the date.
inline Figure dateInput(const char *field, int dayNumber)
{
    Figure f = input(field, dayNumber, 0);
    f.shape = Shape::Date;
    return f;
}

// Half of a field, as the rules tax half of a travel allowance.
inline Figure halfOf(const char *field, double whole, double half)
{
    Figure f = input(field, half);
    f.shape = Shape::HalfOfField;
    f.key = whole;
    return f;
}

// A Setup panel value; a rate in per cent unless it is an amount.
inline Figure setting(SettingId id, double amount)
{
    Figure f;
    f.amount = amount;
    f.source = Source::Setting;
    f.setting = id;
    const bool isAmount = id == SettingId::UIFMonthlyLimit;
    f.shape = isAmount ? Shape::Amount : Shape::Percent;
    f.decimals = 2;
    return f;
}

// A figure the 2003/04 rules fix, with the rule's words.
inline Figure rule(
    const char *name, double amount, const char *detail, int decimals = 2, const char *detailAfrikaans = nullptr)
{
    Figure f;
    f.name = name;
    f.amount = amount;
    f.source = Source::Rule;
    f.detail = detail;
    f.detailAfrikaans = detailAfrikaans;
    f.decimals = static_cast<std::int8_t>(decimals);
    return f;
}

// A figure of the income tax scale's bracket that income falls in.
inline Figure bracketRule(const char *name, double amount, double income, int decimals = 2)
{
    Figure f = rule(name, amount, nullptr, decimals);
    f.wording = RuleWording::IncomeTaxBracket;
    f.key = income;
    return f;
}

// A figure of the travel scale's band for the vehicle's value.
inline Figure travelBandRule(const char *name, double amount, double vehicleValue, int decimals = 2)
{
    Figure f = rule(name, amount, nullptr, decimals);
    f.wording = RuleWording::TravelScaleBand;
    f.key = vehicleValue;
    return f;
}

// A bare number of the arithmetic: 12 months, 100 per cent.
inline Figure constant(const char *name, double amount)
{
    Figure f;
    f.name = name;
    f.amount = amount;
    f.source = Source::Constant;
    f.decimals = 0;
    return f;
}

// An earlier step's value, named as that step names it.
inline Figure earlier(const char *valueName, double amount, int decimals = 2)
{
    Figure f;
    f.name = valueName;
    f.amount = amount;
    f.source = Source::Step;
    f.decimals = static_cast<std::int8_t>(decimals);
    return f;
}

// The same figure, shown as a rate in per cent.
inline Figure asPercent(Figure figure)
{
    figure.shape = Shape::Percent;
    return figure;
}

// The same figure taken off in a Sum.
inline Figure less(Figure figure)
{
    figure.subtracted = true;
    return figure;
}

class StepBuilder
{
public:
    StepBuilder(const char *valueName, double amount)
    {
        m_step.valueName = valueName;
        m_step.amount = amount;
    }

    StepBuilder &op(Operation operation)
    {
        m_step.operation = operation;
        return *this;
    }
    StepBuilder &says(const char *english, const char *afrikaans = nullptr)
    {
        m_step.sentence = english;
        m_step.sentenceAfrikaans = afrikaans;
        return *this;
    }
    StepBuilder &uses(const Figure &figure)
    {
        m_step.uses.push_back(figure);
        return *this;
    }
    // A figure that decided the branch the step took, not worked with.
    StepBuilder &because(Figure figure)
    {
        figure.reason = true;
        m_step.uses.push_back(figure);
        return *this;
    }
    StepBuilder &foldedIf(bool addsNothing)
    {
        m_step.addsNothing = addsNothing;
        return *this;
    }
    StepBuilder &cutDownToCents()
    {
        m_step.cutDownToCents = true;
        return *this;
    }
    StepBuilder &isCount()
    {
        m_step.isCount = true;
        return *this;
    }
    StepBuilder &wholeRandDown()
    {
        m_step.wholeRandDown = true;
        return *this;
    }
    StepBuilder &notBelowZero()
    {
        m_step.notBelowZero = true;
        return *this;
    }
    StepBuilder &shownCutDown()
    {
        m_step.shownCutDown = true;
        return *this;
    }
    StepBuilder &decimals(int decimals)
    {
        m_step.decimals = decimals;
        return *this;
    }
    void into(Working &working) { working.add(m_step); }

private:
    Step m_step;
};

} // namespace working
