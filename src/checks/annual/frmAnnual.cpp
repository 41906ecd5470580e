/*
 * Builds and runs the Annual check window. Each input field writes its value straight into
 * m_values as it changes. Calculate hands m_values to calculateAnnualCheck and shows the SITE,
 * PAYE and Total it leaves there, and the print panel's routine calculates again before writing
 * the record. The constructor builds the fields, wires them, lets the window keep its working and
 * gives the print panel that working, then shows the defaults and calculates once. The two date
 * fields bound each other so the start never passes the end, and refused entries are reported
 * against the field that raised them.
 */
#include "frmAnnual.h"

#include "AnnualPrintRecord.h"
#include "DateEdit.h"
#include "DateMessages.h"
#include "FieldGrid.h"
#include "MessageService.h"
#include "Named.h"
#include "NumberEdit.h"
#include "OutputField.h"
#include "PayChartOffer.h"
#include "PayModel.h"
#include "PrintOut.h"
#include "PrintPanel.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Largest whole rand amount the amount fields accept: eight nines, which matches the eight-digit
// width randEdit gives them.
const double kMostRand = 99999999;

// Every rand input of this window except age: a whole number field from 0 to kMostRand, with the
// object name passed in.
NumberEdit *randEdit(const QString &name)
{
    return named(new WholeNumberEdit(8, 0, kMostRand), name);
}

} // namespace

frmAnnual::frmAnnual(const AppServices &services, QWidget *parent)
    : CalculatorWindow(parent)
    , m_services(services)
{
    setObjectName(QStringLiteral("frmAnnual"));
    setWindowTitle(QStringLiteral("Annual"));
    // Fields must exist before connectFields wires them. Wiring comes before showValues so that
    // any change signals raised while the defaults are set meet handlers that are already
    // connected.
    buildFields();
    connectFields();
    keepWorking();
    // The print panel is given the address of the window's last working, not a copy, so it shows
    // what the latest Calculate recorded.
    fraPrint->setWorking(&lastWorking());
    offerPayChart(*this, *fraPrint, m_services.messages);
    // Opening shows the defaults and the results of a first Calculate.
    showValues();
    Calculate();
}

void frmAnnual::buildFields()
{
    // Age holds up to three digits, 0 to 999. connectFields narrows it to qint16, which holds 999.
    silgEdit1 = named(new WholeNumberEdit(3, 0, 999), QStringLiteral("silgEdit1"));
    silgEdit2 = randEdit(QStringLiteral("silgEdit2"));
    silgEdit3 = randEdit(QStringLiteral("silgEdit3"));
    silgEdit4 = randEdit(QStringLiteral("silgEdit4"));
    silgEdit8 = randEdit(QStringLiteral("silgEdit8"));
    silgEdit5 = randEdit(QStringLiteral("silgEdit5"));
    silgEdit6 = randEdit(QStringLiteral("silgEdit6"));
    silgEdit7 = randEdit(QStringLiteral("silgEdit7"));
    // Both dates start bounded by the tax year; connectFields then tightens each one against the
    // other.
    dtStartDate = named(new DateEdit(taxrules::TaxYearStart, taxrules::TaxYearEnd), QStringLiteral("dtStartDate"));
    dtEndDate = named(new DateEdit(taxrules::TaxYearStart, taxrules::TaxYearEnd), QStringLiteral("dtEndDate"));
    // Result fields named numAns(0) to numAns(2). Index 0 shows SITE, 1 shows PAYE and 2 shows
    // Total.
    for (int i = 0; i < 3; ++i)
        numAns[i] = named(new OutputField(2), QStringLiteral("numAns(%1)").arg(i));

    auto *grid = new QGridLayout;
    FieldGrid rows(grid);
    rows.addRow(QStringLiteral("Age"), silgEdit1);
    rows.addRow(QStringLiteral("Salary/Remuneration"), silgEdit2, FieldGrid::Rand);
    rows.addRow(QStringLiteral("Dir. fees, commission etc"), silgEdit3, FieldGrid::Rand);
    rows.addRow(QStringLiteral("Bonus"), silgEdit4, FieldGrid::Rand);
    rows.addRow(QStringLiteral("Travel allowance received"), silgEdit8, FieldGrid::Rand);
    rows.addRow(QStringLiteral("Medical aid contributions"), silgEdit5, FieldGrid::Rand);
    rows.addRow(QStringLiteral("Allowable pension contributions"), silgEdit6, FieldGrid::Rand);
    rows.addRow(QStringLiteral("Allowable R/A contributions"), silgEdit7, FieldGrid::Rand);
    rows.addRow(QStringLiteral("Start date"), dtStartDate);
    rows.addRow(QStringLiteral("End date"), dtEndDate);
    rows.addSeparator();
    rows.addRow(QStringLiteral("SITE"), numAns[0], FieldGrid::Rand);
    rows.addRow(QStringLiteral("PAYE"), numAns[1], FieldGrid::Rand);
    rows.addRow(QStringLiteral("Total"), numAns[2], FieldGrid::Rand);

    cmdOk = namedButton(QStringLiteral("&OK"), QStringLiteral("cmdOk"));
    cmdCalculate = namedButton(QStringLiteral("&Calculate"), QStringLiteral("cmdCalculate"));
    cmdPrint = namedButton(QStringLiteral("&Print"), QStringLiteral("cmdPrint"));
    // Being the default button, Calculate is what Enter in the fields presses.
    setDefaultButton(cmdCalculate);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(cmdOk);
    buttons->addWidget(cmdCalculate);
    buttons->addWidget(cmdPrint);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addLayout(buttons);

    // Outside the layout: drawn over the fields when "&Print" shows it.
    fraPrint = new PrintPanel(QStringLiteral("fraPrint"), this);
}

void frmAnnual::connectFields()
{
    // The double from the field is cast to qint16, which drops any fraction; the field's 0 to 999
    // range keeps it within qint16.
    connect(silgEdit1, &NumberEdit::valueChanged, this,
        [this](double v) { m_values.EmployeeAge = static_cast<qint16>(v); });
    // Each rand field is paired with the AnnualCheckValues member it feeds, so one loop wires all
    // seven.
    const std::pair<NumberEdit *, double AnnualCheckValues::*> amounts[] = {
        {silgEdit2, &AnnualCheckValues::Salary},
        {silgEdit3, &AnnualCheckValues::FeesCommission},
        {silgEdit4, &AnnualCheckValues::BonusAmount},
        {silgEdit8, &AnnualCheckValues::TravelAllowance},
        {silgEdit5, &AnnualCheckValues::MedicalAid},
        {silgEdit6, &AnnualCheckValues::PensionContributions},
        {silgEdit7, &AnnualCheckValues::RAContributions},
    };
    // The init-capture copies the member pointer because a structured binding cannot be captured
    // by a lambda under C++17. Each lambda then writes v into that member of m_values.
    for (const auto &[field, member] : amounts)
        connect(field, &NumberEdit::valueChanged, this, [this, member = member](double v) { m_values.*member = v; });
    // Dates arrive as day numbers and are stored as such in StartDate and EndDate.
    connect(dtStartDate, &DateEdit::valueChanged, this, [this](int day) { m_values.StartDate = day; });
    connect(dtEndDate, &DateEdit::valueChanged, this, [this](int day) { m_values.EndDate = day; });

    // Each date field may not pass the other one: narrowed when a field gets
    // the focus, and kept so when the other date changes without it.
    auto narrowStart = [this] { dtStartDate->setMaximum(dtEndDate->value()); };
    auto narrowEnd = [this] { dtEndDate->setMinimum(dtStartDate->value()); };
    connect(dtStartDate, &DateEdit::focusEntered, this, narrowStart);
    connect(dtEndDate, &DateEdit::focusEntered, this, narrowEnd);
    // Example: with the end at day 200, any change to the end reruns narrowStart, so the start's
    // maximum follows to 200 even when the start field never gets the focus.
    connect(dtEndDate, &DateEdit::valueChanged, this, narrowStart);
    connect(dtStartDate, &DateEdit::valueChanged, this, narrowEnd);
    // An entry beyond these bounds is answered by the refuse methods below, each reporting against
    // its own field.
    connect(dtStartDate, &DateEdit::outOfRange, this, &frmAnnual::refuseStartDate);
    connect(dtEndDate, &DateEdit::outOfRange, this, &frmAnnual::refuseEndDate);
    // Each lambda captures its own date pointer so the message goes with the field the bad text
    // was typed into.
    for (DateEdit *date : {dtStartDate, dtEndDate})
        connect(date, &DateEdit::notADate, this, [this, date](const QString &entry) { refuseNotADate(date, entry); });

    connect(cmdCalculate, &QPushButton::clicked, this, [this] {
        // A date still being typed is judged first; a refused one stops here.
        if (commitPendingEntries())
            Calculate();
    });
    connect(cmdOk, &QPushButton::clicked, this, &frmAnnual::closeWindow);

    // Print only brings the panel forward. The printing itself goes through the routine set below,
    // which runs AnnualPrint.
    connect(cmdPrint, &QPushButton::clicked, fraPrint, &PrintPanel::showInFront);
    connect(fraPrint, &PrintPanel::employeeNameChanged, this, [this](const QString &name) { EmployeeName = name; });
    fraPrint->setPrintRoutine(m_services.module, [this] { AnnualPrint(); });
    // A new language redraws the working, since workingLanguage reads the panel's choice.
    connect(fraPrint, &PrintPanel::languageChosen, this, [this] { refreshWorking(); });
}

void frmAnnual::showValues()
{
    // Pushes every held input into its field; the result fields are left to Calculate.
    silgEdit1->setValue(m_values.EmployeeAge);
    silgEdit2->setValue(m_values.Salary);
    silgEdit3->setValue(m_values.FeesCommission);
    silgEdit4->setValue(m_values.BonusAmount);
    silgEdit8->setValue(m_values.TravelAllowance);
    silgEdit5->setValue(m_values.MedicalAid);
    silgEdit6->setValue(m_values.PensionContributions);
    silgEdit7->setValue(m_values.RAContributions);
    dtStartDate->setValue(m_values.StartDate);
    dtEndDate->setValue(m_values.EndDate);
}

working::Language frmAnnual::workingLanguage() const
{
    // Only language 1 gives Afrikaans; 0 and any other value give English.
    return fraPrint->chosenLanguage() == 1 ? working::Language::Afrikaans : working::Language::English;
}

void frmAnnual::Calculate()
{
    // Taken before calculateAnnualCheck writes its results into m_values, so the pay model is
    // built from the values as they stood beforehand.
    const AnnualCheckValues handed = m_values;
    // freshWorking gives the calculation a new working to write into, and workingRecorded follows
    // once the three results are in their fields.
    calculateAnnualCheck(m_values, *m_services.module, freshWorking());
    numAns[0]->setValue(m_values.SiteAmount);
    numAns[1]->setValue(m_values.PayeAmount);
    numAns[2]->setValue(m_values.TotalTax);
    workingRecorded();
    keepPayModel(rates::payModelOf(handed));
}

void frmAnnual::AnnualPrint()
{
    // A refused pending entry stops here, so nothing is calculated, written or shown.
    if (!commitPendingEntries())
        return;
    // The record below reads m_values, so it must hold this run's SITE, PAYE and Total.
    Calculate();
    // The record's labels follow the panel's printLanguage, and the extra pages also come from the
    // panel.
    printOut(m_services, m_services.rptMainPrint,
        annualprint::record(m_values, EmployeeName, fraPrint->printLanguage()), annualprint::ReportFile,
        annualprint::PreviewTitle, fraPrint->addedPages());
}

void frmAnnual::refuseStartDate()
{
    m_services.messages->report(
        MessageIcon::Error, datemessages::title(), datemessages::startDateOutOfRange(), dtStartDate);
}

void frmAnnual::refuseEndDate()
{
    // The message quotes the start date's text as shown, since that is the bound the end date
    // broke.
    m_services.messages->report(
        MessageIcon::Error, datemessages::title(), datemessages::endDateOutOfRange(dtStartDate->text()), dtEndDate);
}

void frmAnnual::refuseNotADate(DateEdit *field, const QString &entry)
{
    m_services.messages->report(MessageIcon::Error, datemessages::title(), datemessages::notADate(entry), field);
}
