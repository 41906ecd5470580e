/*
 * Builds the print record of an annual check in table form. The record alternates label entries,
 * each with a key, an English text and an Afrikaans text, with value entries whose keys end in
 * Num. The values come from AnnualCheckValues, and the record carries the report language it is
 * given. Dates go through taxrules::dayNumberText before they are stored.
 */
#include "AnnualPrintRecord.h"

#include "TaxYear.h"

namespace annualprint {

PrintRecord record(const AnnualCheckValues &values, const QString &employeeName, qint16 language)
{
    using taxrules::dayNumberText;
    // Each call returns the record, which lets the entries chain. The travel allowance value is
    // stored under RecBefNum and the medical aid value under MedExpNum, so a layout reading them
    // must use those keys.
    PrintRecord r(Table, language);
    r.label(QStringLiteral("TypeAM"), QStringLiteral("Annual Check"), QStringLiteral("Jaarlikse Inkomste"))
        .label(QStringLiteral("Employee"), QStringLiteral(" For : ") + employeeName,
            QStringLiteral("Vir : ") + employeeName)
        .label(QStringLiteral("Age"), QStringLiteral("Age : "), QStringLiteral("Ouderdom : "))
        .value(QStringLiteral("AgeNum"), static_cast<int>(values.EmployeeAge)) // 16-bit, stored as INTEGER
        .label(QStringLiteral("Sal"), QStringLiteral("Salary/Remuneration"), QStringLiteral("Besoldiging"))
        .value(QStringLiteral("SalNum"), values.Salary)
        .label(QStringLiteral("DirFees"), QStringLiteral("Dir. fees, commission etc"), QStringLiteral("Kommissie ens."))
        .value(QStringLiteral("DirFeesNum"), values.FeesCommission)
        .label(QStringLiteral("Bonus"), QStringLiteral("Bonus"), QStringLiteral("Bonus"))
        .value(QStringLiteral("BonusNum"), values.BonusAmount)
        .label(QStringLiteral("TravAll"), QStringLiteral("Travel allowance received"),
            QStringLiteral("Reistoelae ontvang"))
        .value(QStringLiteral("RecBefNum"), values.TravelAllowance)
        .label(QStringLiteral("MedExp"), QStringLiteral("Medical expenses"), QStringLiteral("Mediese onkoste"))
        .value(QStringLiteral("MedExpNum"), values.MedicalAid)
        .label(QStringLiteral("PenCont"), QStringLiteral("Allowable pension contributions"),
            QStringLiteral("Toelaatbare pension bydrae"))
        .value(QStringLiteral("PenContNum"), values.PensionContributions)
        .label(QStringLiteral("RACont"), QStringLiteral("Allowable R/A contributions"),
            QStringLiteral("Toelaatbare U/T bydrae"))
        .value(QStringLiteral("RAContNum"), values.RAContributions)
        .label(QStringLiteral("SDate"), QStringLiteral("Start date"), QStringLiteral("Begin datum"))
        .value(QStringLiteral("SDateNum"), dayNumberText(values.StartDate))
        .label(QStringLiteral("EDate"), QStringLiteral("End date"), QStringLiteral("Eind datum"))
        .value(QStringLiteral("EDateNum"), dayNumberText(values.EndDate))
        .label(QStringLiteral("SITE"), QStringLiteral("SITE"), QStringLiteral("SIBW"))
        .value(QStringLiteral("SITENum"), values.SiteAmount)
        .label(QStringLiteral("PAYE"), QStringLiteral("PAYE"), QStringLiteral("LBS"))
        .value(QStringLiteral("PAYENum"), values.PayeAmount)
        .label(QStringLiteral("Total"), QStringLiteral("Total"), QStringLiteral("Total"))
        .value(QStringLiteral("TotalNum"), values.TotalTax)
        .label(QStringLiteral("EOE"), QStringLiteral("(E.& O.E.)"), QStringLiteral("(B.& F.W.)"));
    // The finished record is returned by value; the last entry is the E.&O.E. label, which has no
    // value beside it.
    return r;
}

} // namespace annualprint
