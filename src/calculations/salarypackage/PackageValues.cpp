/*
 * Recomputes the other-expenses total from the four expense line amounts.
 */
#include "PackageValues.h"

namespace salarypackage {

void PackageValues::sumOtherExpenses()
{
    OtherExpensesTotal = OtherExpenseAmount[0] + OtherExpenseAmount[1] + OtherExpenseAmount[2] + OtherExpenseAmount[3];
}

} // namespace salarypackage
