#include "SearchWithEscape.h"

#include <QCoreApplication>
#include <QEvent>
#include <QEventLoop>
#include <QKeyEvent>
#include <QThread>

#include <atomic>
#include <memory>

using salarypackage::NetToGrossSearchResult;
using salarypackage::NetToGrossTerms;

namespace {

// About ten milliseconds of passes: longer than any search that needs no
// counting, short enough that nobody sees the window stand still.
constexpr double kPassesOnTheSpot = 1 << 20;

// While the search runs, the window must not change under it, close, or
// start another: input is swallowed, and Escape asks the search to stop.
class InputHold : public QObject
{
public:
    explicit InputHold(std::atomic<bool> &stop)
        : m_stop(stop)
    {
        QCoreApplication::instance()->installEventFilter(this);
    }
    ~InputHold() override { QCoreApplication::instance()->removeEventFilter(this); }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        switch (event->type()) {
        case QEvent::KeyPress:
            if (static_cast<QKeyEvent *>(event)->key() == Qt::Key_Escape)
                m_stop = true;
            return true;
        case QEvent::KeyRelease:
        case QEvent::ShortcutOverride:
        case QEvent::Shortcut:
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::Wheel:
        case QEvent::ContextMenu:
        case QEvent::Close:
            return true;
        default:
            return false;
        }
    }

private:
    std::atomic<bool> &m_stop;
};

} // namespace

NetToGrossSearchResult searchWithEscape(const NetToGrossTerms &terms, double netSalaryRequired)
{
    const NetToGrossSearchResult quick = salarypackage::searchNetToGrossUntil(
        terms, netSalaryRequired, [](double passes) { return passes >= kPassesOnTheSpot; });
    if (!quick.Stopped)
        return quick;
    if (!QCoreApplication::instance())
        return salarypackage::searchNetToGross(terms, netSalaryRequired);

    std::atomic<bool> stop {false};
    NetToGrossSearchResult result;
    const InputHold hold(stop);
    QEventLoop loop;
    std::unique_ptr<QThread> worker(QThread::create([&] {
        result
            = salarypackage::searchNetToGrossUntil(terms, netSalaryRequired, [&stop](double) { return stop.load(); });
    }));
    // Queued to this thread: the loop quits once it runs, however soon the
    // worker ends.
    QObject::connect(worker.get(), &QThread::finished, &loop, &QEventLoop::quit, Qt::QueuedConnection);
    worker->start();
    loop.exec();
    worker->wait();
    return result;
}
