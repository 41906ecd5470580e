#include "ReportTemplate.h"

#include "PageStructure.h"
#include "ShownFigure.h"

#include <QFile>
#include <QRegularExpression>

#include <algorithm>

namespace {

const QString kMagic = QStringLiteral("KR2004 report 1");

// Our reports are a few kilobytes: under a hundred table cells, tables at
// most two deep. A file far beyond that is damaged or replaced, and laying it
// out could take the program down: deep nesting overflows the stack of the
// text layout, and the layout's time grows with the nesting of tables and
// elements far faster than with the size of the file. These limits keep the
// layout of any page that passes them well under a second.
constexpr qint64 kLargestReportBytes = 1024 * 1024;
constexpr int kDeepestNesting = 16;
constexpr int kDeepestElements = 64;
constexpr qint64 kMostTableWork = 1000;
constexpr int kMostBlocks = 4000;
constexpr int kMostElements = 10000;

// Why the page's structure is beyond any report of this program, or an
// empty string.
QString structureProblem(const QString &body)
{
    const PageStructure page = measurePage(body);
    if (page.deepestNesting > kDeepestNesting)
        return QStringLiteral("its page nests tables or blocks %1 deep, deeper than any report of this program "
                              "(at most %2)")
            .arg(page.deepestNesting)
            .arg(kDeepestNesting);
    if (page.deepestElements > kDeepestElements)
        return QStringLiteral("its page nests elements %1 deep, deeper than any report of this program (at most %2)")
            .arg(page.deepestElements)
            .arg(kDeepestElements);
    if (page.tableWork > kMostTableWork)
        return QStringLiteral("its page has %1 table cells, %2 tables deep at most, more than any report of this "
                              "program could lay out")
            .arg(page.cells)
            .arg(page.deepestNesting);
    if (page.blocks > kMostBlocks)
        return QStringLiteral("its page has %1 paragraphs, rows and cells, more than any report of this program "
                              "(at most %2)")
            .arg(page.blocks)
            .arg(kMostBlocks);
    if (page.elements > kMostElements)
        return QStringLiteral("its page has %1 elements, more than any report of this program (at most %2)")
            .arg(page.elements)
            .arg(kMostElements);
    return QString();
}

const QString kBodyStart = QStringLiteral("---");

bool formatFromHint(const QString &hint, ReportTemplate::Format *format)
{
    if (hint.isEmpty() || hint == QLatin1String("text") || hint == QLatin1String("date"))
        *format = ReportTemplate::Format::Text;
    else if (hint == QLatin1String("money"))
        *format = ReportTemplate::Format::Money;
    else if (hint == QLatin1String("onedecimal"))
        *format = ReportTemplate::Format::OneDecimal;
    else if (hint == QLatin1String("int"))
        *format = ReportTemplate::Format::Integer;
    else
        return false;
    return true;
}

} // namespace

bool ReportTemplate::load(const QString &path, QString *reason)
{
    QFile file(path);
    if (!file.exists()) {
        *reason = QStringLiteral("the file does not exist");
        return false;
    }
    if (!file.open(QIODevice::ReadOnly)) {
        *reason = file.errorString();
        return false;
    }
    // Read no more than the limit allows: a device or a pipe in the
    // report's place has no size to check beforehand.
    const QByteArray content = file.read(kLargestReportBytes + 1);
    if (content.size() > kLargestReportBytes || file.size() > kLargestReportBytes) {
        *reason = QStringLiteral("it is larger than any report of this program could be (more than 1 MB)");
        return false;
    }
    return parse(QString::fromUtf8(content), reason);
}

bool ReportTemplate::parse(const QString &text, QString *reason)
{
    *this = ReportTemplate();
    const QStringList lines = text.split(QLatin1Char('\n'));
    if (lines.isEmpty() || lines.first().trimmed() != kMagic) {
        *reason = QStringLiteral("it is not a report file of this program (its first line is not \"%1\")").arg(kMagic);
        return false;
    }
    int line = 1;
    for (; line < lines.size() && lines[line].trimmed() != kBodyStart; ++line) {
        const QString entry = lines[line].trimmed();
        if (entry.isEmpty() || entry.startsWith(QLatin1Char('#')))
            continue;
        const int colon = entry.indexOf(QLatin1Char(':'));
        const QString key = entry.left(colon).trimmed();
        const QString value = entry.mid(colon + 1).trimmed();
        if (colon < 0 || value.isEmpty()) {
            *reason = QStringLiteral("line %1 of its header is not \"name: value\"").arg(line + 1);
            return false;
        }
        if (key == QLatin1String("table"))
            m_table = value;
        else if (key == QLatin1String("title"))
            m_title = value;
        else if (key == QLatin1String("footer"))
            m_footer = value;
        else if (key == QLatin1String("subject"))
            m_subjectField = value;
        else {
            *reason = QStringLiteral("line %1 of its header names an unknown setting \"%2\"").arg(line + 1).arg(key);
            return false;
        }
    }
    if (line >= lines.size()) {
        *reason = QStringLiteral("it has no \"%1\" line before the page").arg(kBodyStart);
        return false;
    }
    if (m_table.isEmpty()) {
        *reason = QStringLiteral("its header does not say which table it reads (\"table: ...\")");
        return false;
    }

    const QString body = lines.mid(line + 1).join(QLatin1Char('\n'));
    if (const QString problem = structureProblem(body); !problem.isEmpty()) {
        *reason = problem;
        return false;
    }
    // A placeholder {{Field|hint}}, or the mark that opens {{#nonzero A B}} or
    // closes {{/nonzero}} a part that may be left out.
    static const QRegularExpression mark(
        QStringLiteral("\\{\\{\\s*(?:([A-Za-z_][A-Za-z0-9_]*)\\s*(?:\\|\\s*([a-z]+)\\s*)?"
                       "|#nonzero((?:\\s+[A-Za-z_][A-Za-z0-9_]*)+)|(/nonzero))\\s*\\}\\}"));
    qsizetype from = 0;
    int openParts = 0;
    for (auto it = mark.globalMatch(body); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        Piece piece;
        if (!match.captured(1).isEmpty()) {
            piece.text = match.captured(1);
            piece.kind = Kind::Field;
            if (!formatFromHint(match.captured(2), &piece.format)) {
                *reason = QStringLiteral("the placeholder %1 has an unknown format \"%2\"")
                              .arg(match.captured(0), match.captured(2));
                return false;
            }
        } else if (!match.captured(3).isEmpty()) {
            ++openParts;
            piece.kind = Kind::KeepIfNonZero;
            piece.fields = match.captured(3).simplified().split(QLatin1Char(' '));
        } else {
            if (openParts == 0) {
                *reason = QStringLiteral("its mark {{/nonzero}} closes no {{#nonzero ...}} part");
                return false;
            }
            --openParts;
            piece.kind = Kind::EndKeep;
        }
        m_pieces.push_back(literal(body.mid(from, match.capturedStart() - from)));
        m_pieces.push_back(piece);
        from = match.capturedEnd();
    }
    if (openParts > 0) {
        *reason = QStringLiteral("a {{#nonzero ...}} part is not closed with {{/nonzero}}");
        return false;
    }
    m_pieces.push_back(literal(body.mid(from)));
    return true;
}

QString ReportTemplate::formatValue(const QVariant &value, Format format)
{
    if (value.isNull())
        return QString();
    if (format != Format::Text) {
        bool isNumber = false;
        const double number = value.toDouble(&isNumber);
        // A value that is no number is shown as it was stored.
        if (isNumber) {
            const int decimals = format == Format::Money ? 2 : format == Format::OneDecimal ? 1 : 0;
            return formatGrouped(number, decimals);
        }
    }
    return value.toString();
}

namespace {

// Empty, blank, or a number that prints as 0.00.
bool showsNothing(const QVariant &value)
{
    if (value.isNull() || value.toString().trimmed().isEmpty())
        return true;
    bool isNumber = false;
    const double number = value.toDouble(&isNumber);
    if (!isNumber)
        return false;
    static const QRegularExpression nonZeroDigit(QStringLiteral("[1-9]"));
    return !formatGrouped(number, 2).contains(nonZeroDigit);
}

} // namespace

bool ReportTemplate::fill(const PrintRecord &record, QString *html, QString *reason) const
{
    QString page;
    // Each open part, and whether it stays; a part inside one left out goes too.
    std::vector<bool> parts;
    const auto leavingOut = [&parts] { return std::find(parts.cbegin(), parts.cend(), false) != parts.cend(); };
    for (const Piece &piece : m_pieces) {
        // Every field named must exist, also in a part left out: a report
        // that names a wrong field fails on every record, not on some.
        const QStringList named = piece.kind == Kind::Field ? QStringList {piece.text} : piece.fields;
        for (const QString &field : named) {
            if (!record.contains(field)) {
                *reason = QStringLiteral("it names the field \"%1\", which the table \"%2\" does not have")
                              .arg(field, m_table);
                return false;
            }
        }
        switch (piece.kind) {
        case Kind::KeepIfNonZero:
            parts.push_back(!std::all_of(piece.fields.cbegin(), piece.fields.cend(),
                [&record](const QString &field) { return showsNothing(record[field]); }));
            break;
        case Kind::EndKeep:
            parts.pop_back();
            break;
        case Kind::Field:
            // Every value may carry text a user typed: it is shown, never obeyed.
            if (!leavingOut())
                page += formatValue(record[piece.text], piece.format).toHtmlEscaped();
            break;
        case Kind::Literal:
            if (!leavingOut())
                page += piece.text;
            break;
        }
    }
    *html = page;
    return true;
}
