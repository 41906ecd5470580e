#include "Module1.h"

#include "IncomeTaxScale.h"

void Module1::CalcIncomeTax()
{
    AnnualTax = taxrules::incomeTaxBeforeRebates(AnnualTaxableIncome);
}

void Module1::ResetSessionData()
{
    AnnualTax = 0;
    resetCompanyCarAndHouse();
}

void Module1::resetCompanyCarAndHouse()
{
    CompCarValue = 0;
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
