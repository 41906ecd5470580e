#include "WorkingPage.h"

#include "WorkingText.h"

#include <QStringList>

namespace {

// The text's own indent (three blanks under a step's first line) becomes a
// left margin, so a long line wraps under its start and not under the step's
// number.
QString linesAsHtml(const QString &text)
{
    QString html;
    const QStringList lines = text.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    for (const QString &line : lines) {
        const bool indented = line.startsWith(QLatin1String("   "));
        const QString shown = indented ? line.mid(3) : line;
        // A step's first line keeps the next lines with it on the page.
        html += indented ? QStringLiteral("<p style=\"margin: 0 0 0 2.2em;\">")
                         : QStringLiteral("<p style=\"margin: 0.5em 0 0 0; font-weight: bold;\">");
        html += shown.toHtmlEscaped() + QStringLiteral("</p>");
    }
    return html;
}

} // namespace

QString workingPageHtml(
    const working::Working &working, qint16 language, const QString &employeeName, const QString &calculatorTitle)
{
    const bool afrikaans = language == 1;
    const QString title = afrikaans ? QStringLiteral("Hoe hierdie syfers uitgewerk is")
                                    : QStringLiteral("How these figures were worked out");
    QString html = QStringLiteral("<h2>%1</h2>").arg(title.toHtmlEscaped());
    QStringList heading;
    if (!calculatorTitle.isEmpty())
        heading << calculatorTitle.toHtmlEscaped();
    if (!employeeName.trimmed().isEmpty())
        heading << (afrikaans ? QStringLiteral("Vir: ") : QStringLiteral("For: ")) + employeeName.toHtmlEscaped();
    if (!heading.isEmpty())
        html += QStringLiteral("<p>%1</p>").arg(heading.join(QStringLiteral(" &#8212; ")));
    // The same lines as the window's working panel and the batch's text
    // column, so a reader can hold the paper against the screen.
    const QString text
        = working::workingText(working, false, afrikaans ? working::Language::Afrikaans : working::Language::English);
    if (text.isEmpty()) {
        const QString none = afrikaans ? QStringLiteral("Geen werking is vir hierdie syfers aangeteken nie.")
                                       : QStringLiteral("No working was recorded for these figures.");
        return html + QStringLiteral("<p>%1</p>").arg(none.toHtmlEscaped());
    }
    return html
        + QStringLiteral("<div style=\"font-family: 'DejaVu Sans'; font-size: 8.5pt;\">%1</div>")
              .arg(linesAsHtml(text));
}
