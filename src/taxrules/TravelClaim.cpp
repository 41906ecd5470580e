#include "TravelClaim.h"

#include "TravelScale.h"

#include <cmath>

namespace taxrules {
namespace {

constexpr double kPrivateKm = DeemedPrivateKm;
constexpr double kUpperKm = DeemedUpperKm;
constexpr double kBusinessCapKm = DeemedBusinessCapKm;

// Cut to two decimals, rounding down.
double cutToCents(double x)
{
    return std::floor(x * 100) / 100;
}

} // namespace

double capToAllowance(double deduction, double allowance)
{
    const double cap = allowance == 0 ? NoAllowanceCap : allowance;
    return deduction > cap ? cap : deduction;
}

DistanceSplit deemedDistanceSplit(double T, double D, double K)
{
    DistanceSplit s;
    double &B = s.business;
    double &P = s.privateKm;
    // The order matters: a part year replaces what the full-year limits set,
    // and a log-book distance always wins.
    if (T > kUpperKm) {
        B = kBusinessCapKm * D / DaysInFullYear;
        P = cutToCents(T - B);
        s.rule = DistanceRule::BusinessCap;
        if (K > 0) {
            B = K;
            P = T - K;
        }
    } else {
        P = cutToCents(kPrivateKm * D / DaysInFullYear);
        s.scalePrivateKm = P;
        s.rule = DistanceRule::ScalePrivate;
        if (P > T) {
            B = 0;
            P = T;
        } else {
            B = T - P;
        }
    }
    if (T < kPrivateKm) {
        // Within a full year this is what the scale's private distance gave.
        B = 0;
        P = T;
        if (K > 0) {
            B = K;
            P = T - K;
        }
    }
    if (K > 0) {
        B = K;
        P = T - K;
    }
    if (D < DaysInFullYear && T < kUpperKm + 1) {
        const double F = kUpperKm * D / DaysInFullYear;
        const double G = kPrivateKm * D / DaysInFullYear;
        s.upperKm = F;
        if (T > F) {
            B = cutToCents(F - G);
            P = T - B;
            s.scalePrivateKm = G;
            s.rule = DistanceRule::PartYearAboveUpper;
        } else {
            P = cutToCents(G);
            s.scalePrivateKm = P;
            s.rule = DistanceRule::PartYearScalePrivate;
            if (P > T) {
                P = T;
                B = 0;
            } else {
                B = T - P;
            }
        }
    }
    if (K > 0) {
        B = K;
        P = T - K;
        s.rule = DistanceRule::LogBook;
    }
    return s;
}

void deemedCostClaim(const TravelRecord &w, bool includeFuel, bool includeMaintenance, TravelResults &r)
{
    const double T = w.CloseKm - w.OpenKm;
    const double D = w.Days;
    const DistanceSplit split = deemedDistanceSplit(T, D, w.BusinessKm);
    r.TaTotalKm = T;
    r.TaBusinessKm = split.business;
    r.TaPrivateKm = split.privateKm;
    r.Split = split;

    const TravelScale scale = travelScaleFor(w.VehicleValue);
    r.ScaleFixedCost = scale.FixedCost;
    r.ScaleFuelRate = includeFuel ? scale.FuelRate : 0;
    r.ScaleMaintRate = includeMaintenance ? scale.MaintRate : 0;

    r.FixedCostPerKm = T >= 1 ? r.ScaleFixedCost / T : 0;
    if (D > 0 && D < DaysInFullYear)
        r.FixedCostPerKm = D * r.FixedCostPerKm / DaysInFullYear;

    // To cents per km, in exactly this order: the fixed cost is cut to a
    // tenth of a cent, the maintenance rate to a hundredth (0.173 rand comes
    // out as 17.29 cents), the fuel rate is not cut.
    r.FixedCostPerKm = std::floor(r.FixedCostPerKm * 1000);
    r.ScaleFuelRate = r.ScaleFuelRate * 100;
    r.ScaleMaintRate = r.ScaleMaintRate * 100;
    r.ScaleMaintRate = std::floor(r.ScaleMaintRate * 100) / 100;
    r.FixedCostPerKm = r.FixedCostPerKm / 1000;
    r.ScaleFuelRate = r.ScaleFuelRate / 100;
    r.ScaleMaintRate = r.ScaleMaintRate / 100;
    r.FixedCostPerKm = r.FixedCostPerKm * 100;
    r.ScaleFuelRate = r.ScaleFuelRate * 100;
    r.ScaleMaintRate = r.ScaleMaintRate * 100;

    r.TotalCostPerKm = r.FixedCostPerKm + r.ScaleFuelRate + r.ScaleMaintRate;
    r.ClaimBeforeCap = split.business * r.TotalCostPerKm / 100;
    r.TravelDeduction = capToAllowance(r.ClaimBeforeCap, w.Allowance);
}

void actualCostClaim(const TravelRecord &w, TravelResults &r)
{
    r.TaTotalCosts = w.FuelOil + w.Repairs + w.Insurance + w.OtherCosts + w.WearTear + w.Lease;
    const double totalKm = w.CloseKm - w.OpenKm;
    r.TravelDeduction = totalKm > 1 ? r.TaTotalCosts * w.BusinessKm / totalKm : 0;
    r.TaBusinessKm = w.BusinessKm;
    r.TaTotalKm = totalKm;
    r.TaPrivateKm = r.TaTotalKm - r.TaBusinessKm;
    // The private part is taken before the cap, so it shows the whole share.
    r.ClaimBeforeCap = r.TravelDeduction;
    r.TaPrivateCosts = r.TaTotalCosts - r.TravelDeduction;
    r.TravelDeduction = capToAllowance(r.TravelDeduction, w.Allowance);
}

} // namespace taxrules
