#pragma once

#include "PageStructure.h"

#include <QString>
#include <QStringList>

#include <vector>

// One piece of a report's page: the page written again by the reader, a
// placeholder {{Field|hint}}, or a mark that opens {{#nonzero A B}} or closes
// {{/nonzero}} a part that may be left out.
struct PagePiece
{
    enum class Kind { Literal, Field, KeepIfNonZero, EndKeep };
    Kind kind = Kind::Literal;
    QString text; // Literal: HTML as the reader wrote it again; Field: the field's name
    QString hint; // Field: the format hint, or empty
    QStringList fields; // KeepIfNonZero: the fields that decide
};

struct ReadPage
{
    std::vector<PagePiece> pieces;
    PageStructure structure;
};

// Reads a report's page strictly, in one pass: only the elements, attributes
// and styles of reportmarkup, every element closed by its own closing tag
// where it may stand, text only where text may stand, every part closed in
// the element it opened in, and the page within the limits of PageStructure.
// The page is written again from what was read (never passed on as the
// file's text), so the layout gets exactly what was checked. False with the
// reason, naming the line (counted from firstLine), at the first fault.
bool readReportPage(const QString &page, int firstLine, ReadPage *read, QString *reason);
