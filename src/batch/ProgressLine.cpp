/*
 * Reports rows done and rows per second on a stream, at most once a second on a terminal and once
 * every ten seconds elsewhere; update() is called as rows pass and finish() once at the end.
 */
#include "ProgressLine.h"

#include <unistd.h>

namespace {

using Clock = std::chrono::steady_clock;

} // namespace

ProgressLine::ProgressLine(std::FILE *stream)
    : m_stream(stream)
    , m_terminal(isatty(fileno(stream)) != 0)
    , m_start(Clock::now())
    , m_lastShown(m_start)
{ }

void ProgressLine::update(long long rowsDone)
{
    const Clock::time_point now = Clock::now();
    const auto interval = m_terminal ? std::chrono::seconds(1) : std::chrono::seconds(10);
    if (now - m_lastShown >= interval)
        show(rowsDone, now);
}

void ProgressLine::finish(long long rowsDone)
{
    if (!m_shown)
        return;
    show(rowsDone, Clock::now());
    if (m_terminal)
        std::fputc('\n', m_stream);
}

void ProgressLine::show(long long rowsDone, Clock::time_point now)
{
    const double seconds = std::chrono::duration<double>(now - m_start).count();
    // The rate is over the whole run: 50000 rows after 12.5 s shows 4000 rows/s.
    const double rate = seconds > 0 ? rowsDone / seconds : 0;
    std::fprintf(m_stream,
        m_terminal ? "\rkr2004-batch: %lld rows, %.0f rows/s   " : "kr2004-batch: %lld rows, %.0f rows/s\n", rowsDone,
        rate);
    std::fflush(m_stream);
    m_shown = true;
    m_lastShown = now;
}
