/*
 * Builds the travel allowance's print record from travel record 1 of Module1, its last results and
 * a few window settings. The common fields come first, then only the fields of the record's
 * method. Method 1 adds the actual costs and the private-use split. Method 0 adds the scale
 * values, the day range and the texts for the two check boxes. reportFile picks the report from
 * the same method code.
 */
#include "TravelAllowancePrintRecord.h"

#include "Module1.h"
#include "TaxYear.h"

namespace travelallowanceprint {

PrintRecord record(const Module1 &module, const WindowState &window)
{
    // Only record 1 is printed, which is why CARNO below is fixed at 1.
    const taxrules::TravelRecord &in = module.TravelInput[1];
    const taxrules::TravelResults &r = module.TravelResult;
    PrintRecord p(Table);
    p.value(QStringLiteral("TPName"), window.employeeName)
        .value(QStringLiteral("CARNO"), static_cast<int>(qint16 {1}))
        .value(QStringLiteral("mta01"), module.CarDescription)
        .value(QStringLiteral("mta04"), in.Allowance)
        .value(QStringLiteral("mta05"), in.CloseKm)
        .value(QStringLiteral("mta06"), in.OpenKm)
        .value(QStringLiteral("mta07"), in.BusinessKm)
        .value(QStringLiteral("tadeduction"), r.TravelDeduction);
    // A method code other than 1 or 0 leaves the record with the common fields only.
    if (in.Method == 1) {
        p.value(QStringLiteral("mta08"), in.FuelOil)
            .value(QStringLiteral("mta09"), in.Repairs)
            .value(QStringLiteral("mta10"), in.Insurance)
            .value(QStringLiteral("mta11"), in.OtherCosts)
            .value(QStringLiteral("mta12"), in.WearTear)
            .value(QStringLiteral("mta13"), in.Lease)
            .value(QStringLiteral("mpd"), r.TaPrivateKm)
            .value(QStringLiteral("totcost"), r.TaTotalCosts)
            .value(QStringLiteral("pu"), r.TaPrivateCosts);
    } else if (in.Method == 0) {
        p.value(QStringLiteral("mta03"), in.VehicleValue)
            .value(QStringLiteral("mta14"), in.Days)
            .value(QStringLiteral("cv"), r.ScaleFixedCost)
            .value(QStringLiteral("fce"), r.FixedCostPerKm)
            .value(QStringLiteral("MTD"), r.TaTotalKm)
            .value(QStringLiteral("fc"), r.ScaleFuelRate)
            .value(QStringLiteral("mc"), r.ScaleMaintRate)
            .value(QStringLiteral("tatc"), r.TotalCostPerKm)
            .value(QStringLiteral("MBD"), r.TaBusinessKm)
            // The window shows the private distance beside the business one.
            .value(QStringLiteral("mpd"), r.TaPrivateKm)
            .value(QStringLiteral("FCDet"),
                window.fuelIncluded ? QStringLiteral("Fuel costs") : QStringLiteral("Fuel costs not included"))
            .value(QStringLiteral("MCDet"),
                window.maintenanceIncluded ? QStringLiteral("Maintenance costs")
                                           : QStringLiteral("Maintenance costs not included"))
            .value(QStringLiteral("DateStart"), taxrules::dayNumberText(window.startDate))
            .value(QStringLiteral("DateEnd"), taxrules::dayNumberText(window.endDate));
    }
    return p;
}

QString reportFile(const Module1 &module)
{
    // Any code other than 1 picks the deemed-cost report, including a code for which record added
    // no method fields.
    return module.TravelInput[1].Method == 1 ? ActualCostReport : DeemedCostReport;
}

} // namespace travelallowanceprint
