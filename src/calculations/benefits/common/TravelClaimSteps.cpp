#include "TravelClaimSteps.h"

#include "TravelScale.h"
#include "WorkingSteps.h"

namespace travelsteps {

using namespace working;

namespace {

void recordTotalKm(Working &w, const taxrules::TravelRecord &record, const taxrules::TravelResults &r)
{
    StepBuilder("TaTotalKm", r.TaTotalKm)
        .op(Operation::Difference)
        .says(("The distance travelled: the closing less the opening odometer reading."))
        .uses(input(("CloseKm"), record.CloseKm, 0))
        .uses(input(("OpenKm"), record.OpenKm, 0))
        .decimals(0)
        .into(w);
}

void recordCap(Working &w, const taxrules::TravelRecord &record, const taxrules::TravelResults &r)
{
    const Figure cap = record.Allowance == 0
        ? rule(("no cap"), taxrules::NoAllowanceCap, ("without an allowance the deduction is not capped"))
        : input(("Allowance"), record.Allowance);
    StepBuilder("TravelDeduction", r.TravelDeduction)
        .op(Operation::Minimum)
        .decimals(0)
        .says(("The deduction, at most the travel allowance."))
        .uses(earlier("ClaimBeforeCap", r.ClaimBeforeCap))
        .uses(cap)
        .into(w);
}

} // namespace

void recordDeemedCost(Working &w, const taxrules::TravelRecord &record, const taxrules::TravelResults &r,
    const Figure &days, bool includeFuel, bool includeMaintenance)
{
    recordTotalKm(w, record, r);
    StepBuilder("TaBusinessKm", r.TaBusinessKm)
        .says(("The business distance: the log book's when kept, else the total less the private "
               "distance the scale assumes (14 000 km a year, 18 000 km business above 32 000 km), "
               "for the period's share of the year, cut down to the cent."))
        .uses(earlier("TaTotalKm", r.TaTotalKm, 0))
        .uses(days)
        .uses(input(("BusinessKm"), record.BusinessKm, 0))
        .decimals(0)
        .into(w);
    StepBuilder("TaPrivateKm", r.TaPrivateKm)
        .says(("The private distance that goes with the business distance."))
        .uses(earlier("TaTotalKm", r.TaTotalKm, 0))
        .uses(earlier("TaBusinessKm", r.TaBusinessKm, 0))
        .decimals(0)
        .into(w);
    StepBuilder("ScaleFixedCost", r.ScaleFixedCost)
        .says(("The fixed cost a year for the vehicle's value."))
        .uses(input(("VehicleValue"), record.VehicleValue))
        .uses(travelBandRule("fixed cost", r.ScaleFixedCost, record.VehicleValue, 0))
        .decimals(0)
        .into(w);
    StepBuilder("FixedCostPerKm", r.FixedCostPerKm)
        .says(("The fixed cost over the distance, for the period's share of the year, cut down to a "
               "tenth of a cent, in cents per km."))
        .uses(earlier("ScaleFixedCost", r.ScaleFixedCost, 0))
        .uses(earlier("TaTotalKm", r.TaTotalKm, 0))
        .uses(days)
        .decimals(1)
        .into(w);
    const taxrules::TravelScale scale = taxrules::travelScaleFor(record.VehicleValue);
    StepBuilder("ScaleFuelRate", r.ScaleFuelRate)
        .says(includeFuel ? ("The scale's fuel cost, in cents per km.") : ("Fuel is left out of the deemed cost."))
        .uses(travelBandRule("fuel rand per km", scale.FuelRate, record.VehicleValue, 3))
        .decimals(1)
        .foldedIf(!includeFuel)
        .into(w);
    StepBuilder("ScaleMaintRate", r.ScaleMaintRate)
        .says(includeMaintenance ? ("The scale's maintenance cost, cut down to a hundredth of a cent, "
                                    "in cents per km.")
                                 : ("Maintenance is left out of the deemed cost."))
        .uses(travelBandRule("maintenance rand per km", scale.MaintRate, record.VehicleValue, 3))
        .decimals(1)
        .foldedIf(!includeMaintenance)
        .into(w);
    StepBuilder("TotalCostPerKm", r.TotalCostPerKm)
        .op(Operation::Sum)
        .says(("The cost per km: fixed, fuel and maintenance."))
        .uses(earlier("FixedCostPerKm", r.FixedCostPerKm, 1))
        .uses(earlier("ScaleFuelRate", r.ScaleFuelRate, 1))
        .uses(earlier("ScaleMaintRate", r.ScaleMaintRate, 1))
        .decimals(1)
        .into(w);
    StepBuilder("ClaimBeforeCap", r.ClaimBeforeCap)
        .op(Operation::ProductQuotient)
        .says(("The business distance at the cost per km, in rand."))
        .uses(earlier("TaBusinessKm", r.TaBusinessKm, 0))
        .uses(earlier("TotalCostPerKm", r.TotalCostPerKm, 1))
        .uses(constant("cents in a rand", 100))
        .into(w);
    recordCap(w, record, r);
}

void recordActualCost(Working &w, const taxrules::TravelRecord &record, const taxrules::TravelResults &r)
{
    StepBuilder("TaTotalCosts", r.TaTotalCosts)
        .op(Operation::Sum)
        .says(("The vehicle's costs: fuel and oil, repairs, insurance, other costs, wear and tear and "
               "lease payments."))
        .uses(input(("FuelOil"), record.FuelOil))
        .uses(input(("Repairs"), record.Repairs))
        .uses(input(("Insurance"), record.Insurance))
        .uses(input(("OtherCosts"), record.OtherCosts))
        .uses(input(("WearTear"), record.WearTear))
        .uses(input(("Lease"), record.Lease))
        .decimals(0)
        .into(w);
    recordTotalKm(w, record, r);
    StepBuilder("TaBusinessKm", r.TaBusinessKm)
        .says(("The business distance from the log book."))
        .uses(input(("BusinessKm"), record.BusinessKm, 0))
        .decimals(0)
        .into(w);
    StepBuilder("TaPrivateKm", r.TaPrivateKm)
        .op(Operation::Difference)
        .says(("The private distance: the total less the business distance."))
        .uses(earlier("TaTotalKm", r.TaTotalKm, 0))
        .uses(earlier("TaBusinessKm", r.TaBusinessKm, 0))
        .decimals(0)
        .into(w);
    StepBuilder claim("ClaimBeforeCap", r.ClaimBeforeCap);
    if (r.TaTotalKm > 1) {
        claim.op(Operation::ProductQuotient)
            .says(("The costs shared in the ratio of business to total distance."))
            .uses(earlier("TaTotalCosts", r.TaTotalCosts))
            .uses(input(("BusinessKm"), record.BusinessKm, 0))
            .uses(earlier("TaTotalKm", r.TaTotalKm, 0));
    } else {
        claim.says(("With no distance travelled there is nothing to claim."))
            .uses(earlier("TaTotalKm", r.TaTotalKm, 0));
    }
    claim.into(w);
    StepBuilder("TaPrivateCosts", r.TaPrivateCosts)
        .op(Operation::Difference)
        .says(("The private use: the costs less the business share, before the cap."))
        .uses(earlier("TaTotalCosts", r.TaTotalCosts))
        .uses(earlier("ClaimBeforeCap", r.ClaimBeforeCap))
        .decimals(0)
        .into(w);
    recordCap(w, record, r);
}

} // namespace travelsteps
