/*
 * Adapts the Annual check to batch rows. Each row gives the age, seven pay amounts and a start and
 * end date, which are checked as the window checks them, and it yields the site, PAYE and total
 * tax to two decimals. One Module1 is kept in the adapter from row to row.
 */
#include "CheckAdapters.h"
#include "CheckColumns.h"

#include "AnnualCheckCalculation.h"
#include "Module1.h"
#include "TaxYear.h"

namespace {

using namespace checkcolumns;

// The two dates follow the shared pay inputs, so Start is input 8 and End is input 9.
enum Input { Start = PayInputCount, End };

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

    bool hasRates() const override { return true; }

    const std::vector<OutputColumn> &outputs() const override
    {
        static const std::vector<OutputColumn> columns {{"SiteAmount", 2}, {"PayeAmount", 2}, {"TotalTax", 2}};
        return columns;
    }

    bool calculate(const double *in, const SettingsValues &, double *out, std::string *refusal) override
    {
        AnnualCheckValues v;
        readPay(in, v);
        // Dates arrive as day numbers held in doubles, and the cast to int keeps the day.
        v.StartDate = static_cast<int>(in[Start]);
        v.EndDate = static_cast<int>(in[End]);
        // The date fields refuse what the window's would.
        bool endRefused = false;
        // The refusal goes to End when acceptYearPeriod faulted the end date, otherwise to Start.
        if (!acceptYearPeriod(v.StartDate, v.EndDate, refusal, &endRefused))
            return refuseFor(endRefused ? End : Start);
        keepPayModelOf(v);
        calculateAnnualCheck(v, m_module, m_working);
        // Written in the order outputs() lists them.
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
