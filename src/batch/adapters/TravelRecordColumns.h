#pragma once

#include "CalculatorAdapter.h"
#include "TravelClaim.h"

#include <string>

// The travel record's vehicle and cost fields, which the travel allowance
// and the car comparison windows both fill, in their windows' order:
// VehicleValue, Allowance, CloseKm, OpenKm, BusinessKm, FuelOil, Repairs,
// Insurance, OtherCosts, WearTear, Lease.
namespace travelrecord {

enum Amount {
    VehicleValue,
    Allowance,
    CloseKm,
    OpenKm,
    BusinessKm,
    FuelOil,
    Repairs,
    Insurance,
    OtherCosts,
    WearTear,
    Lease,
    AmountCount
};

// Appends the record's amount columns, each with the window's range; the
// windows caption the repairs field differently.
void appendAmounts(
    std::vector<InputColumn> &columns, const FieldRule &amount, const std::vector<const char *> &repairsCaptions);

// Fills the record from the method and the amounts in Amount order.
void fill(taxrules::TravelRecord &record, double method, const double *amounts);

// Both windows take only one of wear and tear and lease payments; which one
// they kept would depend on the order they were typed in. False, with the
// windows' message in *refusal, when both are given.
bool acceptOnePayment(const double *amounts, std::string *refusal);

} // namespace travelrecord
