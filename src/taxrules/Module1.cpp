#include "Module1.h"

#include "IncomeTaxScale.h"

void Module1::CalcIncomeTax()
{
    AnnualTax = taxrules::incomeTaxBeforeRebates(AnnualTaxableIncome);
}

void Module1::ResetSessionData()
{
    AnnualTax = 0;
}
