/*
 * Shares the travel record's amount columns among the adapters that fill such a record.
 * appendAmounts adds the columns in Amount order, and fill copies values in that same order into a
 * TravelRecord. acceptOnePayment refuses a row that gives both wear and tear and lease payments.
 * The column order and the Amount enum must stay in step, since fill reads by enum position.
 */
#include "TravelRecordColumns.h"

#include "SinglePaymentRule.h"

namespace travelrecord {

void appendAmounts(
    std::vector<InputColumn> &columns, const FieldRule &amount, const std::vector<const char *> &repairsCaptions)
{
    columns.insert(columns.end(),
        {
            {"VehicleValue", {"Original value of vehicle"}, amount},
            {"Allowance", {"Allowance received"}, amount},
            {"CloseKm", {"Close km reading"}, amount},
            {"OpenKm", {"Open km reading"}, amount},
            {"BusinessKm", {"Business km"}, amount},
            {"FuelOil", {"Fuel/Oil"}, amount},
            {"Repairs", repairsCaptions, amount},
            {"Insurance", {"Insurance/Licence"}, amount},
            {"OtherCosts", {"Other expenses"}, amount},
            {"WearTear", {"Wear and tear"}, amount},
            {"Lease", {"Lease payments"}, amount},
        });
}

void fill(taxrules::TravelRecord &record, double method, const double *amounts)
{
    // Truncated to an integer method code, so 1.0 becomes 1.
    record.Method = static_cast<qint16>(method);
    record.VehicleValue = amounts[VehicleValue];
    record.Allowance = amounts[Allowance];
    record.CloseKm = amounts[CloseKm];
    record.OpenKm = amounts[OpenKm];
    record.BusinessKm = amounts[BusinessKm];
    record.FuelOil = amounts[FuelOil];
    record.Repairs = amounts[Repairs];
    record.Insurance = amounts[Insurance];
    record.OtherCosts = amounts[OtherCosts];
    record.WearTear = amounts[WearTear];
    record.Lease = amounts[Lease];
}

bool acceptOnePayment(const double *amounts, std::string *refusal)
{
    if (singlepayment::refused(amounts[WearTear], amounts[Lease])) {
        *refusal = singlepayment::text().toStdString();
        return false;
    }
    return true;
}

} // namespace travelrecord
