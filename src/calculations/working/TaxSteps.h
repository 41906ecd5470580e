#pragma once

#include "Working.h"

#include <QtGlobal>

// Steps that several calculators record in the same words: the rebate for
// the employee's age and the tax the scale gives on a year's income.
namespace working {

// "Rebate": the primary rebate, with the secondary one from age 65.
void recordRebate(Working &working, qint16 age, double rebate);

// "MedicalAidCounted" of the checks: the medical aid entered counts only from
// age 65; below it 0 is taken and held until the field is changed again.
void recordMedicalAidCounted(Working &working, qint16 age, double entered, double counted);

// valueName: the scale's tax on income (an earlier step called incomeName),
// worked in the bracket the income falls in. The sentences are static texts.
void recordScaleTax(Working &working, const char *valueName, const char *incomeName, double income, double tax,
    const char *english, const char *afrikaans = nullptr);
void recordScaleTax(Working &working, const char *valueName, const Figure &income, double tax, const char *english,
    const char *afrikaans = nullptr);

} // namespace working
