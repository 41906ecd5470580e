#include "CheckAdapters.h"
#include "CheckColumns.h"

#include "AnnualCheckCalculation.h"
#include "DateMessages.h"
#include "Module1.h"
#include "TaxYear.h"

namespace {

using namespace checkcolumns;

enum Input { Age, Salary, Fees, Bonus, Travel, Medical, Pension, RA, Start, End };

class AnnualCheckAdapter : public CalculatorAdapter
{
public:
    const char *name() const override { return "annual"; }
    const char *title() const override { return "Annual check"; }

    const std::vector<InputColumn> &inputs() const override
    {
        // The window's whole-rand fields take 0 to 99999999; both dates the tax year.
        static const std::vector<InputColumn> columns = [] {
            const FieldRule rand = wholeRand(0, 99999999);
            std::vector<InputColumn> c {age()};
            for (const char *name : {"Salary", "FeesCommission", "BonusAmount", "TravelAllowance", "MedicalAid",
                     "PensionContributions", "RAContributions"})
                c.push_back(amount(name, rand));
            c.push_back({"StartDate", {"Start date"}, date(), taxrules::TaxYearStart});
            c.push_back({"EndDate", {"End date"}, date(), taxrules::TaxYearEnd});
            return c;
        }();
        return columns;
    }

    const std::vector<OutputColumn> &outputs() const override
    {
        static const std::vector<OutputColumn> columns {{"SiteAmount", 2}, {"PayeAmount", 2}, {"TotalTax", 2}};
        return columns;
    }

    bool calculate(const double *in, const SettingsValues &, double *out, std::string *refusal) override
    {
        AnnualCheckValues v;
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
        // The date fields refuse what the window's would: the start within the
        // tax year, the end from the start date to the year's end.
        if (v.StartDate < taxrules::TaxYearStart || v.StartDate > taxrules::TaxYearEnd) {
            *refusal = datemessages::startDateOutOfRange().toStdString();
            return false;
        }
        if (v.EndDate < v.StartDate || v.EndDate > taxrules::TaxYearEnd) {
            *refusal = datemessages::endDateOutOfRange(taxrules::dayNumberText(v.StartDate)).toStdString();
            return false;
        }
        calculateAnnualCheck(v, m_module);
        out[0] = v.SiteAmount;
        out[1] = v.PayeAmount;
        out[2] = v.TotalTax;
        return true;
    }

private:
    Module1 m_module;
};

} // namespace

std::unique_ptr<CalculatorAdapter> makeAnnualCheckAdapter()
{
    return std::make_unique<AnnualCheckAdapter>();
}
