#pragma once

#include "Working.h"

#include <utility>

// Small builders a calculation records its steps with. They are only ever
// reached behind an "if (working)", so a calculation run without a Working
// builds no text at all.
namespace working {

inline Figure input(const QString &name, double amount, int decimals = 2)
{
    return {name, amount, Source::Input, QString(), decimals};
}

inline Figure setting(const QString &name, double amount, int decimals = 2)
{
    return {name, amount, Source::Setting, QStringLiteral("from Settings.mdb"), decimals};
}

inline Figure rule(const QString &name, double amount, const QString &detail, int decimals = 2)
{
    return {name, amount, Source::Rule, detail, decimals};
}

// An earlier step's value, named as that step names it.
inline Figure earlier(const char *valueName, double amount, int decimals = 2)
{
    return {QLatin1String(valueName), amount, Source::Step, QString(), decimals};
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
    StepBuilder &says(const QString &english, const QString &afrikaans = QString())
    {
        m_step.sentence = english;
        m_step.sentenceAfrikaans = afrikaans;
        return *this;
    }
    StepBuilder &uses(Figure figure)
    {
        m_step.uses.push_back(std::move(figure));
        return *this;
    }
    StepBuilder &foldedIf(bool addsNothing)
    {
        m_step.addsNothing = addsNothing;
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
    StepBuilder &decimals(int decimals)
    {
        m_step.decimals = decimals;
        return *this;
    }
    void into(Working &working) { working.add(std::move(m_step)); }

private:
    Step m_step;
};

} // namespace working
