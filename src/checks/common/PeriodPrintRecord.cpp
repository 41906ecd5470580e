/*
 * Fills the shared parts of the Monthly, Weekly and Daily print records by chaining label and
 * value calls on one PrintRecord. Each label carries its English and Afrikaans text, and each
 * value is taken from PeriodCheckValues. The order of the calls sets the order of the fields, so
 * each check calls these parts in its own sequence and may put its own fields between them.
 */
#include "PeriodPrintRecord.h"

namespace periodprint {

// The type caption comes from the caller because each check words it differently. The employee's
// name is joined to a fixed prefix in each language.
void addHead(PrintRecord &r, const PeriodCheckValues &v, const QString &employeeName, const QString &typeEnglish,
    const QString &typeAfrikaans)
{
    // An empty name still leaves the prefix in the Employee label.
    r.label(QStringLiteral("TypeAM"), typeEnglish, typeAfrikaans)
        .label(QStringLiteral("Employee"), QStringLiteral(" For : ") + employeeName,
            QStringLiteral("Vir : ") + employeeName)
        .label(QStringLiteral("Age"), QStringLiteral("Age : "), QStringLiteral("Ouderdom : "))
        .value(QStringLiteral("AgeNum"), static_cast<int>(v.EmployeeAge)) // 16-bit, stored as INTEGER
        .label(QStringLiteral("Sal"), QStringLiteral("Salary/Remuneration"), QStringLiteral("Besoldiging"))
        .value(QStringLiteral("SalNum"), v.Salary)
        .label(
            QStringLiteral("DirFees"), QStringLiteral("Dir. fees, commission etc."), QStringLiteral("Kommissie ens."))
        .value(QStringLiteral("DirFeesNum"), v.FeesCommission);
}

void addBonus(PrintRecord &r, const PeriodCheckValues &v)
{
    // The same word serves both languages.
    r.label(QStringLiteral("Bonus"), QStringLiteral("Bonus"), QStringLiteral("Bonus"))
        .value(QStringLiteral("BonusNum"), v.BonusAmount);
}

void addDeductions(PrintRecord &r, const PeriodCheckValues &v)
{
    r.label(QStringLiteral("MedExp"), QStringLiteral("Medical expenses"), QStringLiteral("Mediese onkoste"))
        .value(QStringLiteral("MedExpNum"), v.MedicalAid)
        .label(QStringLiteral("PenCont"), QStringLiteral("Allowable pension contributions"),
            QStringLiteral("Toelaatbare pension bydrae"))
        .value(QStringLiteral("PenContNum"), v.PensionContributions)
        .label(QStringLiteral("RACont"), QStringLiteral("Allowable R/A contributions"),
            QStringLiteral("Toelaatbare U/T bydrae"))
        .value(QStringLiteral("RAContNum"), v.RAContributions);
}

// Reads the results left by the last calculation, so the caller must calculate before building the
// record. The Daily check, for example, passes "Tax deduction" and "Total" as its captions. EOE, a
// label with no value, is always the final field.
void addResults(PrintRecord &r, const PeriodCheckValues &v, const QString &totalEnglish, const QString &totalAfrikaans)
{
    r.label(QStringLiteral("Total"), totalEnglish, totalAfrikaans)
        .value(QStringLiteral("TotalNum"), v.TaxDeduction)
        .label(QStringLiteral("UIFEMPE"), QStringLiteral("U.I.F. contribution employee"),
            QStringLiteral("U.I.F. bydrae werknemer"))
        .value(QStringLiteral("UIFEMPENum"), v.UifLevy.EmployeeUIF)
        .label(QStringLiteral("UIFEMPR"), QStringLiteral("U.I.F. contribution employer"),
            QStringLiteral("U.I.F. bydrae werkgewer"))
        .value(QStringLiteral("UIFEMPRNum"), v.UifLevy.EmployerUIF)
        .label(QStringLiteral("SDL"), QStringLiteral("S.D.L."), QStringLiteral("S.D.L."))
        .value(QStringLiteral("SDLNum"), v.UifLevy.SkillsLevy)
        .label(QStringLiteral("EOE"), QStringLiteral("(E.& O.E.)"), QStringLiteral("(B.& F.W.)"));
}

} // namespace periodprint
