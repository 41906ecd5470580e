/*
 * Turns the salary package window's values and texts into one PrintRecord for the SalPackage
 * table, one named value per report field, and gives the plain number text used inside the
 * once-off sentence.
 */
#include "SalPackPrintRecord.h"

namespace salpackprint {

// The 'g' format drops trailing zeros and grouping: 12500 gives "12500" and 12500.5 gives
// "12500.5".
QString plainNumber(double value)
{
    // Fifteen significant digits, the most a double carries faithfully;
    // amounts of these windows stay far below the switch to exponents.
    return QString::number(value, 'g', 15);
}

PrintRecord record(const SalPackFieldValues &f, const SalPackTexts &texts)
{
    PrintRecord r(Table);
    // RADirective prints "Yes" unless the No option is selected.
    r.value(QStringLiteral("MonAnn"), texts.MonAnn)
        .value(QStringLiteral("TPName"), f.EmployeeName)
        .value(QStringLiteral("TPAge"), f.numAge)
        .value(QStringLiteral("MonAnnSal"), texts.MonAnnSal)
        .value(QStringLiteral("NetMonSal"), f.numNetMonSalReq)
        .value(QStringLiteral("CompCar"), f.numCompCar)
        .value(QStringLiteral("CompCarCC"), f.numCCCompCar)
        .value(QStringLiteral("TravAll"), f.numTravAll)
        .value(QStringLiteral("TravAllCC"), f.numCCTravAll)
        .value(QStringLiteral("MedAidCont"), f.numMedAidCont)
        .value(QStringLiteral("MedAidContCC"), f.numCCMedAidCont)
        .value(QStringLiteral("OtherTaxFB"), f.numOTaxFB)
        .value(QStringLiteral("OtherTaxFBCC"), f.numCCOTaxFB)
        .value(QStringLiteral("PenDeduct"), f.numPenDeduct)
        .value(QStringLiteral("PenDeductCC"), f.numCCPenDeduct)
        .value(QStringLiteral("ProvDeduct"), f.numProvFund)
        .value(QStringLiteral("ProvDeductCC"), f.numCCProvFund)
        .value(QStringLiteral("RADirective"), f.RANoSelected ? QStringLiteral("No") : QStringLiteral("Yes"))
        .value(QStringLiteral("RADeduct"), f.numRADeduct)
        .value(QStringLiteral("MedDeduct"), f.numMedDeduct)
        .value(QStringLiteral("UIFCont"), f.numUIFCont)
        .value(QStringLiteral("UIFContCC"), f.numCCUIFCont)
        .value(QStringLiteral("SkillLevy"), f.numCCSkillLev)
        .value(QStringLiteral("TaxDeduct"), f.numTaxDeduct);

    // While the expense total is not positive, the heading and every expense line print blank.
    const bool anyExpenses = f.OtherExpensesTotal > 0;
    r.value(QStringLiteral("OEXPTXT"), anyExpenses ? QStringLiteral("Other Expenses :") : QString());
    // A line is printed only when it has an amount of its own; the others
    // print blank, whatever description was typed.
    for (int i = 0; i < 4; ++i) {
        const QString n = QString::number(i);
        // A line needs both a positive total and a positive amount of its own; a line with a
        // description but amount 0 prints nothing.
        const bool printed = anyExpenses && f.numOtherDet[i] > 0;
        r.value(QStringLiteral("ODedTxt") + n, printed ? f.txtOtherDet[i] : QString())
            .value(QStringLiteral("ODedR") + n, printed ? QStringLiteral("R") : QString())
            .value(QStringLiteral("ODedNum") + n, printed ? QVariant(f.numOtherDet[i]) : QVariant(0))
            .value(QStringLiteral("ODedNumCC") + n, printed ? QVariant(f.numOtherDetCC[i]) : QVariant(0));
    }

    // Both halves of the once-off sentence are filled only for a positive cost: 35000 gives "(plus
    // a 'once-off' cost of R 35000" followed by the second half.
    const bool onceOff = f.numOnceOff > 0;
    r.value(QStringLiteral("GSal"), f.numGrossSal)
        .value(QStringLiteral("TotCostComp"), f.numTotCostComp)
        .value(QStringLiteral("PlusCompCar1"),
            onceOff ? QStringLiteral("(plus a 'once-off' cost of R ") + plainNumber(f.numOnceOff) : QString())
        .value(QStringLiteral("PlusCompCar2"),
            onceOff ? QStringLiteral("for the company car and this does not include fuel, maintenance etc).")
                    : QString());
    return r;
}

} // namespace salpackprint
