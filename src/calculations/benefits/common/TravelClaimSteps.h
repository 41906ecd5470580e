#pragma once

#include "TravelClaim.h"
#include "Working.h"

// The steps of the two travel cost methods, from what the method left in the
// working record and the results (the travel allowance window and the car
// comparison both run them).
namespace travelsteps {

void recordDeemedCost(working::Working &working, const taxrules::TravelRecord &record,
    const taxrules::TravelResults &results, bool includeFuel, bool includeMaintenance);
void recordActualCost(
    working::Working &working, const taxrules::TravelRecord &record, const taxrules::TravelResults &results);

} // namespace travelsteps
