#pragma once

#include "BatchRun.h"
#include "ResultStore.h"

#include <QObject>

#include <atomic>
#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

// One run of a calculator over a payroll file on a worker thread, through
// the batch's own row loop (BatchRun), so the window's results are the
// batch program's. The rows come back in chunks on the window's thread;
// the counts are read from the window's thread whenever it likes.
class PayrollRun : public QObject
{
    Q_OBJECT
public:
    struct Request
    {
        std::string path;
        std::string calculator; // the batch's name, e.g. "monthly"
        BatchOptions options; // the separator and the ties by hand
        std::vector<std::size_t> copiedColumns; // tied by name, copied by hand
        StoredSettings settings;
    };

    explicit PayrollRun(QObject *parent = nullptr);
    // Stops a run still going and waits for its thread.
    ~PayrollRun() override;

    // Starts the run; false when one is going.
    bool start(const Request &request);
    // Asks the run to stop after the row it is on; the rows done are kept.
    void stop();
    bool running() const { return m_thread.joinable() && !m_finished; }

    // Rows the run has finished, and the rows of the file (-1 until counted;
    // a run stopped before the count ends leaves it uncounted).
    long long rowsDone() const { return m_rowsDone.load(std::memory_order_relaxed); }
    long long rowsInFile() const { return m_rowsInFile.load(std::memory_order_relaxed); }
    std::chrono::steady_clock::duration elapsed() const;
    // The file's separator and the decimal mark its amounts are written
    // with, as the run read them from its head: what the results are saved in.
    char inputSeparator() const { return m_inputSeparator; }
    char inputDecimalMark() const { return m_inputDecimalMark; }

signals:
    void rowsReady(std::shared_ptr<ResultChunk> chunk);
    // The run ended: at the end of the file, stopped, or failed (error).
    void finished(const BatchResult &result, const std::string &error);

private:
    void work(Request request);
    void join();

    std::thread m_thread;
    // The rows of the file are counted beside the run, so the count never
    // delays the first rows; it gives up once the run has ended.
    std::thread m_counter;
    StopFlag m_stop {0};
    StopFlag m_countStop {0};
    std::atomic<long long> m_rowsDone {0};
    std::atomic<long long> m_rowsInFile {-1};
    std::chrono::steady_clock::time_point m_started;
    std::chrono::steady_clock::time_point m_ended;
    bool m_finished = true;
    char m_inputSeparator = ',';
    char m_inputDecimalMark = '.';
};

// The rows of a CSV file as the batch counts them (rows of blank cells left
// out), or -1 when it cannot be read or *stop was set.
long long countFileRows(const std::string &path, const StopFlag *stop);
