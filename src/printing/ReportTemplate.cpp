#include "ReportTemplate.h"

#include "NumberFormat.h"

#include <QFile>
#include <QRegularExpression>

namespace {

const QString kMagic = QStringLiteral("KR2004 report 1");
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
    return parse(QString::fromUtf8(file.readAll()), reason);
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
