/*
 * Runs the travel allowance calculation for one row. The inputs are the car, the method and the
 * two include flags, then the travel record's amounts, then a period within the tax year.
 * calculate checks the period, and checks that only one of wear and tear and lease is given. It
 * then fills record kRecord of the module's travel input and writes the outputs of the layout the
 * record's method selects. Every output starts as NotShown, so the layout not chosen stays empty.
 */
#include "BenefitAdapters.h"
#include "BenefitChoices.h"
#include "CheckColumns.h"
#include "TravelRecordColumns.h"

#include "Module1.h"
#include "TaxYear.h"
#include "TravelAllowanceCalculation.h"

namespace {

using checkcolumns::wholeRand;

// RecordAmounts starts a block of AmountCount amounts, and Start and End follow it, matching the
// order in inputs().
enum Input {
    Car,
    Method,
    IncludeFuel,
    IncludeMaintenance,
    RecordAmounts, // the travel record's amounts, in travelrecord::Amount order
    Start = RecordAmounts + travelrecord::AmountCount,
    End,
};

// The window fills record 1 of the travel records.
constexpr int kRecord = 1;

class TravelAllowanceAdapter : public CalculatorAdapter
{
public:
    const char *name() const override { return "travel-allowance"; }
    const char *title() const override { return "Travel Allowance"; }

    const std::vector<InputColumn> &inputs() const override
    {
        static const std::vector<InputColumn> columns = [] {
            // One range for every amount column: whole rand from 0 to 9999999.
            const FieldRule amount = wholeRand(0, 9999999);
            std::vector<InputColumn> c {
                {"CarDescription", {"Car :", "Car"}, {FieldRule::Text, 0, 0, 0}},
                {"Method", {"Accurate record kept"}, benefitchoices::yesNoRule(), 0},
                {"IncludeFuel", {"Include Fuel Costs"}, benefitchoices::yesNoRule(), 1},
                {"IncludeMaintenance", {"Include Maintenance Costs"}, benefitchoices::yesNoRule(), 1},
            };
            // The window's caption misspells the repairs field.
            travelrecord::appendAmounts(c, amount, {"Repairs/Miantenance", "Repairs/Maintenance"});
            c.push_back({"StartDate", {"Start Date"}, checkcolumns::date(), taxrules::TaxYearStart});
            c.push_back({"EndDate", {"End Date"}, checkcolumns::date(), taxrules::TaxYearEnd});
            return c;
        }();
        return columns;
    }

    const std::vector<OutputColumn> &outputs() const override
    {
        // The period, then the results of both layouts; a row shows those of
        // the method it names and leaves the other layout's empty.
        static const std::vector<OutputColumn> columns {{"Days", 0}, {"TaBusinessKm", 0}, {"TaPrivateKm", 0},
            {"TaTotalKm", 0}, {"ScaleFixedCost", 0}, {"FixedCostPerKm", 1}, {"ScaleFuelRate", 1}, {"ScaleMaintRate", 1},
            {"TotalCostPerKm", 1}, {"TaTotalCosts", 0}, {"TaPrivateCosts", 0}, {"TravelDeduction", 0}};
        return columns;
    }

    bool calculate(const double *in, const SettingsValues &, double *out, std::string *refusal) override
    {
        const int start = static_cast<int>(in[Start]);
        const int end = static_cast<int>(in[End]);
        // Both checks run before the module is reset, so a refused row never reaches the
        // calculation.
        if (!checkcolumns::acceptYearPeriod(start, end, refusal))
            return false;
        if (!travelrecord::acceptOnePayment(in + RecordAmounts, refusal))
            return false;
        m_module.ResetSessionData();
        m_module.IncludeFuel = static_cast<qint16>(in[IncludeFuel]);
        m_module.IncludeMaintenance = static_cast<qint16>(in[IncludeMaintenance]);
        taxrules::TravelRecord &record = m_module.TravelInput[kRecord];
        // fill truncates the method to a whole code, as the include flags are truncated just
        // above.
        travelrecord::fill(record, in[Method], in + RecordAmounts);

        const TravelAllowanceOutcome outcome = calculateTravelAllowance(m_module, start, end, m_working);
        // Cleared first, so only the chosen layout's values appear.
        for (std::size_t i = 0; i < outputs().size(); ++i)
            out[i] = NotShown;
        out[0] = outcome.Days;
        // The window shows the layout of the chosen method.
        if (record.Method == 1 && outcome.actual) {
            const ActualCostShown &a = *outcome.actual;
            out[1] = a.BusinessKm;
            out[2] = a.PrivateKm;
            out[3] = a.TotalKm;
            // Positions 4 to 8 hold the deemed rates and stay NotShown in this layout.
            out[9] = a.TotalCosts;
            out[10] = a.LessPrivateUse;
            out[11] = a.Deduction;
        } else if (record.Method != 1 && outcome.deemed) {
            const DeemedCostShown &d = *outcome.deemed;
            out[1] = d.BusinessKm;
            out[2] = d.PrivateKm;
            out[3] = d.TotalKm;
            out[4] = d.FixedCost;
            out[5] = d.FixedCostPerKm;
            out[6] = d.FuelPerKm;
            out[7] = d.MaintenancePerKm;
            out[8] = d.TotalPerKm;
            out[11] = d.Deduction;
        }
        return true;
    }

private:
    Module1 m_module;
};

} // namespace

std::unique_ptr<CalculatorAdapter> makeTravelAllowanceAdapter()
{
    return std::make_unique<TravelAllowanceAdapter>();
}
