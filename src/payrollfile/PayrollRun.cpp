/*
 * Runs one payroll file through BatchRun on a worker thread while a second thread counts the
 * file's rows. start launches both threads; the next start or the destructor joins them. The
 * worker talks back only through queued calls on this object's thread: first the file's separator
 * and decimal mark, then each chunk of rows, then finished, which joins the threads and marks the
 * run over. The stop flags and the two row counts are atomics the window may read at any time,
 * while m_finished and the times are set only on this object's thread.
 */
#include "PayrollRun.h"

#include "ByteStreams.h"
#include "CsvReader.h"
#include "StoreSink.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace {

class OpenFile
{
public:
    // The error text is taken from errno straight after open, before any other call can change it;
    // it stays empty when the file opened.
    explicit OpenFile(const std::string &path)
        : fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC))
        , error(fd < 0 ? std::strerror(errno) : std::string())
    { }
    ~OpenFile()
    {
        if (fd >= 0)
            ::close(fd);
    }
    // Copies are deleted so the descriptor has one owner and is closed exactly once.
    OpenFile(const OpenFile &) = delete;
    OpenFile &operator=(const OpenFile &) = delete;
    int fd;
    std::string error;
};

// Only spaces and tabs count as blank, so a row of empty cells or of space-and-tab cells is blank;
// a record with no fields is blank too.
bool allBlank(const std::vector<std::string_view> &fields)
{
    for (const std::string_view field : fields) {
        if (field.find_first_not_of(" \t") != std::string_view::npos)
            return false;
    }
    return true;
}

} // namespace

long long countFileRows(const std::string &path, const StopFlag *stop)
{
    OpenFile file(path);
    if (file.fd < 0)
        return -1;
    FdSource source(file.fd);
    CsvReader reader(source, std::size_t(1) << 20, std::size_t(64) << 20, 0);
    long long records = 0;
    for (;;) {
        if (stop && stop->load(std::memory_order_relaxed))
            return -1;
        const CsvReader::Status status = reader.next();
        // An interrupted read is tried again, and the stop flag is still checked at the top of
        // each turn.
        if (status == CsvReader::Status::Interrupted)
            continue;
        if (status == CsvReader::Status::Failed)
            return -1;
        if (status == CsvReader::Status::End)
            break;
        // The header counts as no row, as a row of blank cells.
        if (records++ == 0)
            continue;
        // Only a record the reader found sound can be dropped as blank; a blank-looking record
        // with a problem still counts.
        if (reader.recordProblem().empty() && allBlank(reader.fields()))
            --records;
    }
    // records includes the header, hence the minus one: a header and three rows, one of them
    // blank, leave records at 4 - 1 = 3 and return 2; a file with no records returns 0.
    return records > 0 ? records - 1 : 0;
}

PayrollRun::PayrollRun(QObject *parent)
    : QObject(parent)
{ }

PayrollRun::~PayrollRun()
{
    // Stop comes before join, or the join would wait for the whole file.
    stop();
    join();
}

void PayrollRun::join()
{
    if (m_thread.joinable())
        m_thread.join();
    if (m_counter.joinable())
        m_counter.join();
}

bool PayrollRun::start(const Request &request)
{
    if (running())
        return false;
    // The previous run's threads may have ended without being joined, and assigning to a
    // std::thread that is still joinable ends the program.
    join();
    m_stop.store(0);
    m_countStop.store(0);
    m_rowsDone.store(0);
    // Stays -1 until the counter, or a run that reaches the end, stores a count.
    m_rowsInFile.store(-1);
    m_started = std::chrono::steady_clock::now();
    m_finished = false;
    // The counter takes its own copy of the path and stores a count only when it got to the end;
    // when stopped or unable to read, it leaves -1.
    m_counter = std::thread([this, path = request.path] {
        const long long rows = countFileRows(path, &m_countStop);
        if (rows >= 0)
            m_rowsInFile.store(rows);
    });
    // The request is copied into the worker, so the caller's Request may go away at once.
    m_thread = std::thread([this, request] { work(request); });
    return true;
}

void PayrollRun::stop()
{
    m_stop.store(1);
    // Both flags take effect only when their threads next check them; stop returns at once and
    // leaves the joining to finished or the destructor.
    m_countStop.store(1);
}

std::chrono::steady_clock::duration PayrollRun::elapsed() const
{
    // While a run goes, elapsed counts up to now; once finished has run, it stays fixed.
    return (m_finished ? m_ended : std::chrono::steady_clock::now()) - m_started;
}

void PayrollRun::work(Request request)
{
    // Everything below runs on the worker thread; what the window needs
    // goes back through queued calls on this object's thread.
    auto finish = [this](BatchResult result, std::string error) {
        // Tells the counter to give up; a count from a run that reached the end is already stored
        // by then.
        m_countStop.store(1);
        QMetaObject::invokeMethod(
            this,
            [this, result, error] {
                // Runs only after the worker has called finish, so this join waits at most for the
                // worker's return and the counter's stop.
                join();
                m_ended = std::chrono::steady_clock::now();
                m_finished = true;
                emit finished(result, error);
            },
            Qt::QueuedConnection);
    };
    // The calculator is made afresh on the worker from its name, so this run uses an adapter of
    // its own rather than one the window holds.
    std::unique_ptr<CalculatorAdapter> calculator = makeCalculator(request.calculator);
    OpenFile file(request.path);
    if (!calculator || file.fd < 0) {
        // A missing calculator is reported ahead of a file error.
        finish({}, calculator ? file.error : "no calculator \"" + request.calculator + "\"");
        return;
    }
    FdSource source(file.fd);
    BatchRun run(*calculator, source, request.options);
    std::string error;
    if (!run.readHeader(&m_stop)) {
        finish({}, run.error());
        return;
    }
    // As the batch program: a file that gives no column for the main amount
    // would give every row the default.
    if (!run.mainInputGiven(&error)) {
        finish({}, error);
        return;
    }
    // Queued ahead of every row chunk and of finished, so the window has the file's separator and
    // mark before it needs them.
    QMetaObject::invokeMethod(
        this,
        [this, separator = run.separator(), mark = run.decimalMark()] {
            m_inputSeparator = separator;
            m_inputDecimalMark = mark;
        },
        Qt::QueuedConnection);
    for (const std::size_t column : request.copiedColumns)
        run.tieColumn(column, -1);
    run.setStoredSettings(request.settings);
    // Each full chunk is handed over as a shared_ptr because a queued call's functor must be
    // copyable and a unique_ptr is not.
    StoreSink sink(calculator->outputs().size(), [this](std::unique_ptr<ResultChunk> chunk) {
        auto shared = std::shared_ptr<ResultChunk>(std::move(chunk));
        QMetaObject::invokeMethod(
            this, [this, shared] { emit rowsReady(shared); }, Qt::QueuedConnection);
    });
    BatchResult result = run.run(sink, &m_stop, [this](long long rows) { m_rowsDone.store(rows); });
    // Sends the last, partly filled chunk before the final counts.
    sink.flush();
    m_rowsDone.store(result.rows);
    // A run to the end has counted the rows itself.
    if (!result.interrupted && result.fileError.empty())
        m_rowsInFile.store(result.rows);
    finish(result, {});
}
