#pragma once

#include "TravelClaim.h"
#include "Working.h"

// The steps of the two travel cost methods, from what the method left in the
// working record and the results (the travel allowance window and the car
// comparison both run them).
namespace travelsteps {

// days: the period's days as the calculator has them (a step of the travel
// allowance's working, the car comparison's full year).
void recordDeemedCost(working::Working &working, const taxrules::TravelRecord &record,
    const taxrules::TravelResults &results, const working::Figure &days, bool includeFuel, bool includeMaintenance);
void recordActualCost(
    working::Working &working, const taxrules::TravelRecord &record, const taxrules::TravelResults &results);

} // namespace travelsteps
