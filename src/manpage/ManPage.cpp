#include "ManPage.h"

#include <QList>
#include <QRegularExpression>
#include <QStringList>

#include <algorithm>
#include <optional>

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

QString textLine(const QString &line)
{
    return guarded(escaped(line.trimmed())) + QLatin1Char('\n');
}

int indentOf(const QString &line)
{
    int n = 0;
    while (n < line.size() && line[n] == QLatin1Char(' '))
        ++n;
    return n;
}

bool isOptionWord(const QString &word)
{
    return word.size() > 1 && word[0] == QLatin1Char('-')
        && (word[1].isLetterOrNumber() || word[1] == QLatin1Char('-'));
}

// What an option takes, written as a placeholder: FILE, N, NAME=COLUMN,
// <file>, [N], comma|semicolon|tab, 0|1|2.
bool isPlaceholder(const QString &word)
{
    static const QRegularExpression placeholder(
        QStringLiteral("^(?:<[^>]+>|\\[[^\\]]+\\]|[A-Z][A-Z0-9_.=,:+\\-]*|[A-Za-z0-9.\\-]+(?:\\|[A-Za-z0-9.\\-]+)+)$"));
    return placeholder.match(word).hasMatch();
}

// An argument the program takes, listed in the help: CALCULATOR, INPUT.csv.
bool isOperand(const QString &word)
{
    static const QRegularExpression operand(QStringLiteral("^[A-Z][A-Z0-9_]+(?:\\.[a-z0-9]+)?$"));
    return operand.match(word).hasMatch();
}

struct Entry
{
    bool option = false;
    int indent = 0;
    QString term;
    QStringList text;
};

// The entry a line starts, if it starts one: at most four blanks in, an
// option (its term ends where its text begins) or an operand followed by a
// gap of two blanks or more.
std::optional<Entry> entryStartedBy(const QString &line)
{
    const int indent = indentOf(line);
    if (indent > 4 || indent == line.size())
        return std::nullopt;
    Entry entry;
    entry.indent = indent;
    entry.option = isOptionWord(line.mid(indent).section(QLatin1Char(' '), 0, 0));

    // The words of the term, each with the blanks before the next one.
    static const QRegularExpression word(QStringLiteral("(\\S+)( *)"));
    QRegularExpressionMatchIterator words = word.globalMatch(line, indent);
    QStringList term;
    int textStart = static_cast<int>(line.size());
    bool continuesList = false; // "-h," is followed by "--help"
    while (words.hasNext()) {
        const QRegularExpressionMatch m = words.next();
        const QString w = m.captured(1);
        const bool first = term.isEmpty();
        const bool belongs = first || (entry.option && (isPlaceholder(w) || (continuesList && isOptionWord(w))));
        if (!belongs) {
            textStart = static_cast<int>(m.capturedStart(1));
            break;
        }
        term << w;
        continuesList = w.endsWith(QLatin1Char(','));
        // A gap of two blanks or more always ends the term.
        if (m.capturedLength(2) >= 2) {
            textStart = static_cast<int>(m.capturedEnd(2));
            break;
        }
    }
    if (!entry.option) {
        const bool gap = textStart < line.size() && line.mid(textStart - 2, 2) == QStringLiteral("  ");
        if (term.size() != 1 || !isOperand(term.first()) || !gap)
            return std::nullopt;
    }
    entry.term = term.join(QLatin1Char(' '));
    const QString text = line.mid(textStart).trimmed();
    if (!text.isEmpty())
        entry.text << text;
    return entry;
}

// Every line of the block starts an entry or, indented further, continues one.
std::optional<QList<Entry>> entriesOf(const QStringList &block)
{
    QList<Entry> entries;
    for (const QString &line : block) {
        if (std::optional<Entry> started = entryStartedBy(line)) {
            entries << *started;
            continue;
        }
        if (entries.isEmpty() || indentOf(line) < entries.last().indent + 2)
            return std::nullopt;
        entries.last().text << line.trimmed();
    }
    return entries;
}

// "-o FILE": options in bold, what they take in italics.
QString termMarkup(const QString &term)
{
    QStringList words;
    for (const QString &word : term.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const bool bold = isOptionWord(word) || words.isEmpty();
        words << QString::fromLatin1(bold ? "\\fB%1\\fR" : "\\fI%1\\fR").arg(escaped(word));
    }
    return words.join(QLatin1Char(' '));
}

QString taggedParagraph(const Entry &entry)
{
    QString out = QStringLiteral(".TP\n") + termMarkup(entry.term) + QLatin1Char('\n');
    for (const QString &line : entry.text)
        out += textLine(line);
    return out;
}

QString paragraph(const QStringList &lines)
{
    QString out = QStringLiteral(".PP\n");
    for (const QString &line : lines)
        out += textLine(line);
    return out;
}

QList<QStringList> blocksOf(const QStringList &lines)
{
    QList<QStringList> blocks;
    bool open = false;
    for (const QString &line : lines) {
        if (line.trimmed().isEmpty()) {
            open = false;
            continue;
        }
        if (!open)
            blocks.append(QStringList());
        blocks.last() << line;
        open = true;
    }
    return blocks;
}

QString firstSentence(const QStringList &lines)
{
    const QString text = lines.join(QLatin1Char(' ')).simplified();
    const qsizetype end = text.indexOf(QStringLiteral(". "));
    QString sentence = end < 0 ? text : text.left(end);
    if (sentence.endsWith(QLatin1Char('.')))
        sentence.chop(1);
    return sentence;
}

// The page's sections by name, each added to in turn.
class Sections
{
public:
    void add(const QString &name, const QString &body)
    {
        for (Section &section : m_sections) {
            if (section.name == name) {
                section.body += body;
                return;
            }
        }
        m_sections.append({name, body});
    }

    // In the order of man-pages(7); a section it does not name goes before
    // EXAMPLES, in the order the sections were added.
    QString text() const
    {
        static const QStringList order = {QStringLiteral("NAME"), QStringLiteral("SYNOPSIS"),
            QStringLiteral("CONFIGURATION"), QStringLiteral("DESCRIPTION"), QStringLiteral("OPTIONS"),
            QStringLiteral("EXIT STATUS"), QStringLiteral("RETURN VALUE"), QStringLiteral("ERRORS"),
            QStringLiteral("ENVIRONMENT"), QStringLiteral("FILES"), QStringLiteral("VERSIONS"),
            QStringLiteral("ATTRIBUTES"), QStringLiteral("STANDARDS"), QStringLiteral("NOTES"), QStringLiteral("BUGS"),
            QStringLiteral("EXAMPLES"), QStringLiteral("AUTHORS"), QStringLiteral("REPORTING BUGS"),
            QStringLiteral("COPYRIGHT"), QStringLiteral("SEE ALSO")};
        auto rank = [](const QString &name) {
            const qsizetype at = order.indexOf(name);
            return at >= 0 ? at : order.indexOf(QStringLiteral("BUGS"));
        };
        QList<Section> sorted = m_sections;
        std::stable_sort(sorted.begin(), sorted.end(),
            [&](const Section &a, const Section &b) { return rank(a.name) < rank(b.name); });
        QString out;
        for (const Section &section : sorted)
            out += QStringLiteral(".SH %1\n").arg(section.name) + section.body;
        return out;
    }

private:
    struct Section
    {
        QString name;
        QString body;
    };
    QList<Section> m_sections;
};

// ".SH FILES" and the lines up to the next ".SH"; the lines before the first
// section (comments) and empty lines, which roff would print as blank
// lines, are left out.
void addExtraSections(const QString &source, Sections *sections)
{
    QString name;
    QString body;
    auto flush = [&] {
        if (!name.isEmpty())
            sections->add(name, body);
        body.clear();
    };
    for (const QString &line : source.split(QLatin1Char('\n'))) {
        if (line.startsWith(QStringLiteral(".SH "))) {
            flush();
            name = line.mid(4).trimmed().remove(QLatin1Char('"'));
            continue;
        }
        if (!name.isEmpty() && !line.trimmed().isEmpty())
            body += line + QLatin1Char('\n');
    }
    flush();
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
            while (!lines.isEmpty() && indentOf(lines.first()) > 0 && !lines.first().trimmed().isEmpty()) {
                const QString form = lines.takeFirst().trimmed();
                if (form.startsWith(info.name + QLatin1Char(' ')) || form == info.name)
                    synopsis << form;
                else
                    synopsis.last() += QLatin1Char(' ') + form;
            }
        }
    }

    const QList<QStringList> blocks = blocksOf(lines);
    QString summary = info.summary;
    if (summary.isEmpty() && !blocks.isEmpty() && !entriesOf(blocks.first()))
        summary = firstSentence(blocks.first());

    Sections sections;
    sections.add(QStringLiteral("NAME"), QStringLiteral("%1 \\- %2\n").arg(escaped(info.name), escaped(summary)));
    if (!synopsis.isEmpty()) {
        QString forms;
        for (const QString &form : synopsis) {
            if (!forms.isEmpty())
                forms += QStringLiteral(".br\n");
            forms += QStringLiteral(".B %1\n").arg(escaped(info.name));
            const QString arguments = form.mid(info.name.size()).trimmed();
            if (!arguments.isEmpty())
                forms += textLine(arguments);
        }
        sections.add(QStringLiteral("SYNOPSIS"), forms);
    }

    // "Options:" alone, or "Exit status: ..." starting a paragraph.
    static const QRegularExpression heading(QStringLiteral("^([A-Z][a-z]+(?: [a-z]+){0,2}):(?:\\s+(.*))?$"));
    QString current = QStringLiteral("DESCRIPTION");
    sections.add(current, QString());
    for (QStringList block : blocks) {
        if (const QRegularExpressionMatch m = heading.match(block.first()); m.hasMatch()) {
            current = m.captured(1).toUpper();
            if (m.captured(2).isEmpty())
                block.removeFirst();
            else
                block.first() = m.captured(2);
            if (block.isEmpty())
                continue;
        }
        if (const std::optional<QList<Entry>> entries = entriesOf(block)) {
            for (const Entry &entry : *entries)
                sections.add(entry.option ? QStringLiteral("OPTIONS") : current, taggedParagraph(entry));
        } else {
            sections.add(current, paragraph(block));
        }
    }
    addExtraSections(info.extraSections, &sections);

    return QStringLiteral(".TH %1 1 \"\" \"%2\" \"User Commands\"\n")
               .arg(escaped(info.name.toUpper()), escaped(info.source))
        + sections.text();
}
