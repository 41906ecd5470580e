#include "WorkingPanel.h"

#include "AccessibleNames.h"
#include "Named.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

namespace {

constexpr int kPanelWidth = 520;
constexpr int kLeastHeight = 360;
constexpr int kGap = 6;

} // namespace

WorkingPanel::WorkingPanel(TextSource source, QWidget *calculator)
    : QWidget(calculator, Qt::Tool)
    , m_source(std::move(source))
    , m_calculator(calculator)
{
    setObjectName(QStringLiteral("WorkingPanel"));
    setWindowTitle(QStringLiteral("Working - %1").arg(calculator->windowTitle()));

    m_text = named(new QPlainTextEdit, QStringLiteral("txtWorking"));
    m_text->setReadOnly(true);
    m_text->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    m_text->setLineWrapMode(QPlainTextEdit::NoWrap);
    // The figures stand in columns only in a fixed-width font.
    m_text->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    m_text->installEventFilter(this);

    m_showAll = named(new QCheckBox(QStringLiteral("Show all steps")), QStringLiteral("chkShowAllSteps"));
    m_showAll->setToolTip(
        QStringLiteral("Also show the steps that add nothing: a zero amount, a limit that did not apply"));
    m_copy = namedButton(QStringLiteral("&Copy"), QStringLiteral("cmdCopyWorking"));
    m_copy->setToolTip(QStringLiteral("Copy the whole working to the clipboard"));
    m_close = namedButton(QStringLiteral("C&lose"), QStringLiteral("cmdCloseWorking"));

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(m_showAll);
    buttons->addStretch();
    buttons->addWidget(m_copy);
    buttons->addWidget(m_close);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_text);
    layout->addLayout(buttons);
    m_text->setAccessibleName(QStringLiteral("Working of %1").arg(calculator->windowTitle()));
    accessibility::completeAccessibleNames(this);

    connect(m_showAll, &QCheckBox::toggled, this, &WorkingPanel::refresh);
    connect(m_copy, &QPushButton::clicked, this, &WorkingPanel::copyAll);
    connect(m_close, &QPushButton::clicked, this, &QWidget::close);
    followCalculator();
}

void WorkingPanel::refresh()
{
    m_text->setPlainText(m_source(m_showAll->isChecked()));
}

QString WorkingPanel::text() const
{
    return m_text->toPlainText();
}

void WorkingPanel::copyAll()
{
    QApplication::clipboard()->setText(text());
}

void WorkingPanel::showBeside()
{
    m_steppedBack = false;
    refresh();
    if (!isVisible())
        placeBeside();
    show();
    raise();
    activateWindow();
}

QRect placeBesideFrame(const QRect &frame, const QRect &room, QSize wanted, int gap)
{
    const int leastWidth = qMin(wanted.width(), 320);
    const int leastHeight = qMin(wanted.height(), 240);
    const auto fitted = [&room](QRect place) {
        place.setHeight(qMin(place.height(), room.height()));
        if (place.bottom() > room.bottom())
            place.moveBottom(room.bottom());
        if (place.top() < room.top())
            place.moveTop(room.top());
        place.setWidth(qMin(place.width(), room.width()));
        if (place.right() > room.right())
            place.moveRight(room.right());
        if (place.left() < room.left())
            place.moveLeft(room.left());
        return place;
    };
    // Beside the frame: right, then left, each as wide as the room allows;
    // then below or above it; never over the frame while any side has room.
    const int rightRoom = room.right() - (frame.right() + gap);
    const int leftRoom = (frame.left() - gap) - room.left();
    const int belowRoom = room.bottom() - (frame.bottom() + gap);
    const int aboveRoom = (frame.top() - gap) - room.top();
    if (rightRoom >= leastWidth) {
        const int width = qMin(wanted.width(), rightRoom);
        return fitted(QRect(frame.right() + gap + 1, frame.top(), width, wanted.height()));
    }
    if (leftRoom >= leastWidth) {
        const int width = qMin(wanted.width(), leftRoom);
        return fitted(QRect(frame.left() - gap - width, frame.top(), width, wanted.height()));
    }
    if (belowRoom >= leastHeight) {
        const int height = qMin(wanted.height(), belowRoom);
        QRect place(frame.left(), frame.bottom() + gap + 1, wanted.width(), height);
        place = fitted(place);
        place.moveTop(frame.bottom() + gap + 1);
        return place;
    }
    if (aboveRoom >= leastHeight) {
        const int height = qMin(wanted.height(), aboveRoom);
        QRect place(frame.left(), frame.top() - gap - height, wanted.width(), height);
        place = fitted(place);
        place.moveBottom(frame.top() - gap - 1);
        return place;
    }
    // No side has room: the widest side, over as little of the frame as can be.
    const bool right = rightRoom >= leftRoom;
    QRect place(0, frame.top(), leastWidth, wanted.height());
    if (right)
        place.moveRight(room.right());
    else
        place.moveLeft(room.left());
    return fitted(place);
}

void WorkingPanel::placeBeside()
{
    // The calculator's frame inside the main window, or the calculator itself.
    QWidget *frame = m_calculator;
    if (auto *sub = qobject_cast<QMdiSubWindow *>(m_calculator->parentWidget()))
        frame = sub;
    const QRect framed(frame->mapToGlobal(QPoint(0, 0)), frame->frameSize());
    const QSize wanted(kPanelWidth, qMax(framed.height(), kLeastHeight));
    QRect place(framed.right() + kGap, framed.top(), wanted.width(), wanted.height());
    if (const QScreen *screen = frame->screen())
        place = placeBesideFrame(framed, screen->availableGeometry(), wanted, kGap);
    resize(place.size());
    move(place.topLeft());
}

void WorkingPanel::followCalculator()
{
    // A panel belongs to its calculator: it steps back while another
    // calculator is the active one, and comes back with its own.
    auto *sub = qobject_cast<QMdiSubWindow *>(m_calculator->parentWidget());
    QMdiArea *area = sub ? sub->mdiArea() : nullptr;
    if (!area)
        return;
    connect(area, &QMdiArea::subWindowActivated, this, [this, sub](QMdiSubWindow *active) {
        if (!active)
            return; // the main window lost the focus, to this panel perhaps
        if (active != sub && isVisible()) {
            m_steppedBack = true;
            hide();
        } else if (active == sub && m_steppedBack) {
            m_steppedBack = false;
            show();
        }
    });
}

bool WorkingPanel::eventFilter(QObject *watched, QEvent *event)
{
    // Copy with nothing selected copies the whole working, as a result
    // field copies its whole figure.
    if (watched == m_text && event->type() == QEvent::KeyPress) {
        auto *key = static_cast<QKeyEvent *>(event);
        if (key->matches(QKeySequence::Copy) && !m_text->textCursor().hasSelection()) {
            copyAll();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void WorkingPanel::keyPressEvent(QKeyEvent *event)
{
    // Escape closes the panel, as it closes the program's other windows.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        close();
        event->accept();
        return;
    }
    QWidget::keyPressEvent(event);
}
