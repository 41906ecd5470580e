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
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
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

    m_text = named(new QPlainTextEdit, QStringLiteral("txtWorking"));
    m_text->setReadOnly(true);
    // Each refresh edits the text in place; there is nothing to undo.
    m_text->setUndoRedoEnabled(false);
    m_text->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    m_text->setLineWrapMode(QPlainTextEdit::NoWrap);
    // The figures stand in columns only in a fixed-width font; its letters
    // need no shaping, which is most of what laying out a line costs.
    QFont fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    fixed.setStyleStrategy(QFont::PreferNoShaping);
    m_text->setFont(fixed);
    m_text->installEventFilter(this);

    m_showAll = named(new QCheckBox, QStringLiteral("chkShowAllSteps"));
    m_copy = namedButton(QString(), QStringLiteral("cmdCopyWorking"));
    m_close = namedButton(QString(), QStringLiteral("cmdCloseWorking"));
    setLanguage(working::Language::English);

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(m_showAll);
    buttons->addStretch();
    buttons->addWidget(m_copy);
    buttons->addWidget(m_close);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_text);
    layout->addLayout(buttons);
    accessibility::completeAccessibleNames(this);

    connect(m_showAll, &QCheckBox::toggled, this, &WorkingPanel::refresh);
    connect(m_copy, &QPushButton::clicked, this, &WorkingPanel::copyAll);
    connect(m_close, &QPushButton::clicked, this, &QWidget::close);
    followCalculator();
}

void WorkingPanel::setLanguage(working::Language language)
{
    if (language == m_language && !m_showAll->text().isEmpty())
        return;
    m_language = language;
    const bool afrikaans = language == working::Language::Afrikaans;
    const QString calculator = m_calculator->windowTitle();
    setWindowTitle((afrikaans ? QStringLiteral("Berekening - %1") : QStringLiteral("Working - %1")).arg(calculator));
    m_text->setAccessibleName(
        (afrikaans ? QStringLiteral("Berekening van %1") : QStringLiteral("Working of %1")).arg(calculator));
    m_showAll->setText(afrikaans ? QStringLiteral("Wys alle stappe") : QStringLiteral("Show all steps"));
    m_showAll->setToolTip(afrikaans
            ? QStringLiteral("Wys ook die stappe wat niks byvoeg nie: 'n bedrag van nul, 'n grens wat nie gegeld het nie")
            : QStringLiteral("Also show the steps that add nothing: a zero amount, a limit that did not apply"));
    m_copy->setText(afrikaans ? QStringLiteral("&Kopieer") : QStringLiteral("&Copy"));
    m_copy->setToolTip(afrikaans ? QStringLiteral("Kopieer die hele berekening na die knipbord")
                                 : QStringLiteral("Copy the whole working to the clipboard"));
    m_close->setText(afrikaans ? QStringLiteral("&Sluit") : QStringLiteral("C&lose"));
    // The buttons' spoken names follow their captions.
    for (QWidget *control : std::initializer_list<QWidget *> {m_showAll, m_copy, m_close})
        control->setAccessibleName(QString());
    accessibility::completeAccessibleNames(this);
}

void WorkingPanel::refresh()
{
    m_refreshPending = false;
    showText(m_source(m_showAll->isChecked()));
}

void WorkingPanel::refreshSoon()
{
    if (m_refreshPending)
        return;
    m_refreshPending = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            if (m_refreshPending)
                refresh();
        },
        Qt::QueuedConnection);
}

void WorkingPanel::showText(const QString &text)
{
    // Only the lines that changed are replaced: the others keep the layout
    // the view has made of them, and laying out text is most of what
    // showing a working costs. A change in the number of lines replaces the
    // stretch between the lines that stayed the same at either end.
    const QStringList lines = text.split(QLatin1Char('\n'));
    QTextDocument *document = m_text->document();
    if (m_lines.isEmpty() || document->blockCount() != m_lines.size()) {
        m_text->setPlainText(text);
        m_lines = lines;
        return;
    }
    // One edit for the whole refresh: the view is told once, lays out again
    // only the changed lines it shows, and no cursor is laid out on the way.
    QTextCursor cursor(document);
    cursor.beginEditBlock();
    if (lines.size() == m_lines.size()) {
        // Each run of changed lines is one change; the cursor is placed by
        // position, as moving it by block would lay the block out.
        QTextBlock block = document->firstBlock();
        for (qsizetype i = 0; i < lines.size() && block.isValid();) {
            if (lines[i] == m_lines[i]) {
                ++i;
                block = block.next();
                continue;
            }
            const qsizetype first = i;
            QTextBlock last = block;
            while (i + 1 < lines.size() && lines[i + 1] != m_lines[i + 1] && last.next().isValid()) {
                ++i;
                last = last.next();
            }
            cursor.setPosition(block.position());
            cursor.setPosition(last.position() + last.length() - 1, QTextCursor::KeepAnchor);
            cursor.insertText(first == i ? lines[first] : lines.mid(first, i - first + 1).join(QLatin1Char('\n')));
            ++i;
            block = document->findBlockByNumber(static_cast<int>(i));
        }
    } else {
        qsizetype top = 0;
        const qsizetype shorter = qMin(lines.size(), m_lines.size());
        while (top < shorter && lines[top] == m_lines[top])
            ++top;
        qsizetype oldEnd = m_lines.size();
        qsizetype newEnd = lines.size();
        while (oldEnd > top && newEnd > top && lines[newEnd - 1] == m_lines[oldEnd - 1]) {
            --oldEnd;
            --newEnd;
        }
        // Lines only added or only taken away: the stretch takes in a line
        // that stayed, so that both sides of the swap hold a line.
        if (top == oldEnd || top == newEnd) {
            if (top > 0) {
                --top;
            } else {
                ++oldEnd;
                ++newEnd;
            }
        }
        // The old lines top .. oldEnd - 1 become the new lines top .. newEnd - 1.
        const QTextBlock first = document->findBlockByNumber(static_cast<int>(top));
        const QTextBlock last = document->findBlockByNumber(static_cast<int>(oldEnd - 1));
        cursor.setPosition(first.position());
        cursor.setPosition(last.position() + last.length() - 1, QTextCursor::KeepAnchor);
        cursor.insertText(lines.mid(top, newEnd - top).join(QLatin1Char('\n')));
    }
    cursor.endEditBlock();
    m_lines = lines;
}

QString WorkingPanel::text() const
{
    if (m_refreshPending)
        return m_source(m_showAll->isChecked());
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
