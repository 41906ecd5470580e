// The fast net-to-gross search against the count-up it replaces, on random
// packages across every field's range and on requirements aimed at the
// kinks of the net. Both must give the same salary and the same pass.
//
// The quick run checks a few thousand packages with the count-up cut short
// at a reach that keeps it to seconds. The long run (its own CTest test,
// label "long") reads:
//   KR_NETTOGROSS_INPUTS  how many packages (default 1 000 000)
//   KR_NETTOGROSS_REACH   how far the count-up runs for each (default 2 000 000)
//   KR_NETTOGROSS_FULL_EVERY  every n-th package runs the count-up to the bound (default 20 000)
//   KR_NETTOGROSS_SEED    the random seed (default 2004)

#include "NetToGrossKinks.h"
#include "NetToGrossSearch.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <sstream>
#include <string>
#include <vector>

using namespace salarypackage;

namespace {

constexpr double kMoneyMax = 99999999.99;

// What a net-to-gross window holds when Calculate runs.
struct PackageInputs
{
    PackagePeriod Period = PackagePeriod::Monthly;
    int Age = 40;
    double NetRequired = 0;
    double CarValue = 0;
    double Travel = 0;
    double MedicalAid = 0;
    double EmployerMedicalAid = 0;
    double OtherBenefits = 0;
    bool Directive = false;
    double RA = 0;
    double MedicalDeduction = 0;
    double OtherExpenses = 0;
    double Pension = 0;
    double EmployerPension = 0;
    double Provident = 0;
    double EmployerProvident = 0;
    double Uif = 0;
    double EmployerUif = 0;
    double Levy = 0;
    double UifLimit = 0;
};

// The terms a search reads, fixed from the window's values before it starts.
NetToGrossTerms termsFor(const PackageInputs &in)
{
    NetToGrossTerms t;
    t.Period = in.Period;
    const bool monthly = in.Period == PackagePeriod::Monthly;
    t.CarBenefit = monthly ? in.CarValue * 0.018 : in.CarValue * 0.018 * 12;
    t.TravelAllowance = in.Travel;
    t.OtherTaxableBenefits = in.OtherBenefits;
    t.OtherExpensesTotal = in.OtherExpenses;
    t.MedicalDeduction = in.Age < 65 ? 0 : in.MedicalDeduction;
    t.Rebate = in.Age < 65 ? 5400 : 8500;
    const double share = (in.MedicalAid + in.EmployerMedicalAid) * 2 / 3;
    t.MedicalBenefit = in.EmployerMedicalAid > share ? in.EmployerMedicalAid - share : 0;
    t.RAEntered = in.RA;
    t.RADirective = in.Directive;
    t.BelongsToFund = in.Pension > 0 || in.EmployerPension > 0 || in.Provident > 0 || in.EmployerProvident > 0;
    t.EmployeePensionPercent = in.Pension;
    t.EmployerPensionPercent = in.EmployerPension;
    t.EmployeeProvidentPercent = in.Provident;
    t.EmployerProvidentPercent = in.EmployerProvident;
    t.EmployeeUIFPercent = in.Uif;
    t.EmployerUIFPercent = in.EmployerUif;
    t.SkillsLevyPercent = in.Levy;
    t.UIFMonthlyLimit = in.UifLimit;
    return t;
}

std::string describe(const PackageInputs &in)
{
    std::ostringstream s;
    s.precision(17);
    s << (in.Period == PackagePeriod::Monthly ? "monthly" : "annual") << " age " << in.Age << " net " << in.NetRequired
      << " car " << in.CarValue << " travel " << in.Travel << " medical " << in.MedicalAid << "/"
      << in.EmployerMedicalAid << " other benefits " << in.OtherBenefits << " RA " << in.RA
      << (in.Directive ? " y" : " n") << " medical deduction " << in.MedicalDeduction << " expenses "
      << in.OtherExpenses << " pension " << in.Pension << "/" << in.EmployerPension << " provident " << in.Provident
      << "/" << in.EmployerProvident << " UIF " << in.Uif << "/" << in.EmployerUif << " limit " << in.UifLimit
      << " levy " << in.Levy;
    return s.str();
}

bool samePass(const NetToGrossPassResult &a, const NetToGrossPassResult &b)
{
    return a.BasicSalary == b.BasicSalary && a.PensionDeduction == b.PensionDeduction
        && a.EmployerPension == b.EmployerPension && a.ProvidentDeduction == b.ProvidentDeduction
        && a.EmployerProvident == b.EmployerProvident && a.RALimitA == b.RALimitA && a.RALimitB == b.RALimitB
        && a.RALimitC == b.RALimitC && a.RALimit == b.RALimit && a.NonRetirementIncome == b.NonRetirementIncome
        && a.RADeduction == b.RADeduction && a.TaxableIncome == b.TaxableIncome
        && a.AnnualTaxableIncome == b.AnnualTaxableIncome && a.AnnualTax == b.AnnualTax
        && a.TaxDeduction == b.TaxDeduction && a.UIFRemuneration == b.UIFRemuneration && a.UIFBase == b.UIFBase
        && a.UIFContribution == b.UIFContribution && a.EmployerUIFContribution == b.EmployerUIFContribution
        && a.SkillsLevy == b.SkillsLevy && a.ComputedNet == b.ComputedNet;
}

// The count-up, stopped after reach salaries: the same loop as the reference.
NetToGrossSearchResult countUpTo(const NetToGrossTerms &terms, double net, double reach)
{
    if (reach >= NetToGrossSalaryBound)
        return countUpNetToGross(terms, net);
    NetToGrossSearchResult result;
    for (double salary = 1; salary <= reach; salary = salary + 1) {
        result.Pass = netToGrossPass(terms, salary);
        if (result.Pass.ComputedNet > net) {
            result.Found = true;
            return result;
        }
    }
    return result;
}

// Compares the fast search with the count-up run as far as reach; returns
// an empty string when they agree, else what differs.
std::string compare(const PackageInputs &in, double reach)
{
    const NetToGrossTerms terms = termsFor(in);
    const NetToGrossSearchResult fast = searchNetToGross(terms, in.NetRequired);
    const NetToGrossSearchResult reference = countUpTo(terms, in.NetRequired, reach);
    std::ostringstream why;
    why.precision(17);
    if (reference.Found || reach >= NetToGrossSalaryBound) {
        if (fast.Found != reference.Found || !samePass(fast.Pass, reference.Pass))
            why << "count-up " << (reference.Found ? "found " : "gave up at ") << reference.Pass.BasicSalary
                << ", fast " << (fast.Found ? "found " : "gave up at ") << fast.Pass.BasicSalary;
    } else if (fast.Found && fast.Pass.BasicSalary <= reach) {
        why << "count-up found nothing up to " << reach << ", fast found " << fast.Pass.BasicSalary;
    }
    if (why.tellp() > 0)
        why << " for " << describe(in) << " (net " << std::hexfloat << in.NetRequired << ")";
    return why.str();
}

// Random window values, each family aimed at a kind of trouble.
class PackageGenerator
{
public:
    // amountScale: the largest amount the everyday families type.
    PackageGenerator(std::uint64_t seed, double amountScale)
        : m_random(seed)
        , m_scale(amountScale)
    { }

    PackageInputs next()
    {
        PackageInputs in;
        in.Period = chance(0.5) ? PackagePeriod::Monthly : PackagePeriod::Annual;
        in.Age = chance(0.7) ? static_cast<int>(whole(18, 64)) : static_cast<int>(whole(0, 999));
        in.CarValue = amount(0.7);
        in.Travel = amount(0.6);
        in.MedicalAid = amount(0.5);
        in.EmployerMedicalAid = amount(0.5);
        in.OtherBenefits = amount(0.7);
        in.Directive = chance(0.3);
        in.RA = amount(0.5);
        in.MedicalDeduction = amount(0.6);
        in.OtherExpenses = amount(0.6);
        in.UifLimit = chance(0.3) ? 8099 : std::round(whole(0, 999999) * (chance(0.5) ? 1 : 0.01));
        in.Levy = rate();
        in.EmployerPension = rate();
        in.EmployerProvident = rate();
        in.EmployerUif = rate();

        switch (static_cast<int>(whole(0, 4))) {
        case 0: // every rate on its own
            in.Pension = rate();
            in.Provident = rate();
            in.Uif = rate();
            break;
        case 1: { // pension and provident (or one of them and UIF) making 100 %
            const double first = thousandths(0, 100000);
            in.Pension = first;
            in.Provident = chance(0.7) ? (100000 - first * 1000) / 1000 : rate();
            in.Uif = chance(0.3) ? (100000 - first * 1000) / 1000 : rate();
            break;
        }
        case 2: // 100 % somewhere
            in.Pension = chance(0.6) ? 100 : rate();
            in.Provident = chance(0.4) ? 100 : rate();
            in.Uif = chance(0.3) ? 100 : rate();
            break;
        case 3: // the whole salary to the pension and no UIF: a flat net, decided by its roundings
            in.Pension = 100;
            in.Provident = chance(0.8) ? 0 : rate();
            in.Uif = chance(0.5) ? 0 : rate();
            if (in.Uif > 0)
                in.UifLimit = 0;
            break;
        default: // typical settings
            in.Pension = chance(0.7) ? 7.5 : rate();
            in.Provident = chance(0.7) ? 0 : rate();
            in.Uif = 1;
            break;
        }

        in.NetRequired = requirement(in);
        return in;
    }

private:
    bool chance(double p) { return std::uniform_real_distribution<double>(0, 1)(m_random) < p; }
    double whole(double low, double high)
    {
        return static_cast<double>(std::uniform_int_distribution<std::int64_t>(
            static_cast<std::int64_t>(low), static_cast<std::int64_t>(high))(m_random));
    }
    double thousandths(double low, double high) { return whole(low, high) / 1000; }
    double cents(double high) { return whole(0, std::round(high * 100)) / 100; }

    // 0 with probability zero, else mostly everyday amounts, sometimes up to the field's maximum.
    double amount(double zero)
    {
        if (chance(zero))
            return 0;
        if (chance(0.1))
            return cents(kMoneyMax);
        return cents(m_scale * std::pow(10.0, -whole(0, 3)));
    }

    double rate()
    {
        const double pick = std::uniform_real_distribution<double>(0, 1)(m_random);
        if (pick < 0.4)
            return 0;
        if (pick < 0.5)
            return 100;
        if (pick < 0.7)
            return thousandths(0, 100000);
        if (pick < 0.85)
            return thousandths(0, 20000);
        return whole(0, 20);
    }

    // A net the window may ask for: a random amount, or the net of a
    // salary at a kink, exactly or a cent or a last bit either side.
    double requirement(const PackageInputs &in)
    {
        // The field holds cents: nothing between 0 and a cent can be typed.
        const double required = aimedRequirement(in);
        if (required >= 0.01 && required <= kMoneyMax)
            return required;
        return chance(0.1) ? cents(kMoneyMax) : 0.01 + cents(m_scale);
    }

    double aimedRequirement(const PackageInputs &in)
    {
        if (chance(0.3))
            return chance(0.1) ? cents(kMoneyMax) : 0.01 + cents(m_scale);
        const NetToGrossTerms terms = termsFor(in);
        double salary;
        if (chance(0.8)) {
            const std::vector<SalaryRange> runs = netToGrossKinkRanges(terms, NetToGrossSalaryBound);
            const SalaryRange &run = runs[static_cast<std::size_t>(whole(0, static_cast<double>(runs.size() - 1)))];
            salary = whole(run.First, run.Last);
        } else {
            salary = whole(1, m_scale * 2);
        }
        double net = netToGrossPass(terms, salary).ComputedNet;
        switch (static_cast<int>(whole(0, 4))) {
        case 0:
            break;
        case 1:
            net = net + 0.01;
            break;
        case 2:
            net = net - 0.01;
            break;
        case 3:
            net = std::nextafter(net, HUGE_VAL);
            break;
        default:
            net = std::nextafter(net, -HUGE_VAL);
            break;
        }
        return net;
    }

    std::mt19937_64 m_random;
    double m_scale;
};

double environmentNumber(const char *name, double fallback)
{
    const char *text = std::getenv(name);
    return text && *text ? std::strtod(text, nullptr) : fallback;
}

// Runs count packages; returns how many disagreed (printing the first few).
long runDifferential(
    std::uint64_t seed, long count, double amountScale, double reach, long fullEvery, long reportEvery = 0)
{
    PackageGenerator generator(seed, amountScale);
    long mismatches = 0;
    for (long i = 0; i < count; ++i) {
        const PackageInputs in = generator.next();
        const bool full = fullEvery > 0 && i % fullEvery == 0;
        const std::string why = compare(in, full ? NetToGrossSalaryBound : reach);
        if (!why.empty()) {
            ++mismatches;
            if (mismatches <= 10)
                ADD_FAILURE() << "package " << i << ": " << why;
        }
        if (reportEvery > 0 && (i + 1) % reportEvery == 0) {
            std::printf("%ld packages, %ld mismatches\n", i + 1, mismatches);
            std::fflush(stdout);
        }
    }
    return mismatches;
}

PackageInputs typicalPackage(PackagePeriod period, double net)
{
    PackageInputs in;
    in.Period = period;
    in.NetRequired = net;
    in.Pension = 7.5;
    in.EmployerPension = 7.5;
    in.Uif = 1;
    in.EmployerUif = 1;
    in.UifLimit = 8099;
    in.Levy = 1;
    return in;
}

} // namespace

TEST(NetToGrossDifferential, RandomPackagesWithinTheCountUpsQuickReach)
{
    EXPECT_EQ(runDifferential(20031, 4000, 20000, 40000, 0), 0);
}

TEST(NetToGrossDifferential, LargeSalariesAndUnreachableNetsAgainstTheFullCountUp)
{
    PackageInputs flatAtTheTop = typicalPackage(PackagePeriod::Annual, 1000);
    flatAtTheTop.Pension = 100;
    flatAtTheTop.Travel = 1000; // the net can never pass the travel allowance
    PackageInputs sinking = typicalPackage(PackagePeriod::Monthly, 50000);
    sinking.Pension = 60;
    sinking.Provident = 40;
    for (const PackageInputs &in :
        {typicalPackage(PackagePeriod::Annual, 1200000), typicalPackage(PackagePeriod::Monthly, 1000000)})
        EXPECT_EQ(compare(in, NetToGrossSalaryBound), "");
    // Nets no salary reaches: the count-up would run to the bound (the long
    // run checks that); the fast search must give up with the bound's pass.
    for (const PackageInputs &in : {flatAtTheTop, sinking}) {
        const NetToGrossSearchResult fast = searchNetToGross(termsFor(in), in.NetRequired);
        EXPECT_FALSE(fast.Found) << describe(in);
        EXPECT_TRUE(samePass(fast.Pass, netToGrossPass(termsFor(in), NetToGrossSalaryBound))) << describe(in);
        EXPECT_EQ(compare(in, 1000000), "");
    }
}

TEST(NetToGrossDifferential, FlatNetsAtTheRequirementFollowTheirRoundings)
{
    // The whole salary goes to the pension and there is no UIF: the net is
    // the travel allowance, give or take where s + allowance - s rounds.
    // Whether and where it first beats a requirement set to such a net is
    // decided by those roundings alone.
    for (double travel : {1000.0, 1000.37, 0.1, 3.3, 12345.67}) {
        PackageInputs in = typicalPackage(PackagePeriod::Annual, 0);
        in.Pension = 100;
        in.Uif = 0;
        in.Travel = travel;
        for (double salary : {1.0, 3.0, 5000.0, 70000.0, 900000000.0}) {
            in.NetRequired = netToGrossPass(termsFor(in), salary).ComputedNet;
            for (double required : {in.NetRequired, std::nextafter(in.NetRequired, HUGE_VAL)}) {
                in.NetRequired = required;
                EXPECT_EQ(compare(in, 200000), "");
            }
        }
    }
}

// Flat nets that users typed and waited seconds for: 100 % pension and no
// UIF, the net required equal to the travel allowance, so no salary ever
// beats it. Each stretch between two powers of two holds an exact line,
// and the search must see that rather than count the stretch salary by
// salary: a stop check after ten million passes proves it did.
std::vector<PackageInputs> typedFlatNets()
{
    std::vector<PackageInputs> packages;
    for (double travel : {1.00, 1.25, 1.75, 2.50, 3.75}) {
        PackageInputs in = typicalPackage(PackagePeriod::Monthly, travel);
        in.Pension = 100;
        in.Uif = 0;
        in.EmployerUif = 0;
        in.Travel = travel;
        packages.push_back(in);
    }
    // The whole salary split 99.999 % and 0.001 %: the net is the travel
    // allowance within the roundings of the two shares.
    for (double required : {1000.10, 1000.11, 1000.20}) {
        PackageInputs in = typicalPackage(PackagePeriod::Annual, required);
        in.Pension = 99.999;
        in.Provident = 0.001;
        in.Uif = 0;
        in.EmployerUif = 0;
        in.Travel = 1000.10;
        packages.push_back(in);
    }
    return packages;
}

TEST(NetToGrossDifferential, TypedFlatNetsAnswerWithoutCounting)
{
    for (const PackageInputs &in : typedFlatNets()) {
        const NetToGrossSearchResult r
            = searchNetToGrossUntil(termsFor(in), in.NetRequired, [](double passes) { return passes >= 10000000; });
        EXPECT_FALSE(r.Stopped) << describe(in);
        EXPECT_EQ(compare(in, 2000000), "");
    }
    // None of the monthly ones reaches its net: the search gives the
    // bound's pass, as the whole count-up would (the long run counts it).
    for (const PackageInputs &in : typedFlatNets()) {
        if (in.Period != PackagePeriod::Monthly)
            continue;
        const NetToGrossSearchResult r = searchNetToGross(termsFor(in), in.NetRequired);
        EXPECT_FALSE(r.Found) << describe(in);
        EXPECT_TRUE(samePass(r.Pass, netToGrossPass(termsFor(in), NetToGrossSalaryBound))) << describe(in);
    }
}

TEST(NetToGrossDifferential, DISABLED_LongTypedFlatNets)
{
    for (const PackageInputs &in : typedFlatNets())
        EXPECT_EQ(compare(in, NetToGrossSalaryBound), "");
}

TEST(NetToGrossDifferential, DISABLED_Long)
{
    const long count = static_cast<long>(environmentNumber("KR_NETTOGROSS_INPUTS", 1000000));
    const double reach = environmentNumber("KR_NETTOGROSS_REACH", 2000000);
    const long fullEvery = static_cast<long>(environmentNumber("KR_NETTOGROSS_FULL_EVERY", 20000));
    const auto seed = static_cast<std::uint64_t>(environmentNumber("KR_NETTOGROSS_SEED", 2004));
    const long mismatches = runDifferential(seed, count, 1000000, reach, fullEvery, 10000);
    std::printf("long differential run: %ld packages, seed %llu, count-up reach %.0f, mismatches %ld\n", count,
        static_cast<unsigned long long>(seed), reach, mismatches);
    EXPECT_EQ(mismatches, 0);
}
