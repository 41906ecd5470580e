#include "CheckAdapters.h"
#include "CheckColumns.h"

#include "DailyCheckCalculation.h"
#include "Module1.h"

namespace {

using namespace checkcolumns;

enum Input { Age, Salary, Fees, Bonus, Travel, Medical, Pension, RA };

class DailyCheckAdapter : public CalculatorAdapter
{
public:
    const char *name() const override { return "daily"; }
    const char *title() const override { return "Daily check"; }

    const std::vector<InputColumn> &inputs() const override
    {
        static const std::vector<InputColumn> columns = [] {
            const FieldRule pay = twoDecimals(0, 9999999.99);
            std::vector<InputColumn> c {age()};
            for (const char *name : {"Salary", "FeesCommission", "BonusAmount", "TravelAllowance"})
                c.push_back(amount(name, pay));
            c.push_back(amount("MedicalAid", wholeRand(0, 999999)));
            c.push_back(amount("PensionContributions", wholeRand(0, 99999999)));
            c.push_back(amount("RAContributions", wholeRand(0, 99999999)));
            for (const InputColumn &setting : settings())
                c.push_back(setting);
            return c;
        }();
        return columns;
    }

    const std::vector<OutputColumn> &outputs() const override
    {
        static const std::vector<OutputColumn> columns = [] {
            std::vector<OutputColumn> c {{"TaxDeduction", 2}};
            for (const OutputColumn &column : uifLevyOutputs())
                c.push_back(column);
            return c;
        }();
        return columns;
    }

    bool calculate(const double *in, const SettingsValues &settings, double *out, std::string *) override
    {
        DailyCheckValues v;
        v.EmployeeAge = static_cast<qint16>(in[Age]);
        v.Salary = in[Salary];
        v.FeesCommission = in[Fees];
        v.BonusAmount = in[Bonus];
        v.TravelAllowance = in[Travel];
        v.MedicalAid = in[Medical];
        v.PensionContributions = in[Pension];
        v.RAContributions = in[RA];
        // The daily check refuses nothing.
        calculateDailyCheck(v, settings, m_module);
        out[0] = v.TaxDeduction;
        out[1] = v.UifLevy.EmployeeUIF;
        out[2] = v.UifLevy.EmployerUIF;
        out[3] = v.UifLevy.SkillsLevy;
        return true;
    }

private:
    Module1 m_module;
};

} // namespace

std::unique_ptr<CalculatorAdapter> makeDailyCheckAdapter()
{
    return std::make_unique<DailyCheckAdapter>();
}
