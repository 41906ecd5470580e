/*
 * Builds the Daily check window on top of CheckWindow. It adds its eight input rows and the
 * tax-deduction row, lets finishLayout append the UIF and levy rows and the buttons, binds each
 * field to a member of m_values, then shows the defaults and calculates once. Calculate passes the
 * values with the window's settings to calculateDailyCheck and shows the tax deduction and UIF
 * results. printJob returns the record in whichever language the print panel asks for.
 */
#include "frmDaily.h"

#include "DailyPrintRecord.h"
#include "Named.h"
#include "NumberEdit.h"
#include "OutputField.h"
#include "PayModel.h"

frmDaily::frmDaily(const AppServices &services, QWidget *parent)
    : CheckWindow(services, parent)
{
    setObjectName(QStringLiteral("frmDaily"));
    setWindowTitle(QStringLiteral("Daily"));
    // Rows must be added before finishLayout puts the UIF rows and buttons below them. Fields are
    // bound before showValues sets them.
    buildFields();
    finishLayout();
    connectFields();
    // Opening shows the defaults and the results of a first Calculate.
    showValues();
    Calculate();
}

void frmDaily::buildFields()
{
    // Age runs 0 to 999. Salary, fees, bonus and travel take two decimals, while medical aid (up
    // to 999999) and pension and R/A (up to 99999999) are whole numbers.
    silgEdit23 = named(new WholeNumberEdit(3, 0, 999), QStringLiteral("silgEdit23"));
    sidbEdit1 = tidyAmountEdit(QStringLiteral("sidbEdit1"));
    sidbEdit3 = tidyAmountEdit(QStringLiteral("sidbEdit3"));
    sidbEdit4 = tidyAmountEdit(QStringLiteral("sidbEdit4"));
    sidbEdit6 = tidyAmountEdit(QStringLiteral("sidbEdit6"));
    silgEdit24 = named(new WholeNumberEdit(6, 0, 999999), QStringLiteral("silgEdit24"));
    silgEdit25 = named(new WholeNumberEdit(8, 0, 99999999), QStringLiteral("silgEdit25"));
    silgEdit26 = named(new WholeNumberEdit(8, 0, 99999999), QStringLiteral("silgEdit26"));
    sidbEdit2 = named(new OutputField(2), QStringLiteral("sidbEdit2"));

    FieldGrid &grid = rows();
    grid.addRow(QStringLiteral("Age"), silgEdit23);
    grid.addRow(QStringLiteral("Salary/Remuneration"), sidbEdit1, FieldGrid::Rand);
    grid.addRow(QStringLiteral("Dir. fees, commission etc"), sidbEdit3, FieldGrid::Rand);
    grid.addRow(QStringLiteral("Bonus"), sidbEdit4, FieldGrid::Rand);
    grid.addRow(QStringLiteral("Travel allowance received"), sidbEdit6, FieldGrid::Rand);
    grid.addRow(QStringLiteral("Medical aid contributions"), silgEdit24, FieldGrid::Rand);
    grid.addRow(QStringLiteral("Allowable pension contributions"), silgEdit25, FieldGrid::Rand);
    grid.addRow(QStringLiteral("Allowable R/A contributions"), silgEdit26, FieldGrid::Rand);
    grid.addSeparator();
    grid.addRow(QStringLiteral("Tax deduction"), sidbEdit2, FieldGrid::Rand);
}

void frmDaily::connectFields()
{
    // Each bind writes the field's new value straight into m_values; bindAge drops any fraction on
    // the way to qint16.
    bindAge(silgEdit23, &m_values.EmployeeAge);
    bindAmount(sidbEdit1, &m_values.Salary);
    bindAmount(sidbEdit3, &m_values.FeesCommission);
    bindAmount(sidbEdit4, &m_values.BonusAmount);
    bindAmount(sidbEdit6, &m_values.TravelAllowance);
    bindAmount(silgEdit24, &m_values.MedicalAid);
    bindAmount(silgEdit25, &m_values.PensionContributions);
    bindAmount(silgEdit26, &m_values.RAContributions);
}

void frmDaily::showValues()
{
    silgEdit23->setValue(m_values.EmployeeAge);
    sidbEdit1->setValue(m_values.Salary);
    sidbEdit3->setValue(m_values.FeesCommission);
    sidbEdit4->setValue(m_values.BonusAmount);
    sidbEdit6->setValue(m_values.TravelAllowance);
    silgEdit24->setValue(m_values.MedicalAid);
    silgEdit25->setValue(m_values.PensionContributions);
    silgEdit26->setValue(m_values.RAContributions);
}

bool frmDaily::Calculate()
{
    // The inputs as handed in, before calculateDailyCheck writes its results into m_values, feed
    // the pay model together with the current settings.
    const DailyCheckValues handed = m_values;
    calculateDailyCheck(m_values, settings(), *services().module, freshWorking());
    sidbEdit2->setValue(m_values.TaxDeduction);
    showUifLevy(m_values.UifLevy);
    workingRecorded();
    keepPayModel(rates::payModelOf(handed, settings()));
    // This check refuses no input, so it always reports success and PrintCheck's test on it never
    // stops a print.
    return true;
}

CheckWindow::PrintJob frmDaily::printJob(qint16 language) const
{
    // The record reads m_values as the last Calculate left it; PrintCheck calculates just before
    // asking for it.
    return {dailyprint::record(m_values, EmployeeName, language), dailyprint::ReportFile, dailyprint::PreviewTitle};
}
