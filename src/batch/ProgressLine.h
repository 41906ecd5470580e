#pragma once

#include <chrono>
#include <cstdio>

// The progress of a long run on standard error: rows done and rows per
// second. Nothing for a run that ends within a second. On a terminal the
// line is rewritten in place; into a log a line is added every ten seconds.
class ProgressLine
{
public:
    explicit ProgressLine(std::FILE *stream);
    void update(long long rowsDone);
    // Ends the line, if one was shown, with the final count.
    void finish(long long rowsDone);

private:
    void show(long long rowsDone, std::chrono::steady_clock::time_point now);

    std::FILE *m_stream;
    bool m_terminal;
    bool m_shown = false;
    std::chrono::steady_clock::time_point m_start;
    std::chrono::steady_clock::time_point m_lastShown;
};
