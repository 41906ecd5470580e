/*
 * These tests check the four salary package calculators run from payroll files: net to gross and
 * gross to net, monthly and annual. Fixed rows are checked against known answers and messages.
 * Random rows built from a fixed seed are checked against the texts of what calculateNetToGross
 * and calculateGrossToNet return for the same values. The last test checks that half cents round
 * up and that take-home pay is the sum of its written parts. packageSettings builds the stored
 * settings the rows fall back on, and shown formats a figure as the output writes it.
 */
#include "BatchTestSupport.h"

#include "Module1.h"
#include "ShownFigure.h"
#include "PackageCalculation.h"

#include <QString>

#include <gtest/gtest.h>

#include <random>
#include <sstream>

namespace {

using namespace salarypackage;

// Gives employee and employer the same pension and UIF rates; only the levy and the UIF monthly
// limit are set apart.
StoredSettings packageSettings(double pension, double uif, double levy, double limit)
{
    StoredSettings stored;
    stored.available = true;
    stored.values.EmployeePensionPercent = pension;
    stored.values.EmployerPensionPercent = pension;
    stored.values.EmployeeUIFPercent = uif;
    stored.values.EmployerUIFPercent = uif;
    stored.values.SkillsLevyPercent = levy;
    stored.values.UIFMonthlyLimit = limit;
    return stored;
}

// Known answers of the four windows.
TEST(BatchPackages, NetToGrossRowsGiveTheKnownPackages)
{
    // With every rate at zero, the gross salary and total cost both equal the net 2000, and no
    // once-off cost is shown.
    const BatchOutput plain = runBatch(
        "net-to-gross-monthly", "Taxpayer's age,Net monthly salary required\n40,2000\n", packageSettings(0, 0, 0, 0));
    EXPECT_EQ(plain.cell(0, "GrossSalary"), "2000.00");
    EXPECT_EQ(plain.cell(0, "TotalCostToCompany"), "2000.00");
    EXPECT_EQ(plain.cell(0, "OnceOffCost"), "");

    // Pension 10 %, UIF 1 %, levy 1 % and a UIF limit of 10000; the monthly and annual rows below
    // use these.
    const StoredSettings settings = packageSettings(10, 1, 1, 10000);
    const BatchOutput monthly = runBatch("net-to-gross-monthly",
        "EmployeeAge,NetSalaryRequired,MedicalAidContribution,EmployerMedicalAid\n40,10000,500,500\n", settings);
    EXPECT_EQ(monthly.cell(0, "PensionDeduction"), "1401.80");
    EXPECT_EQ(monthly.cell(0, "EmployerPension"), "1401.80");
    EXPECT_EQ(monthly.cell(0, "UIFContribution"), "100.00");
    EXPECT_EQ(monthly.cell(0, "SkillsLevy"), "126.16");
    EXPECT_EQ(monthly.cell(0, "TaxDeduction"), "2515.67");
    EXPECT_EQ(monthly.cell(0, "GrossSalary"), "14017.47");
    EXPECT_EQ(monthly.cell(0, "TotalCostToCompany"), "16145.43");

    const BatchOutput annual = runBatch("net-to-gross-annual",
        "EmployeeAge,Net annual salary required,MedicalAidContribution,EmployerMedicalAid\n40,120000,6000,6000\n",
        settings);
    EXPECT_EQ(annual.cell(0, "PensionDeduction"), "16820.60");
    EXPECT_EQ(annual.cell(0, "TaxDeduction"), "30184.89");
    EXPECT_EQ(annual.cell(0, "SkillsLevy"), "1513.85");
    EXPECT_EQ(annual.cell(0, "GrossSalary"), "168205.49");
    EXPECT_EQ(annual.cell(0, "TotalCostToCompany"), "193739.94");

    // The R/A deduction allowed replaces the amount entered.
    const BatchOutput ra = runBatch("net-to-gross-monthly",
        "EmployeeAge,NetSalaryRequired,RADeduction,RADirectiveFlag\n40,5000,500,n\n40,1000,500,N\n",
        packageSettings(0, 0, 0, 0));
    // The first row keeps the 500 entered, while the second row's 500 is replaced by the 291.67
    // allowed on a net of 1000.
    EXPECT_EQ(ra.cell(0, "RADeduct"), "500.00");
    EXPECT_EQ(ra.cell(0, "GrossSalary"), "5439.20");
    EXPECT_EQ(ra.cell(1, "RADeduct"), "291.67");

    // An empty CompanyCarCost shows the car's value as a once-off cost; a cost of 2500 leaves that
    // cell empty.
    const BatchOutput car = runBatch("net-to-gross-monthly",
        "EmployeeAge,NetSalaryRequired,CompanyCarValue,CompanyCarCost\n40,20000,200000,\n40,20000,200000,2500\n",
        packageSettings(0, 0, 0, 0));
    EXPECT_EQ(car.cell(0, "OnceOffCost"), "200000.00");
    EXPECT_EQ(car.cell(1, "OnceOffCost"), "");
}

TEST(BatchPackages, GrossToNetRowsGiveTheKnownPackages)
{
    const BatchOutput out = runBatch("gross-to-net-monthly",
        "EmployeeAge,Total package amount,MedicalAidContribution,EmployerMedicalAid\n40,20000,500,500\n",
        packageSettings(10, 1, 1, 10000));
    EXPECT_EQ(out.cell(0, "PensionDeduction"), "1950.00");
    EXPECT_EQ(out.cell(0, "TaxDeduction"), "4319.00");
    EXPECT_EQ(out.cell(0, "SkillsLevy"), "175.50");
    EXPECT_EQ(out.cell(0, "TakeHomePay"), "12631.00");
    EXPECT_EQ(out.cell(0, "TotalCostToCompany"), "22225.50");

    const BatchOutput ra = runBatch(
        "gross-to-net-annual", "EmployeeAge,PackageAmount,RADeduction\n40,120000,5000\n", packageSettings(0, 0, 0, 0));
    // No fund: 15 % of the package.
    EXPECT_EQ(ra.cell(0, "RADeduct"), "5000.00");
}

TEST(BatchPackages, RefusedPackagesGetAMessage)
{
    // Three refusals: a travel allowance of 3000 above the net 2500, a net of 0, and a directive
    // flag that is no yes or no.
    const BatchOutput out = runBatch("net-to-gross-monthly",
        "EmployeeAge,NetSalaryRequired,TravelAllowance,RADirectiveFlag\n40,2500,3000,\n40,0,,\n40,100,,maybe\n",
        packageSettings(0, 0, 0, 0));
    EXPECT_EQ(out.result.failedRows, 3);
    EXPECT_EQ(out.cell(0, "error"), "Fringe benefits more than salary required!");
    EXPECT_EQ(out.cell(0, "GrossSalary"), "");
    EXPECT_EQ(out.cell(1, "error"), "no net salary required: nothing is calculated");
    EXPECT_EQ(out.cell(2, "error"), "RADirectiveFlag: \"maybe\" is none of y, n, yes, no");
}

std::string shown(double value)
{
    // Two decimals, through the same formatFixed the window uses, so expected and written texts
    // can match exactly.
    return formatFixed(value, 2).toStdString();
}

// Random packages: every result is the window's text of what the calculation
// function gives for the same values.
TEST(BatchPackages, RandomRowsMatchTheCalculationFunctions)
{
    // A fixed seed keeps the random rows the same from run to run.
    std::mt19937 random(43);
    // Up to 2000000 cents, so a base amount of 0 to 20000.00 before the factor and the period
    // scale.
    std::uniform_int_distribution<int> cents(0, 2000000);
    // Gives 0 to 3, so a test for 0 comes true about one time in four.
    std::uniform_int_distribution<int> oneIn(0, 3);
    std::uniform_int_distribution<int> rate(0, 15);
    struct Window
    {
        const char *name;
        bool netToGross;
        PackagePeriod period;
    };
    const Window windows[] = {{"net-to-gross-monthly", true, PackagePeriod::Monthly},
        {"net-to-gross-annual", true, PackagePeriod::Annual}, {"gross-to-net-monthly", false, PackagePeriod::Monthly},
        {"gross-to-net-annual", false, PackagePeriod::Annual}};
    for (const Window &window : windows) {
        // Annual windows get amounts twelve times the monthly ones.
        const double scale = window.period == PackagePeriod::Annual ? 12 : 1;
        std::ostringstream in;
        in << (window.netToGross ? "EmployeeAge,NetSalaryRequired" : "EmployeeAge,PackageAmount")
           << ",CompanyCarValue,CompanyCarCost,TravelAllowance,MedicalAidContribution,EmployerMedicalAid,"
              "OtherTaxableBenefits,RADirectiveFlag,RADeduction,MedicalDeduction,OtherExpenseAmount(0),"
              "OtherExpenseAmount(2),EmployeePensionPercent,EmployerPensionPercent,EmployeeProvidentPercent,"
              "EmployerProvidentPercent,EmployeeUIFPercent,EmployerUIFPercent,SkillsLevyPercent,UIFMonthlyLimit\n";
        std::vector<std::vector<std::string>> want;
        Module1 module;
        for (int row = 0; row < 150; ++row) {
            // Amounts not marked often are nonzero about one row in four. The value is rounded to
            // its written text and parsed back, so the calculation and the file get the same
            // figure.
            auto amount = [&](double factor, bool often) {
                const double value = (often || oneIn(random) == 0) ? cents(random) / 100.0 * factor * scale : 0;
                const QString text = formatFixed(value, 2);
                return std::make_pair(text.toStdString(), text.toDouble());
            };
            PackageValues v;
            v.Period = window.period;
            v.EmployeeAge = static_cast<qint16>(20 + row % 50);
            const auto salary = amount(1, true);
            const auto car = amount(10, false);
            const auto carCost = amount(0.2, false);
            const auto travel = amount(0.1, false);
            const auto medical = amount(0.05, false);
            const auto employerMedical = amount(0.05, false);
            const auto benefits = amount(0.05, false);
            const bool directive = oneIn(random) == 0;
            const auto ra = amount(0.05, false);
            const auto medicalDeduction = amount(0.02, false);
            const auto expense0 = amount(0.02, false);
            const auto expense2 = amount(0.02, false);
            // Pension rates are whole numbers from 0 to 7, provident 0 to 3, and UIF and levy 0 or
            // 1.
            const int pension = rate(random) / 2, employerPension = rate(random) / 2, provident = oneIn(random),
                      employerProvident = oneIn(random), uif = oneIn(random) % 2, levy = oneIn(random) % 2;
            v.NetSalaryRequired = salary.second;
            v.CompanyCarValue = car.second;
            v.CompanyCarCost = carCost.second;
            v.TravelAllowance = travel.second;
            v.MedicalAidContribution = medical.second;
            v.EmployerMedicalAid = employerMedical.second;
            v.OtherTaxableBenefits = benefits.second;
            v.RADirectiveFlag = QLatin1Char(directive ? 'y' : 'n');
            v.RADeduction = ra.second;
            v.MedicalDeduction = medicalDeduction.second;
            v.OtherExpenseAmount[0] = expense0.second;
            v.OtherExpenseAmount[2] = expense2.second;
            // Must follow the expense amounts set just above, so the total includes them.
            v.sumOtherExpenses();
            v.EmployeePensionPercent = pension;
            v.EmployerPensionPercent = employerPension;
            v.EmployeeProvidentPercent = provident;
            v.EmployerProvidentPercent = employerProvident;
            v.EmployeeUIFPercent = uif;
            v.EmployerUIFPercent = uif;
            v.SkillsLevyPercent = levy;
            // Matches the ",8000" written as the row's last column.
            v.UIFMonthlyLimit = 8000;
            in << v.EmployeeAge << ',' << salary.first << ',' << car.first << ',' << carCost.first << ','
               << travel.first << ',' << medical.first << ',' << employerMedical.first << ',' << benefits.first << ','
               << (directive ? "y" : "n") << ',' << ra.first << ',' << medicalDeduction.first << ',' << expense0.first
               << ',' << expense2.first << ',' << pension << ',' << employerPension << ',' << provident << ','
               << employerProvident << ',' << uif << ',' << uif << ',' << levy << ",8000\n";
            // Kept before the calculation, since the calculation may replace v.RADeduction;
            // RADeductionReplaced picks which of the two the file should show.
            const double raEntered = v.RADeduction;
            const PackageCalculation c
                = window.netToGross ? calculateNetToGross(v, module) : calculateGrossToNet(v, module);
            // A refused package keeps an empty slot so rows stay aligned; the check below then
            // wants a nonempty error.
            if (c.Outcome != PackageOutcome::Calculated) {
                want.push_back({});
                continue;
            }
            const PackageResultFields &f = c.Fields;
            // The 13 result columns in the order the output writes them, with the once-off cost
            // empty unless OnceOffShown is set.
            want.push_back({shown(f.numPenDeduct), shown(f.numCCPenDeduct), shown(f.numProvFund),
                shown(f.numCCProvFund), shown(c.RADeductionReplaced ? v.RADeduction : raEntered),
                shown(c.MedicalDeductionCleared ? 0 : medicalDeduction.second), shown(f.numUIFCont),
                shown(f.numCCUIFCont), shown(f.numCCSkillLev), shown(f.numTaxDeduct), shown(f.numGrossSal),
                shown(f.numTotCostComp), f.OnceOffShown ? shown(f.numOnceOff) : std::string()});
        }
        // No stored settings are given, since every rate is a column of the row.
        const BatchOutput out = runBatch(window.name, in.str());
        // The header record plus one record for each of the 150 rows.
        ASSERT_EQ(out.records.size(), want.size() + 1) << window.name;
        // The 21 input columns of the header come before the results.
        const std::size_t inputs = 21;
        int calculated = 0;
        for (std::size_t row = 0; row < want.size(); ++row) {
            const std::vector<std::string> &record = out.records[row + 1];
            if (want[row].empty()) {
                EXPECT_NE(record.back(), "") << window.name << " row " << row;
                continue;
            }
            ++calculated;
            // The results lie between the 21 inputs and the final error column.
            const std::vector<std::string> results(
                record.begin() + static_cast<std::ptrdiff_t>(inputs), record.end() - 1);
            ASSERT_EQ(results, want[row]) << window.name << " row " << row;
            EXPECT_EQ(record.back(), "");
        }
        // More than 100 of the 150 rows must be calculated for the comparison to mean much.
        EXPECT_GT(calculated, 100) << window.name;
    }
}

} // namespace

// Half cents show rounded up in a payroll file as on screen, and the totals
// are the sums of the figures written beside them.
TEST(BatchPackages, HalfCentsRoundUpAndTotalsAreTheirWrittenParts)
{
    // UIF at 1 % of 12345.50 is 123.455, which must show as 123.46.
    const BatchOutput out = runBatch("gross-to-net-monthly", "PackageAmount\n12345.50\n", packageSettings(0, 1, 0, 20000));
    EXPECT_EQ(out.cell(0, "UIFContribution"), "123.46");
    const double takeHome = std::stod(out.cell(0, "TakeHomePay"));
    const double parts = 12345.50 - std::stod(out.cell(0, "UIFContribution")) - std::stod(out.cell(0, "TaxDeduction"));
    // Compared in whole cents, so take-home pay must equal the package less the UIF and tax
    // exactly as written.
    EXPECT_EQ(qRound64(takeHome * 100), qRound64(parts * 100));

    const BatchOutput levy = runBatch("monthly", "EmployeeAge,Salary,TravelAllowance\n40,10000,1001\n",
        storedSettings(1, 1, 1, 10000));
    // Checks that the levy rounds up to the cent when the row carries a travel allowance.
    EXPECT_EQ(levy.cell(0, "SkillsLevy"), "105.01");
    const BatchOutput weekly
        = runBatch("weekly", "Salary\n2000.50\n", storedSettings(1, 1, 1, 10000));
    // 1 % of 2000.50 is 20.005, which must show as 20.01.
    EXPECT_EQ(weekly.cell(0, "EmployeeUIF"), "20.01");
}
