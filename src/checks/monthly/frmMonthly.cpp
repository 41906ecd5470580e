/*
 * Runs the Monthly check window. The constructor builds the fields into the window's grid, ties
 * each entry to its member of m_values, shows those values and calculates once. Calculate hands
 * m_values to calculateMonthlyCheck and either reports a refused date pair against the field to
 * change, or shows the results, records the working and keeps a pay model. Dates outside the tax
 * year or not readable as dates are reported as each date field signals them.
 */
#include "frmMonthly.h"

#include "AccessibleNames.h"
#include "DateEdit.h"
#include "DateMessages.h"
#include "IncomeTaxScale.h"
#include "MessageService.h"
#include "MonthlyPrintRecord.h"
#include "Named.h"
#include "NumberEdit.h"
#include "OutputField.h"
#include "PayModel.h"

namespace {

// Whole rand up to 8 digits; this check sets no lower limit.
NumberEdit *randEdit(const QString &name)
{
    return named(new WholeNumberEdit(8, -99999999, 99999999), name);
}

} // namespace

frmMonthly::frmMonthly(const AppServices &services, QWidget *parent)
    : CheckWindow(services, parent)
{
    setObjectName(QStringLiteral("frmMonthly"));
    setWindowTitle(QStringLiteral("Monthly"));
    // connectFields dereferences the pointers that buildFields sets, so these calls cannot swap
    // places.
    buildFields();
    finishLayout();
    connectFields();
    // Opening shows the defaults and the results of a first Calculate.
    showValues();
    Calculate();
}

void frmMonthly::buildFields()
{
    // Age takes up to three digits, 0 to 999; the amounts go through randEdit.
    silgEdit9 = named(new WholeNumberEdit(3, 0, 999), QStringLiteral("silgEdit9"));
    silgEdit10 = randEdit(QStringLiteral("silgEdit10"));
    silgEdit11 = randEdit(QStringLiteral("silgEdit11"));
    silgEdit12 = randEdit(QStringLiteral("silgEdit12"));
    silgEdit13 = randEdit(QStringLiteral("silgEdit13"));
    numMTAAns = named(new OutputField(0), QStringLiteral("numMTAAns"));
    silgEdit15 = randEdit(QStringLiteral("silgEdit15"));
    silgEdit16 = randEdit(QStringLiteral("silgEdit16"));
    silgEdit17 = randEdit(QStringLiteral("silgEdit17"));
    // Both dates are bounded to the tax year; an entry outside it raises outOfRange, which
    // refuseStartDate or refuseEndDate reports.
    dtMStartDate = named(new DateEdit(taxrules::TaxYearStart, taxrules::TaxYearEnd), QStringLiteral("dtMStartDate"));
    dtMEndDate = named(new DateEdit(taxrules::TaxYearStart, taxrules::TaxYearEnd), QStringLiteral("dtMEndDate"));
    numMAns = named(new OutputField(2), QStringLiteral("numMAns"));

    FieldGrid &grid = rows();
    grid.addRow(QStringLiteral("Age"), silgEdit9);
    grid.addRow(QStringLiteral("Salary/Remuneration"), silgEdit10, FieldGrid::Rand);
    grid.addRow(QStringLiteral("Dir. fees, commission etc"), silgEdit11, FieldGrid::Rand);
    grid.addRow(QStringLiteral("Bonus"), silgEdit12, FieldGrid::Rand);
    // The caption carries this row's "R"; the taxable half stands behind its own.
    grid.addRow(QStringLiteral("Travel Allowance R"), silgEdit13);
    // The taxable part sits on the allowance's row and is named by hand, because the only caption
    // on that row is the allowance's own.
    grid.addBesideLast(numMTAAns);
    accessibility::nameAfter(numMTAAns, QStringLiteral("Taxable part of the travel allowance"));
    grid.addRow(QStringLiteral("Medical aid contributions"), silgEdit15, FieldGrid::Rand);
    grid.addRow(QStringLiteral("Allowable pension contributions"), silgEdit16, FieldGrid::Rand);
    grid.addRow(QStringLiteral("Allowable R/A contributions"), silgEdit17, FieldGrid::Rand);
    grid.addRow(QStringLiteral("Start date"), dtMStartDate);
    grid.addRow(QStringLiteral("End date"), dtMEndDate);
    grid.addSeparator();
    grid.addRow(QStringLiteral("Tax deduction"), numMAns, FieldGrid::Rand);
}

void frmMonthly::connectFields()
{
    // The bind helpers tie each entry field to its member of m_values; the two dates are copied in
    // by hand as day numbers.
    bindAge(silgEdit9, &m_values.EmployeeAge);
    bindAmount(silgEdit10, &m_values.Salary);
    bindAmount(silgEdit11, &m_values.FeesCommission);
    bindAmount(silgEdit12, &m_values.BonusAmount);
    bindAmount(silgEdit13, &m_values.TravelAllowance);
    bindAmount(silgEdit15, &m_values.MedicalAid);
    bindAmount(silgEdit16, &m_values.PensionContributions);
    bindAmount(silgEdit17, &m_values.RAContributions);
    connect(dtMStartDate, &DateEdit::valueChanged, this, [this](int day) { m_values.StartDate = day; });
    connect(dtMEndDate, &DateEdit::valueChanged, this, [this](int day) { m_values.EndDate = day; });
    connect(dtMStartDate, &DateEdit::outOfRange, this, &frmMonthly::refuseStartDate);
    connect(dtMEndDate, &DateEdit::outOfRange, this, &frmMonthly::refuseEndDate);
    // Each lambda carries its own date field, so the message points at the one holding the bad
    // entry.
    for (DateEdit *date : {dtMStartDate, dtMEndDate})
        connect(date, &DateEdit::notADate, this, [this, date](const QString &entry) { refuseNotADate(date, entry); });
}

void frmMonthly::showValues()
{
    silgEdit9->setValue(m_values.EmployeeAge);
    silgEdit10->setValue(m_values.Salary);
    silgEdit11->setValue(m_values.FeesCommission);
    silgEdit12->setValue(m_values.BonusAmount);
    silgEdit13->setValue(m_values.TravelAllowance);
    silgEdit15->setValue(m_values.MedicalAid);
    silgEdit16->setValue(m_values.PensionContributions);
    silgEdit17->setValue(m_values.RAContributions);
    dtMStartDate->setValue(m_values.StartDate);
    dtMEndDate->setValue(m_values.EndDate);
}

bool frmMonthly::Calculate()
{
    MessageService &messages = *services().messages;
    // A copy taken before the call: calculateMonthlyCheck writes its results into m_values, and
    // the pay model is built from the inputs as they were handed in.
    const MonthlyCheckValues handed = m_values;
    switch (calculateMonthlyCheck(m_values, settings(), *services().module, freshWorking())) {
    // On either refusal Calculate returns false at once, before any result field, working swap or
    // pay model changes.
    case MonthlyRefusal::DifferentMonths:
        messages.report(MessageIcon::Error, datemessages::title(), datemessages::notSameMonth(), dtMEndDate);
        return false;
    case MonthlyRefusal::StartAfterEnd:
        messages.report(MessageIcon::Error, datemessages::title(), datemessages::startAfterEnd(), dtMStartDate);
        return false;
    case MonthlyRefusal::None:
        break;
    }
    // Below 65 the field shows the 0 that was used for the medical aid.
    if (m_values.EmployeeAge < taxrules::SecondaryRebateAge)
        silgEdit15->setValue(0);
    // The field shows the whole-rand form, while m_values keeps the unrounded figure that the
    // print record carries.
    numMTAAns->setValue(wholeRandTaxableTravel(m_values.TaxableTravelAllowance));
    numMAns->setValue(m_values.TaxDeduction);
    showUifLevy(m_values.UifLevy);
    // workingRecorded swaps the freshly recorded steps in for display and marks that a calculation
    // has run; keepPayModel then refreshes an open working panel and emits payModelChanged.
    workingRecorded();
    keepPayModel(rates::payModelOf(handed, settings()));
    return true;
}

void frmMonthly::refuseStartDate()
{
    services().messages->report(
        MessageIcon::Error, datemessages::title(), datemessages::startDateOutOfRange(), dtMStartDate);
}

void frmMonthly::refuseEndDate()
{
    // The message quotes the start date as it is typed in its field.
    services().messages->report(
        MessageIcon::Error, datemessages::title(), datemessages::endDateOutOfRange(dtMStartDate->text()), dtMEndDate);
}

void frmMonthly::refuseNotADate(DateEdit *field, const QString &entry)
{
    services().messages->report(MessageIcon::Error, datemessages::title(), datemessages::notADate(entry), field);
}

CheckWindow::PrintJob frmMonthly::printJob(qint16 language) const
{
    // Bundles the record with the Monthly report file and preview title; the language only picks
    // the field order inside record.
    return {
        monthlyprint::record(m_values, EmployeeName, language), monthlyprint::ReportFile, monthlyprint::PreviewTitle};
}
