/*
 * Maps each calculator name to the full, fixed order of the steps its working can record. The
 * lists are function-local statics, so they are built on the first call and then live for the rest
 * of the program. Every call after that is only a lookup in the map. The batch reads the returned
 * list to lay out its detail columns, so a name's place in a list decides where its column falls.
 * The names are string literals, so the stored pointers never dangle.
 */
#include "StepOrders.h"

#include <map>

namespace working {

// The key must match exactly, because std::string compares case by case. For example, "weekly"
// gives its 25 names, while "Weekly" finds nothing and gets the empty list. The reference returned
// points into static storage, so a caller may keep it.
const std::vector<const char *> &stepOrderOf(const std::string &calculator)
{
    // The monthly and annual windows of a package direction take the same steps.
    static const std::vector<const char *> netToGross {"CarBenefit", "MedDeduct", "Rebate", "MedicalAidTwoThirds",
        "MedicalBenefit", "OtherExpensesTotal", "BasicSalary", "PensionDeduction", "EmployerPension", "ProvidentDeduction",
        "EmployerProvident", "NonRetirementIncome", "RALimitA", "RALimitB", "RALimitC", "RALimit", "RADeduct",
        "TaxableIncome", "AnnualTaxableIncome", "AnnualTax", "TaxDeduction", "UIFRemuneration", "UIFLimit", "UIFBase",
        "UIFContribution", "EmployerUIFContribution", "SkillsLevy", "ComputedNet", "GrossSalary", "TotalCostToCompany",
        "OnceOffCost", "NetAtOneRandLess", "NetAtSalaryFound"};
    // This list differs from netToGross as well as adding names. It has EmployerProvidentRate,
    // PayForTax, YearTax, PensionAndRA, LevyRemuneration and TakeHomePay. It lacks
    // OtherExpensesTotal, ComputedNet, GrossSalary and the two NetAt steps. A step that is moved
    // or added here shifts the batch's columns for both gross-to-net keys.
    static const std::vector<const char *> grossToNet {"CarBenefit", "MedDeduct", "Rebate", "MedicalAidTwoThirds",
        "MedicalBenefit", "BasicSalary", "PensionDeduction", "EmployerPension", "ProvidentDeduction",
        "EmployerProvidentRate", "EmployerProvident", "NonRetirementIncome", "RALimitA", "RALimitB", "RALimitC",
        "RALimit", "RADeduct", "PayForTax", "TaxableIncome", "AnnualTaxableIncome", "AnnualTax", "YearTax",
        "TaxDeduction", "UIFRemuneration", "UIFLimit", "UIFBase", "UIFContribution", "EmployerUIFContribution",
        "PensionAndRA", "LevyRemuneration", "SkillsLevy", "TakeHomePay", "TotalCostToCompany", "OnceOffCost"};
    // Each key holds its own vector, built from its initialiser, so the monthly and annual keys of
    // a direction hold equal lists. car-comparison repeats the travel-allowance steps from
    // TaTotalCosts to TravelDeduction in the same order. Keeping the two runs alike keeps those
    // columns lined up between the two calculators.
    static const std::map<std::string, std::vector<const char *>> orders {
        {"annual",
            {"MedicalAidCounted", "Rebate", "DaysInPeriod", "SalaryLessDeductions", "AnnualSalary",
                "SalaryTaxBeforeRebate", "SalaryTax", "SiteBase", "HalfTravelAllowance", "PeriodIncome", "AnnualIncome",
                "AnnualTaxableIncome", "TaxBeforeRebateWithBonus", "TaxWithBonus", "IncomeWithoutBonus",
                "TaxBeforeRebateWithoutBonus", "TaxWithoutBonus", "BonusTax", "YearSite", "YearPaye", "PeriodTax",
                "PeriodSite", "PeriodPaye", "SiteAmount", "PayeAmount", "TotalTax"}},
        {"monthly",
            {"MedicalAidCounted", "HalfTravelAllowance", "PeriodPay", "PeriodIncome", "TaxableTravelAllowance",
                "DaysInMonth", "DaysWorked", "MonthFraction", "AnnualEquivalent", "AnnualTaxableIncome",
                "TaxBeforeRebateWithBonus", "IncomeWithoutBonus", "TaxBeforeRebateWithoutBonus", "Rebate",
                "TaxWithBonus", "TaxWithoutBonus", "BonusTax", "MonthTax", "PeriodTax", "TaxDeduction",
                "UIFRemuneration", "PeriodUIFLimit", "UIFBase", "EmployeeUIF", "EmployerUIF", "PensionAndRA",
                "LevyRemuneration", "SkillsLevyRate", "SkillsLevy"}},
        {"weekly",
            {"MedicalAidCounted", "HalfTravelAllowance", "PeriodPay", "PeriodIncome", "WeekFraction",
                "AnnualEquivalent", "AnnualTaxableIncome", "TaxBeforeRebateWithBonus", "IncomeWithoutBonus",
                "TaxBeforeRebateWithoutBonus", "Rebate", "TaxLessRebate", "BonusTax", "WeekTax", "PeriodTax",
                "TaxDeduction", "UIFRemuneration", "PeriodUIFLimit", "UIFBase", "EmployeeUIF", "EmployerUIF",
                "PensionAndRA", "LevyRemuneration", "SkillsLevyRate", "SkillsLevy"}},
        {"daily",
            {"MedicalAidCounted", "HalfTravelAllowance", "PeriodPay", "PeriodIncome", "AnnualEquivalent",
                "AnnualTaxableIncome", "TaxBeforeRebateWithBonus", "IncomeWithoutBonus", "TaxBeforeRebateWithoutBonus",
                "Rebate", "TaxLessRebate", "BonusTax", "PeriodTax", "TaxDeduction", "UIFRemuneration", "PeriodUIFLimit",
                "UIFBase", "EmployeeUIF", "EmployerUIF", "PensionAndRA", "LevyRemuneration", "SkillsLevyRate",
                "SkillsLevy"}},
        {"net-to-gross-monthly", netToGross},
        {"net-to-gross-annual", netToGross},
        {"gross-to-net-monthly", grossToNet},
        {"gross-to-net-annual", grossToNet},
        {"company-car",
            {"FirstCarAtRate", "FirstCarMonth", "CompCarAmount", "SecondCarAtRate", "SecondCarMonth",
                "CompCarAmount2"}},
        {"travel-allowance",
            {"Days", "TaTotalCosts", "TaTotalKm", "ScaleUpperKm", "ScalePrivateKm", "TaBusinessKm", "TaPrivateKm", "ScaleFixedCost", "FixedCostPerKm",
                "ScaleFuelRate", "ScaleMaintRate", "TotalCostPerKm", "ClaimBeforeCap", "TaPrivateCosts",
                "TravelDeduction"}},
        {"car-comparison",
            {"PresentTaxBeforeRebate", "PresentTax", "CarTaxable1", "CarTaxable2", "IncomeWithCar1",
                "TaxBeforeRebateWithCar1", "TaxWithCar1", "IncomeWithCar2", "TaxBeforeRebateWithCar2", "TaxWithCar2",
                "TaTotalCosts", "TaTotalKm", "ScaleUpperKm", "ScalePrivateKm", "TaBusinessKm", "TaPrivateKm", "ScaleFixedCost", "FixedCostPerKm",
                "ScaleFuelRate", "ScaleMaintRate", "TotalCostPerKm", "ClaimBeforeCap", "TaPrivateCosts",
                "TravelDeduction", "IncomeWithAllowance", "TaxBeforeRebateWithAllowance", "TaxWithAllowance"}},
        {"company-house",
            {"HouseRate", "SalaryLessExempt", "ValueForYear", "ShareOfYear", "ValueForMonths", "ValueLessRent",
                "HouseAmount"}},
    };
    // The list handed back for an unknown name must outlive the call, because a reference is
    // returned. A static empty vector serves every miss.
    static const std::vector<const char *> none;
    const auto found = orders.find(calculator);
    return found == orders.end() ? none : found->second;
}

} // namespace working
