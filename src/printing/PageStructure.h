#pragma once

#include <QString>

// The shape of a report's page as the report reader reads it: how deep its
// elements and tables nest, how many cells, blocks, elements, pictures and
// letters it has. The layout's time grows with these far faster than with
// the file's size (a table inside k tables is laid out 2^(k-1) times), so a
// page beyond any report of this program is refused before it is laid out.
struct PageStructure
{
    int deepestElements = 0; // elements of any kind inside one another
    int deepestTables = 0; // tables inside one another
    int cells = 0; // table cells
    // The layout's work on tables: a cell or table inside k tables counts
    // 2^(k-1), a cell once per column it spans.
    qint64 tableWork = 0;
    int blocks = 0; // paragraphs, divisions, tables, rows, cells and line breaks
    int elements = 0; // every opening tag
    int pictures = 0;
    qint64 picturePixels = 0; // of all pictures, as their PNGs declare
    qint64 letters = 0; // characters of text other than blanks

    // Why the page is beyond any report of this program, or an empty string.
    QString beyondLimits() const;
};

// Well above what our reports use (7 elements and 1 table deep, at most 81
// cells, 120 elements and 500 letters besides the record's values), and low
// enough that the print of any page within them takes well under a second
// (bench/ReportPageBench.cpp).
namespace pagelimits {
constexpr int kDeepestElements = 32;
constexpr int kDeepestTables = 4;
constexpr qint64 kMostTableWork = 2000;
constexpr int kMostBlocks = 4000;
constexpr int kMostElements = 10000;
constexpr int kMostPictures = 8;
constexpr qint64 kMostPicturePixels = 1000 * 1000; // a print costs about a second for each 4 million

constexpr qint64 kMostLetters = 64 * 1024;
} // namespace pagelimits
