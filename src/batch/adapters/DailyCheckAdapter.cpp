/*
 * Runs the daily tax check for one row. The shared weekly and daily pay columns come first, then
 * the settings columns; readPay and keepPayModelOf prepare the values for the calculation. The tax
 * deduction is written first, followed by the UIF and levy outputs. The column lists are built
 * once in function statics, and no row is refused.
 */
#include "CheckAdapters.h"
#include "CheckColumns.h"

#include "DailyCheckCalculation.h"
#include "Module1.h"

namespace {

using namespace checkcolumns;

class DailyCheckAdapter : public CalculatorAdapter
{
public:
    const char *name() const override { return "daily"; }
    const char *title() const override { return "Daily check"; }

    const std::vector<InputColumn> &inputs() const override
    {
        // Built once on the first call; the pay columns go first so their positions match what
        // readPay reads, and the settings are appended after them.
        static const std::vector<InputColumn> columns = [] {
            std::vector<InputColumn> c = weeklyDailyPay();
            appendSettings(c);
            return c;
        }();
        return columns;
    }

    bool hasRates() const override { return true; }

    const std::vector<OutputColumn> &outputs() const override
    {
        static const std::vector<OutputColumn> columns = withUifLevyOutputs({{"TaxDeduction", 2}});
        return columns;
    }

    bool calculate(const double *in, const SettingsValues &settings, double *out, std::string *) override
    {
        DailyCheckValues v;
        readPay(in, v);
        // The daily check refuses nothing.
        keepPayModelOf(v, settings);
        calculateDailyCheck(v, settings, m_module, m_working);
        out[0] = v.TaxDeduction;
        // The UIF and levy values follow the tax deduction, from out[1] on.
        writeUifLevy(v.UifLevy, out + 1);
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
