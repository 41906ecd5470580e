#pragma once

#include <QtGlobal>

#include <cstdint>

// The business cost of a vehicle that may be set against a travel allowance,
// by the deemed-cost scale (no log book) or by the actual costs (log book).
// Plain functions over plain records; Module1 wraps them in its one-slot
// routines for the windows.
namespace taxrules {

// One travel input record, as a window fills it.
struct TravelRecord
{
    qint16 Method = 0; // 0 = deemed cost (no accurate record), 1 = actual cost
    double VehicleValue = 0;
    double Allowance = 0;
    double CloseKm = 0;
    double OpenKm = 0;
    double BusinessKm = 0; // log-book distance; 0 when none is kept
    double FuelOil = 0;
    double Repairs = 0;
    double Insurance = 0;
    double OtherCosts = 0;
    double WearTear = 0;
    double Lease = 0;
    double Days = 0;
};

// Which rule of the deemed-cost method decided the business and private
// distances.
enum class DistanceRule : std::uint8_t {
    LogBook, // business: the log book's distance; private: the rest
    BusinessCap, // a full year above 32 000 km: business is 18 000 km a year for the days
    ScalePrivate, // private: 14 000 km a year for the days, cut to the cent, at most the total
    PartYearAboveUpper, // part of a year above 32 000 km a year for the days: business is the
                        // scale's upper less its private distance, cut to the cent
    PartYearScalePrivate, // part of a year within that upper distance: as ScalePrivate
};

// The business and private split of the deemed-cost method (its first six
// steps), for a total distance, a period of days and a log-book distance,
// with the rule that decided it and the scale's distances for the days it
// worked with on the way (for the working).
struct DistanceSplit
{
    double business = 0;
    double privateKm = 0;
    DistanceRule rule = DistanceRule::ScalePrivate;
    double upperKm = 0; // part of a year: 32 000 km a year for the days
    double scalePrivateKm = 0; // 14 000 km a year for the days, cut to the cent where the rule cuts it
};
// What the methods leave behind. Each method writes only its own values and
// leaves the others as the last call left them.
struct TravelResults
{
    double TaTotalKm = 0;
    double TaBusinessKm = 0;
    double TaPrivateKm = 0;
    double TaTotalCosts = 0; // actual cost only
    double TaPrivateCosts = 0; // actual cost only, before the allowance cap
    double TravelDeduction = 0;
    double ClaimBeforeCap = 0; // the deduction before the allowance capped it
    // Deemed cost only. The two rates are rand per km after the scale
    // lookup and cents per km once the method has finished.
    double ScaleFixedCost = 0;
    double ScaleFuelRate = 0;
    double ScaleMaintRate = 0;
    double FixedCostPerKm = 0; // cents per km
    double TotalCostPerKm = 0; // cents per km
    DistanceSplit Split; // how the business and private distances were found
};

constexpr double DaysInFullYear = 366;

// Full-year distance limits of the deemed-cost method.
constexpr double DeemedPrivateKm = 14000; // the private distance the scale assumes
constexpr double DeemedUpperKm = 32000; // above it, business is capped
constexpr double DeemedBusinessCapKm = 18000; // the business distance above the upper one

// A zero allowance stands for "no allowance given": nothing to cap against.
constexpr double NoAllowanceCap = 9999999.97;

// The allowance caps the deduction; an allowance of 0 means no cap.
double capToAllowance(double deduction, double allowance);

DistanceSplit deemedDistanceSplit(double totalKm, double days, double logBookKm);

// The deemed-cost method on a working record. The cuts to tenths and
// hundredths of a cent are part of the result and are worked exactly as
// written, in double arithmetic.
void deemedCostClaim(const TravelRecord &work, bool includeFuel, bool includeMaintenance, TravelResults &results);

// The actual-cost method: the costs shared in the ratio of business to total
// distance.
void actualCostClaim(const TravelRecord &work, TravelResults &results);

} // namespace taxrules
