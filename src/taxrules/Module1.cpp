/*
 * Module1's tax and travel steps keep their inputs and results in the object's fields. The
 * income-tax steps fill AnnualTax and NetAnnualTax from AnnualTaxableIncome. The claim steps copy
 * one record of TravelInput into TravelWork and then fill TravelResult. LookupTravelScale reads
 * TravelWork as it stands, so it uses whichever record the last claim step selected.
 */
#include "Module1.h"

#include "IncomeTaxScale.h"
#include "TravelScale.h"

void Module1::CalcIncomeTax()
{
    AnnualTax = taxrules::incomeTaxBeforeRebates(AnnualTaxableIncome);
}

void Module1::ResetSessionData()
{
    AnnualTax = 0;
    NetAnnualTax = 0;
    resetTravelValues();
    resetCompanyCarAndHouse();
}

void Module1::resetCompanyCarAndHouse()
{
    CompCarValue = 0;
    // The fuel, maintenance, furnishing and power choices go back to 1, not 0.
    CompCarFuelPaidBy = 1;
    CompCarMaintPaidBy = 1;
    CompCarMonths = 0;
    CompCarAmount = 0;
    CompCarAmount2 = 0;

    HouseSalary = 0;
    HouseFurnishing = 1;
    HousePowerPaidBy = 1;
    HouseRooms = 0;
    HouseRent = 0;
    HouseMonths = 0;
    HouseRate = 0;
    HouseAmount = 0;
}

// ---- Travel allowance and car comparison -------------------------------

void Module1::resetTravelValues()
{
    TravelInput = TravelRecords();
    TravelIndex = 0;
    TravelWork = taxrules::TravelRecord();
    TravelResult = taxrules::TravelResults();
    IncludeFuel = 1;
    IncludeMaintenance = 1;
    CarDescription.clear();
    PresentTaxableIncome = 0;
    ComparisonCarValue = 0;
}

void Module1::selectTravelRecord()
{
    // Any other number leaves the working copy as it was.
    if (!TravelRecords::holds(TravelIndex))
        return;
    TravelWork = TravelInput[TravelIndex];
    // The car comparison's record stores no period: it is always a full year.
    if (TravelIndex == 3)
        TravelWork.Days = taxrules::DaysInFullYear;
}

void Module1::LookupTravelScale()
{
    const taxrules::TravelScale scale = taxrules::travelScaleFor(TravelWork.VehicleValue);
    TravelResult.ScaleFixedCost = scale.FixedCost;
    TravelResult.ScaleFuelRate = scale.FuelRate;
    TravelResult.ScaleMaintRate = scale.MaintRate;
}

void Module1::CalcDeemedCostClaim()
{
    // The record is chosen first, so TravelIndex decides which input the claim uses.
    selectTravelRecord();
    taxrules::deemedCostClaim(TravelWork, IncludeFuel != 0, IncludeMaintenance != 0, TravelResult);
}

void Module1::CalcActualCostClaim()
{
    selectTravelRecord();
    taxrules::actualCostClaim(TravelWork, TravelResult);
}

void Module1::CalcTaxAfterRebate()
{
    CalcIncomeTax();
    // Only the primary rebate is taken off, and a tax below it gives 0: AnnualTax 3000 leaves 3000
    // - 5400, which becomes 0.
    NetAnnualTax = AnnualTax - taxrules::PrimaryRebate;
    if (NetAnnualTax < 0)
        NetAnnualTax = 0;
}
