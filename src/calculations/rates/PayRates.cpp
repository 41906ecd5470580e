/*
 * Looks up one figure of a PayPoint and its English or Afrikaans name for each Figure, and builds
 * PayRates by running the window's calculation at an amount and again one step above it.
 */
#include "PayRates.h"

namespace rates {

double figureOf(const PayPoint &point, Figure figure)
{
    switch (figure) {
    case Figure::Tax:
        return point.tax;
    case Figure::Uif:
        return point.uif;
    case Figure::Levy:
        return point.levy;
    case Figure::TakeHome:
        return point.takeHome;
    case Figure::CostToCompany:
        // Cost to company breaks out to the return after the switch, so that return also answers
        // any value outside the enum.
        break;
    }
    return point.costToCompany;
}

QString figureName(Figure figure, bool afrikaans)
{
    switch (figure) {
    case Figure::Tax:
        return afrikaans ? QStringLiteral("Belasting") : QStringLiteral("Tax");
    case Figure::Uif:
        return afrikaans ? QStringLiteral("WVF") : QStringLiteral("UIF");
    case Figure::Levy:
        return afrikaans ? QStringLiteral("Vaardigheidsheffing") : QStringLiteral("Skills levy");
    case Figure::TakeHome:
        return afrikaans ? QStringLiteral("Netto salaris") : QStringLiteral("Take-home pay");
    case Figure::CostToCompany:
        break;
    }
    return afrikaans ? QStringLiteral("Koste vir maatskappy") : QStringLiteral("Cost to company");
}

PayRates payRatesAt(const PayModel &model, double amount, double step)
{
    PayRates r;
    r.step = step;
    // Each call runs the window's full calculation; a refused amount leaves that point's worked
    // false, and with it PayRates::worked().
    r.atCase = model.at(amount);
    r.above = model.at(amount + step);
    return r;
}

} // namespace rates
