/*
 * Runs the Weekly check window, built like the monthly one but with two day counts in place of
 * dates. The constructor builds and binds the fields, shows m_values and calculates once.
 * Calculate hands m_values to calculateWeeklyCheck. A refused pair of day counts is reported
 * against the Calculate button. Otherwise it shows the tax deduction and the UIF and levy results,
 * records the working and keeps a pay model built from the inputs as handed in.
 */
#include "frmWeekly.h"

#include "MessageService.h"
#include "Named.h"
#include "NumberEdit.h"
#include "OutputField.h"
#include "PayModel.h"
#include "WeeklyMessages.h"
#include "WeeklyPrintRecord.h"

namespace {

// A one-digit day count from 0 to 7; whether the two counts make a week is left to
// calculateWeeklyCheck.
NumberEdit *dayCountEdit(const QString &name)
{
    return named(new WholeNumberEdit(1, 0, 7), name);
}

} // namespace

frmWeekly::frmWeekly(const AppServices &services, QWidget *parent)
    : CheckWindow(services, parent)
{
    setObjectName(QStringLiteral("frmWeekly"));
    setWindowTitle(QStringLiteral("Weekly"));
    buildFields();
    finishLayout();
    connectFields();
    // Opening shows the defaults and the results of a first Calculate.
    showValues();
    Calculate();
}

void frmWeekly::buildFields()
{
    silgEdit14 = named(new WholeNumberEdit(3, 0, 999), QStringLiteral("silgEdit14"));
    // Salary, fees, bonus and travel use tidyAmountEdit, while medical aid, pension and R/A take
    // whole numbers of six or eight digits with no negatives.
    sidbEdit2 = tidyAmountEdit(QStringLiteral("sidbEdit2"));
    sidbEdit3 = tidyAmountEdit(QStringLiteral("sidbEdit3"));
    sidbEdit4 = tidyAmountEdit(QStringLiteral("sidbEdit4"));
    sidbEdit6 = tidyAmountEdit(QStringLiteral("sidbEdit6"));
    silgEdit18 = named(new WholeNumberEdit(6, 0, 999999), QStringLiteral("silgEdit18"));
    silgEdit19 = named(new WholeNumberEdit(8, 0, 99999999), QStringLiteral("silgEdit19"));
    silgEdit20 = named(new WholeNumberEdit(8, 0, 99999999), QStringLiteral("silgEdit20"));
    silgEdit21 = dayCountEdit(QStringLiteral("silgEdit21"));
    silgEdit22 = dayCountEdit(QStringLiteral("silgEdit22"));
    sidbEdit1 = named(new OutputField(2), QStringLiteral("sidbEdit1"));

    FieldGrid &grid = rows();
    grid.addRow(QStringLiteral("Age"), silgEdit14);
    grid.addRow(QStringLiteral("Salary/Remuneration"), sidbEdit2, FieldGrid::Rand);
    grid.addRow(QStringLiteral("Dir. fees, commission etc"), sidbEdit3, FieldGrid::Rand);
    grid.addRow(QStringLiteral("Bonus"), sidbEdit4, FieldGrid::Rand);
    grid.addRow(QStringLiteral("Travel allowance received"), sidbEdit6, FieldGrid::Rand);
    grid.addRow(QStringLiteral("Medical aid contributions"), silgEdit18, FieldGrid::Rand);
    grid.addRow(QStringLiteral("Allowable pension contributions"), silgEdit19, FieldGrid::Rand);
    grid.addRow(QStringLiteral("Allowable R/A contributions"), silgEdit20, FieldGrid::Rand);
    grid.addRow(QStringLiteral("Normal work week"), silgEdit21);
    grid.addRow(QStringLiteral("This work week"), silgEdit22);
    grid.addSeparator();
    grid.addRow(QStringLiteral("Tax deduction"), sidbEdit1, FieldGrid::Rand);
}

void frmWeekly::connectFields()
{
    bindAge(silgEdit14, &m_values.EmployeeAge);
    bindAmount(sidbEdit2, &m_values.Salary);
    bindAmount(sidbEdit3, &m_values.FeesCommission);
    bindAmount(sidbEdit4, &m_values.BonusAmount);
    bindAmount(sidbEdit6, &m_values.TravelAllowance);
    bindAmount(silgEdit18, &m_values.MedicalAid);
    bindAmount(silgEdit19, &m_values.PensionContributions);
    bindAmount(silgEdit20, &m_values.RAContributions);
    // NumberEdit reports a double; the cast keeps its whole part, which for a 0 to 7 whole-number
    // field is the count itself.
    connect(silgEdit21, &NumberEdit::valueChanged, this,
        [this](double v) { m_values.NormalWorkWeek = static_cast<int>(v); });
    connect(
        silgEdit22, &NumberEdit::valueChanged, this, [this](double v) { m_values.ThisWorkWeek = static_cast<int>(v); });
}

void frmWeekly::showValues()
{
    silgEdit14->setValue(m_values.EmployeeAge);
    sidbEdit2->setValue(m_values.Salary);
    sidbEdit3->setValue(m_values.FeesCommission);
    sidbEdit4->setValue(m_values.BonusAmount);
    sidbEdit6->setValue(m_values.TravelAllowance);
    silgEdit18->setValue(m_values.MedicalAid);
    silgEdit19->setValue(m_values.PensionContributions);
    silgEdit20->setValue(m_values.RAContributions);
    silgEdit21->setValue(m_values.NormalWorkWeek);
    silgEdit22->setValue(m_values.ThisWorkWeek);
}

bool frmWeekly::Calculate()
{
    MessageService &messages = *services().messages;
    // Kept before the call, which writes the results into m_values, so the pay model sees the
    // inputs alone.
    const WeeklyCheckValues handed = m_values;
    switch (calculateWeeklyCheck(m_values, settings(), *services().module, freshWorking())) {
    // Both messages point at the Calculate button rather than a day field, and false is returned
    // before any output, working or pay model changes.
    case WeeklyRefusal::ThisWeekLonger:
        messages.report(
            MessageIcon::Error, weeklymessages::title(), weeklymessages::thisWeekLonger(), calculateButton());
        return false;
    case WeeklyRefusal::ThisWeekEmpty:
        messages.report(
            MessageIcon::Error, weeklymessages::title(), weeklymessages::thisWeekEmpty(), calculateButton());
        return false;
    case WeeklyRefusal::None:
        break;
    }
    sidbEdit1->setValue(m_values.TaxDeduction);
    showUifLevy(m_values.UifLevy);
    // The new working is swapped in for display only after a calculation that was not refused.
    workingRecorded();
    keepPayModel(rates::payModelOf(handed, settings()));
    return true;
}

CheckWindow::PrintJob frmWeekly::printJob(qint16 language) const
{
    // Bundles the language-ordered record with the Weekly report file and preview title.
    return {weeklyprint::record(m_values, EmployeeName, language), weeklyprint::ReportFile, weeklyprint::PreviewTitle};
}
