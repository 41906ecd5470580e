/*
 * Builds the company car's print record from the shared Module1 values, with the who-pays codes
 * turned into words.
 */
#include "CompanyCarPrintRecord.h"

#include "Module1.h"

namespace compcarprint {

// Only code 2 reads as the employee; 0, 1 or any other code prints as the employer.
QString payerText(double paidBy)
{
    return paidBy == 2 ? QStringLiteral("Employee") : QStringLiteral("Employer");
}

PrintRecord record(const Module1 &module, const QString &employeeName)
{
    PrintRecord r(Table);
    r.value(QStringLiteral("TPName"), employeeName)
        .value(QStringLiteral("FBCC1"), module.CompCarValue)
        .value(QStringLiteral("FBCC5"), module.CompCarMonths)
        .value(QStringLiteral("FBCC2"), payerText(module.CompCarFuelPaidBy))
        .value(QStringLiteral("FBCC3"), payerText(module.CompCarMaintPaidBy))
        .value(QStringLiteral("FBANS1"), module.CompCarAmount)
        .value(QStringLiteral("FBANS2"), module.CompCarAmount2);
    return r;
}

} // namespace compcarprint
