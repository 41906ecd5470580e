/*
 * Runs the travel allowance Calculate on record 1 of the module's travel records. It writes the
 * inclusive day count into the record. It then has Module1 work out either the deemed-cost claim
 * or the actual-cost claim, and copies the module's TravelResult into the matching layout. A
 * layout is filled only on its own path, so an empty optional leaves the window's earlier figures
 * in place. The travelsteps working steps are recorded only after the claim they describe has run.
 */
#include "TravelAllowanceCalculation.h"

#include "Module1.h"
#include "TravelClaimSteps.h"
#include "WorkingSteps.h"

namespace {

constexpr int kRecord = 1;

DeemedCostShown deemedShown(const Module1 &module)
{
    const taxrules::TravelResults &r = module.TravelResult;
    DeemedCostShown shown;
    shown.BusinessKm = r.TaBusinessKm;
    shown.PrivateKm = r.TaPrivateKm;
    shown.TotalKm = r.TaTotalKm;
    shown.FixedCost = r.ScaleFixedCost;
    shown.FractionKm = r.TaTotalKm;
    shown.Days = module.TravelInput[kRecord].Days;
    shown.FullYear = taxrules::DaysInFullYear;
    shown.FixedCostPerKm = r.FixedCostPerKm;
    shown.FuelPerKm = r.ScaleFuelRate;
    shown.MaintenancePerKm = r.ScaleMaintRate;
    shown.TotalPerKm = r.TotalCostPerKm;
    shown.Deduction = r.TravelDeduction;
    return shown;
}

ActualCostShown actualShown(const Module1 &module)
{
    const taxrules::TravelResults &r = module.TravelResult;
    return {r.TaBusinessKm, r.TaPrivateKm, r.TaTotalKm, r.TaTotalCosts, r.TaPrivateCosts, r.TravelDeduction,
        r.TravelDeduction};
}

} // namespace

TravelAllowanceOutcome calculateTravelAllowance(Module1 &module, int startDate, int endDate, working::Working *working)
{
    using namespace working;
    taxrules::TravelRecord &record = module.TravelInput[kRecord];
    TravelAllowanceOutcome outcome;
    // Both ends are counted: a start of 100 and an end of 130 give 31 days.
    record.Days = endDate - startDate + 1;
    outcome.Days = record.Days;
    if (working) {
        StepBuilder("Days", record.Days)
            .op(Operation::DaysInclusive)
            .says(("Days from the start date to the end date, both counted."))
            .uses(dateInput(("StartDate"), startDate))
            .uses(dateInput(("EndDate"), endDate))
            .decimals(0)
            .into(*working);
    }

    // A zero vehicle value or zero days resets only the deemed layout. A Method of 1 still reaches
    // the actual-cost claim below, because that test stands on its own.
    if (record.VehicleValue == 0 || record.Days == 0) {
        outcome.deemed = DeemedCostShown();
        if (working && record.Method != 1) {
            StepBuilder("TravelDeduction", 0)
                .says(("With no vehicle value, or no days, nothing is worked out: every figure reads 0."))
                .uses(input(("VehicleValue"), record.VehicleValue))
                .uses(input(("Days"), record.Days, 0))
                .into(*working);
        }
    } else if (record.Method == 0) {
        // Record 1 is named as the module's travel index before the claim method is called.
        module.TravelIndex = kRecord;
        module.CalcDeemedCostClaim();
        outcome.deemed = deemedShown(module);
        if (working)
            travelsteps::recordDeemedCost(*working, module.TravelWork, module.TravelResult,
                working::earlier("Days", module.TravelWork.Days, 0), module.IncludeFuel != 0,
                module.IncludeMaintenance != 0);
    }
    // A Method other than 0 or 1, with a vehicle value and days, fills neither layout.
    if (record.Method == 1) {
        module.TravelIndex = kRecord;
        module.CalcActualCostClaim();
        outcome.actual = actualShown(module);
        if (working)
            travelsteps::recordActualCost(*working, module.TravelWork, module.TravelResult);
    }
    return outcome;
}
