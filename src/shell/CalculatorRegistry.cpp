/*
 * Lists the twelve calculator windows the main window can open. Each entry holds the window's
 * name, whether showing it cascades the children, and a factory made by the maker template. A
 * second list gives the order in which "Initialise All" closes the same twelve names.
 */
#include "CalculatorRegistry.h"

#include "SalaryPackageWindows.h"
#include "frmAnnual.h"
#include "frmCarAll1.h"
#include "frmCarComparison.h"
#include "frmCompCar.h"
#include "frmCompHouse.h"
#include "frmDaily.h"
#include "frmMonthly.h"
#include "frmWeekly.h"

namespace {

// Each instantiation gives a lambda with no captures that creates a new Window from the services.
// Nothing here deletes the window, so whoever calls create owns it.
template <typename Window> std::function<CalculatorWindow *(const AppServices &)> maker()
{
    return [](const AppServices &services) { return new Window(services); };
}

} // namespace

// A new vector is built on every call, so a caller can change its copy without affecting anyone
// else.
std::vector<CalculatorEntry> calculatorEntries()
{
    // The four checks open where they were; the others cascade the children.
    return {
        {QStringLiteral("frmAnnual"), false, maker<frmAnnual>()},
        {QStringLiteral("frmMonthly"), false, maker<frmMonthly>()},
        {QStringLiteral("frmWeekly"), false, maker<frmWeekly>()},
        {QStringLiteral("frmDaily"), false, maker<frmDaily>()},
        {QStringLiteral("frmKovraneMon"), true, maker<frmKovraneMon>()},
        {QStringLiteral("frmKovraneAnn"), true, maker<frmKovraneAnn>()},
        {QStringLiteral("frmVtrMon"), true, maker<frmVtrMon>()},
        {QStringLiteral("frmVtrAnn"), true, maker<frmVtrAnn>()},
        {QStringLiteral("frmCompCar"), true, maker<frmCompCar>()},
        {QStringLiteral("frmCarAll1"), true, maker<frmCarAll1>()},
        {QStringLiteral("frmCarComparison"), true, maker<frmCarComparison>()},
        {QStringLiteral("frmCompHouse"), true, maker<frmCompHouse>()},
    };
}

// A function-local static, built on the first call and returned by reference. It names the same
// windows as calculatorEntries but in a different order: the four checks first, then the car and
// house windows, and the salary package windows last.
const std::vector<QString> &initialiseAllCloseOrder()
{
    static const std::vector<QString> order {
        QStringLiteral("frmAnnual"),
        QStringLiteral("frmMonthly"),
        QStringLiteral("frmWeekly"),
        QStringLiteral("frmDaily"),
        QStringLiteral("frmCompCar"),
        QStringLiteral("frmCarAll1"),
        QStringLiteral("frmCarComparison"),
        QStringLiteral("frmCompHouse"),
        QStringLiteral("frmKovraneMon"),
        QStringLiteral("frmKovraneAnn"),
        QStringLiteral("frmVtrMon"),
        QStringLiteral("frmVtrAnn"),
    };
    return order;
}
