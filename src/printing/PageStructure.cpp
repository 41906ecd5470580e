/*
 * Turns a measured page shape into the first reason it goes beyond the pagelimits constants. The
 * checks run in a fixed order, so a page that is both too deeply nested and too large is reported
 * by its nesting.
 */
#include "PageStructure.h"

using namespace pagelimits;

QString PageStructure::beyondLimits() const
{
    // Shared template for plain counts: %1 is the count, %2 what is counted and %3 the limit,
    // filled in that order by the chained arg calls.
    const QString beyond = QStringLiteral("its page has %1 %2, more than any report of this program (at most %3)");
    if (deepestElements > kDeepestElements)
        return QStringLiteral("its page nests elements %1 deep, deeper than any report of this program (at most %2)")
            .arg(deepestElements)
            .arg(kDeepestElements);
    if (deepestTables > kDeepestTables)
        return QStringLiteral("its page nests tables %1 deep, deeper than any report of this program (at most %2)")
            .arg(deepestTables)
            .arg(kDeepestTables);
    // Names the cells and depth rather than the weighted work, which means nothing to a reader.
    // For example, 300 cells four tables deep weigh 300 × 8 = 2400, which is over 2000.
    if (tableWork > kMostTableWork)
        return QStringLiteral("its page has %1 table cells, %2 tables deep at most, more than any report of this "
                              "program could lay out")
            .arg(cells)
            .arg(deepestTables);
    if (blocks > kMostBlocks)
        return beyond.arg(blocks).arg(QStringLiteral("paragraphs, rows, cells and line breaks")).arg(kMostBlocks);
    if (elements > kMostElements)
        return beyond.arg(elements).arg(QStringLiteral("elements")).arg(kMostElements);
    if (pictures > kMostPictures)
        return beyond.arg(pictures).arg(QStringLiteral("pictures")).arg(kMostPictures);
    if (picturePixels > kMostPicturePixels)
        return QStringLiteral("its pictures have %1 pixels in all, more than any report of this program (at most %2)")
            .arg(picturePixels)
            .arg(kMostPicturePixels);
    if (letters > kMostLetters)
        return beyond.arg(letters).arg(QStringLiteral("characters of text")).arg(kMostLetters);
    // An empty string means the page is within every limit.
    return QString();
}
