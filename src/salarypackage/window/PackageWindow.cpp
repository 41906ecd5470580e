/*
 * Implements the shared salary package window. The constructor loads the settings store, reporting
 * a failed read, and copies its values into m_values. It then builds and binds the controls and
 * adds three panels that float over them: Setup (Frame3), print (Frame1) and the R/A explanation
 * (Frame4). Calculate runs the net-to-gross or gross-to-net calculation that the form chooses on
 * m_values, writes each result field once and reports any outcome that needs a message. Setup and
 * print disable buttons while they are up: saveSetup enables them again for Setup, and the event
 * filter does so for print when the panel is hidden.
 */
#include "PackageWindow.h"

#include "BusyCursor.h"
#include "MessageService.h"
#include "Module1.h"
#include "NumberEdit.h"
#include "OutputField.h"
#include "PackageBinder.h"
#include "PackageMessages.h"
#include "PackageSetupPanel.h"
#include "PayChartOffer.h"
#include "PayModel.h"
#include "PrintOut.h"
#include "PrintPanel.h"
#include "RAExplanationLines.h"
#include "RAExplanationPanel.h"
#include "SettingsAccess.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>

using namespace salarypackage;

namespace {

PrintPanel::Options printOptions()
{
    PrintPanel::Options options;
    // These windows always print in English.
    options.languages = false;
    // The limit is said once, by the label beside the caption.
    options.nameCaption = QStringLiteral("Taxpayer's name :");
    options.limitCaption = QStringLiteral("(max.50 chrs.)");
    options.nameBoxName = QStringLiteral("Text1");
    return options;
}

} // namespace

PackageWindow::PackageWindow(const AppServices &services, const PackageForm &form, QWidget *parent)
    : CalculatorWindow(parent)
    , m_services(services)
    , m_form(form)
    , m_settings(services.module->SettingsDbPath, SettingsFields::AllFields)
{
    setObjectName(form.windowName);
    setWindowTitle(form.title);
    m_values.Period = form.period;

    // The settings are read before any control exists, so m_values already carries the stored
    // rates when the controls are bound to it.
    m_settings.loadOrReport(*m_services.messages);
    takeSettings(m_values, m_settings.values());

    m_c = buildPackageControls(this, form);
    bindPackageControls(this, m_c, m_values);
    setDefaultButton(m_c.cmdCalculate);

    // The panels stand outside the layout, drawn over the fields when shown.
    Frame3 = new PackageSetupPanel(this);
    Frame3->showSettings(m_settings.values());
    Frame3->keepInStep(&m_settings);
    // Every edit in the Setup panel goes straight into m_values, before any save. A Calculate
    // therefore uses what the panel shows, even if the save at O&K fails.
    connect(Frame3, &PackageSetupPanel::settingsChanged, this, [this] { takeSettings(m_values, Frame3->settings()); });
    connect(Frame3, &PackageSetupPanel::okClicked, this, &PackageWindow::saveSetup);

    Frame1 = new PrintPanel(QStringLiteral("Frame1"), printOptions(), this);
    connect(Frame1, &PrintPanel::employeeNameChanged, this, [this](const QString &name) { EmployeeName = name; });
    // The print panel calls SalPackPrint as its print routine.
    Frame1->setPrintRoutine(m_services.module, [this] { SalPackPrint(); });
    // However the print panel goes away (a print or "&Cancel"), the buttons
    // it disabled come back.
    Frame1->installEventFilter(this);

    Frame4 = new RAExplanationPanel(this);
    connectButtons();
    keepWorking();
    Frame1->setWorking(&lastWorking());
    offerPayChart(*this, *Frame1, m_services.messages);
}

void PackageWindow::connectButtons()
{
    connect(m_c.cmdOk, &QPushButton::clicked, this, &PackageWindow::closeWindow);
    connect(m_c.cmdCalculate, &QPushButton::clicked, this, &PackageWindow::Calculate);
    connect(m_c.cmdSettings, &QPushButton::clicked, this, &PackageWindow::openSetup);
    connect(m_c.cmdRAExpl, &QPushButton::clicked, this, &PackageWindow::explainRA);
    connect(m_c.cmdPrint, &QPushButton::clicked, this, &PackageWindow::openPrint);
}

void PackageWindow::Calculate()
{
    BusyCursor busy;
    // A copy of the inputs from before the calculation, which can change m_values (for example by
    // replacing the R/A deduction). The pay model is built from this copy.
    const salarypackage::PackageValues handed = m_values;
    // Net-to-gross takes the search function held in m_search, which is searchWithEscape unless a
    // test has set another; gross-to-net takes no search. Both start from a fresh working.
    const PackageCalculation calculation = m_form.isNetToGross()
        ? calculateNetToGross(m_values, *m_services.module, m_search, freshWorking())
        : calculateGrossToNet(m_values, *m_services.module, freshWorking());
    // The medical deduction field is zeroed whenever the calculation cleared it, whether or not
    // the Calculate failed.
    if (calculation.MedicalDeductionCleared)
        m_c.numMedDeduct->setValue(0);
    // Each result field is set once, to its figure or to 0 when the
    // Calculate failed: a field set twice would lay the window out twice.
    if (m_values.CalcFailed)
        clearResults();
    else
        showResults(calculation);
    // A failed Calculate's working stands for the cleared fields.
    workingRecorded();
    // A pay model is kept only after a successful calculation; a failed one stores none.
    keepPayModel(m_values.CalcFailed ? std::nullopt : std::optional(rates::payModelOf(handed, m_form.isNetToGross())));
    // The message comes last, after the fields and the working are set, so the window already
    // shows the outcome behind it.
    tellOutcome(calculation.Outcome);
}

// Zeroes all eleven result fields and hides the once-off line. The R/A and medical deduction
// inputs are left as they stand.
void PackageWindow::clearResults()
{
    for (OutputField *field :
        {m_c.numPenDeduct, m_c.numCCPenDeduct, m_c.numProvFund, m_c.numCCProvFund, m_c.numUIFCont, m_c.numCCUIFCont,
            m_c.numCCSkillLev, m_c.numTaxDeduct, m_c.numGrossSal, m_c.numTotCostComp, m_c.numOnceOff})
        field->setValue(0);
    m_c.setOnceOffShown(false);
}

// Copies each figure from calculation.Fields into its field. The once-off amount is set before its
// line is shown or hidden by OnceOffShown.
void PackageWindow::showResults(const PackageCalculation &calculation)
{
    const PackageResultFields &f = calculation.Fields;
    m_c.numPenDeduct->setValue(f.numPenDeduct);
    m_c.numCCPenDeduct->setValue(f.numCCPenDeduct);
    m_c.numProvFund->setValue(f.numProvFund);
    m_c.numCCProvFund->setValue(f.numCCProvFund);
    // The deduction allowed replaces the amount entered.
    if (calculation.RADeductionReplaced)
        m_c.numRADeduct->setValue(m_values.RADeduction);
    m_c.numUIFCont->setValue(f.numUIFCont);
    m_c.numCCUIFCont->setValue(f.numCCUIFCont);
    m_c.numCCSkillLev->setValue(f.numCCSkillLev);
    m_c.numTaxDeduct->setValue(f.numTaxDeduct);
    m_c.numGrossSal->setValue(f.numGrossSal);
    m_c.numOnceOff->setValue(f.numOnceOff);
    m_c.setOnceOffShown(f.OnceOffShown);
    m_c.numTotCostComp->setValue(f.numTotCostComp);
}

// Only three outcomes give a message: fringe benefits too high, shown with no icon, and the two
// search outcomes, shown with the information icon. Calculated and NothingToCalculate stay quiet.
void PackageWindow::tellOutcome(PackageOutcome outcome)
{
    MessageService &messages = *m_services.messages;
    switch (outcome) {
    case PackageOutcome::FringeBenefitsTooHigh:
        messages.report(MessageIcon::None, applicationTitle(), packagemessages::fringeBenefitsTooHigh());
        break;
    case PackageOutcome::NoSalaryUpToBound:
        messages.report(MessageIcon::Information, applicationTitle(), packagemessages::noSalaryUpToBound());
        break;
    case PackageOutcome::SearchStopped:
        messages.report(MessageIcon::Information, applicationTitle(), packagemessages::searchStopped());
        break;
    case PackageOutcome::Calculated:
    case PackageOutcome::NothingToCalculate:
        break;
    }
}

void PackageWindow::setButtonsEnabled(std::initializer_list<QPushButton *> buttons, bool enabled)
{
    for (QPushButton *button : buttons)
        button->setEnabled(enabled);
}

void PackageWindow::openSetup()
{
    // While the panel is up, O&K (or closing the window) is the only way on.
    setButtonsEnabled({m_c.cmdOk, m_c.cmdCalculate, m_c.cmdSettings, m_c.cmdPrint, m_c.cmdRAExpl}, false);
    Frame3->popUp();
}

void PackageWindow::saveSetup()
{
    // O&K saves (after a failed read, only what the user typed over what the
    // store holds now); a failed save is reported and the window goes on
    // with the values in its panel.
    if (m_settings.saveOrReport(*m_services.messages))
        Frame3->showSettings(m_settings.values());
    Frame3->hide();
    setButtonsEnabled({m_c.cmdOk, m_c.cmdCalculate, m_c.cmdSettings, m_c.cmdPrint, m_c.cmdRAExpl}, true);
    // Pending events run before the new rates are used, and the window may be closed during them.
    // The guarded pointer becomes null in that case, and the Calculate is skipped.
    QPointer<PackageWindow> self(this);
    QCoreApplication::processEvents();
    if (self)
        Calculate();
}

// The figures come from m_values as they stand, with no new Calculate. annualFigures is told
// whether the window is monthly, so the panel always gets annual amounts.
void PackageWindow::explainRA()
{
    const raexplanation::RAExplanationFigures f = raexplanation::annualFigures(m_values, m_form.isMonthly());
    Frame4->explain(f.annualPension, f.annualLimitA, f.annualNonRetirementIncome, f.annualLimitC);
}

// Print stays enabled while the print panel is in front. The other four buttons stay disabled
// until the panel's Hide event restores them in eventFilter.
void PackageWindow::openPrint()
{
    // What is printed is always the result of the inputs shown.
    Calculate();
    setButtonsEnabled({m_c.cmdOk, m_c.cmdCalculate, m_c.cmdSettings, m_c.cmdRAExpl}, false);
    Frame1->showInFront();
}

// Any hide of Frame1 re-enables the four buttons that openPrint disabled. The event is still
// passed on to the base class.
bool PackageWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == Frame1 && event->type() == QEvent::Hide)
        setButtonsEnabled({m_c.cmdOk, m_c.cmdCalculate, m_c.cmdSettings, m_c.cmdRAExpl}, true);
    return CalculatorWindow::eventFilter(watched, event);
}

// Reads the controls rather than m_values, so the print-out shows what is on screen. The only
// exception is the other-expenses total, taken from m_values. RANoSelected is true when the second
// radio button, No, is checked.
salpackprint::SalPackFieldValues PackageWindow::fieldValues() const
{
    salpackprint::SalPackFieldValues f;
    f.EmployeeName = EmployeeName;
    f.numAge = m_c.numAge->value();
    f.numNetMonSalReq = m_c.numNetMonSalReq->value();
    f.numCompCar = m_c.numCompCar->value();
    f.numCCCompCar = m_c.numCCCompCar->value();
    f.numTravAll = m_c.numTravAll->value();
    f.numCCTravAll = m_c.numCCTravAll->value();
    f.numMedAidCont = m_c.numMedAidCont->value();
    f.numCCMedAidCont = m_c.numCCMedAidCont->value();
    f.numOTaxFB = m_c.numOTaxFB->value();
    f.numCCOTaxFB = m_c.numCCOTaxFB->value();
    f.numPenDeduct = m_c.numPenDeduct->value();
    f.numCCPenDeduct = m_c.numCCPenDeduct->value();
    f.numProvFund = m_c.numProvFund->value();
    f.numCCProvFund = m_c.numCCProvFund->value();
    f.RANoSelected = m_c.Option3[1]->isChecked();
    f.numRADeduct = m_c.numRADeduct->value();
    f.numMedDeduct = m_c.numMedDeduct->value();
    f.numUIFCont = m_c.numUIFCont->value();
    f.numCCUIFCont = m_c.numCCUIFCont->value();
    f.numCCSkillLev = m_c.numCCSkillLev->value();
    f.numTaxDeduct = m_c.numTaxDeduct->value();
    f.OtherExpensesTotal = m_values.OtherExpensesTotal;
    for (int i = 0; i < OtherExpenseLines; ++i) {
        f.txtOtherDet[i] = m_c.txtOtherDet[i]->text();
        f.numOtherDet[i] = m_c.numOtherDet[i]->value();
        f.numOtherDetCC[i] = m_c.numOtherDetCC[i]->value();
    }
    f.numGrossSal = m_c.numGrossSal->value();
    f.numTotCostComp = m_c.numTotCostComp->value();
    f.numOnceOff = m_c.numOnceOff->value();
    return f;
}

// Prints the record built from the current fields with this form's print texts, report file and
// preview title, plus any pages the print panel added.
void PackageWindow::SalPackPrint()
{
    printOut(m_services, m_services.rptMainPrint, salpackprint::record(fieldValues(), m_form.print),
        m_form.print.ReportFile, m_form.print.PreviewTitle, Frame1->addedPages());
}
