#include "WorkingText.h"

#include "ShownFigure.h"

#include <QJsonObject>

#include <map>

namespace working {
namespace {

QString grouped(double amount, int decimals)
{
    return figures::figureText(amount, {decimals, figures::Grouping::Grouped, figures::Cut::Nearest});
}

// Which line an earlier step's value came from: the last step of that name
// before this one.
using LineOfValue = std::map<QString, int>;

QString sourceText(const Figure &figure, const LineOfValue &lines, Language language)
{
    const bool af = language == Language::Afrikaans;
    switch (figure.source) {
    case Source::Input: {
        const QString word = af ? QStringLiteral("invoer") : QStringLiteral("input");
        return figure.detail.isEmpty() ? word : word + QStringLiteral(", ") + figure.detail;
    }
    case Source::Setting:
        return (af ? QStringLiteral("instelling, ") : QStringLiteral("setting, ")) + figure.detail;
    case Source::Rule:
        // A bare number of the arithmetic: months in a year, per cent.
        if (figure.detail.isEmpty())
            return af ? QStringLiteral("konstante") : QStringLiteral("constant");
        return (af ? QStringLiteral("reël: ") : QStringLiteral("rule: ")) + figure.detail;
    case Source::Step: {
        const auto found = lines.find(figure.name);
        if (found == lines.end())
            return af ? QStringLiteral("vorige stap") : QStringLiteral("earlier step");
        return (af ? QStringLiteral("lyn ") : QStringLiteral("line ")) + QString::number(found->second);
    }
    }
    return QString();
}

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
    }
    return "";
}

const char *sourceName(Source source)
{
    switch (source) {
    case Source::Input:
        return "input";
    case Source::Setting:
        return "setting";
    case Source::Rule:
        return "rule";
    case Source::Step:
        return "step";
    }
    return "";
}

} // namespace

QString workingText(const Working &working, bool showFolded, Language language)
{
    const bool af = language == Language::Afrikaans;
    QString text;
    LineOfValue lines;
    int folded = 0;
    int line = 0;
    for (const Step &step : working.steps()) {
        ++line;
        if (step.addsNothing && !showFolded) {
            ++folded;
            lines[QLatin1String(step.valueName)] = line;
            continue;
        }
        const QString sentence = af && !step.sentenceAfrikaans.isEmpty() ? step.sentenceAfrikaans : step.sentence;
        text += QStringLiteral("%1. %2 = %3\n")
                    .arg(line)
                    .arg(QLatin1String(step.valueName), grouped(step.amount, step.decimals));
        if (!sentence.isEmpty())
            text += QStringLiteral("    ") + sentence + QLatin1Char('\n');
        QString previousDetail;
        for (const Figure &figure : step.uses) {
            // A bracket's three figures share one description: say it once.
            const bool repeated
                = figure.source == Source::Rule && !figure.detail.isEmpty() && figure.detail == previousDetail;
            text += QStringLiteral("    %1 %2 %3")
                        .arg(figure.subtracted ? (af ? QStringLiteral("min") : QStringLiteral("less"))
                                               : QStringLiteral("-"),
                            figure.name, grouped(figure.amount, figure.decimals));
            if (!repeated)
                text += QStringLiteral(" (") + sourceText(figure, lines, language) + QLatin1Char(')');
            text += QLatin1Char('\n');
            previousDetail = figure.source == Source::Rule ? figure.detail : QString();
        }
        lines[QLatin1String(step.valueName)] = line;
    }
    if (folded > 0) {
        text += af ? QStringLiteral("(%1 stappe wat niks byvoeg nie, word nie gewys nie.)\n").arg(folded)
                   : QStringLiteral("(%1 steps that add nothing are not shown.)\n").arg(folded);
    }
    return text;
}

QJsonArray workingJson(const Working &working)
{
    QJsonArray steps;
    for (const Step &step : working.steps()) {
        QJsonObject object;
        object.insert(QStringLiteral("name"), QLatin1String(step.valueName));
        object.insert(QStringLiteral("amount"), step.amount);
        object.insert(QStringLiteral("sentence"), step.sentence);
        if (!step.sentenceAfrikaans.isEmpty())
            object.insert(QStringLiteral("sentenceAfrikaans"), step.sentenceAfrikaans);
        if (step.operation != Operation::None)
            object.insert(QStringLiteral("operation"), QLatin1String(operationName(step.operation)));
        if (step.wholeRandDown)
            object.insert(QStringLiteral("wholeRandDown"), true);
        if (step.notBelowZero)
            object.insert(QStringLiteral("notBelowZero"), true);
        object.insert(QStringLiteral("addsNothing"), step.addsNothing);
        QJsonArray uses;
        for (const Figure &figure : step.uses) {
            QJsonObject used;
            used.insert(QStringLiteral("name"), figure.name);
            used.insert(QStringLiteral("amount"), figure.amount);
            used.insert(QStringLiteral("source"), QLatin1String(sourceName(figure.source)));
            if (!figure.detail.isEmpty())
                used.insert(QStringLiteral("detail"), figure.detail);
            if (figure.subtracted)
                used.insert(QStringLiteral("subtracted"), true);
            uses.append(used);
        }
        object.insert(QStringLiteral("uses"), uses);
        steps.append(object);
    }
    return steps;
}

} // namespace working
