/*
 * Maps a batch calculator's name to the object name of the window that shows its results, by an
 * exact, case-sensitive search of a fixed table; a name not in the table gives an empty string.
 */
#include "CalculatorWindows.h"

QString calculatorWindowName(const std::string &batchName)
{
    static const struct
    {
        const char *batchName;
        const char *windowName;
    } kWindows[] = {
        {"annual", "frmAnnual"},
        {"monthly", "frmMonthly"},
        {"weekly", "frmWeekly"},
        {"daily", "frmDaily"},
        {"net-to-gross-monthly", "frmKovraneMon"},
        {"net-to-gross-annual", "frmKovraneAnn"},
        {"gross-to-net-monthly", "frmVtrMon"},
        {"gross-to-net-annual", "frmVtrAnn"},
        {"company-car", "frmCompCar"},
        {"travel-allowance", "frmCarAll1"},
        {"car-comparison", "frmCarComparison"},
        {"company-house", "frmCompHouse"},
    };
    // The entries are compared in table order and the first match is returned.
    for (const auto &window : kWindows) {
        if (batchName == window.batchName)
            return QString::fromLatin1(window.windowName);
    }
    return {};
}
