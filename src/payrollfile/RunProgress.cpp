/*
 * Turns the counts of a running file into the progress bar's value, a rate, and a line of text; a
 * rowsInFile of -1 means the file's rows are still being counted.
 */
#include "RunProgress.h"

#include "ShownFigure.h"

#include <cmath>

QString groupedCount(long long count)
{
    return formatGrouped(static_cast<double>(count), 0);
}

int RunProgress::permille() const
{
    if (rowsInFile < 0)
        return -1;
    if (rowsInFile == 0)
        return 1000;
    // 250 rows done of 1 000 gives 250; the result is capped at 1000 should the rows done pass the
    // count.
    return static_cast<int>(std::min<long long>(1000, rowsDone * 1000 / rowsInFile));
}

double RunProgress::rowsPerSecond() const
{
    const double seconds = std::chrono::duration<double>(elapsed).count();
    // With no time elapsed the rate is 0, and text then leaves out the rate and the time left.
    return seconds > 0 ? static_cast<double>(rowsDone) / seconds : 0;
}

QString RunProgress::text() const
{
    QString text = rowsInFile < 0
        ? QStringLiteral("%1 rows (the file's rows are being counted)").arg(groupedCount(rowsDone))
        : QStringLiteral("%1 of %2 rows").arg(groupedCount(rowsDone), groupedCount(rowsInFile));
    const double rate = rowsPerSecond();
    if (rowsDone == 0 || rate <= 0)
        return text;
    text += QStringLiteral(", %1 rows a second").arg(groupedCount(std::llround(rate)));
    if (rowsInFile < 0)
        return text;
    const long long left = rowsInFile > rowsDone ? rowsInFile - rowsDone : 0;
    // 600 rows left at 10 rows a second gives 60 s, shown as "about 1 min 0 s left".
    const long long seconds = std::llround(static_cast<double>(left) / rate);
    if (left > 0)
        text += seconds >= 60 ? QStringLiteral(", about %1 min %2 s left").arg(seconds / 60).arg(seconds % 60)
                              : QStringLiteral(", about %1 s left").arg(seconds);
    return text;
}
