#include "PrintPanel.h"

#include "AccessibleNames.h"
#include "BusyCursor.h"
#include "CharacterLimitValidator.h"
#include "Module1.h"
#include "Named.h"
#include "RatesPage.h"
#include "WorkingPage.h"

#include <QApplication>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

constexpr int kMostNameCharacters = 50;

} // namespace

PrintPanel::PrintPanel(const QString &name, const Options &options, QWidget *window)
    : QFrame(window)
    , m_options(options)
{
    setObjectName(name);
    // Opaque and raised, so that it covers the fields behind it.
    setFrameStyle(QFrame::Panel | QFrame::Raised);
    setLineWidth(2);
    setAutoFillBackground(true);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(12, 10, 12, 10);
    if (options.languages) {
        m_english = named(new QRadioButton(QStringLiteral("&English print")), QStringLiteral("Option1"));
        m_afrikaans = named(new QRadioButton(QStringLiteral("&Afrikaans print")), QStringLiteral("Option2"));
        m_english->setChecked(true);
        accessibility::nameOptions(QStringLiteral("Language"), {m_english, m_afrikaans});
        auto *languages = new QHBoxLayout;
        languages->addWidget(m_english);
        languages->addWidget(m_afrikaans);
        connect(m_afrikaans, &QRadioButton::toggled, this, &PrintPanel::languageChosen);
        languages->addStretch();
        layout->addLayout(languages);
    }
    auto *captions = new QHBoxLayout;
    auto *nameCaption = new QLabel(options.nameCaption);
    captions->addWidget(nameCaption);
    if (!options.limitCaption.isEmpty())
        captions->addWidget(new QLabel(options.limitCaption));
    captions->addStretch();
    layout->addLayout(captions);
    m_name = named(new QLineEdit, options.nameBoxName);
    // Counted in characters as a reader sees them, never cutting one in two.
    m_name->setValidator(new CharacterLimitValidator(kMostNameCharacters, m_name));
    nameCaption->setBuddy(m_name);
    accessibility::nameAfter(m_name, options.nameCaption);
    m_name->setAccessibleDescription(QStringLiteral("At most 50 characters"));
    layout->addWidget(m_name);
    m_addWorking = named(new QCheckBox(QStringLiteral("Add the working")), QStringLiteral("chkAddWorking"));
    m_addWorking->setToolTip(QStringLiteral("Print a second page: how these figures were worked out"));
    m_addWorking->hide();
    layout->addWidget(m_addWorking);
    m_addChart = named(new QCheckBox(QStringLiteral("Add the chart")), QStringLiteral("chkAddChart"));
    m_addChart->setToolTip(QStringLiteral("Print a page more: the chart How pay responds"));
    m_addChart->setAccessibleName(QStringLiteral("Add the chart"));
    m_addChart->hide();
    layout->addWidget(m_addChart);

    m_toPrinter = namedButton(QStringLiteral("P&rint directly to printer"), QStringLiteral("cmdPD"));
    m_toPreview = namedButton(QStringLiteral("&View/Export report"), QStringLiteral("cmdVR"));
    m_cancel = namedButton(QStringLiteral("&Cancel"), QStringLiteral("cmdCancel"));
    // One button a row: the panel must fit the narrowest calculator window.
    layout->addSpacing(4);
    for (QPushButton *button : {m_toPrinter, m_toPreview, m_cancel})
        layout->addWidget(button);

    connect(m_name, &QLineEdit::textChanged, this, &PrintPanel::employeeNameChanged);
    connect(m_toPrinter, &QPushButton::clicked, this, [this] { dispatch(1); });
    connect(m_toPreview, &QPushButton::clicked, this, [this] { dispatch(0); });
    connect(m_cancel, &QPushButton::clicked, this, &QWidget::hide);

    hide();
}

void PrintPanel::setPrintRoutine(Module1 *module, std::function<void()> routine)
{
    m_module = module;
    m_routine = std::move(routine);
}

void PrintPanel::setWorking(const working::Working *working)
{
    m_working = working;
    m_addWorking->setVisible(working != nullptr);
}

QString PrintPanel::workingPage() const
{
    if (!m_working || !m_addWorking->isChecked())
        return QString();
    // The page speaks the report's language: read the options as the
    // dispatch does, so it is right during the print routine and before.
    const qint16 language = chosenLanguage();
    const QWidget *window = parentWidget();
    return workingPageHtml(*m_working, language, employeeName(), window ? window->windowTitle() : QString())
        + ratesPageHtml(m_payModel ? m_payModel() : nullptr, language);
}

void PrintPanel::setChartPage(ChartPageSource source)
{
    m_chartPage = std::move(source);
    m_addChart->setVisible(bool(m_chartPage));
}

QString PrintPanel::chartPage() const
{
    if (!m_chartPage || !m_addChart->isChecked())
        return QString();
    return m_chartPage(chosenLanguage());
}

QString PrintPanel::addedPages() const
{
    const QString working = workingPage();
    const QString chart = chartPage();
    if (working.isEmpty() || chart.isEmpty())
        return working + chart;
    // The chart's page starts a sheet of its own after the working's.
    return working + QStringLiteral("<div style=\"page-break-before: always;\">") + chart + QStringLiteral("</div>");
}

qint16 PrintPanel::chosenLanguage() const
{
    return m_options.languages && m_afrikaans->isChecked() ? 1 : 0;
}

QString PrintPanel::employeeName() const
{
    return m_name->text();
}

void PrintPanel::showInFront()
{
    if (QWidget *window = parentWidget()) {
        // Across the window with a small inset, in the middle of its height.
        constexpr int inset = 8;
        const int width = qMax(window->width() - 2 * inset, qMin(sizeHint().width(), window->width()));
        const int height
            = qMin(heightForWidth(width) > 0 ? heightForWidth(width) : sizeHint().height(), window->height());
        setGeometry((window->width() - width) / 2, (window->height() - height) / 2, width, height);
    } else {
        adjustSize();
    }
    // Where the keyboard was in the window, unless it is already in here.
    QWidget *focus = QApplication::focusWidget();
    if (focus && parentWidget() && parentWidget()->isAncestorOf(focus) && !isAncestorOf(focus))
        m_focusBefore = FocusReturn(focus);
    show();
    raise();
    m_name->setFocus(Qt::OtherFocusReason);
    m_name->selectAll();
}

void PrintPanel::dispatch(qint16 destination)
{
    if (m_module)
        m_module->PrintDestination = destination;
    {
        BusyCursor busy;
        if (m_options.languages)
            m_printLanguage = m_afrikaans->isChecked() ? 1 : 0;
        if (m_routine)
            m_routine();
    }
    hide();
}

void PrintPanel::hideEvent(QHideEvent *event)
{
    QFrame::hideEvent(event);
    // Only while the window stays: a closing window takes its panel with it.
    QWidget *window = parentWidget();
    if (!window || !window->isVisible())
        return;
    // The window's keyboard, or the one it takes back when it is activated
    // again, must not stay on a control that is now hidden.
    QWidget *remembered = window->window()->focusWidget();
    if (!remembered || isAncestorOf(remembered))
        m_focusBefore.giveBack();
}

void PrintPanel::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Enter presses the panel's focused button and never reaches the
        // window's Calculate behind the panel.
        if (auto *button = qobject_cast<QPushButton *>(QApplication::focusWidget()); button && isAncestorOf(button))
            button->click();
        event->accept();
        return;
    case Qt::Key_Escape:
        m_cancel->click();
        event->accept();
        return;
    default:
        QFrame::keyPressEvent(event);
    }
}
