#pragma once

#include <QString>

#include <chrono>

// What the progress line says while a payroll file runs: rows done of the
// rows in the file, rows a second and the time left.
struct RunProgress
{
    long long rowsDone = 0;
    long long rowsInFile = -1; // -1 while the file is still being counted
    std::chrono::steady_clock::duration elapsed {};

    // 0 to 1000, for the progress bar; -1 while the count is unknown.
    int permille() const;
    double rowsPerSecond() const;
    QString text() const;
};

// "1 234 567": counts grouped as the results are.
QString groupedCount(long long count);
