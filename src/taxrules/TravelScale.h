#pragma once

#include <QString>

// The travel-allowance cost scale of the 2003/04 tax year: by the vehicle's
// value, a fixed cost per year and a fuel and a maintenance cost per km.
namespace taxrules {

struct TravelScale
{
    double FixedCost = 0; // rand per year
    double FuelRate = 0; // rand per km (0.231 = 23.1 cents)
    double MaintRate = 0; // rand per km
};

// The band that holds the value: above its lower edge and up to its upper
// edge, the first band taking 0 and below. Above 150 000 the fixed cost
// grows by 3 874 for each started 10 000.
TravelScale travelScaleFor(double vehicleValue);

// The band travelScaleFor takes for a value, for a reader: "travel scale band
// R 80 000 – R 90 000".
QString describeTravelScaleBand(double vehicleValue);

} // namespace taxrules
