/*
 * Builds reproducible test cases for each calculator that records a working: a seeded Draw picks
 * the inputs, one maker per calculator fills that calculator's values, runs it with or without a
 * working, and gathers the results its window shows into a WorkingCase. makers() maps calculator
 * names to makers, calculatorsWithWorking() lists the names, and workingCaseFor() runs one maker
 * on a fresh Draw. Every input is drawn in a fixed order, so moving or adding a draw changes every
 * case a seed gives, and the stored expected files with it. Draw::recording is shared state, set
 * for one workingCaseFor call and put back to true after it.
 */
#include "WorkingCases.h"

#include "AnnualCheckCalculation.h"
#include "CarComparisonCalculation.h"
#include "CompanyCarCalculation.h"
#include "CompanyHouseCalculation.h"
#include "DailyCheckCalculation.h"
#include "Module1.h"
#include "MonthlyCheckCalculation.h"
#include "PackageCalculation.h"
#include "TaxYear.h"
#include "TravelAllowanceCalculation.h"
#include "WeeklyCheckCalculation.h"

#include <functional>
#include <map>
#include <random>

namespace {

// Supplies every random input from one mt19937 and uses only the engine's raw output, whose
// sequence the C++ standard fixes, so a seed yields the same inputs on every platform.
class Draw
{
public:
    explicit Draw(std::uint32_t seed)
        : m_engine(seed)
    { }
    // A whole number from 0 to n − 1 by remainder, one engine draw per call; below(5) yields 0..4.
    std::uint32_t below(std::uint32_t n) { return static_cast<std::uint32_t>(m_engine() % n); }
    bool chance(std::uint32_t inN) { return below(inN) == 0; }
    // Whole rand up to max, or 0 one time in `zeroOneIn`.
    double rand(std::uint32_t max, std::uint32_t zeroOneIn = 3)
    {
        // With zeroOneIn 0 the chance is never taken and no draw is spent, so rand(max, 0) costs
        // one draw, and rand(max, 3) costs two unless the first draw gives 0.
        if (zeroOneIn > 0 && chance(zeroOneIn))
            return 0;
        return below(max + 1);
    }
    // Rand and cents.
    double cents(std::uint32_t maxRand, std::uint32_t zeroOneIn = 3)
    {
        const double whole = rand(maxRand, zeroOneIn);
        // No cents are drawn on zero, which keeps later draws in step; otherwise whole 1234 and
        // below(100) of 56 give 1234.56.
        return whole == 0 ? 0 : whole + below(100) / 100.0;
    }
    qint16 age() { return static_cast<qint16>(std::vector<int> {25, 40, 64, 65, 72}[below(5)]); }

    // Where a calculation records: the case's working, or nowhere.
    static inline bool recording = true;
    // A null pointer makes the calculation run without recording. recording is static, so it holds
    // for every Draw until workingCaseFor resets it.
    static working::Working *into(WorkingCase &c) { return recording ? &c.working : nullptr; }

private:
    std::mt19937 m_engine;
};

// The settings a case's calculation takes, kept in the case for the tests
// that check the working's figures against them.
SettingsValues drawSettings(Draw &d, WorkingCase &c)
{
    SettingsValues s;
    // Rates with three decimals too: the working must show every decimal it used.
    const double rates[] = {0, 1, 5, 7.5, 8.555};
    // Each of the four rates takes its own draw, in this order, before the UIF limit's chance(4).
    s.EmployeePensionPercent = rates[d.below(5)];
    s.EmployerPensionPercent = rates[d.below(5)];
    s.EmployeeProvidentPercent = rates[d.below(5)];
    s.EmployerProvidentPercent = rates[d.below(5)];
    s.EmployeeUIFPercent = 1;
    s.EmployerUIFPercent = 1;
    s.SkillsLevyPercent = 1;
    s.UIFMonthlyLimit = d.chance(4) ? 10000 : 8099;
    c.settings = s;
    return s;
}

// Fills the pay inputs shared by the annual, monthly, weekly and daily checks. scale bounds salary
// and bonus, and the other amounts are shares of it; scale 40000 gives fees up to 10000 and
// medical aid up to 2000.
template <typename Values> void drawPay(Draw &d, Values &v, std::uint32_t scale)
{
    v.EmployeeAge = d.age();
    // Salary is forced to zero one time in eight, fees and bonus one time in two; a zero can also
    // come from the draw itself.
    v.Salary = d.cents(scale, 8);
    v.FeesCommission = d.cents(scale / 4, 2);
    v.BonusAmount = d.cents(scale, 2);
    v.TravelAllowance = d.rand(scale / 3, 2);
    v.MedicalAid = d.cents(scale / 20);
    v.PensionContributions = d.cents(scale / 15);
    v.RAContributions = d.cents(scale / 20);
}

// Appended after a check's own results, so SkillsLevy becomes that check's last result.
void addUifLevy(WorkingCase &c, const UifLevyResult &r)
{
    c.results.push_back({"EmployeeUIF", r.EmployeeUIF});
    c.results.push_back({"EmployerUIF", r.EmployerUIF});
    c.results.push_back({"SkillsLevy", r.SkillsLevy});
}

WorkingCase annual(Draw &d)
{
    WorkingCase c;
    AnnualCheckValues v;
    drawPay(d, v, 400000);
    // The start is the tax year's first day half the time, otherwise 0 to 299 days after it.
    v.StartDate = d.chance(2) ? taxrules::TaxYearStart : taxrules::TaxYearStart + static_cast<int>(d.below(300));
    // The end is the year's last day half the time, otherwise a day from the start through that
    // last day: below(gap + 1) yields 0..gap.
    v.EndDate = d.chance(2) ? taxrules::TaxYearEnd
                            : v.StartDate + static_cast<int>(d.below(taxrules::TaxYearEnd - v.StartDate + 1));
    Module1 module;
    // The annual check returns no refusal, so every annual case counts as calculated; its results
    // are read back from the values it filled.
    calculateAnnualCheck(v, module, Draw::into(c));
    c.calculated = true;
    // Kept in the rules' order, because the last result must also be the working's last step.
    c.results = {{"SiteAmount", v.SiteAmount}, {"PayeAmount", v.PayeAmount}, {"TotalTax", v.TotalTax}};
    return c;
}

WorkingCase monthly(Draw &d)
{
    WorkingCase c;
    MonthlyCheckValues v;
    drawPay(d, v, 40000);
    // The period is one whole calendar month, one of the twelve from March 2003 on.
    const QDate first = QDate(2003, 3, 1).addMonths(static_cast<int>(d.below(12)));
    const int startDay
        = d.chance(2) ? 1 : 1 + static_cast<int>(d.below(static_cast<std::uint32_t>(first.daysInMonth())));
    // The end day is the month's last day half the time, otherwise between the start day and the
    // last; in a 30-day month with start day 10, below(21) gives days 10 to 30.
    const int endDay
        = d.chance(2) ? first.daysInMonth() : startDay + static_cast<int>(d.below(first.daysInMonth() - startDay + 1));
    v.StartDate = taxrules::dayNumberFromDate(QDate(first.year(), first.month(), startDay));
    v.EndDate = taxrules::dayNumberFromDate(QDate(first.year(), first.month(), endDay));
    Module1 module;
    // drawSettings draws after the dates and also stores the settings in the case; only
    // MonthlyRefusal::None counts as calculated.
    c.calculated = calculateMonthlyCheck(v, drawSettings(d, c), module, Draw::into(c)) == MonthlyRefusal::None;
    c.results = {
        {"TaxableTravelAllowance", wholeRandTaxableTravel(v.TaxableTravelAllowance)}, {"TaxDeduction", v.TaxDeduction}};
    addUifLevy(c, v.UifLevy);
    return c;
}

WorkingCase weekly(Draw &d)
{
    WorkingCase c;
    WeeklyCheckValues v;
    drawPay(d, v, 10000);
    // The normal week is 1 to 7 days; this week equals it half the time, otherwise it runs from 1
    // up to it, so ThisWorkWeek never exceeds NormalWorkWeek.
    v.NormalWorkWeek = 1 + static_cast<int>(d.below(7));
    v.ThisWorkWeek = d.chance(2) ? v.NormalWorkWeek : 1 + static_cast<int>(d.below(v.NormalWorkWeek));
    Module1 module;
    c.calculated = calculateWeeklyCheck(v, drawSettings(d, c), module, Draw::into(c)) == WeeklyRefusal::None;
    c.results = {{"TaxDeduction", v.TaxDeduction}};
    addUifLevy(c, v.UifLevy);
    return c;
}

WorkingCase daily(Draw &d)
{
    WorkingCase c;
    DailyCheckValues v;
    drawPay(d, v, 2000);
    Module1 module;
    // The daily check's return is not consulted, so every daily case counts as calculated.
    calculateDailyCheck(v, drawSettings(d, c), module, Draw::into(c));
    c.calculated = true;
    c.results = {{"TaxDeduction", v.TaxDeduction}};
    addUifLevy(c, v.UifLevy);
    return c;
}

WorkingCase package(Draw &d, bool netToGross, salarypackage::PackagePeriod period)
{
    using namespace salarypackage;
    const bool monthly = period == PackagePeriod::Monthly;
    // The annual package draws on twelve times the monthly scale.
    const std::uint32_t scale = monthly ? 40000 : 480000;
    WorkingCase c;
    PackageValues v;
    v.Period = period;
    v.EmployeeAge = d.age();
    // Never 0: rand with zeroOneIn 0 gives 0..scale, and 1 is added, so the net required runs from
    // 1 to scale + 1.
    v.NetSalaryRequired = 1 + d.rand(scale, 0);
    v.CompanyCarValue = d.rand(300000, 2);
    v.TravelAllowance = d.rand(scale / 10, 2);
    v.MedicalAidContribution = d.cents(scale / 30);
    v.OtherTaxableBenefits = d.rand(scale / 20, 2);
    v.RADirectiveFlag = QLatin1Char(d.chance(4) ? 'y' : 'n');
    v.RADeduction = d.cents(scale / 20);
    v.MedicalDeduction = d.cents(scale / 30);
    v.OtherExpenseAmount[0] = d.rand(scale / 40, 2);
    // Must follow the expense amount, so that the total includes it.
    v.sumOtherExpenses();
    v.CompanyCarCost = d.chance(2) ? 0 : d.rand(scale / 10, 0);
    v.EmployerMedicalAid = d.cents(scale / 20);
    // Package values carry their own copy of the settings, copied in below; the case also keeps
    // them through drawSettings.
    const SettingsValues s = drawSettings(d, c);
    v.EmployeePensionPercent = s.EmployeePensionPercent;
    v.EmployerPensionPercent = s.EmployerPensionPercent;
    v.EmployeeProvidentPercent = s.EmployeeProvidentPercent;
    v.EmployerProvidentPercent = s.EmployerProvidentPercent;
    v.EmployeeUIFPercent = s.EmployeeUIFPercent;
    v.EmployerUIFPercent = s.EmployerUIFPercent;
    v.SkillsLevyPercent = s.SkillsLevyPercent;
    v.UIFMonthlyLimit = s.UIFMonthlyLimit;
    Module1 module;
    const PackageCalculation calc = netToGross ? calculateNetToGross(v, module, searchNetToGross, Draw::into(c))
                                               : calculateGrossToNet(v, module, Draw::into(c));
    c.calculated = calc.Outcome == PackageOutcome::Calculated;
    // Only net-to-gross adds proof steps after the results, and the tests look for them at the
    // working's end.
    c.endsWithProof = netToGross;
    const PackageResultFields &f = calc.Fields;
    // The same gross field is labelled GrossSalary when it is found from a net amount and
    // TakeHomePay otherwise; the RA and medical deductions are the inputs as drawn.
    c.results = {{"PensionDeduction", f.numPenDeduct}, {"EmployerPension", f.numCCPenDeduct},
        {"ProvidentDeduction", f.numProvFund}, {"EmployerProvident", f.numCCProvFund}, {"RADeduct", v.RADeduction},
        {"MedDeduct", v.MedicalDeduction}, {"TaxDeduction", f.numTaxDeduct}, {"UIFContribution", f.numUIFCont},
        {"EmployerUIFContribution", f.numCCUIFCont}, {"SkillsLevy", f.numCCSkillLev},
        {netToGross ? "GrossSalary" : "TakeHomePay", f.numGrossSal}, {"TotalCostToCompany", f.numTotCostComp}};
    // The once-off cost is a result only when the window shows it, and then it is the last result.
    if (f.OnceOffShown)
        c.results.push_back({"OnceOffCost", f.numOnceOff});
    return c;
}

WorkingCase companyCar(Draw &d)
{
    WorkingCase c;
    Module1 module;
    module.CompCarValue = d.rand(500000, 6);
    module.CompCarFuelPaidBy = 1 + d.below(2);
    module.CompCarMaintPaidBy = 1 + d.below(2);
    module.CompCarMonths = d.below(13);
    companycar::FBCCCALC(module, Draw::into(c));
    c.calculated = true;
    c.results = {{"CompCarAmount", module.CompCarAmount}, {"CompCarAmount2", module.CompCarAmount2}};
    return c;
}

WorkingCase companyHouse(Draw &d)
{
    WorkingCase c;
    Module1 module;
    module.HouseSalary = d.rand(400000, 8);
    module.HouseFurnishing = 1 + d.below(2);
    module.HousePowerPaidBy = 1 + d.below(2);
    module.HouseRooms = d.below(8);
    module.HouseRent = d.rand(40000, 2);
    module.HouseMonths = d.below(13);
    companyhouse::RACCCALC(module, Draw::into(c));
    c.calculated = true;
    // HouseAmount goes through shownAmount before it is compared with its step.
    c.results = {{"HouseAmount", companyhouse::shownAmount(module.HouseAmount)}};
    return c;
}

void drawTravelRecord(Draw &d, taxrules::TravelRecord &r)
{
    r.Method = static_cast<qint16>(d.below(2));
    r.VehicleValue = d.rand(250000, 6);
    r.Allowance = d.rand(80000, 3);
    r.OpenKm = d.rand(60000);
    // CloseKm is never below OpenKm, so the distance between them is 0 or more.
    r.CloseKm = r.OpenKm + d.rand(60000, 8);
    // Business kilometres are 0 half the time, otherwise no more than the kilometres travelled.
    r.BusinessKm = d.chance(2) ? 0 : d.rand(static_cast<std::uint32_t>(r.CloseKm - r.OpenKm), 0);
    r.FuelOil = d.cents(20000);
    r.Repairs = d.cents(10000);
    r.Insurance = d.cents(10000);
    r.OtherCosts = d.cents(5000);
    // Either wear and tear or a lease is drawn, never both; the other field keeps what the record
    // held.
    if (d.chance(2))
        r.WearTear = d.cents(40000);
    else
        r.Lease = d.cents(40000);
}

WorkingCase travelAllowance(Draw &d)
{
    WorkingCase c;
    Module1 module;
    // The travel allowance reads its record from TravelInput[1], while the car comparison uses
    // TravelInput[3].
    drawTravelRecord(d, module.TravelInput[1]);
    module.IncludeFuel = static_cast<qint16>(d.chance(4) ? 0 : 1);
    module.IncludeMaintenance = static_cast<qint16>(d.chance(4) ? 0 : 1);
    const int start = d.chance(2) ? taxrules::TaxYearStart : taxrules::TaxYearStart + static_cast<int>(d.below(300));
    const int end
        = d.chance(2) ? taxrules::TaxYearEnd : start + static_cast<int>(d.below(taxrules::TaxYearEnd - start + 1));
    // The dates are drawn as in annual. No refusal is returned, so the case always counts as
    // calculated.
    const TravelAllowanceOutcome outcome = calculateTravelAllowance(module, start, end, Draw::into(c));
    c.calculated = true;
    c.results = {{"Days", outcome.Days}};
    // Method 1 reads the actual-cost breakdown through outcome.actual; the other branches read
    // outcome.deemed. Days is read after the call.
    if (module.TravelInput[1].Method == 1) {
        const ActualCostShown &a = *outcome.actual;
        c.results.insert(c.results.end(),
            {{"TaTotalCosts", a.TotalCosts}, {"TaTotalKm", a.TotalKm}, {"TaBusinessKm", a.BusinessKm},
                {"TaPrivateKm", a.PrivateKm}, {"TaPrivateCosts", a.LessPrivateUse}, {"TravelDeduction", a.Deduction}});
    } else if (module.TravelInput[1].VehicleValue == 0 || module.TravelInput[1].Days == 0) {
        // Nothing is worked out: the layout reads 0.
        c.results.push_back({"TravelDeduction", outcome.deemed->Deduction});
    } else {
        const DeemedCostShown &s = *outcome.deemed;
        c.results.insert(c.results.end(),
            {{"TaTotalKm", s.TotalKm}, {"TaBusinessKm", s.BusinessKm}, {"TaPrivateKm", s.PrivateKm},
                {"ScaleFixedCost", s.FixedCost}, {"FixedCostPerKm", s.FixedCostPerKm}, {"ScaleFuelRate", s.FuelPerKm},
                {"ScaleMaintRate", s.MaintenancePerKm}, {"TotalCostPerKm", s.TotalPerKm},
                {"TravelDeduction", s.Deduction}});
    }
    return c;
}

WorkingCase carComparison(Draw &d)
{
    WorkingCase c;
    Module1 module;
    module.PresentTaxableIncome = d.rand(400000, 10);
    module.ComparisonCarValue = d.rand(400000, 6);
    drawTravelRecord(d, module.TravelInput[3]);
    CarComparisonResults r;
    // The comparison's boolean return alone decides whether the case counts as calculated.
    c.calculated = calculateCarComparison(module, r, Draw::into(c));
    c.results = {{"PresentTax", r.PresentTax}, {"CarTaxable1", r.CarTaxable1}, {"CarTaxable2", r.CarTaxable2},
        {"TaxWithCar1", r.TaxWithCar1}, {"TaxWithCar2", r.TaxWithCar2}, {"TaxWithAllowance", r.TaxWithAllowance}};
    return c;
}

using Maker = std::function<WorkingCase(Draw &)>;

const std::map<std::string, Maker> &makers()
{
    using salarypackage::PackagePeriod;
    // Built once, on first use. std::map keeps the names sorted, and the four package makers share
    // package() through lambdas that bind its flags.
    static const std::map<std::string, Maker> all {
        {"annual", annual},
        {"monthly", monthly},
        {"weekly", weekly},
        {"daily", daily},
        {"net-to-gross-monthly", [](Draw &d) { return package(d, true, PackagePeriod::Monthly); }},
        {"net-to-gross-annual", [](Draw &d) { return package(d, true, PackagePeriod::Annual); }},
        {"gross-to-net-monthly", [](Draw &d) { return package(d, false, PackagePeriod::Monthly); }},
        {"gross-to-net-annual", [](Draw &d) { return package(d, false, PackagePeriod::Annual); }},
        {"company-car", companyCar},
        {"company-house", companyHouse},
        {"travel-allowance", travelAllowance},
        {"car-comparison", carComparison},
    };
    return all;
}

} // namespace

const std::vector<std::string> &calculatorsWithWorking()
{
    // Taken from makers() once, so the names come in the map's sorted order, with annual first.
    static const std::vector<std::string> names = [] {
        std::vector<std::string> n;
        for (const auto &entry : makers())
            n.push_back(entry.first);
        return n;
    }();
    return names;
}

WorkingCase workingCaseFor(const std::string &calculator, std::uint32_t seed, bool record)
{
    // A fresh Draw on each call makes a case depend only on the calculator and the seed, not on
    // cases made before it.
    Draw draw(seed);
    // Set before the maker runs, because Draw::into reads it when the calculation is called.
    Draw::recording = record;
    // at throws std::out_of_range for a name that is not in makers().
    WorkingCase c = makers().at(calculator)(draw);
    // Put back so that later calls record by default.
    Draw::recording = true;
    return c;
}
