#include "PageStructure.h"

#include <QSet>

#include <algorithm>
#include <vector>

namespace {

// The elements that put one layout box inside another.
bool nests(const QString &tag)
{
    static const QSet<QString> containers {QStringLiteral("table"), QStringLiteral("div"), QStringLiteral("ul"),
        QStringLiteral("ol"), QStringLiteral("dl"), QStringLiteral("blockquote")};
    return containers.contains(tag);
}

bool isCell(const QString &tag)
{
    return tag == QLatin1String("td") || tag == QLatin1String("th");
}

bool isBlock(const QString &tag)
{
    static const QSet<QString> blocks {QStringLiteral("p"), QStringLiteral("div"), QStringLiteral("table"),
        QStringLiteral("tr"), QStringLiteral("td"), QStringLiteral("th"), QStringLiteral("li"), QStringLiteral("ul"),
        QStringLiteral("ol"), QStringLiteral("dl"), QStringLiteral("dt"), QStringLiteral("dd"),
        QStringLiteral("blockquote"), QStringLiteral("pre"), QStringLiteral("hr"), QStringLiteral("br"),
        QStringLiteral("h1"), QStringLiteral("h2"), QStringLiteral("h3"), QStringLiteral("h4"), QStringLiteral("h5"),
        QStringLiteral("h6"), QStringLiteral("center"), QStringLiteral("body"), QStringLiteral("html")};
    return blocks.contains(tag);
}

bool isNameStart(QChar c)
{
    return (c >= QLatin1Char('a') && c <= QLatin1Char('z')) || (c >= QLatin1Char('A') && c <= QLatin1Char('Z'));
}

bool isNameChar(QChar c)
{
    return isNameStart(c) || (c >= QLatin1Char('0') && c <= QLatin1Char('9'));
}

// Past the '>' that ends a tag, stepping over quoted attribute values.
qsizetype endOfTag(const QString &html, qsizetype from)
{
    QChar quote;
    for (qsizetype i = from; i < html.size(); ++i) {
        const QChar c = html[i];
        if (!quote.isNull()) {
            if (c == quote)
                quote = QChar();
        } else if (c == QLatin1Char('"') || c == QLatin1Char('\'')) {
            quote = c;
        } else if (c == QLatin1Char('>')) {
            return i + 1;
        }
    }
    return html.size();
}

const QString kTable = QStringLiteral("table");

// Elements that never hold others, so never stay open.
bool isVoid(const QString &tag)
{
    static const QSet<QString> voids {QStringLiteral("br"), QStringLiteral("hr"), QStringLiteral("img"),
        QStringLiteral("meta"), QStringLiteral("input"), QStringLiteral("col"), QStringLiteral("area"),
        QStringLiteral("base"), QStringLiteral("link"), QStringLiteral("param"), QStringLiteral("source"),
        QStringLiteral("wbr")};
    return voids.contains(tag);
}

// A paragraph, list item or cell ends where the next one of its kind starts,
// closed or not.
bool endsSibling(const QString &opening, const QString &open)
{
    if (isCell(opening) || opening == QLatin1String("tr"))
        return isCell(open) || (opening == QLatin1String("tr") && open == QLatin1String("tr"));
    static const QSet<QString> siblings {
        QStringLiteral("p"), QStringLiteral("li"), QStringLiteral("dt"), QStringLiteral("dd")};
    return siblings.contains(opening) && opening == open;
}

// 2^(k-1) for a cell or table inside k tables, held below overflow.
qint64 tableWeight(int tables)
{
    return qint64(1) << qBound(0, tables - 1, 40);
}

// The elements open at a point of the page, innermost last.
class OpenElements
{
public:
    void open(const QString &tag)
    {
        while (!m_open.empty() && endsSibling(tag, m_open.back()))
            pop();
        m_open.push_back(tag);
        m_containers += nests(tag) ? 1 : 0;
        m_tables += tag == kTable ? 1 : 0;
    }
    // Closes the innermost open element of this name and all opened inside
    // it; a closing tag with nothing to match is passed over.
    void close(const QString &tag)
    {
        const auto match = std::find(m_open.rbegin(), m_open.rend(), tag);
        if (match == m_open.rend())
            return;
        const std::size_t keep = static_cast<std::size_t>(m_open.rend() - match) - 1;
        while (m_open.size() > keep)
            pop();
    }
    int depth() const { return static_cast<int>(m_open.size()); }
    int containers() const { return m_containers; }
    int tables() const { return m_tables; }

private:
    void pop()
    {
        m_containers -= nests(m_open.back()) ? 1 : 0;
        m_tables -= m_open.back() == kTable ? 1 : 0;
        m_open.pop_back();
    }

    std::vector<QString> m_open;
    int m_containers = 0;
    int m_tables = 0;
};

} // namespace

PageStructure measurePage(const QString &html)
{
    PageStructure page;
    OpenElements open;
    qsizetype i = 0;
    while ((i = html.indexOf(QLatin1Char('<'), i)) >= 0) {
        if (html.mid(i, 4) == QLatin1String("<!--")) {
            // An unended comment hides the rest of the page.
            const qsizetype end = html.indexOf(QLatin1String("-->"), i + 4);
            i = end < 0 ? html.size() : end + 3;
            continue;
        }
        const bool closing = i + 1 < html.size() && html[i + 1] == QLatin1Char('/');
        qsizetype nameStart = i + (closing ? 2 : 1);
        if (nameStart >= html.size() || !isNameStart(html[nameStart])) {
            // "<!DOCTYPE ...>", "<?...>" or a lone '<' in the text.
            const QChar next = i + 1 < html.size() ? html[i + 1] : QChar();
            i = next == QLatin1Char('!') || next == QLatin1Char('?') ? endOfTag(html, i + 1) : i + 1;
            continue;
        }
        qsizetype nameEnd = nameStart;
        while (nameEnd < html.size() && isNameChar(html[nameEnd]))
            ++nameEnd;
        const QString tag = html.mid(nameStart, nameEnd - nameStart).toLower();
        const qsizetype end = endOfTag(html, nameEnd);
        const bool selfClosing
            = end - nameEnd >= 2 && html[end - 2] == QLatin1Char('/') && html[end - 1] == QLatin1Char('>');
        i = end;
        if (closing) {
            open.close(tag);
            continue;
        }
        ++page.elements;
        if (isCell(tag))
            ++page.cells;
        if (isBlock(tag))
            ++page.blocks;
        if (isVoid(tag) || selfClosing)
            continue;
        open.open(tag);
        if (isCell(tag) || tag == kTable)
            page.tableWork = qMin(page.tableWork + tableWeight(open.tables()), qint64(1) << 50);
        page.deepestNesting = qMax(page.deepestNesting, open.containers());
        page.deepestElements = qMax(page.deepestElements, open.depth());
    }
    return page;
}
