#include "WorkingPanel.h"

#include "AccessibleNames.h"
#include "Named.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QKeyEvent>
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
    refresh();
    if (!isVisible())
        placeBeside();
    show();
    raise();
    activateWindow();
}

void WorkingPanel::placeBeside()
{
    // The calculator's frame inside the main window, or the calculator itself.
    QWidget *frame = m_calculator;
    if (auto *sub = qobject_cast<QMdiSubWindow *>(m_calculator->parentWidget()))
        frame = sub;
    const QRect framed(frame->mapToGlobal(QPoint(0, 0)), frame->size());
    const int height = qMax(framed.height(), kLeastHeight);
    QRect place(framed.right() + kGap, framed.top(), kPanelWidth, height);
    if (const QScreen *screen = frame->screen()) {
        const QRect room = screen->availableGeometry();
        // Right of the calculator when it fits, else left of it, else at
        // the screen's right edge over the main window.
        if (place.right() > room.right())
            place.moveRight(framed.left() - kGap);
        if (place.left() < room.left())
            place.moveRight(room.right());
        place.setHeight(qMin(place.height(), room.height()));
        if (place.bottom() > room.bottom())
            place.moveBottom(room.bottom());
    }
    resize(place.size());
    move(place.topLeft());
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
