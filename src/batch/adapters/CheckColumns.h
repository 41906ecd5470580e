#pragma once

#include "CalculatorAdapter.h"
#include "UifLevy.h"

#include <QtGlobal>

#include <string>

// Columns the four checks share: the age, the pay fields as the checks name
// them, and the Setup panel's four settings of the Monthly, Weekly and
// Daily checks.
namespace checkcolumns {

// The age and the seven pay amounts lead every check's inputs in this
// order; a check's own inputs follow from PayInputCount.
enum PayInput { Age, Salary, Fees, Bonus, Travel, Medical, Pension, RA, PayInputCount };

InputColumn age();
// The seven pay amounts share their value names and captions; the fields'
// ranges differ from check to check.
InputColumn amount(const char *valueName, const FieldRule &rule);
// The Setup panel's rates (three decimals, 0 to 100) and the UIF monthly
// limit (whole rand, 0 to 999999).
std::vector<InputColumn> settings();
// Appends settings() to a check's inputs.
void appendSettings(std::vector<InputColumn> &columns);

// The age and pay columns of the Weekly and Daily checks, whose fields take
// the same ranges: cents for the pay, whole rand for the deductions.
std::vector<InputColumn> weeklyDailyPay();

FieldRule wholeRand(double minimum, double maximum);
FieldRule twoDecimals(double minimum, double maximum);
FieldRule date();

// A periodic check's results: its own, then the UIF and levy results that
// close its window.
std::vector<OutputColumn> withUifLevyOutputs(std::vector<OutputColumn> leading);
// Writes the UIF and levy results to the three results from out on.
void writeUifLevy(const UifLevyResult &uifLevy, double *out);

// The start date within the tax year and the end date from the start to the
// year's end, as the Annual check's and the travel allowance's fields take
// them. False, with the window's message in *refusal and whether it is about
// the end date in *endRefused, otherwise.
bool acceptYearPeriod(int startDate, int endDate, std::string *refusal, bool *endRefused);

// Copies the leading pay inputs into a check's values.
template <class Values> void readPay(const double *in, Values &values)
{
    values.EmployeeAge = static_cast<qint16>(in[Age]);
    values.Salary = in[Salary];
    values.FeesCommission = in[Fees];
    values.BonusAmount = in[Bonus];
    values.TravelAllowance = in[Travel];
    values.MedicalAid = in[Medical];
    values.PensionContributions = in[Pension];
    values.RAContributions = in[RA];
}

} // namespace checkcolumns
