/*
 * Runs the monthly tax check for one row, with a start and an end date added after the shared pay
 * columns. Both dates are checked against the tax year here, before the calculation runs. The
 * calculation itself may then refuse dates in different months, or a start after the end. Each
 * refusal names the date column at fault through refuseFor. A calculated row gives the taxable
 * travel allowance in whole rand, then the tax deduction, then the UIF and levy outputs.
 */
#include "CheckAdapters.h"
#include "CheckColumns.h"

#include "DateMessages.h"
#include "Module1.h"
#include "MonthlyCheckCalculation.h"
#include "TaxYear.h"

namespace {

using namespace checkcolumns;

// The dates sit right after the pay inputs that readPay reads, so Start is at PayInputCount and
// End one past it.
enum Input { Start = PayInputCount, End };

// Inclusive at both ends, so a day equal to TaxYearStart or TaxYearEnd passes.
bool inTaxYear(int day)
{
    return day >= taxrules::TaxYearStart && day <= taxrules::TaxYearEnd;
}

class MonthlyCheckAdapter : public CalculatorAdapter
{
public:
    const char *name() const override { return "monthly"; }
    const char *title() const override { return "Monthly check"; }

    const std::vector<InputColumn> &inputs() const override
    {
        // This check's whole-rand fields set no lower limit.
        static const std::vector<InputColumn> columns = [] {
            const FieldRule rand = wholeRand(-99999999, 99999999);
            std::vector<InputColumn> c {age()};
            for (const char *name : {"Salary", "FeesCommission", "BonusAmount"})
                c.push_back(amount(name, rand));
            // The window's caption carries the row's "R".
            c.push_back({"TravelAllowance", {"Travel Allowance R", "Travel Allowance"}, rand});
            for (const char *name : {"MedicalAid", "PensionContributions", "RAContributions"})
                c.push_back(amount(name, rand));
            c.push_back({"StartDate", {"Start date"}, date(), taxrules::TaxYearStart});
            c.push_back({"EndDate", {"End date"}, date(), taxrules::FirstMonthEnd});
            appendSettings(c);
            return c;
        }();
        return columns;
    }

    bool hasRates() const override { return true; }

    const std::vector<OutputColumn> &outputs() const override
    {
        // The taxable half of the travel allowance stands on the travel row, in whole rand.
        static const std::vector<OutputColumn> columns
            = withUifLevyOutputs({{"TaxableTravelAllowance", 0}, {"TaxDeduction", 2}});
        return columns;
    }

    bool calculate(const double *in, const SettingsValues &settings, double *out, std::string *refusal) override
    {
        MonthlyCheckValues v;
        readPay(in, v);
        // Truncated to whole day numbers before the range checks.
        v.StartDate = static_cast<int>(in[Start]);
        v.EndDate = static_cast<int>(in[End]);
        // Each date field takes the whole tax year; only the end date's
        // message names the start date.
        if (!inTaxYear(v.StartDate)) {
            *refusal = datemessages::startDateOutOfRange().toStdString();
            return refuseFor(Start);
        }
        // Reached only with a start date in range, whose text the message quotes.
        if (!inTaxYear(v.EndDate)) {
            *refusal = datemessages::endDateOutOfRange(taxrules::dayNumberText(v.StartDate)).toStdString();
            return refuseFor(End);
        }
        keepPayModelOf(v, settings);
        // The calculation reports only the refusals it alone can judge: DifferentMonths is laid on
        // the end date, and StartAfterEnd on the start date.
        switch (calculateMonthlyCheck(v, settings, m_module, m_working)) {
        case MonthlyRefusal::DifferentMonths:
            *refusal = datemessages::notSameMonth().toStdString();
            return refuseFor(End);
        case MonthlyRefusal::StartAfterEnd:
            *refusal = datemessages::startAfterEnd().toStdString();
            return refuseFor(Start);
        case MonthlyRefusal::None:
            break;
        }
        out[0] = wholeRandTaxableTravel(v.TaxableTravelAllowance);
        out[1] = v.TaxDeduction;
        writeUifLevy(v.UifLevy, out + 2);
        return true;
    }

private:
    Module1 m_module;
};

} // namespace

std::unique_ptr<CalculatorAdapter> makeMonthlyCheckAdapter()
{
    return std::make_unique<MonthlyCheckAdapter>();
}
