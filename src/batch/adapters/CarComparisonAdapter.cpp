/*
 * Adapts the Car Comparison to batch rows. A row gives the present taxable income, the car's
 * value, whether an accurate record was kept, one travel record's amounts, and the fuel and
 * maintenance switches; these are loaded into travel record 3 of a reset Module1.
 * calculateCarComparison then yields six results, all in the CarComparisonFigure format. A row
 * with no present taxable income is refused.
 */
#include "BenefitAdapters.h"
#include "BenefitChoices.h"
#include "CheckColumns.h"
#include "TravelRecordColumns.h"

#include "CarComparisonCalculation.h"
#include "Module1.h"

#include <algorithm>
#include <iterator>

namespace {

using checkcolumns::wholeRand;

enum Input {
    PresentIncome,
    CarValue,
    Method,
    // RecordAmounts is 3, so IncludeFuel sits at 3 plus travelrecord::AmountCount.
    RecordAmounts, // the travel record's amounts, in travelrecord::Amount order
    IncludeFuel = RecordAmounts + travelrecord::AmountCount,
    IncludeMaintenance,
};

// The comparison fills record 3 of the travel records.
constexpr int kRecord = 3;

class CarComparisonAdapter : public CalculatorAdapter
{
public:
    const char *name() const override { return "car-comparison"; }
    const char *title() const override { return "Car Comparison"; }

    const std::vector<InputColumn> &inputs() const override
    {
        static const std::vector<InputColumn> columns = [] {
            const FieldRule amount = wholeRand(0, 99999999);
            std::vector<InputColumn> c {
                {"PresentTaxableIncome", {"Present taxable income"}, amount},
                {"ComparisonCarValue", {"Car value"}, amount},
                {"Method", {"Accurate record kept (Y/N)"}, benefitchoices::yesNoRule(), 0},
            };
            // The amount columns come in travelrecord::Amount order, which matches the inputs from
            // RecordAmounts onward.
            travelrecord::appendAmounts(c, amount, {"Repairs/Maintenance"});
            // Set in the travel allowance window; they rule the deemed cost here too.
            c.push_back({"IncludeFuel", {"Include Fuel Costs"}, benefitchoices::yesNoRule(), 1});
            c.push_back({"IncludeMaintenance", {"Include Maintenance Costs"}, benefitchoices::yesNoRule(), 1});
            return c;
        }();
        return columns;
    }

    const std::vector<OutputColumn> &outputs() const override
    {
        static const std::vector<OutputColumn> columns {{"PresentTax", CarComparisonFigure},
            {"CarTaxable1", CarComparisonFigure}, {"CarTaxable2", CarComparisonFigure},
            {"TaxWithCar1", CarComparisonFigure}, {"TaxWithCar2", CarComparisonFigure},
            {"TaxWithAllowance", CarComparisonFigure}};
        return columns;
    }

    bool calculate(const double *in, const SettingsValues &, double *out, std::string *refusal) override
    {
        // The record is checked before the module is touched, so a refused row changes nothing in
        // it.
        if (!travelrecord::acceptOnePayment(in + RecordAmounts, refusal))
            return false;
        // Cleared each row so values left by the previous row do not carry into this one.
        m_module.ResetSessionData();
        m_module.PresentTaxableIncome = in[PresentIncome];
        m_module.ComparisonCarValue = in[CarValue];
        // Choice cells reach here as the numbers yesNo maps them to, 1 or 0.
        m_module.IncludeFuel = static_cast<qint16>(in[IncludeFuel]);
        m_module.IncludeMaintenance = static_cast<qint16>(in[IncludeMaintenance]);
        travelrecord::fill(m_module.TravelInput[kRecord], in[Method], in + RecordAmounts);

        CarComparisonResults r;
        if (!calculateCarComparison(m_module, r, m_working)) {
            // The window then leaves every result as it was.
            *refusal = "no present taxable income: nothing is calculated";
            return false;
        }
        // Listed in outputs() order; out must have room for all six.
        const double results[]
            = {r.PresentTax, r.CarTaxable1, r.CarTaxable2, r.TaxWithCar1, r.TaxWithCar2, r.TaxWithAllowance};
        std::copy(std::begin(results), std::end(results), out);
        return true;
    }

private:
    Module1 m_module;
};

} // namespace

std::unique_ptr<CalculatorAdapter> makeCarComparisonAdapter()
{
    return std::make_unique<CarComparisonAdapter>();
}
