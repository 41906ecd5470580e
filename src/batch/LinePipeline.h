#pragma once

#include "SettingsValues.h"
#include "WorkingText.h"

#include <condition_variable>
#include <deque>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

// A row as the run has read and taken it, waiting to be calculated and made
// into its line on a worker thread: everything it needs is its own.
struct PendingRow
{
    long long line = 0; // where the row starts in the file
    std::string cellText; // the cells, one after another
    std::vector<std::string_view> cells; // into cellText
    std::vector<double> inputs;
    std::size_t inputsRead = 0;
    SettingsValues settings;
    working::SettingOrigins origins;
    bool readable = false; // its cells were taken; else error says why not
    std::string error; // why the row has no results
    bool calculated = false; // set by the worker

    void keepCells(const std::vector<std::string_view> &fields);
};

// Rows calculated and made into lines on worker threads, the lines handed
// on in the rows' order on the thread that adds the rows. Rows go in
// chunks; only a few chunks are out at a time, so memory stays the same
// whatever the length of the file.
class LinePipeline
{
public:
    // On a worker (numbered from 0), several at once: calculate the row and
    // append its line, with its end.
    using Make = std::function<void(PendingRow &row, unsigned worker, std::string &line)>;
    // On the adding thread, in the rows' order: count rows and their lines,
    // one after another.
    using Deliver = std::function<void(const PendingRow *rows, std::size_t count, std::string_view lines)>;

    static constexpr std::size_t ChunkRows = 64;

    // workers: at least one.
    LinePipeline(Make make, Deliver deliver, unsigned workers);
    ~LinePipeline();
    LinePipeline(const LinePipeline &) = delete;
    LinePipeline &operator=(const LinePipeline &) = delete;

    // The row to fill next, then add() it: lines ready by then are
    // delivered, and while too many chunks are out, add() waits.
    PendingRow &next();
    void add();
    // Delivers the line of every row added so far.
    void finish();

    // One worker per core (at most 8); none on a single core, where
    // making the lines on the run's own thread is quicker.
    static unsigned defaultWorkers();

private:
    struct Chunk
    {
        std::vector<PendingRow> rows;
        std::size_t count = 0;
        std::string text; // the lines, one after another
        bool done = false; // guarded by m_mutex
        std::exception_ptr failure; // thrown while making a line, thrown again on delivery
    };

    void submit();
    // Delivers the finished chunks at the front; waits for the oldest while
    // more than mostOut are out (0: until all are delivered).
    void deliver(std::size_t mostOut);
    void work(unsigned worker);

    Make m_make;
    Deliver m_deliver;
    std::size_t m_mostOut;

    std::unique_ptr<Chunk> m_filling;
    std::vector<std::unique_ptr<Chunk>> m_spare;
    std::deque<std::unique_ptr<Chunk>> m_out; // in the rows' order

    std::mutex m_mutex;
    std::condition_variable m_workArrived;
    std::condition_variable m_chunkDone;
    std::deque<Chunk *> m_queue; // not yet taken by a worker
    bool m_stopping = false;
    std::vector<std::thread> m_workers;
};
