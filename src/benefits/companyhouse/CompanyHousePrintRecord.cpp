/*
 * Builds the company house's print record from the shared Module1 values: the furnishing and power
 * codes become text, and the amount is the one the window shows.
 */
#include "CompanyHousePrintRecord.h"

#include "CompanyHouseCalculation.h"
#include "Module1.h"

namespace comphouseprint {

QString furnitureText(double furnishing)
{
    // Only code 2 prints as furnished; 0, 1 or any other code prints as unfurnished.
    return furnishing == 2 ? QStringLiteral("Furnished accomodation") : QStringLiteral("Unfurnished accomodation");
}

QString powerText(double powerPaidBy)
{
    // Only code 2 prints as power supplied; any other code, 0 included, prints as not supplied.
    return powerPaidBy == 2 ? QStringLiteral("Power supplied") : QStringLiteral("Power not supplied");
}

PrintRecord record(const Module1 &module, const QString &employeeName)
{
    PrintRecord r(Table);
    r.value(QStringLiteral("TPName"), employeeName)
        .value(QStringLiteral("Salary"), module.HouseSalary)
        .value(QStringLiteral("Rooms"), module.HouseRooms)
        .value(QStringLiteral("Rent"), module.HouseRent)
        .value(QStringLiteral("Period"), module.HouseMonths)
        .value(QStringLiteral("Amount"), companyhouse::shownAmount(module.HouseAmount))
        .value(QStringLiteral("Furniture"), furnitureText(module.HouseFurnishing))
        .value(QStringLiteral("Power"), powerText(module.HousePowerPaidBy));
    return r;
}

} // namespace comphouseprint
