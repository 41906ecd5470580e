#pragma once

#include <optional>

class Module1;
namespace working {
class Working;
}

// What the travel allowance window shows after a Calculate. Record 1 of the
// travel records holds the inputs; the results come from Module1's methods.

// The "&No" layout: the deemed-cost working.
struct DeemedCostShown
{
    double BusinessKm = 0; // sidbEdit3(0)
    double PrivateKm = 0; // sidbEdit3(1)
    double TotalKm = 0; // sidbEdit3(2)
    double FixedCost = 0; // sidbEdit3(3), over
    double FractionKm = 0; // sidbEdit3(4)
    double Days = 0; // silgEdit13(4), over
    double FullYear = 0; // silgEdit13(6)
    double FixedCostPerKm = 0; // sidbEdit1(0), cents per km
    double FuelPerKm = 0; // sidbEdit1(1)
    double MaintenancePerKm = 0; // sidbEdit1(2)
    double TotalPerKm = 0; // sidbEdit1(3)
    double Deduction = 0; // sidbEdit1(4), rand
};

// The "&Yes" layout: the actual-cost working, sidbEdit2(0) to sidbEdit2(6).
struct ActualCostShown
{
    double BusinessKm = 0;
    double PrivateKm = 0;
    double TotalKm = 0;
    double TotalCosts = 0;
    double LessPrivateUse = 0;
    double TravelExpenses = 0;
    double Deduction = 0;
};

// A layout left out keeps what it showed before.
struct TravelAllowanceOutcome
{
    double Days = 0; // silgEdit12
    std::optional<DeemedCostShown> deemed;
    std::optional<ActualCostShown> actual;
};

// Calculate: the period's days into record 1, then the method the record
// names. With "&No" and no vehicle value (or no days) the deemed layout
// reads 0 without any calculation.
TravelAllowanceOutcome calculateTravelAllowance(
    Module1 &module, int startDate, int endDate, working::Working *working = nullptr);
