#include "RatesPage.h"

#include "RatesText.h"

QString ratesPageHtml(const rates::PayModel *model, qint16 language)
{
    if (!model)
        return QString();
    const QString text = rates::ratesBlockText(*model, rates::payRatesAtCase(*model), language == 1);
    // Set as the working's steps are, so the columns stand under each other.
    return QStringLiteral("<p style=\"white-space: pre-wrap; font-family: 'DejaVu Sans Mono'; font-size: 8.5pt;\">"
                          "%1</p>")
        .arg(text.toHtmlEscaped());
}
