#pragma once

#include "PrintRecord.h"
#include "ReportPageReader.h"

#include <QString>
#include <QStringList>

// A report file (*.rpt) in the program's own small format:
//
//   KR2004 report 1
//   table: IRP5Ann
//   title: Annual check
//   subject: Employee
//   footer: Kovrane 2004
//   ---
//   <html> ... {{TypeAM}} ... {{SalNum|money}} ... {{AgeNum|int}} ... </html>
//
// The header names the table of the print-data store the report reads, the
// title (the print job's and the PDF's name), optionally the field that says
// whom the report is about (for the name an export proposes), and the footer
// line of every page; lines starting with '#' are comments. Below "---" stands the page in
// a strict small HTML (see ReportMarkup and ReportPageReader): it is read,
// checked and written again before the layout sees it. A placeholder {{Field}} or
// {{Field|hint}} is replaced by that field of the record, always HTML-escaped:
//   text (default), date  the stored text as it is (dates are stored as text)
//   money                 two decimals, thousands grouped: 1 234 567.89
//   onedecimal            one decimal, thousands grouped: 148.4 (cents per km)
//   int                   a whole number, thousands grouped
//
// A part of the page between {{#nonzero Field ...}} and {{/nonzero}} is left
// out when every field it names is empty or shows as zero (0.00), so a line
// the record leaves blank takes no room on the page. Parts may hold parts.
class ReportTemplate
{
public:
    enum class Format { Text, Money, OneDecimal, Integer };

    // Reads and checks a report file; false with the reason when it cannot.
    bool load(const QString &path, QString *reason);
    // The same from text (a test, or a report compiled in).
    bool parse(const QString &text, QString *reason);

    QString table() const { return m_table; }
    QString title() const { return m_title; }
    QString footer() const { return m_footer; }
    // The field naming whom the report is about; empty when it names none.
    QString subjectField() const { return m_subjectField; }

    // The page with every placeholder replaced by the record's escaped value.
    // False with the reason when the report names a field the record lacks.
    bool fill(const PrintRecord &record, QString *html, QString *reason) const;

    // One field's value as the report shows it, before escaping.
    static QString formatValue(const QVariant &value, Format format);

private:
    struct Piece
    {
        PagePiece page;
        Format format = Format::Text; // a field's
    };

    QString m_table;
    QString m_title;
    QString m_footer;
    QString m_subjectField;
    std::vector<Piece> m_pieces;
};
