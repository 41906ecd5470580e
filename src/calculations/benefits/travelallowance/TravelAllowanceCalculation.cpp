#include "TravelAllowanceCalculation.h"

#include "Module1.h"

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
    Q_UNUSED(working);
    taxrules::TravelRecord &record = module.TravelInput[kRecord];
    TravelAllowanceOutcome outcome;
    record.Days = endDate - startDate + 1;
    outcome.Days = record.Days;

    if (record.VehicleValue == 0 || record.Days == 0) {
        outcome.deemed = DeemedCostShown();
    } else if (record.Method == 0) {
        module.TravelIndex = kRecord;
        module.CalcDeemedCostClaim();
        outcome.deemed = deemedShown(module);
    }
    if (record.Method == 1) {
        module.TravelIndex = kRecord;
        module.CalcActualCostClaim();
        outcome.actual = actualShown(module);
    }
    return outcome;
}
