#include "CheckWindow.h"
#include "PayChartOffer.h"

#include "Module1.h"
#include "Named.h"
#include "NumberEdit.h"
#include "OutputField.h"
#include "PrintOut.h"
#include "PrintPanel.h"
#include "SettingsAccess.h"
#include "SetupPanel.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

CheckWindow::CheckWindow(const AppServices &services, QWidget *parent)
    : CalculatorWindow(parent)
    , m_services(services)
    , m_settings(services.module->SettingsDbPath, SettingsFields::CheckFields)
    , m_grid(new QGridLayout)
    , m_rows(m_grid)
{
    m_settings.loadOrReport(*m_services.messages);

    numMAns1 = named(new OutputField(2), QStringLiteral("numMAns1"));
    numMAns2 = named(new OutputField(2), QStringLiteral("numMAns2"));
    numMAns3 = named(new OutputField(2), QStringLiteral("numMAns3"));
    cmdOk = namedButton(QStringLiteral("&OK"), QStringLiteral("cmdOk"));
    cmdCalculate = namedButton(QStringLiteral("&Calculate"), QStringLiteral("cmdCalculate"));
    cmdSettings = namedButton(QStringLiteral("&Settings"), QStringLiteral("cmdSettings"));
    cmdPrint = namedButton(QStringLiteral("&Print"), QStringLiteral("cmdPrint"));
    setDefaultButton(cmdCalculate);

    m_setupPanel = new SetupPanel(this);
    m_setupPanel->showSettings(m_settings.values());
    m_setupPanel->keepInStep(&m_settings);
    connect(m_setupPanel, &SetupPanel::okClicked, this, &CheckWindow::saveSetup);

    connect(cmdOk, &QPushButton::clicked, this, &CheckWindow::closeWindow);
    connect(cmdCalculate, &QPushButton::clicked, this, [this] {
        // A date still being typed is judged first; a refused one stops here.
        if (commitPendingEntries())
            Calculate();
    });
    connect(cmdSettings, &QPushButton::clicked, this, &CheckWindow::openSetup);

    // Outside the layout: drawn over the fields when "&Print" shows it.
    fraPrint = new PrintPanel(QStringLiteral("fraPrint"), this);
    connect(cmdPrint, &QPushButton::clicked, fraPrint, &PrintPanel::showInFront);
    connect(fraPrint, &PrintPanel::employeeNameChanged, this, [this](const QString &name) { EmployeeName = name; });
    connect(fraPrint, &PrintPanel::languageChosen, this, [this] { refreshWorking(); });
    fraPrint->setPrintRoutine(m_services.module, [this] { PrintCheck(); });
    fraPrint->setWorking(&lastWorking());
    offerPayChart(*this, *fraPrint, m_services.messages);
}

void CheckWindow::PrintCheck()
{
    // A page must never pair the inputs with results (or a working) from
    // before them, so the print calculates first, as Calculate would.
    if (!commitPendingEntries() || !Calculate())
        return;
    const PrintJob job = printJob(fraPrint->printLanguage());
    printOut(m_services, m_services.rptMainPrint, job.record, job.reportFile, job.previewTitle, fraPrint->addedPages());
}

void CheckWindow::finishLayout()
{
    m_rows.addRow(QStringLiteral("UIF contribution Employee"), numMAns1, FieldGrid::Rand);
    m_rows.addRow(QStringLiteral("UIF contribution Employer"), numMAns2, FieldGrid::Rand);
    m_rows.addRow(QStringLiteral("S.D.L."), numMAns3, FieldGrid::Rand);

    auto *buttons = new QHBoxLayout;
    for (QPushButton *button : {cmdOk, cmdCalculate, cmdSettings, cmdPrint})
        buttons->addWidget(button);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(m_grid);
    layout->addLayout(buttons);
    // Now that the rows belong to the window, its results can offer it.
    keepWorking();
}

void CheckWindow::showUifLevy(const UifLevyResult &result)
{
    numMAns1->setValue(result.EmployeeUIF);
    numMAns2->setValue(result.EmployerUIF);
    numMAns3->setValue(result.SkillsLevy);
}

NumberEdit *CheckWindow::tidyAmountEdit(const QString &name)
{
    NumberEdit *field = named(new DecimalEdit(7, 2, 0, 9999999.99), name);
    field->setTidyOnLeave(true);
    return field;
}

void CheckWindow::bindAmount(NumberEdit *field, double *held)
{
    connect(field, &NumberEdit::valueChanged, this, [held](double v) { *held = v; });
}

void CheckWindow::bindAge(NumberEdit *field, qint16 *held)
{
    connect(field, &NumberEdit::valueChanged, this, [held](double v) { *held = static_cast<qint16>(v); });
}

void CheckWindow::setButtonsEnabled(bool enabled)
{
    for (QPushButton *button : {cmdOk, cmdCalculate, cmdSettings, cmdPrint})
        button->setEnabled(enabled);
}

void CheckWindow::openSetup()
{
    // While the panel is up, O&K (or closing the window) is the only way on.
    setButtonsEnabled(false);
    m_setupPanel->popUp();
}

void CheckWindow::saveSetup()
{
    // O&K always saves; a failed save is reported and the window goes on with
    // the values in its panel. After a failed read the save may take stored
    // values the panel did not show: the panel shows them from now on.
    if (m_settings.saveOrReport(*m_services.messages))
        m_setupPanel->showSettings(m_settings.values());
    m_setupPanel->hide();
    setButtonsEnabled(true);
    // Let the window redraw before the calculation, which may refuse its input.
    QPointer<CheckWindow> self(this);
    QCoreApplication::processEvents();
    if (self)
        Calculate();
}

working::Language CheckWindow::workingLanguage() const
{
    return fraPrint->chosenLanguage() == 1 ? working::Language::Afrikaans : working::Language::English;
}
