#include "ReportTemplate.h"

#include "ReportPageReader.h"
#include "ShownFigure.h"

#include <QFile>
#include <QRegularExpression>

#include <algorithm>

namespace {

const QString kMagic = QStringLiteral("KR2004 report 1");

// Our reports are a few kilobytes; the page's shape is limited by the
// report reader (PageStructure), its size here.
constexpr qint64 kLargestReportBytes = 1024 * 1024;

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
    ReadPage page;
    if (!readReportPage(body, line + 2, &page, reason))
        return false;
    for (PagePiece &read : page.pieces) {
        Piece piece;
        piece.page = std::move(read);
        if (piece.page.kind == PagePiece::Kind::Field && !formatFromHint(piece.page.hint, &piece.format)) {
            *reason = QStringLiteral("the placeholder {{%1|%2}} has an unknown format \"%2\"")
                          .arg(piece.page.text, piece.page.hint);
            return false;
        }
        m_pieces.push_back(std::move(piece));
    }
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
    // Each open part, and whether it stays; a part inside one left out goes
    // too. Counted, so that parts inside parts cost nothing more.
    std::vector<bool> parts;
    int leftOut = 0;
    for (const Piece &part : m_pieces) {
        const PagePiece &piece = part.page;
        // Every field named must exist, also in a part left out: a report
        // that names a wrong field fails on every record, not on some.
        const QStringList named = piece.kind == PagePiece::Kind::Field ? QStringList {piece.text} : piece.fields;
        for (const QString &field : named) {
            if (!record.contains(field)) {
                *reason = QStringLiteral("it names the field \"%1\", which the table \"%2\" does not have")
                              .arg(field, m_table);
                return false;
            }
        }
        switch (piece.kind) {
        case PagePiece::Kind::KeepIfNonZero:
            parts.push_back(!std::all_of(piece.fields.cbegin(), piece.fields.cend(),
                [&record](const QString &field) { return showsNothing(record[field]); }));
            leftOut += parts.back() ? 0 : 1;
            break;
        case PagePiece::Kind::EndKeep:
            leftOut -= parts.back() ? 0 : 1;
            parts.pop_back();
            break;
        case PagePiece::Kind::Field:
            // Every value may carry text a user typed: it is shown, never obeyed.
            if (leftOut == 0)
                page += formatValue(record[piece.text], part.format).toHtmlEscaped();
            break;
        case PagePiece::Kind::Literal:
            if (leftOut == 0)
                page += piece.text;
            break;
        }
    }
    *html = page;
    return true;
}
