#include "CheckAdapters.h"
#include "CheckColumns.h"

#include "DateMessages.h"
#include "Module1.h"
#include "MonthlyCheckCalculation.h"
#include "TaxYear.h"

namespace {

using namespace checkcolumns;

enum Input { Age, Salary, Fees, Bonus, Travel, Medical, Pension, RA, Start, End };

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
            for (const InputColumn &setting : settings())
                c.push_back(setting);
            return c;
        }();
        return columns;
    }

    const std::vector<OutputColumn> &outputs() const override
    {
        static const std::vector<OutputColumn> columns = [] {
            // The taxable half of the travel allowance stands on the travel row, in whole rand.
            std::vector<OutputColumn> c {{"TaxableTravelAllowance", 0}, {"TaxDeduction", 2}};
            for (const OutputColumn &column : uifLevyOutputs())
                c.push_back(column);
            return c;
        }();
        return columns;
    }

    bool calculate(const double *in, const SettingsValues &settings, double *out, std::string *refusal) override
    {
        MonthlyCheckValues v;
        v.EmployeeAge = static_cast<qint16>(in[Age]);
        v.Salary = in[Salary];
        v.FeesCommission = in[Fees];
        v.BonusAmount = in[Bonus];
        v.TravelAllowance = in[Travel];
        v.MedicalAid = in[Medical];
        v.PensionContributions = in[Pension];
        v.RAContributions = in[RA];
        v.StartDate = static_cast<int>(in[Start]);
        v.EndDate = static_cast<int>(in[End]);
        // Each date field takes the whole tax year; only the end date's
        // message names the start date.
        if (!inTaxYear(v.StartDate)) {
            *refusal = datemessages::startDateOutOfRange().toStdString();
            return false;
        }
        if (!inTaxYear(v.EndDate)) {
            *refusal = datemessages::endDateOutOfRange(taxrules::dayNumberText(v.StartDate)).toStdString();
            return false;
        }
        switch (calculateMonthlyCheck(v, settings, m_module)) {
        case MonthlyRefusal::DifferentMonths:
            *refusal = datemessages::notSameMonth().toStdString();
            return false;
        case MonthlyRefusal::StartAfterEnd:
            *refusal = datemessages::startAfterEnd().toStdString();
            return false;
        case MonthlyRefusal::None:
            break;
        }
        out[0] = wholeRandTaxableTravel(v.TaxableTravelAllowance);
        out[1] = v.TaxDeduction;
        out[2] = v.UifLevy.EmployeeUIF;
        out[3] = v.UifLevy.EmployerUIF;
        out[4] = v.UifLevy.SkillsLevy;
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
