#pragma once

#include "PrintRecord.h"

#include <QString>

#include <memory>
#include <vector>

class QPaintDevice;
class QTextDocument;
class ReportTemplate;

// One report ready for print: its report file filled with the stored record.
// It lays itself out anew for each device it goes to (the preview, a
// printer, a PDF), so that fonts and rules come out right at every resolution.
class ReportDocument
{
public:
    ReportDocument() = default;

    // Fills the template with the record; false with the reason when the
    // template names a field the record lacks.
    bool build(const ReportTemplate &report, const PrintRecord &record, QString *reason);

    QString title() const { return m_title; }
    QString footer() const { return m_footer; }
    // Whom the report is about (the employee's name), without the caption
    // the record may put before it (" For : "); empty when unknown.
    QString subject() const { return m_subject; }
    QString html() const { return m_html; }

    // Adds a page of its own after the report (the working behind its
    // figures), as HTML that is already escaped.
    void addPage(const QString &html) { m_addedPages.push_back(html); }

    // The page as a text document laid out for device, pageWidth wide (in
    // the device's pixels); DejaVu Sans unless the report says otherwise.
    std::unique_ptr<QTextDocument> layoutFor(QPaintDevice *device, qreal pageWidth) const;

private:
    QString m_title;
    QString m_footer;
    QString m_subject;
    QString m_html;
    std::vector<QString> m_addedPages;
};
