#pragma once

#include "PeriodCheck.h"
#include "PrintRecord.h"

#include <QString>

// The parts of the print records that the Monthly, Weekly and Daily checks
// share, each added in the order the checks assign them.
namespace periodprint {

// TypeAM, Employee, Age, AgeNum, Sal, SalNum, DirFees, DirFeesNum.
void addHead(PrintRecord &record, const PeriodCheckValues &values, const QString &employeeName,
    const QString &typeEnglish, const QString &typeAfrikaans);

// Bonus, BonusNum.
void addBonus(PrintRecord &record, const PeriodCheckValues &values);

// MedExp, MedExpNum, PenCont, PenContNum, RACont, RAContNum.
void addDeductions(PrintRecord &record, const PeriodCheckValues &values);

// Total, TotalNum, the UIF pairs and the levy as the last calculation left
// them, then EOE.
void addResults(
    PrintRecord &record, const PeriodCheckValues &values, const QString &totalEnglish, const QString &totalAfrikaans);

} // namespace periodprint
