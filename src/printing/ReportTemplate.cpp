#include "ReportTemplate.h"

#include "NumberFormat.h"
#include "PageStructure.h"

#include <QFile>
#include <QRegularExpression>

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
    static const QRegularExpression placeholder(
        QStringLiteral("\\{\\{\\s*([A-Za-z_][A-Za-z0-9_]*)\\s*(?:\\|\\s*([a-z]+)\\s*)?\\}\\}"));
    qsizetype from = 0;
    for (auto it = placeholder.globalMatch(body); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        Piece field {match.captured(1), true, Format::Text};
        if (!formatFromHint(match.captured(2), &field.format)) {
            *reason = QStringLiteral("the placeholder %1 has an unknown format \"%2\"")
                          .arg(match.captured(0), match.captured(2));
            return false;
        }
        m_pieces.push_back({body.mid(from, match.capturedStart() - from)});
        m_pieces.push_back(field);
        from = match.capturedEnd();
    }
    m_pieces.push_back({body.mid(from)});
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
        if (isNumber)
            return formatGrouped(number, format == Format::Money ? 2 : 0);
    }
    return value.toString();
}

bool ReportTemplate::fill(const PrintRecord &record, QString *html, QString *reason) const
{
    QString page;
    for (const Piece &piece : m_pieces) {
        if (!piece.isField) {
            page += piece.text;
            continue;
        }
        if (!record.contains(piece.text)) {
            *reason = QStringLiteral("it names the field \"%1\", which the table \"%2\" does not have")
                          .arg(piece.text, m_table);
            return false;
        }
        // Every value may carry text a user typed: it is shown, never obeyed.
        page += formatValue(record[piece.text], piece.format).toHtmlEscaped();
    }
    *html = page;
    return true;
}
