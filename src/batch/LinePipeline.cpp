/*
 * Makes rows' lines on worker threads while handing the lines on in file order on the thread that
 * adds the rows. The adding thread fills a chunk's rows through next() and add(). A full chunk
 * goes onto m_queue, which the workers take from, and onto m_out, which keeps the order. deliver
 * hands on finished chunks from the front of m_out, waiting for the oldest while too many are out,
 * and returns each to m_spare to be filled again. An exception thrown on a worker is kept with its
 * chunk and thrown again on the adding thread when that chunk's turn comes.
 */
#include "LinePipeline.h"

#include <algorithm>
#include <utility>

void PendingRow::keepCells(const std::vector<std::string_view> &fields)
{
    // Copies the cells, so the row no longer depends on the storage the fields point into.
    cellText.clear();
    for (const std::string_view cell : fields)
        cellText.append(cell);
    // The views are made once the text has stopped growing.
    cells.resize(fields.size());
    std::size_t at = 0;
    for (std::size_t c = 0; c < fields.size(); ++c) {
        cells[c] = std::string_view(cellText).substr(at, fields[c].size());
        at += fields[c].size();
    }
}

unsigned LinePipeline::defaultWorkers()
{
    const unsigned cores = std::thread::hardware_concurrency();
    // hardware_concurrency reports 0 when it cannot tell, and that too gives no workers.
    return cores > 1 ? std::min(cores, 8u) : 0;
}

LinePipeline::LinePipeline(Make make, Deliver deliver, unsigned workers)
    : m_make(std::move(make))
    , m_deliver(std::move(deliver))
    // Enough to keep every worker busy while the adding thread reads on.
    , m_mostOut(2 * static_cast<std::size_t>(workers))
{
    m_workers.reserve(workers);
    for (unsigned w = 0; w < workers; ++w)
        m_workers.emplace_back([this, w] { work(w); });
}

LinePipeline::~LinePipeline()
{
    {
        const std::lock_guard lock(m_mutex);
        // A worker returns only once the queue is empty, so chunks already submitted are still
        // made before the joins end.
        m_stopping = true;
    }
    m_workArrived.notify_all();
    for (std::thread &worker : m_workers)
        worker.join();
}

PendingRow &LinePipeline::next()
{
    if (!m_filling) {
        // A recycled chunk keeps its rows' old contents, so the caller must set every field it
        // uses.
        if (m_spare.empty()) {
            m_filling = std::make_unique<Chunk>();
            m_filling->rows.resize(ChunkRows);
        } else {
            m_filling = std::move(m_spare.back());
            m_spare.pop_back();
        }
        m_filling->count = 0;
        m_filling->done = false;
        m_filling->failure = nullptr;
    }
    // Until add() is called, next() returns the same row.
    return m_filling->rows[m_filling->count];
}

void LinePipeline::add()
{
    if (++m_filling->count == ChunkRows)
        submit();
}

void LinePipeline::finish()
{
    if (m_filling && m_filling->count > 0)
        submit();
    deliver(0);
}

void LinePipeline::submit()
{
    Chunk *chunk = m_filling.get();
    // A recycled chunk still holds the lines it delivered, so its text is cleared before it is
    // queued.
    chunk->text.clear();
    {
        const std::lock_guard lock(m_mutex);
        m_queue.push_back(chunk);
        // m_out takes ownership and m_filling is left empty, so the next call to next() starts a
        // new chunk; the worker holds only a raw pointer.
        m_out.push_back(std::move(m_filling));
    }
    m_workArrived.notify_one();
    deliver(m_mostOut);
}

void LinePipeline::deliver(std::size_t mostOut)
{
    while (!m_out.empty()) {
        Chunk &front = *m_out.front();
        {
            std::unique_lock lock(m_mutex);
            // Example: with 4 workers mostOut is 8, so a ninth chunk out makes the adding thread
            // wait for the oldest. Otherwise an unfinished front chunk ends the delivery, and
            // later finished chunks wait their turn so the order holds.
            if (!front.done && (mostOut == 0 || m_out.size() > mostOut))
                m_chunkDone.wait(lock, [&front] { return front.done; });
            if (!front.done)
                return;
        }
        if (front.failure)
            std::rethrow_exception(front.failure);
        m_deliver(front.rows.data(), front.count, front.text);
        m_spare.push_back(std::move(m_out.front()));
        m_out.pop_front();
    }
}

void LinePipeline::work(unsigned worker)
{
    for (;;) {
        Chunk *chunk = nullptr;
        {
            std::unique_lock lock(m_mutex);
            m_workArrived.wait(lock, [this] { return m_stopping || !m_queue.empty(); });
            if (m_queue.empty())
                return;
            chunk = m_queue.front();
            m_queue.pop_front();
        }
        try {
            for (std::size_t r = 0; r < chunk->count; ++r)
                m_make(chunk->rows[r], worker, chunk->text);
        } catch (...) {
            chunk->failure = std::current_exception();
        }
        {
            const std::lock_guard lock(m_mutex);
            // done is set under the lock that deliver's wait checks, so the wake-up cannot be
            // missed.
            chunk->done = true;
        }
        m_chunkDone.notify_all();
    }
}
