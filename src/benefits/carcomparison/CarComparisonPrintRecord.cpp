/*
 * Builds the one print record for the car comparison report from the employee's name, two Module1
 * inputs, the travel inputs of travel record 3 and the last results. Each result goes through
 * shownCarComparisonFigure, so the page shows the same figures as the window's fields, while raw
 * inputs are passed as stored.
 */
#include "CarComparisonPrintRecord.h"

#include "Module1.h"

namespace carcomparisonprint {

PrintRecord record(const Module1 &module, const CarComparisonResults &r, const QString &employeeName)
{
    // Index 3 is the record the window edits (its kRecord). Reading any other index would print
    // inputs other than those the results were calculated from.
    const taxrules::TravelRecord &in = module.TravelInput[3];
    PrintRecord p(Table);
    p.value(QStringLiteral("TPName"), employeeName)
        .value(QStringLiteral("PTInc"), module.PresentTaxableIncome)
        .value(QStringLiteral("PTComit"), shownCarComparisonFigure(r.PresentTax))
        .value(QStringLiteral("CarVal"), module.ComparisonCarValue)
        .value(QStringLiteral("TaxAmount"), shownCarComparisonFigure(r.CarTaxable1))
        .value(QStringLiteral("TaxAmount2"), shownCarComparisonFigure(r.CarTaxable2))
        .value(QStringLiteral("TaxComit1"), shownCarComparisonFigure(r.TaxWithCar1))
        .value(QStringLiteral("TaxComit2"), shownCarComparisonFigure(r.TaxWithCar2))
        .value(QStringLiteral("YesNo"), in.Method == 1 ? QStringLiteral("Yes") : QStringLiteral("No"))
        .value(QStringLiteral("OrigVal"), in.VehicleValue)
        .value(QStringLiteral("AllRec"), in.Allowance)
        .value(QStringLiteral("CloseKM"), in.CloseKm)
        .value(QStringLiteral("OpenKM"), in.OpenKm)
        .value(QStringLiteral("BussKM"), in.BusinessKm)
        .value(QStringLiteral("FuelOil"), in.FuelOil)
        .value(QStringLiteral("RepMain"), in.Repairs)
        .value(QStringLiteral("InsLic"), in.Insurance)
        .value(QStringLiteral("OtherExp"), in.OtherCosts)
        .value(QStringLiteral("WearTear"), in.WearTear)
        .value(QStringLiteral("LeasePay"), in.Lease)
        .value(QStringLiteral("TaxComit3"), shownCarComparisonFigure(r.TaxWithAllowance));
    return p;
}

} // namespace carcomparisonprint
