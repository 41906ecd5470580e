#include "ManPage.h"

#include <QRegularExpression>
#include <QStringList>

namespace {

// Text as roff shows it literally: a backslash is \e, a dash \- (so that an
// option copied from the page is still typed with a plain dash), and a line
// that would start with a control character is guarded.
QString escaped(const QString &text)
{
    QString out = text;
    out.replace(QLatin1Char('\\'), QStringLiteral("\\e"));
    out.replace(QLatin1Char('-'), QStringLiteral("\\-"));
    return out;
}

QString guarded(const QString &line)
{
    if (line.startsWith(QLatin1Char('.')) || line.startsWith(QLatin1Char('\'')))
        return QStringLiteral("\\&") + line;
    return line;
}

// "-o FILE": options in bold, what they take in italics.
QString term(const QString &text)
{
    QStringList words;
    for (const QString &word : text.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const bool option = word.startsWith(QLatin1Char('-')) || words.isEmpty();
        words << QString::fromLatin1(option ? "\\fB%1\\fR" : "\\fI%1\\fR").arg(escaped(word));
    }
    return words.join(QLatin1Char(' '));
}

int indentOf(const QString &line)
{
    int n = 0;
    while (n < line.size() && line[n] == QLatin1Char(' '))
        ++n;
    return n;
}

// A tagged line: a term at most four blanks in, two or more blanks, then text.
const QRegularExpression &entryLine()
{
    static const QRegularExpression entry(QStringLiteral("^ {0,4}(\\S(?:.*?\\S)?)  +(\\S.*)$"));
    return entry;
}

struct Block
{
    QStringList lines;
};

std::vector<Block> blocksOf(const QStringList &lines)
{
    std::vector<Block> blocks;
    bool open = false;
    for (const QString &line : lines) {
        if (line.trimmed().isEmpty()) {
            open = false;
            continue;
        }
        if (!open)
            blocks.emplace_back();
        blocks.back().lines << line;
        open = true;
    }
    return blocks;
}

// Every line is an entry or continues one.
bool isEntryList(const QStringList &lines)
{
    int textColumn = -1;
    for (const QString &line : lines) {
        const QRegularExpressionMatch m = entryLine().match(line);
        if (textColumn >= 0 && indentOf(line) >= textColumn)
            continue;
        if (!m.hasMatch())
            return false;
        textColumn = static_cast<int>(m.capturedStart(2));
    }
    return true;
}

QString entries(const QStringList &lines)
{
    QString out;
    int textColumn = -1;
    for (const QString &line : lines) {
        if (textColumn >= 0 && indentOf(line) >= textColumn) {
            out += guarded(escaped(line.trimmed())) + QLatin1Char('\n');
            continue;
        }
        const QRegularExpressionMatch m = entryLine().match(line);
        textColumn = static_cast<int>(m.capturedStart(2));
        out += QStringLiteral(".TP\n") + term(m.captured(1)) + QLatin1Char('\n') + guarded(escaped(m.captured(2)))
            + QLatin1Char('\n');
    }
    return out;
}

QString paragraph(const QStringList &lines)
{
    QString out = QStringLiteral(".PP\n");
    for (const QString &line : lines)
        out += guarded(escaped(line.trimmed())) + QLatin1Char('\n');
    return out;
}

QString firstSentence(const QStringList &lines)
{
    const QString text = lines.join(QLatin1Char(' ')).simplified();
    const int end = text.indexOf(QStringLiteral(". "));
    QString sentence = end < 0 ? text : text.left(end);
    if (sentence.endsWith(QLatin1Char('.')))
        sentence.chop(1);
    return sentence;
}

} // namespace

QString manPageFromHelp(const QString &helpText, const ManPageInfo &info)
{
    QStringList lines = helpText.split(QLatin1Char('\n'));
    static const QRegularExpression usage(QStringLiteral("^Usage:\\s+(.*)$"));

    QStringList synopsis;
    if (!lines.isEmpty()) {
        if (const QRegularExpressionMatch m = usage.match(lines.first()); m.hasMatch()) {
            synopsis << m.captured(1).trimmed();
            lines.removeFirst();
            while (!lines.isEmpty() && indentOf(lines.first()) > 0
                && lines.first().trimmed().startsWith(info.name + QLatin1Char(' ')))
                synopsis << lines.takeFirst().trimmed();
        }
    }

    const std::vector<Block> blocks = blocksOf(lines);
    QString summary;
    if (!blocks.empty() && !isEntryList(blocks.front().lines))
        summary = firstSentence(blocks.front().lines);

    QString page = QStringLiteral(".TH %1 1 \"\" \"%2\" \"User Commands\"\n")
                       .arg(escaped(info.name.toUpper()), escaped(info.source));
    page += QStringLiteral(".SH NAME\n%1 \\- %2\n").arg(escaped(info.name), escaped(summary));
    if (!synopsis.isEmpty()) {
        page += QStringLiteral(".SH SYNOPSIS\n.nf\n");
        for (const QString &form : synopsis) {
            const QString arguments = form.mid(info.name.size()).trimmed();
            page += QStringLiteral("\\fB%1\\fR %2\n").arg(escaped(info.name), escaped(arguments));
        }
        page += QStringLiteral(".fi\n");
    }
    page += QStringLiteral(".SH DESCRIPTION\n");

    // "Options:" alone, or "Exit status: ..." starting a paragraph.
    static const QRegularExpression heading(QStringLiteral("^([A-Z][a-z]+(?: [a-z]+){0,2}):(?:\\s+(.*))?$"));
    for (const Block &block : blocks) {
        QStringList body = block.lines;
        if (const QRegularExpressionMatch m = heading.match(body.first()); m.hasMatch()) {
            page += QStringLiteral(".SH %1\n").arg(escaped(m.captured(1).toUpper()));
            if (m.captured(2).isEmpty())
                body.removeFirst();
            else
                body.first() = m.captured(2);
            if (body.isEmpty())
                continue;
        }
        page += isEntryList(body) ? entries(body) : paragraph(body);
    }
    if (!info.seeAlso.isEmpty())
        page += QStringLiteral(".SH SEE ALSO\n.BR %1 (1)\n").arg(escaped(info.seeAlso));
    return page;
}
