#pragma once

#include <QSize>
#include <QString>

// The few elements and attributes a report's page may use: those our
// reports are written in, and a handful of plain relatives (th, div, b, i,
// br, an embedded PNG picture). Anything else is refused, so that what the
// layout reads is only what the report reader has understood and measured.
namespace reportmarkup {

enum class Element { Html, Body, Table, Tr, Td, Th, P, Div, Span, B, I, Br, Img };

// What an element may hold.
enum class Content {
    Document, // the body only
    Flow, // paragraphs, tables, divisions and text
    Phrasing, // text and inline elements only
    Rows, // table rows only
    Cells, // table cells only
    Nothing // an empty element: br, img
};

// The element of this name (in lower case); false when a report may not use it.
bool elementNamed(const QString &name, Element *element);
QString nameOf(Element element);
Content contentOf(Element element);
// Whether the element may stand where content of this kind is expected.
bool fitsIn(Element element, Content content);

// Checks one attribute of an element and gives its value as the page is
// written again; the reason when the element may not carry it or the value
// is beyond what a report needs.
bool checkAttribute(Element element, const QString &name, const QString &value, QString *written, QString *reason);

// The pixel size a picture's address (a PNG written into the page) declares;
// an invalid size when it is none.
QSize pictureSizeOf(const QString &address);

// Largest values a report may give (well above what our reports use).
constexpr int kLargestLength = 100; // a margin, padding or border, in px or pt
constexpr int kLargestFontSize = 72; // pt or px
constexpr int kLargestSpacing = 100; // cellspacing, cellpadding
constexpr int kLargestWidth = 2000; // a table, cell or picture width in pixels
constexpr int kWidestSpan = 16; // colspan
constexpr int kLargestPictureSide = 1000; // pixels of an embedded PNG, either side

} // namespace reportmarkup
