/*
 * A tool window holding one PayChartPanels, two range fields and buttons, working on its own copy
 * of the calculator's model. setModel stores the model, resets the range to 0 to defaultRangeEnd,
 * and draws. drawRange works out a fresh series with paySeries and hands it to the panels. Saving
 * asks a replaceable chooser for a path, then calls saveTo, which writes through savePayChart.
 * Errors from either step go to the MessageService. Escape closes the window and Enter clicks
 * Draw.
 */
#include "PayChartWindow.h"

#include "BusyCursor.h"
#include "MessageService.h"
#include "Named.h"
#include "NumberEdit.h"
#include "PayChartExport.h"
#include "PayChartPanels.h"
#include "ShownFigure.h"

#include <QDir>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The largest amount a package or check field takes, twice over.
constexpr double kMostAmount = 999999999.99;

NumberEdit *rangeEdit(const QString &name, const QString &accessibleName)
{
    NumberEdit *edit = named(new DecimalEdit(9, 2, 0, kMostAmount), name);
    edit->setAccessibleName(accessibleName);
    edit->setTidyOnLeave(true);
    return edit;
}

} // namespace

QKeySequence payChartKey()
{
    // F8 serves both as the action's shortcut and as the key text shown in its status tip.
    return QKeySequence(Qt::Key_F8);
}

PayChartWindow::PayChartWindow(MessageService *messages, QWidget *calculator)
    : QWidget(calculator, Qt::Tool)
    , m_messages(messages)
{
    setObjectName(QStringLiteral("PayChartWindow"));
    setWindowTitle(QStringLiteral("How pay responds"));
    setAccessibleName(QStringLiteral("How pay responds"));

    m_heading = named(new QLabel, QStringLiteral("lblChartHeading"));
    m_heading->setAccessibleName(QStringLiteral("What the chart shows"));
    m_heading->setWordWrap(true);
    m_from = rangeEdit(QStringLiteral("txtChartFrom"), QStringLiteral("Range from"));
    m_to = rangeEdit(QStringLiteral("txtChartTo"), QStringLiteral("Range to"));
    m_draw = namedButton(QStringLiteral("&Draw"), QStringLiteral("cmdDrawChart"));
    m_draw->setToolTip(QStringLiteral("Draw the chart over the range"));
    auto *fromLabel = new QLabel(QStringLiteral("&From R"));
    fromLabel->setBuddy(m_from);
    auto *toLabel = new QLabel(QStringLiteral("&To R"));
    toLabel->setBuddy(m_to);

    m_panels = named(new PayChartPanels, QStringLiteral("PayChartPanels"));
    m_figures = named(
        new QLabel(QStringLiteral("Point at a line to see the figures there.")), QStringLiteral("lblChartFigures"));
    m_figures->setAccessibleName(QStringLiteral("Figures at the pointer"));
    m_figures->setWordWrap(true);
    m_figures->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_save = namedButton(QStringLiteral("&Save chart..."), QStringLiteral("cmdSaveChart"));
    m_save->setToolTip(QStringLiteral("Save the chart as a PNG picture or an SVG drawing"));
    m_close = namedButton(QStringLiteral("C&lose"), QStringLiteral("cmdCloseChart"));

    auto *range = new QHBoxLayout;
    range->addWidget(fromLabel);
    range->addWidget(m_from);
    range->addWidget(toLabel);
    range->addWidget(m_to);
    range->addWidget(m_draw);
    range->addStretch();
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_save);
    buttons->addWidget(m_close);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_heading);
    layout->addLayout(range);
    layout->addWidget(m_panels, 1);
    layout->addWidget(m_figures);
    layout->addLayout(buttons);
    resize(820, 680);

    connect(m_draw, &QPushButton::clicked, this, &PayChartWindow::drawRange);
    connect(m_save, &QPushButton::clicked, this, &PayChartWindow::saveChart);
    connect(m_close, &QPushButton::clicked, this, &QWidget::close);
    // The hover text goes straight into the figures label, which hoveredFigures then reads back.
    connect(m_panels, &PayChartPanels::hovered, m_figures, &QLabel::setText);
    // The default chooser offers a PNG name first. A cancelled dialog returns an empty path, which
    // saveChart ignores.
    m_chooseFileName = [](QWidget *parent) {
        return QFileDialog::getSaveFileName(parent, QStringLiteral("Save chart"),
            QStringLiteral("how-pay-responds.png"), QStringLiteral("PNG picture (*.png);;SVG drawing (*.svg)"));
    };
}

void PayChartWindow::setModel(const rates::PayModel &model)
{
    // The model is kept by value, so drawRange and showEarlierCase still have it after the
    // calculator moves on.
    m_model = model;
    m_heading->setText(
        QStringLiteral("How take-home pay, tax, UIF and the skills levy%1 follow the %2; each point is this window's "
                       "own calculation at that amount.")
            .arg(model.isPackage ? QStringLiteral(" and the cost to company") : QString(), model.amountName()));
    // Each new case discards any range the user typed and goes back to the default range.
    m_from->setValue(0);
    m_to->setValue(rates::defaultRangeEnd(model));
    drawRange();
}

void PayChartWindow::showEarlierCase()
{
    // The figures here come from the stored model, which is the earlier case the chart still
    // shows.
    m_heading->setText(
        QStringLiteral("The last Calculate worked nothing out; the chart shows the case before it (%1 R %2).")
            .arg(m_model.amountName(), figures::formatGrouped(m_model.caseAmount, 2)));
}

bool PayChartWindow::drawRange()
{
    // No model yet means nothing is drawn and nothing is reported.
    if (!m_model.at)
        return false;
    const double from = m_from->value();
    const double to = m_to->value();
    // Equal ends are refused too: 5000 to 5000 gives the error, and the chart keeps its last
    // drawing.
    if (to <= from) {
        m_messages->report(MessageIcon::Error, QStringLiteral("How pay responds"),
            QStringLiteral("The range must end above where it starts: make \"To\" larger than \"From\"."), m_to);
        return false;
    }
    BusyCursor busy;
    // The series is worked out at this point, one calculation per point across the range.
    m_panels->draw(m_model, rates::paySeries(m_model, from, to));
    return true;
}

QString PayChartWindow::hoveredFigures() const
{
    return m_figures->text();
}

bool PayChartWindow::saveTo(const QString &path)
{
    QString reason;
    if (savePayChart(m_panels, path, &reason))
        return true;
    m_messages->report(MessageIcon::Error, QStringLiteral("How pay responds"),
        QStringLiteral("The chart could not be saved as\n%1\n\nReason: %2.\n\nChoose another folder or name.")
            .arg(QDir::toNativeSeparators(path), reason),
        m_save);
    return false;
}

void PayChartWindow::saveChart()
{
    const QString path = m_chooseFileName(this);
    // An empty path means the user cancelled, and nothing is reported.
    if (!path.isEmpty())
        saveTo(path);
}

void PayChartWindow::keyPressEvent(QKeyEvent *event)
{
    // Escape closes the window, as it closes the working panel.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        // Escape counts only without modifiers, so Shift+Escape and the like pass through to
        // QWidget.
        close();
        event->accept();
        return;
    }
    // Enter in a range field draws, as Calculate does in a calculator.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)) {
        // Going through the button's click runs the same connected drawRange as a mouse press.
        // Return and Enter count with any modifiers.
        m_draw->click();
        event->accept();
        return;
    }
    // Every other key goes to QWidget's own handling.
    QWidget::keyPressEvent(event);
}
