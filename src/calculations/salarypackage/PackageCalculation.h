#pragma once

#include "NetToGrossSearch.h"
#include "PackageValues.h"
#include "ShownFigure.h"

#include <functional>

class Module1;
namespace working {
class Working;
}

// "&Calculate" of the four salary package windows, without the widgets: the
// calculation (CalcPackage) on the window values, then what the button puts
// into the result fields. The window only copies these numbers into its
// fields and shows the message an outcome calls for.
namespace salarypackage {

enum class PackageOutcome {
    Calculated,
    NothingToCalculate, // no net salary or package: refused without a word
    FringeBenefitsTooHigh, // net-to-gross: "Fringe benefits more than salary required!"
    NoSalaryUpToBound, // net-to-gross: no salary up to the bound gives the net required
    SearchStopped, // net-to-gross: the search was stopped before it had an answer
};

// What the result fields hold after the button has run. A refused
// calculation leaves every one at 0 and the once-off line hidden.
struct PackageResultFields
{
    double numPenDeduct = 0;
    double numCCPenDeduct = 0;
    double numProvFund = 0;
    double numCCProvFund = 0;
    double numUIFCont = 0;
    double numCCUIFCont = 0;
    double numCCSkillLev = 0;
    double numTaxDeduct = 0;
    double numGrossSal = 0; // the gross salary, or the take-home pay
    double numTotCostComp = 0;
    double numOnceOff = 0;
    bool OnceOffShown = false;
};

struct PackageCalculation
{
    PackageOutcome Outcome = PackageOutcome::NothingToCalculate;
    PackageResultFields Fields;
    // The age rule ran below 65: numMedDeduct shows 0 from now on, whatever
    // became of the calculation after that.
    bool MedicalDeductionCleared = false;
    // Calculated: numRADeduct shows the deduction allowed (v.RADeduction).
    bool RADeductionReplaced = false;
};

// CalcPackage of the net-to-gross windows: sets CalcFailed and, when it
// succeeds, every working value and result from the pass of the salary found.
// Module1's AnnualTaxableIncome and AnnualTax end holding that pass's values.
// The search is the one the windows run unless a test hands in another.
using NetToGrossSearchFunction = std::function<NetToGrossSearchResult(const NetToGrossTerms &, double)>;
PackageOutcome netToGrossCalcPackage(
    PackageValues &v, Module1 &module, NetToGrossSearchFunction search = searchNetToGross);

// CalcPackage of the gross-to-net windows: one pass, no search.
PackageOutcome grossToNetCalcPackage(PackageValues &v, Module1 &module);

// The whole "&Calculate" of a net-to-gross or a gross-to-net window.
// With a Working, each records its steps from the pass it keeps; the
// net-to-gross working ends with the proof one rand below the salary found.
PackageCalculation calculateNetToGross(PackageValues &v, Module1 &module,
    NetToGrossSearchFunction search = searchNetToGross, working::Working *working = nullptr);
PackageCalculation calculateGrossToNet(PackageValues &v, Module1 &module, working::Working *working = nullptr);

// What both directions' "&Calculate" put into the result fields alike: the
// deductions and contributions of the pass, and the once-off car cost.
void takeDeductions(const PackageValues &v, PackageResultFields &f);
void takeOnceOffCost(const PackageValues &v, PackageResultFields &f);

// A field's value as its field shows it (two decimals): what the totals of
// "&Calculate" add up, as the window reads its fields back.
inline double shown(double fieldValue)
{
    return figures::shownValue(fieldValue, {2});
}

} // namespace salarypackage
