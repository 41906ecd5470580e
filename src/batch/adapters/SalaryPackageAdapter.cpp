/*
 * Adapts the four salary package windows (net to gross and gross to net, each monthly or annual)
 * to the batch interface. One SalaryPackageAdapter class serves all four. Its constructor builds
 * the input and output columns for its direction and period. calculate copies the row and the
 * settings into PackageValues, runs the matching calculation on its own Module1, and turns each
 * outcome into either a refusal or thirteen output values. Net-to-gross searches are capped at a
 * count of trial salaries, so one flat row cannot hold up the batch.
 */
#include "CheckColumns.h"
#include "SalaryPackageAdapters.h"

#include "Module1.h"
#include "PackageCalculation.h"
#include "PackageMessages.h"

namespace {

using namespace salarypackage;
using checkcolumns::wholeRand;

// A net-to-gross row whose search has not ended after this many trial
// salaries (about a second) is given up rather than held for the ten
// seconds a flat net, decided by its roundings alone, can take to count.
constexpr double BatchSearchPassLimit = 100000000;

// Passes a stop test that turns true once passes reaches BatchSearchPassLimit: false at 99999999,
// true at 100000000.
NetToGrossSearchResult searchWithinBatchLimit(const NetToGrossTerms &terms, double netSalaryRequired)
{
    return searchNetToGrossUntil(
        terms, netSalaryRequired, [](double passes) { return passes >= BatchSearchPassLimit; });
}

enum class Direction { NetToGross, GrossToNet };

// Positions in the in array, in the order packageInputs pushes its columns. The expense texts,
// amounts and costs each span OtherExpenseLines slots; with four lines, ExpenseText0 is 9,
// ExpenseAmount0 is 13, ExpenseCost0 is 17 and CarCost is 21.
enum Input {
    Age,
    Salary, // the net salary required, or the package
    CarValue,
    Travel,
    MedicalAid,
    OtherBenefits,
    Directive,
    RA,
    MedicalDeduction,
    ExpenseText0,
    ExpenseAmount0 = ExpenseText0 + OtherExpenseLines,
    ExpenseCost0 = ExpenseAmount0 + OtherExpenseLines,
    CarCost = ExpenseCost0 + OtherExpenseLines,
    EmployerMedical,
    // Where the settings columns begin; packageInputs appends them last.
    FirstSetting,
};

// Both letters and words are accepted; calculate turns any non-zero code back into 'y'.
const std::vector<FieldChoice> kYesNo {{"y", 1}, {"n", 0}, {"yes", 1}, {"no", 0}};

// The money fields of the package windows: two decimals, 0 to 99999999.99.
FieldRule money()
{
    return checkcolumns::twoDecimals(0, 99999999.99);
}

// The order of the pushes must match the Input enum, since calculate reads in[] by those
// positions.
std::vector<InputColumn> packageInputs(Direction direction, PackagePeriod period)
{
    const bool monthly = period == PackagePeriod::Monthly;
    std::vector<InputColumn> c;
    c.push_back({"EmployeeAge", {"Taxpayer's age"}, wholeRand(0, 999)});
    // Only the caption differs between the directions; either way the value lands in the Salary
    // position.
    if (direction == Direction::NetToGross)
        c.push_back(
            {"NetSalaryRequired", {monthly ? "Net monthly salary required" : "Net annual salary required"}, money()});
    else
        // The package is held where the net-to-gross windows hold the net salary.
        c.push_back({"PackageAmount", {"Total package amount", "NetSalaryRequired"}, money()});
    c.push_back({"CompanyCarValue", {"Company car value"}, money()});
    c.push_back({"TravelAllowance", {"Travel allowance"}, money()});
    c.push_back({"MedicalAidContribution", {"Medical aid contributions"}, money()});
    c.push_back({"OtherTaxableBenefits", {"Other taxable f/benefits"}, money()});
    c.push_back({"RADirectiveFlag", {"R/A ded. (directive?)"}, {FieldRule::Choice, 0, 0, 0, &kYesNo}, 0});
    c.push_back({"RADeduction", {}, money()});
    c.push_back({"MedicalDeduction", {"Medical deductions"}, money()});
    static const char *const kTexts[]
        = {"OtherExpenseText(0)", "OtherExpenseText(1)", "OtherExpenseText(2)", "OtherExpenseText(3)"};
    static const char *const kAmounts[]
        = {"OtherExpenseAmount(0)", "OtherExpenseAmount(1)", "OtherExpenseAmount(2)", "OtherExpenseAmount(3)"};
    static const char *const kCosts[]
        = {"OtherExpenseCost(0)", "OtherExpenseCost(1)", "OtherExpenseCost(2)", "OtherExpenseCost(3)"};
    for (const char *name : kTexts)
        c.push_back({name, {}, {FieldRule::Text, 0, 0, 0}});
    for (const char *name : kAmounts)
        c.push_back({name, {}, money()});
    // Printed only; taken so that a wrong cell is still reported.
    for (const char *name : kCosts)
        c.push_back({name, {}, money()});
    // The cost-to-company column shares its row captions with the employee's.
    c.push_back({"CompanyCarCost", {}, money()});
    c.push_back({"EmployerMedicalAid", {}, money()});

    const FieldRule percent {FieldRule::Number, 3, 0, 100};
    // Each setting pairs its column name and caption with the SettingsValues member it fills, so
    // the column carries where its value goes.
    const struct
    {
        const char *name;
        const char *caption;
        double SettingsValues::*member;
    } settings[] = {
        {"EmployeePensionPercent", "Employee pension contribution", &SettingsValues::EmployeePensionPercent},
        {"EmployerPensionPercent", "Employer's pension contribution", &SettingsValues::EmployerPensionPercent},
        {"EmployeeUIFPercent", "Employee UIF portion", &SettingsValues::EmployeeUIFPercent},
        {"EmployerUIFPercent", "Employer UIF portion", &SettingsValues::EmployerUIFPercent},
        {"UIFMonthlyLimit", "UIF monthly limit", &SettingsValues::UIFMonthlyLimit},
        {"SkillsLevyPercent", "Skills levy", &SettingsValues::SkillsLevyPercent},
        {"EmployeeProvidentPercent", "Employee provident contribution", &SettingsValues::EmployeeProvidentPercent},
        {"EmployerProvidentPercent", "Employer's provident contribution", &SettingsValues::EmployerProvidentPercent},
    };
    // UIFMonthlyLimit is an amount, not a percentage, so it alone takes a whole-rand rule up to
    // 999999.
    for (const auto &s : settings)
        c.push_back({s.name, {s.caption}, s.member == &SettingsValues::UIFMonthlyLimit ? wholeRand(0, 999999) : percent,
            0, s.member});
    return c;
}

std::vector<OutputColumn> packageOutputs(Direction direction)
{
    // Row by row down the window, the employee's column before the company's.
    // The R/A and medical deductions the calculation writes back into their
    // fields take the names the print record gives them, to keep them apart
    // from the input columns.
    return {{"PensionDeduction", 2}, {"EmployerPension", 2}, {"ProvidentDeduction", 2}, {"EmployerProvident", 2},
        {"RADeduct", 2}, {"MedDeduct", 2}, {"UIFContribution", 2}, {"EmployerUIFContribution", 2}, {"SkillsLevy", 2},
        {"TaxDeduction", 2}, {direction == Direction::NetToGross ? "GrossSalary" : "TakeHomePay", 2},
        {"TotalCostToCompany", 2}, {"OnceOffCost", 2}};
}

class SalaryPackageAdapter : public CalculatorAdapter
{
public:
    // Columns are built once per adapter from its direction and period. name and title are kept as
    // pointers, so they must outlive the adapter; the factories below pass string literals.
    SalaryPackageAdapter(const char *name, const char *title, Direction direction, PackagePeriod period)
        : m_name(name)
        , m_title(title)
        , m_direction(direction)
        , m_period(period)
        , m_inputs(packageInputs(direction, period))
        , m_outputs(packageOutputs(direction))
    { }

    const char *name() const override { return m_name; }
    const char *title() const override { return m_title; }
    const std::vector<InputColumn> &inputs() const override { return m_inputs; }
    const std::vector<OutputColumn> &outputs() const override { return m_outputs; }
    bool hasRates() const override { return true; }

    // Reads the row by its Input positions and takes the rates from the SettingsValues passed in,
    // not from in[], then runs one of the two calculations.
    bool calculate(const double *in, const SettingsValues &s, double *out, std::string *refusal) override
    {
        PackageValues v;
        v.Period = m_period;
        v.EmployeeAge = static_cast<qint16>(in[Age]);
        v.NetSalaryRequired = in[Salary];
        v.CompanyCarValue = in[CarValue];
        v.TravelAllowance = in[Travel];
        v.MedicalAidContribution = in[MedicalAid];
        v.OtherTaxableBenefits = in[OtherBenefits];
        // Any non-zero choice code counts as yes.
        v.RADirectiveFlag = QLatin1Char(in[Directive] != 0 ? 'y' : 'n');
        v.RADeduction = in[RA];
        v.MedicalDeduction = in[MedicalDeduction];
        for (int i = 0; i < OtherExpenseLines; ++i) {
            v.OtherExpenseAmount[static_cast<std::size_t>(i)] = in[ExpenseAmount0 + i];
            v.OtherExpenseCost[static_cast<std::size_t>(i)] = in[ExpenseCost0 + i];
        }
        v.sumOtherExpenses();
        v.CompanyCarCost = in[CarCost];
        v.EmployerMedicalAid = in[EmployerMedical];
        v.EmployeePensionPercent = s.EmployeePensionPercent;
        v.EmployerPensionPercent = s.EmployerPensionPercent;
        v.EmployeeUIFPercent = s.EmployeeUIFPercent;
        v.EmployerUIFPercent = s.EmployerUIFPercent;
        v.UIFMonthlyLimit = s.UIFMonthlyLimit;
        v.SkillsLevyPercent = s.SkillsLevyPercent;
        v.EmployeeProvidentPercent = s.EmployeeProvidentPercent;
        v.EmployerProvidentPercent = s.EmployerProvidentPercent;

        // Called before either calculation, told only whether this adapter works net to gross.
        keepPayModelOf(v, m_direction == Direction::NetToGross);
        // Only the net-to-gross call is given the bounded search.
        const PackageCalculation calculation = m_direction == Direction::NetToGross
            ? calculateNetToGross(v, m_module, searchWithinBatchLimit, m_working)
            : calculateGrossToNet(v, m_module, m_working);
        // Every outcome but Calculated refuses the row; all of them except FringeBenefitsTooHigh
        // lay the refusal on the salary column.
        switch (calculation.Outcome) {
        case PackageOutcome::Calculated:
            break;
        case PackageOutcome::NothingToCalculate:
            // The window refuses this without a word.
            *refusal = m_direction == Direction::NetToGross ? "no net salary required: nothing is calculated"
                                                            : "no package amount: nothing is calculated";
            return refuseFor(Salary);
        case PackageOutcome::FringeBenefitsTooHigh:
            *refusal = packagemessages::fringeBenefitsTooHigh().toStdString();
            return false;
        case PackageOutcome::NoSalaryUpToBound:
            *refusal = packagemessages::noSalaryUpToBound().toStdString();
            return refuseFor(Salary);
        case PackageOutcome::SearchStopped:
            *refusal = "no answer within 100 000 000 trial salaries: the net pay is flat here and only its "
                       "roundings decide; this row is given up";
            return refuseFor(Salary);
        }
        // The values follow packageOutputs' order, the employee's before the company's on each
        // row.
        const PackageResultFields &f = calculation.Fields;
        out[0] = f.numPenDeduct;
        out[1] = f.numCCPenDeduct;
        out[2] = f.numProvFund;
        out[3] = f.numCCProvFund;
        // The fields the calculation writes back: the deduction allowed, and
        // the medical deductions that count (0 below 65).
        out[4] = calculation.RADeductionReplaced ? v.RADeduction : in[RA];
        out[5] = calculation.MedicalDeductionCleared ? 0 : in[MedicalDeduction];
        out[6] = f.numUIFCont;
        out[7] = f.numCCUIFCont;
        out[8] = f.numCCSkillLev;
        out[9] = f.numTaxDeduct;
        out[10] = f.numGrossSal;
        out[11] = f.numTotCostComp;
        // NotShown stands where the window leaves the once-off cost blank.
        out[12] = f.OnceOffShown ? f.numOnceOff : NotShown;
        return true;
    }

private:
    const char *m_name;
    const char *m_title;
    Direction m_direction;
    PackagePeriod m_period;
    std::vector<InputColumn> m_inputs;
    std::vector<OutputColumn> m_outputs;
    Module1 m_module;
};

} // namespace

std::unique_ptr<CalculatorAdapter> makeNetToGrossMonthlyAdapter()
{
    return std::make_unique<SalaryPackageAdapter>(
        "net-to-gross-monthly", "Kovrane : Monthly Calculation", Direction::NetToGross, PackagePeriod::Monthly);
}

std::unique_ptr<CalculatorAdapter> makeNetToGrossAnnualAdapter()
{
    return std::make_unique<SalaryPackageAdapter>(
        "net-to-gross-annual", "Kovrane : Annual Calculation", Direction::NetToGross, PackagePeriod::Annual);
}

std::unique_ptr<CalculatorAdapter> makeGrossToNetMonthlyAdapter()
{
    return std::make_unique<SalaryPackageAdapter>(
        "gross-to-net-monthly", "Vantorel : Monthly Calculation", Direction::GrossToNet, PackagePeriod::Monthly);
}

std::unique_ptr<CalculatorAdapter> makeGrossToNetAnnualAdapter()
{
    return std::make_unique<SalaryPackageAdapter>(
        "gross-to-net-annual", "Vantorel : Annual Calculation", Direction::GrossToNet, PackagePeriod::Annual);
}
