/*
 * Reads a report page in one pass and writes it again as a list of pieces, refusing anything
 * reportmarkup does not allow. PageReader walks the page with the cursor m_at: read hands each
 * position to tag, mark or text, and these append the rewritten HTML to m_out. flush turns m_out
 * into a Literal piece before each placeholder or part mark, and once more at the end. The stack
 * m_open decides what may stand at each point, and m_parts ties each {{#nonzero}} part to the
 * depth where it began. The first fault stored in m_fault stops all reading, and counts gathered
 * in structure are checked against its limits after each text run and each opening tag.
 */
#include "ReportPageReader.h"

#include "ReportMarkup.h"

#include <QRegularExpression>

#include <optional>

using reportmarkup::Content;
using reportmarkup::Element;

namespace {

// Only these four ASCII blanks are copied as blanks; a form feed or vertical tab goes through
// isAllowed instead and is refused there as a control character.
bool isBlank(QChar c)
{
    return c == QLatin1Char(' ') || c == QLatin1Char('\t') || c == QLatin1Char('\n') || c == QLatin1Char('\r');
}

bool isLetter(QChar c)
{
    return (c >= QLatin1Char('a') && c <= QLatin1Char('z')) || (c >= QLatin1Char('A') && c <= QLatin1Char('Z'));
}

bool isDigit(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

// A character a page may hold: no control character but blanks, no lone
// half of a surrogate pair.
bool isAllowed(char32_t code)
{
    if (code == '\t' || code == '\n' || code == '\r')
        return true;
    // This refuses C0 controls and the C1 range 0x7f to 0x9f, so DEL (0x7f) and 0x85 are refused
    // even when written as references.
    if (code < 0x20 || (code >= 0x7f && code < 0xa0))
        return false;
    // Lone surrogate halves (0xd800 to 0xdfff) and codes above the Unicode range fail, so a
    // reference such as &#xD800; cannot produce one.
    return !(code >= 0xd800 && code < 0xe000) && code <= 0x10ffff;
}

// Appends one character as the page is written again: markup characters
// and everything beyond ASCII as references, so that no reading of the
// written page can differ from ours.
void appendEscaped(QString *out, char32_t code)
{
    switch (code) {
    case '&':
        *out += QLatin1String("&amp;");
        return;
    case '<':
        *out += QLatin1String("&lt;");
        return;
    case '>':
        *out += QLatin1String("&gt;");
        return;
    case '"':
        *out += QLatin1String("&quot;");
        return;
    default:
        break;
    }
    // ASCII is kept as it stands, but anything above it becomes a decimal reference; for example é
    // (0xE9) is written as &#233;.
    if (code < 0x80) {
        *out += QChar(char16_t(code));
        return;
    }
    *out += QLatin1String("&#");
    *out += QString::number(quint32(code));
    *out += QLatin1Char(';');
}

struct OpenElement
{
    Element element;
    // Kept as the offset of '<', so failAt can count the newlines before it and name the line
    // where the tag opened.
    qsizetype at; // where its tag begins, for the message when it is never closed
};

// A single-use reader: it holds a reference to the page, so it must not outlive the string it was
// given, and read should be called only once.
class PageReader
{
public:
    PageReader(const QString &page, int firstLine, ReadPage *read)
        : m_page(page)
        , m_firstLine(firstLine)
        , m_read(read)
    { }

    bool read(QString *reason)
    {
        // Each branch advances m_at or sets m_fault, and either one ends this loop.
        while (m_at < m_page.size() && m_fault.isEmpty()) {
            if (m_page[m_at] == QLatin1Char('<'))
                tag();
            else if (m_page[m_at] == QLatin1Char('{') && at(m_at + 1) == QLatin1Char('{'))
                mark();
            else
                text();
        }
        // Only the innermost unclosed element is named, and the message gives the line of its
        // opening tag.
        if (m_fault.isEmpty() && !m_open.empty())
            failAt(m_open.back().at,
                QStringLiteral("<%1> is never closed").arg(reportmarkup::nameOf(m_open.back().element)));
        // This message has no line number, because m_parts stores depths and not offsets.
        if (m_fault.isEmpty() && !m_parts.empty())
            m_fault = QStringLiteral("a {{#nonzero ...}} part is not closed with {{/nonzero}}");
        if (!m_fault.isEmpty()) {
            *reason = m_fault;
            return false;
        }
        // On failure, whatever was already pushed to pieces stays there and the tail in m_out is
        // dropped; callers should use pieces only when this returns true.
        flush();
        return true;
    }

private:
    // Past the end this gives a null QChar, which equals none of the characters tested, so a
    // look-ahead never reads out of range.
    QChar at(qsizetype i) const { return i < m_page.size() ? m_page[i] : QChar(); }

    void failAt(qsizetype where, const QString &what)
    {
        const int line = m_firstLine + int(QStringView(m_page).left(where).count(QLatin1Char('\n')));
        m_fault = QStringLiteral("on line %1, %2").arg(line).arg(what);
    }
    void fail(const QString &what) { failAt(m_at, what); }

    // What may stand where the reader is now: the innermost open element's
    // content, or at the top the page itself.
    std::optional<Content> here() const
    {
        if (m_open.empty())
            return std::nullopt;
        return reportmarkup::contentOf(m_open.back().element);
    }
    bool textMayStandHere() const
    {
        const std::optional<Content> content = here();
        return !content || *content == Content::Flow || *content == Content::Phrasing;
    }

    void flush()
    {
        if (m_out.isEmpty())
            return;
        // A default PagePiece is a Literal, so only its text has to be set.
        PagePiece piece;
        piece.text = m_out;
        m_read->pieces.push_back(piece);
        m_out.clear();
    }

    void checkLimits()
    {
        // The limits are checked on running totals, so reading stops at the first tag or text run
        // that goes past one of them.
        const QString beyond = m_read->structure.beyondLimits();
        if (!beyond.isEmpty())
            m_fault = beyond;
    }

    // The character at m_at, a reference included; advances past it.
    std::optional<char32_t> character()
    {
        const QChar c = m_page[m_at];
        if (c == QLatin1Char('&'))
            return reference();
        ++m_at;
        // A surrogate pair is taken as one character; a high half without a low half falls through
        // to isAllowed and is refused.
        if (c.isHighSurrogate() && m_at < m_page.size() && m_page[m_at].isLowSurrogate())
            return QChar::surrogateToUcs4(c, m_page[m_at++]);
        if (!isAllowed(c.unicode())) {
            // The cursor is stepped back so the fault names the line of the character that was
            // refused.
            --m_at;
            fail(QStringLiteral("the page holds a control character (code %1)").arg(c.unicode()));
            return std::nullopt;
        }
        return c.unicode();
    }

    // &amp; &lt; &gt; &quot; &apos; &nbsp; &#160; &#xA0;
    std::optional<char32_t> reference()
    {
        // The nearest ';' ends the reference. The name must be at most eight characters, so "&"
        // followed by ordinary text with a far-off ';' fails instead of being read as a long name.
        const qsizetype end = m_page.indexOf(QLatin1Char(';'), m_at);
        const QStringView name = QStringView(m_page).mid(m_at + 1, end < 0 ? 0 : end - m_at - 1);
        std::optional<char32_t> code;
        if (end > m_at && name.size() <= 8) {
            static const std::pair<const char *, char32_t> named[] {
                {"amp", '&'}, {"lt", '<'}, {"gt", '>'}, {"quot", '"'}, {"apos", '\''}, {"nbsp", 0xa0}};
            for (const auto &[word, value] : named) {
                if (name == QLatin1String(word))
                    code = value;
            }
            // Numeric forms: "#x" or "#X" with hex digits, or "#" with a decimal digit first; for
            // example "&#xA0;" and "&#160;" both give 0xa0. An empty number such as "&#x;" makes
            // toUInt fail.
            bool isNumber = false;
            uint number = 0;
            if (name.startsWith(QLatin1String("#x")) || name.startsWith(QLatin1String("#X")))
                number = name.mid(2).toUInt(&isNumber, 16);
            else if (name.startsWith(QLatin1Char('#')) && name.size() > 1 && isDigit(name[1]))
                number = name.mid(1).toUInt(&isNumber, 10);
            if (isNumber && isAllowed(number))
                code = number;
        }
        if (!code) {
            fail(QStringLiteral("\"&\" begins no character reference a report may use "
                                "(write &amp;amp; for the character)"));
            return std::nullopt;
        }
        // The cursor moves past the ';' only when the reference is accepted, so a fault keeps the
        // position of the '&'.
        m_at = end + 1;
        return code;
    }

    void text()
    {
        const bool mayStand = textMayStandHere();
        while (m_at < m_page.size() && m_fault.isEmpty()) {
            const QChar c = m_page[m_at];
            if (c == QLatin1Char('<') || (c == QLatin1Char('{') && at(m_at + 1) == QLatin1Char('{')))
                break;
            // Blanks are copied raw and pass even where text may not stand, so indentation between
            // <tr> and <td> is accepted. They are not counted as letters.
            if (isBlank(c)) {
                m_out += c;
                ++m_at;
                continue;
            }
            const qsizetype start = m_at;
            const std::optional<char32_t> code = character();
            if (!code)
                return;
            // The character is read first so that a bad reference is reported as such, and only
            // then is its place judged.
            if (!mayStand) {
                failAt(start,
                    QStringLiteral("text stands directly inside <%1>, where only elements may")
                        .arg(reportmarkup::nameOf(m_open.back().element)));
                return;
            }
            // Each non-blank character counts once, whether it was written directly or as a
            // reference.
            ++m_read->structure.letters;
            appendEscaped(&m_out, *code);
        }
        // A single '{' stays text; only "{{" ends the run.
        checkLimits();
    }

    void mark()
    {
        // The mark runs to the first "}}". Without one the match stays empty, and the generic
        // fault below is given.
        const qsizetype end = m_page.indexOf(QLatin1String("}}"), m_at + 2);
        static const QRegularExpression form(
            QStringLiteral("^\\s*(?:([A-Za-z_][A-Za-z0-9_]*)\\s*(?:\\|\\s*([a-z]+)\\s*)?"
                           "|#nonzero((?:\\s+[A-Za-z_][A-Za-z0-9_]*)+)|(/nonzero))\\s*$"));
        const QRegularExpressionMatch match
            = end < 0 ? QRegularExpressionMatch() : form.match(QStringView(m_page).mid(m_at + 2, end - m_at - 2));
        if (!match.hasMatch()) {
            fail(QStringLiteral("\"{{\" begins no placeholder {{Field}} or {{Field|format}} and no part "
                                "{{#nonzero Field ...}} ... {{/nonzero}}"));
            return;
        }
        PagePiece piece;
        // The depth is the number of open elements, so a part and its {{/nonzero}} must be at the
        // same nesting level.
        const int depth = int(m_open.size());
        if (!match.captured(1).isEmpty()) {
            if (!textMayStandHere()) {
                fail(QStringLiteral("a placeholder stands directly inside <%1>, where only elements may")
                         .arg(reportmarkup::nameOf(m_open.back().element)));
                return;
            }
            piece.kind = PagePiece::Kind::Field;
            piece.text = match.captured(1);
            piece.hint = match.captured(2);
        } else if (!match.captured(3).isEmpty()) {
            piece.kind = PagePiece::Kind::KeepIfNonZero;
            // The captured names begin with blanks; simplified trims them and collapses each run
            // to one space, so "  A   B" splits into ["A", "B"].
            piece.fields = match.captured(3).simplified().split(QLatin1Char(' '));
            m_parts.push_back(depth);
        } else {
            if (m_parts.empty()) {
                m_fault = QStringLiteral("its mark {{/nonzero}} closes no {{#nonzero ...}} part");
                return;
            }
            if (m_parts.back() != depth) {
                fail(QStringLiteral("{{/nonzero}} ends its part in another element than the one it began in"));
                return;
            }
            m_parts.pop_back();
            piece.kind = PagePiece::Kind::EndKeep;
        }
        // Text read so far becomes its own piece first, which keeps pieces in page order around
        // the mark.
        flush();
        m_read->pieces.push_back(piece);
        m_at = end + 2;
    }

    void tag()
    {
        // A comment is dropped from the output and its contents are never checked.
        if (QStringView(m_page).mid(m_at, 4) == QLatin1String("<!--")) {
            const qsizetype end = m_page.indexOf(QLatin1String("-->"), m_at + 4);
            if (end < 0)
                fail(QStringLiteral("a comment \"<!--\" is never closed with \"-->\""));
            m_at = end + 3; // a comment is left out of the page written again
            return;
        }
        if (at(m_at + 1) == QLatin1Char('/'))
            closingTag();
        else if (isLetter(at(m_at + 1)))
            openingTag();
        else
            fail(QStringLiteral("\"<\" begins no tag a report may use (write &amp;lt; for the character)"));
    }

    // The element whose name starts at m_at; advances past the name.
    std::optional<Element> elementName()
    {
        const qsizetype start = m_at;
        // The name stops at the first character that is not a letter or a digit, so "<td>" gives
        // "td" and "h1" is read whole.
        while (m_at < m_page.size() && (isLetter(m_page[m_at]) || isDigit(m_page[m_at])))
            ++m_at;
        const QString name = m_page.mid(start, m_at - start).toLower();
        Element element;
        if (!reportmarkup::elementNamed(name, &element)) {
            // At most 20 characters of an unknown name are quoted in the message.
            failAt(start, QStringLiteral("the element <%1> is not one a report may use").arg(name.left(20)));
            return std::nullopt;
        }
        return element;
    }

    void closingTag()
    {
        const qsizetype start = m_at;
        m_at += 2;
        const std::optional<Element> element = elementName();
        if (!element)
            return;
        // Blanks are allowed between the name and '>', as in "</td >", but attributes are not.
        while (isBlank(at(m_at)))
            ++m_at;
        if (at(m_at) != QLatin1Char('>')) {
            fail(QStringLiteral("a closing tag does not end with \">\""));
            return;
        }
        ++m_at;
        const QString name = reportmarkup::nameOf(*element);
        // Only the innermost element may close, so in <td><b></td> the </td> fails against the
        // open <b>.
        if (m_open.empty() || m_open.back().element != *element) {
            failAt(start,
                m_open.empty() ? QStringLiteral("</%1> closes nothing").arg(name)
                               : QStringLiteral("</%1> stands where <%2> is open")
                                     .arg(name, reportmarkup::nameOf(m_open.back().element)));
            return;
        }
        // A part begun directly inside this element has a depth equal to the current stack size,
        // so the element may not close while that part is open.
        if (!m_parts.empty() && m_parts.back() == int(m_open.size())) {
            failAt(start,
                QStringLiteral("a {{#nonzero ...}} part begun inside <%1> is not closed before </%1>").arg(name));
            return;
        }
        m_open.pop_back();
        // m_tables counts tables still open, which count uses for nesting depth.
        if (*element == Element::Table)
            --m_tables;
        // The canonical lower-case name is written, so "</TD>" becomes "</td>".
        m_out += QLatin1String("</") + name + QLatin1Char('>');
    }

    // name="value", the value in double quotes; advances past it.
    bool attribute(Element element, QStringList *seen, int *span)
    {
        const qsizetype start = m_at;
        // Attribute names are letters and hyphens only, lowered, and must be followed directly by
        // '="'; blanks around '=' and single quotes are refused.
        while (m_at < m_page.size() && (isLetter(m_page[m_at]) || m_page[m_at] == QLatin1Char('-')))
            ++m_at;
        const QString name = m_page.mid(start, m_at - start).toLower();
        if (name.isEmpty() || at(m_at) != QLatin1Char('=') || at(m_at + 1) != QLatin1Char('"')) {
            failAt(start,
                QStringLiteral("an attribute of <%1> is not written name=\"value\"")
                    .arg(reportmarkup::nameOf(element)));
            return false;
        }
        if (seen->contains(name)) {
            failAt(start, QStringLiteral("<%1> gives \"%2\" twice").arg(reportmarkup::nameOf(element), name));
            return false;
        }
        seen->append(name);
        m_at += 2;
        QString value;
        // References in the value are decoded here, then checked by checkAttribute, and escaped
        // again below.
        while (at(m_at) != QLatin1Char('"')) {
            if (m_at >= m_page.size() || m_page[m_at] == QLatin1Char('<')) {
                failAt(start, QStringLiteral("the value of \"%1\" has no closing quote").arg(name));
                return false;
            }
            const std::optional<char32_t> code = character();
            if (!code)
                return false;
            // Codes above U+FFFF go back into the value as a UTF-16 surrogate pair.
            if (QChar::requiresSurrogates(*code)) {
                value += QChar(QChar::highSurrogate(*code));
                value += QChar(QChar::lowSurrogate(*code));
            } else {
                value += QChar(char16_t(*code));
            }
        }
        ++m_at;
        QString written;
        QString why;
        if (!reportmarkup::checkAttribute(element, name, value, &written, &why)) {
            failAt(start, why);
            return false;
        }
        // The written form is used for colspan, so the tableWork multiplier is a number
        // checkAttribute has already accepted.
        if (name == QLatin1String("colspan"))
            *span = written.toInt();
        // Picture area adds up width times height across all pictures, for limits on total picture
        // size.
        if (name == QLatin1String("src")) {
            const QSize size = reportmarkup::pictureSizeOf(written);
            m_read->structure.picturePixels += qint64(size.width()) * size.height();
        }
        m_out += QLatin1Char(' ') + name + QStringLiteral("=\"");
        for (const char32_t code : written.toUcs4())
            appendEscaped(&m_out, code);
        m_out += QLatin1Char('"');
        return true;
    }

    void openingTag()
    {
        const qsizetype start = m_at;
        ++m_at;
        const std::optional<Element> element = elementName();
        if (!element)
            return;
        const QString name = reportmarkup::nameOf(*element);
        const std::optional<Content> content = here();
        // At the top, <html> or any element that fits Flow content may stand.
        const bool fits = content ? reportmarkup::fitsIn(*element, *content)
                                  : *element == Element::Html || reportmarkup::fitsIn(*element, Content::Flow);
        if (!fits) {
            failAt(start,
                m_open.empty() ? QStringLiteral("<%1> may not stand at the top of the page").arg(name)
                               : QStringLiteral("<%1> may not stand inside <%2>")
                                     .arg(name, reportmarkup::nameOf(m_open.back().element)));
            return;
        }
        m_out += QLatin1Char('<') + name;
        QStringList seen;
        int span = 1;
        bool selfClosed = false;
        for (;;) {
            // The blanks offset lets the loop require at least one blank before each attribute;
            // "<td" followed straight by "x=" fails.
            const qsizetype blanks = m_at;
            while (isBlank(at(m_at)))
                ++m_at;
            if (at(m_at) == QLatin1Char('>'))
                break;
            if (at(m_at) == QLatin1Char('/') && at(m_at + 1) == QLatin1Char('>')) {
                selfClosed = true;
                ++m_at;
                break;
            }
            if (m_at == blanks || !attribute(*element, &seen, &span)) {
                if (m_fault.isEmpty())
                    fail(QStringLiteral("the tag <%1> is not written <%1 name=\"value\" ...>").arg(name));
                return;
            }
        }
        // The cursor steps past '>'. A self-closed tag such as "<br/>" is written as "<br>".
        ++m_at;
        m_out += QLatin1Char('>');
        const bool empty = reportmarkup::contentOf(*element) == Content::Nothing;
        // Only empty elements (br, img) may close themselves; an empty element is never pushed, so
        // "<br>" needs no closing tag either.
        if (selfClosed && !empty) {
            failAt(start, QStringLiteral("<%1/> is not closed with its own </%1>").arg(name));
            return;
        }
        count(*element, span);
        if (!empty)
            m_open.push_back({*element, start});
        // The depth is taken after the push, so an element inside <html><body> counts as depth 3.
        m_read->structure.deepestElements = qMax(m_read->structure.deepestElements, int(m_open.size()));
        checkLimits();
    }

    void count(Element element, int span)
    {
        PageStructure &page = m_read->structure;
        ++page.elements;
        const bool cell = element == Element::Td || element == Element::Th;
        switch (element) {
        case Element::Table:
            // m_tables is raised before the shift below, so a top-level table adds 1 to tableWork,
            // and a cell with colspan 3 in a table nested in another table adds 2 × 3 = 6.
            page.deepestTables = qMax(page.deepestTables, ++m_tables);
            [[fallthrough]];
        case Element::Tr:
        case Element::Td:
        case Element::Th:
        case Element::P:
        case Element::Div:
        case Element::Br:
            ++page.blocks;
            break;
        case Element::Img:
            ++page.pictures;
            break;
        default:
            break;
        }
        if (cell)
            ++page.cells;
        // A table inside k tables is laid out again for each of them.
        if (cell || element == Element::Table)
            page.tableWork += (qint64(1) << qBound(0, m_tables - 1, 40)) * span;
    }

    const QString &m_page;
    const int m_firstLine;
    ReadPage *m_read;
    qsizetype m_at = 0;
    QString m_out;
    QString m_fault;
    std::vector<OpenElement> m_open;
    // Tables currently open, raised in count and lowered in closingTag.
    int m_tables = 0;
    // For each open part, how many elements were open where it began.
    std::vector<int> m_parts;
};

} // namespace

// The result is reset first, so nothing from an earlier call remains in pieces or structure.
bool readReportPage(const QString &page, int firstLine, ReadPage *read, QString *reason)
{
    *read = ReadPage();
    return PageReader(page, firstLine, read).read(reason);
}
