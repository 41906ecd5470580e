#include "WorkingPage.h"

#include "ShownFigure.h"

namespace {

struct PageWords
{
    const char *title;
    const char *nothingRecorded;
    const char *leftOut; // %1: how many steps
    const char *input;
    const char *setting;
    const char *rule;
    const char *step;
};

constexpr PageWords kEnglish {"How these figures were worked out", "No working was recorded for these figures.",
    "%1 steps that add nothing (a zero amount, a limit that did not apply) are left out.", "input", "setting",
    "2003/04 rule", "earlier step"};
constexpr PageWords kAfrikaans {"Hoe hierdie syfers uitgewerk is", "Geen werking is vir hierdie syfers aangeteken nie.",
    "%1 stappe wat niks bydra nie (’n nulbedrag, ’n perk wat nie gegeld het nie) is weggelaat.", "invoer", "instelling",
    "2003/04-reël", "vorige stap"};

QString escaped(const QString &text)
{
    return text.toHtmlEscaped();
}

QString amountText(double amount, int decimals)
{
    return figures::figureText(amount, {decimals, figures::Grouping::Grouped, figures::Cut::Nearest});
}

QString sourceText(const working::Figure &figure, const PageWords &words)
{
    QString source;
    switch (figure.source) {
    case working::Source::Input:
        source = QString::fromUtf8(words.input);
        break;
    case working::Source::Setting:
        source = QString::fromUtf8(words.setting);
        break;
    case working::Source::Rule:
        source = QString::fromUtf8(words.rule);
        break;
    case working::Source::Step:
        source = QString::fromUtf8(words.step);
        break;
    }
    if (!figure.detail.isEmpty())
        source += QStringLiteral(": ") + figure.detail;
    return source;
}

QString usesHtml(const working::Step &step, const PageWords &words)
{
    QString html;
    for (const working::Figure &figure : step.uses) {
        html += QStringLiteral("<br/><span style=\"color:#555f6b; font-size:8pt;\">%1 %2 (%3)</span>")
                    .arg(escaped(figure.name), escaped(amountText(figure.amount, 2)),
                        escaped(sourceText(figure, words)));
    }
    return html;
}

} // namespace

QString workingPageHtml(const working::Working &working, qint16 language)
{
    const bool afrikaans = language == 1;
    const PageWords &words = afrikaans ? kAfrikaans : kEnglish;
    QString html = QStringLiteral("<h2>%1</h2>").arg(escaped(QString::fromUtf8(words.title)));

    QString rows;
    int shown = 0;
    int leftOut = 0;
    for (const working::Step &step : working.steps()) {
        if (step.addsNothing) {
            ++leftOut;
            continue;
        }
        ++shown;
        const QString sentence
            = afrikaans && !step.sentenceAfrikaans.isEmpty() ? step.sentenceAfrikaans : step.sentence;
        rows
            += QStringLiteral("<tr><td valign=\"top\">%1.</td>"
                              "<td valign=\"top\">%2<br/><span style=\"color:#555f6b; font-size:8pt;\">%3</span>%4</td>"
                              "<td valign=\"top\" align=\"right\"><b>%5</b></td></tr>")
                   .arg(shown)
                   .arg(escaped(sentence), escaped(QString::fromUtf8(step.valueName)), usesHtml(step, words),
                       escaped(amountText(step.amount, 2)));
    }
    if (shown == 0 && leftOut == 0)
        return html + QStringLiteral("<p>%1</p>").arg(escaped(QString::fromUtf8(words.nothingRecorded)));
    if (shown > 0)
        html += QStringLiteral("<table width=\"100%\" cellspacing=\"0\" cellpadding=\"4\">%1</table>").arg(rows);
    if (leftOut > 0)
        html += QStringLiteral("<p style=\"color:#555f6b; font-size:8pt;\">%1</p>")
                    .arg(escaped(QString::fromUtf8(words.leftOut).arg(leftOut)));
    return html;
}
