#include "BenefitAdapters.h"
#include "BenefitChoices.h"
#include "CheckColumns.h"

#include "CarComparisonCalculation.h"
#include "Module1.h"

#include <cmath>

namespace {

using checkcolumns::wholeRand;

enum Input {
    PresentIncome,
    CarValue,
    Method,
    VehicleValue,
    Allowance,
    CloseKm,
    OpenKm,
    BusinessKm,
    FuelOil,
    Repairs,
    Insurance,
    OtherCosts,
    WearTear,
    Lease,
    IncludeFuel,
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
                {"VehicleValue", {"Original value of vehicle"}, amount},
                {"Allowance", {"Allowance received"}, amount},
                {"CloseKm", {"Close km reading"}, amount},
                {"OpenKm", {"Open km reading"}, amount},
                {"BusinessKm", {"Business km"}, amount},
                {"FuelOil", {"Fuel/Oil"}, amount},
                {"Repairs", {"Repairs/Maintenance"}, amount},
                {"Insurance", {"Insurance/Licence"}, amount},
                {"OtherCosts", {"Other expenses"}, amount},
                {"WearTear", {"Wear and tear"}, amount},
                {"Lease", {"Lease payments"}, amount},
                // Set in the travel allowance window; they rule the deemed cost here too.
                {"IncludeFuel", {"Include Fuel Costs"}, benefitchoices::yesNoRule(), 1},
                {"IncludeMaintenance", {"Include Maintenance Costs"}, benefitchoices::yesNoRule(), 1},
            };
            return c;
        }();
        return columns;
    }

    const std::vector<OutputColumn> &outputs() const override
    {
        static const std::vector<OutputColumn> columns {{"PresentTax", 0}, {"CarTaxable1", 0}, {"CarTaxable2", 0},
            {"TaxWithCar1", 0}, {"TaxWithCar2", 0}, {"TaxWithAllowance", 0}};
        return columns;
    }

    bool calculate(const double *in, const SettingsValues &, double *out, std::string *refusal) override
    {
        if (in[WearTear] > 0 && in[Lease] > 0) {
            *refusal = "Only one amount for either Wear & Tear or Lease payments will be accepted";
            return false;
        }
        m_module.ResetSessionData();
        m_module.PresentTaxableIncome = in[PresentIncome];
        m_module.ComparisonCarValue = in[CarValue];
        m_module.IncludeFuel = static_cast<qint16>(in[IncludeFuel]);
        m_module.IncludeMaintenance = static_cast<qint16>(in[IncludeMaintenance]);
        taxrules::TravelRecord &record = m_module.TravelInput[kRecord];
        record.Method = static_cast<qint16>(in[Method]);
        record.VehicleValue = in[VehicleValue];
        record.Allowance = in[Allowance];
        record.CloseKm = in[CloseKm];
        record.OpenKm = in[OpenKm];
        record.BusinessKm = in[BusinessKm];
        record.FuelOil = in[FuelOil];
        record.Repairs = in[Repairs];
        record.Insurance = in[Insurance];
        record.OtherCosts = in[OtherCosts];
        record.WearTear = in[WearTear];
        record.Lease = in[Lease];

        CarComparisonResults r;
        if (!calculateCarComparison(m_module, r)) {
            // The window then leaves every result as it was.
            *refusal = "no present taxable income: nothing is calculated";
            return false;
        }
        // The window shows each amount rounded down to whole rand.
        const double shown[]
            = {r.PresentTax, r.CarTaxable1, r.CarTaxable2, r.TaxWithCar1, r.TaxWithCar2, r.TaxWithAllowance};
        for (std::size_t i = 0; i < 6; ++i)
            out[i] = std::floor(shown[i]);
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
