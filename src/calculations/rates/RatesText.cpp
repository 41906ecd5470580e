/*
 * Lays out the "Rates" block as fixed-width text. Amounts and percentages are grouped to two
 * decimals by figures::formatGrouped, and row() pads each table line into columns. ratesBlockText
 * stacks the heading, the explanation, the table and the average rate line. withRatesBlock works
 * out the rates at the model's case and appends the block to a working's text.
 */
#include "RatesText.h"

#include "ShownFigure.h"

#include <QStringList>

namespace rates {

namespace {

QString amountText(double amount)
{
    return figures::formatGrouped(amount, 2);
}

// One row of the table: a name, then right-aligned columns.
QString row(const QString &name, const QStringList &columns)
{
    // leftJustified pads the name to 22 characters without cutting a longer one, so a long name
    // pushes its columns right; each column is then padded on the left to 15.
    QString line = name.leftJustified(22);
    for (const QString &column : columns)
        line += column.rightJustified(15);
    return line;
}

} // namespace

QString percentText(double percent)
{
    return figures::formatGrouped(percent, 2) + QStringLiteral(" %");
}

QString ratesBlockText(const PayModel &model, const PayRates &rates, bool afrikaans)
{
    QStringList lines;
    lines << (afrikaans ? QStringLiteral("Koerse") : QStringLiteral("Rates"));
    const QString amount = model.amountName(afrikaans);
    // With a case of R 10 000 and a step of R 100, the explanation names R 10 000 and R 100, and R
    // 10 100 as the amount above.
    lines << (afrikaans ? QStringLiteral("Uitgewerk met dieselfde berekening by die geval (%1 R %2) en een stap van "
                                         "R %3 daarbo (R %4). Die marginale koers is die verandering oor die stap as "
                                         "'n persentasie van die stap.")
                        : QStringLiteral("Worked by the same calculation at the case (%1 R %2) and one step of "
                                         "R %3 above it (R %4). The marginal rate is the change over the step as a "
                                         "percentage of the step."))
                 .arg(amount, amountText(rates.atCase.amount), amountText(rates.step), amountText(rates.above.amount));
    // The check covers both calculations; the block then ends after the explanation, with no table
    // and no average rate.
    if (!rates.worked()) {
        lines << (afrikaans ? QStringLiteral("Die berekening een stap bo die geval het geen antwoord gegee nie, "
                                             "dus word geen marginale koers getoon nie.")
                            : QStringLiteral("The calculation one step above the case gave no answer, "
                                             "so no marginal rate is shown."));
        return lines.join(QLatin1Char('\n'));
    }
    // The header row has an empty name, so its titles line up over the figure columns.
    lines << row(QString(),
        afrikaans ? QStringList {QStringLiteral("By die geval"), QStringLiteral("Een stap bo"),
            QStringLiteral("Verandering"), QStringLiteral("Marginaal")}
                  : QStringList {QStringLiteral("At the case"), QStringLiteral("One step above"),
                      QStringLiteral("Change"), QStringLiteral("Marginal rate")});
    for (Figure figure : AllFigures) {
        // Only models with hasUifLevy false, which the Annual check's are, skip the UIF and levy
        // rows; the others show every figure in AllFigures order.
        if (!model.hasUifLevy && (figure == Figure::Uif || figure == Figure::Levy))
            continue;
        // With a tax of 1 500.00 at the case and 1 531.00 above it, the change is 31.00 and the
        // marginal rate is 31 / 100 * 100 = 31.00 %.
        lines << row(QStringLiteral("  ") + figureName(figure, afrikaans),
            {amountText(figureOf(rates.atCase, figure)), amountText(figureOf(rates.above, figure)),
                amountText(rates.change(figure)), percentText(rates.marginalPercent(figure))});
    }
    // Only the case's point is used here; an income of 0 shows 0.00 %.
    lines << (afrikaans ? QStringLiteral("Gemiddelde koers: belasting R %1 van %2 R %3 = %4.")
                        : QStringLiteral("Average rate: tax R %1 of %2 R %3 = %4."))
                 .arg(amountText(rates.atCase.tax), model.incomeName(afrikaans), amountText(rates.atCase.income),
                     percentText(rates.averagePercent()));
    return lines.join(QLatin1Char('\n'));
}

QString withRatesBlock(const QString &workingText, const PayModel *model, bool afrikaans)
{
    // Without a model or a working, the text comes back unchanged and no calculation runs.
    if (!model || workingText.isEmpty())
        return workingText;
    // payRatesAtCase runs the calculation at caseAmount and at caseAmount + RateStep.
    return workingText + QStringLiteral("\n\n") + ratesBlockText(*model, payRatesAtCase(*model), afrikaans);
}

} // namespace rates
