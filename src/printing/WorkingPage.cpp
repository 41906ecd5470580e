#include "WorkingPage.h"

#include "WorkingText.h"

QString workingPageHtml(const working::Working &working, qint16 language)
{
    const bool afrikaans = language == 1;
    const QString title = afrikaans ? QStringLiteral("Hoe hierdie syfers uitgewerk is")
                                    : QStringLiteral("How these figures were worked out");
    // The same lines as the window's working panel and the batch's text
    // column, so a reader can hold the paper against the screen.
    const QString text = working::workingText(
        working, false, afrikaans ? working::Language::Afrikaans : working::Language::English);
    QString html = QStringLiteral("<h2>%1</h2>").arg(title.toHtmlEscaped());
    if (text.isEmpty()) {
        const QString none = afrikaans ? QStringLiteral("Geen werking is vir hierdie syfers aangeteken nie.")
                                       : QStringLiteral("No working was recorded for these figures.");
        return html + QStringLiteral("<p>%1</p>").arg(none.toHtmlEscaped());
    }
    // Fixed width keeps the indented figures under their step; long rule
    // descriptions wrap rather than run off the paper.
    return html
        + QStringLiteral("<p style=\"white-space: pre-wrap; font-family: 'DejaVu Sans Mono'; font-size: 8.5pt;\">"
                         "%1</p>")
              .arg(text.toHtmlEscaped());
}
