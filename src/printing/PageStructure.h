#pragma once

#include <QString>

// The shape of a report's page as the HTML reader will build it: how deep
// its tables and blocks nest, how many table cells and blocks it has, how
// many elements in all. A page is measured before it is laid out, since the
// layout's time grows with these far faster than with the file's size, and
// its recursion with the nesting.
//
// Tags are read as the reader reads them: a comment hides what is in it, and
// a closing tag that matches no open element closes nothing.
struct PageStructure
{
    int deepestNesting = 0; // tables, divisions, lists and quotes inside one another
    int deepestElements = 0; // elements of any kind inside one another
    int cells = 0; // table cells
    // The layout's work on tables: it lays a table out again for every
    // table around it, so a cell or table inside k tables counts 2^(k-1).
    qint64 tableWork = 0;
    int blocks = 0; // paragraphs, headings, rows, cells, list items and the like
    int elements = 0; // every opening tag
};

PageStructure measurePage(const QString &html);
