/*
 * Runs the weekly tax check for one row: the shared pay columns, then the normal and this week's
 * work days, then the settings. The calculation may refuse this week as longer than the normal
 * week, or as empty. Either refusal is laid on the ThisWeek column with the window's message.
 * Otherwise the tax deduction is written, then the UIF and levy outputs.
 */
#include "CheckAdapters.h"
#include "CheckColumns.h"

#include "Module1.h"
#include "WeeklyCheckCalculation.h"
#include "WeeklyMessages.h"

namespace {

using namespace checkcolumns;

// The two week columns come right after the pay inputs, in the order inputs() pushes them.
enum Input { NormalWeek = PayInputCount, ThisWeek };

class WeeklyCheckAdapter : public CalculatorAdapter
{
public:
    const char *name() const override { return "weekly"; }
    const char *title() const override { return "Weekly check"; }

    const std::vector<InputColumn> &inputs() const override
    {
        static const std::vector<InputColumn> columns = [] {
            std::vector<InputColumn> c = weeklyDailyPay();
            // Each week column takes a whole number of days from 0 to 7.
            c.push_back({"NormalWorkWeek", {"Normal work week"}, wholeRand(0, 7), 7});
            c.push_back({"ThisWorkWeek", {"This work week"}, wholeRand(0, 7), 7});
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

    bool calculate(const double *in, const SettingsValues &settings, double *out, std::string *refusal) override
    {
        WeeklyCheckValues v;
        readPay(in, v);
        // Truncated to whole days before the calculation compares the two weeks.
        v.NormalWorkWeek = static_cast<int>(in[NormalWeek]);
        v.ThisWorkWeek = static_cast<int>(in[ThisWeek]);
        keepPayModelOf(v, settings);
        // Both refusals blame ThisWeek, as the normal week is taken as given.
        switch (calculateWeeklyCheck(v, settings, m_module, m_working)) {
        case WeeklyRefusal::ThisWeekLonger:
            *refusal = weeklymessages::thisWeekLonger().toStdString();
            return refuseFor(ThisWeek);
        case WeeklyRefusal::ThisWeekEmpty:
            *refusal = weeklymessages::thisWeekEmpty().toStdString();
            return refuseFor(ThisWeek);
        case WeeklyRefusal::None:
            break;
        }
        out[0] = v.TaxDeduction;
        writeUifLevy(v.UifLevy, out + 1);
        return true;
    }

private:
    Module1 m_module;
};

} // namespace

std::unique_ptr<CalculatorAdapter> makeWeeklyCheckAdapter()
{
    return std::make_unique<WeeklyCheckAdapter>();
}
