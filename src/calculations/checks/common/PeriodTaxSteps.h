#pragma once

#include "PeriodCheck.h"
#include "Working.h"

// The steps the weekly and daily checks share after the scale: the tax
// without the bonus less the rebate, shared over the period, and the bonus's
// tax on top. Only the sum is floored at 0.
void recordRebateShareAndBonus(working::Working &working, qint16 age, double rebate, const AnnualTaxes &taxes,
    double taxLessRebate, double bonusTax);
void recordPeriodTaxDeduction(working::Working &working, double periodTax, double bonusTax, double taxDeduction);
