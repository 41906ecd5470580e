/*
 * Checks the batch runs of the annual, monthly, weekly and daily checks: known answers, a large
 * random comparison with the calculation functions called directly, the output layout, column
 * matching, defaults for missing cells, bad rows, bad headers, settings given per row and an
 * unreadable settings store. runBatch takes a calculator name and CSV text, and optionally stored
 * settings and a read size. It returns the output text, the parsed output records (record 0 is the
 * header) and a result with row counts or a file error.
 */
#include "BatchTestSupport.h"

#include "AnnualCheckCalculation.h"
#include "DailyCheckCalculation.h"
#include "Module1.h"
#include "MonthlyCheckCalculation.h"
#include "ShownFigure.h"
#include "WeeklyCheckCalculation.h"

#include <gtest/gtest.h>

#include <QDate>
#include <QString>

#include <cmath>
#include <random>
#include <sstream>

namespace {

// Formats a value the way the windows show it, with formatFixed at the given decimals, so expected
// cells can be compared as text.
std::string shown(double value, int decimals = 2)
{
    return formatFixed(value, decimals).toStdString();
}

// Known answers of the checks, given by value names and by captions.
TEST(BatchChecks, AnnualRowsGiveTheKnownSiteAndPaye)
{
    // These headers use captions such as "Salary/Remuneration" and "Start date" instead of value
    // names. Rows 2 and 4 differ only in that row 4 gives a six-month period.
    const BatchOutput out = runBatch("annual",
        "Age,Salary/Remuneration,Bonus,Travel allowance received,Medical aid contributions,Start date,End date\n"
        "40,120000,,,,,\n"
        "40,120000,,20000,,,\n"
        "40,50000,10000,,,,\n"
        "66,60000,,,3000,,\n"
        "40,50000,10000,,,01/03/2003,31/08/2003\n"
        "40,10000,,2000,,01/03/2003,31/03/2003\n");
    EXPECT_EQ(out.result.failedRows, 0);
    // Each cell is rounded for display on its own. Row 4 shows 2714.75 + 7107.10 = 9821.85 but a
    // total of 9821.86, and row 5 shows 457.38 + 1504.35 but 1961.72. Each cell must therefore be
    // compared separately, not summed.
    const char *expected[][3]
        = {{"5400.00", "14800.00", "20200.00"}, {"5400.00", "17800.00", "23200.00"}, {"5400.00", "0.00", "5400.00"},
            {"1760.00", "0.00", "1760.00"}, {"2714.75", "7107.10", "9821.86"}, {"457.38", "1504.35", "1961.72"}};
    for (std::size_t row = 0; row < 6; ++row) {
        EXPECT_EQ(out.cell(row, "SiteAmount"), expected[row][0]) << "row " << row;
        EXPECT_EQ(out.cell(row, "PayeAmount"), expected[row][1]) << "row " << row;
        EXPECT_EQ(out.cell(row, "TotalTax"), expected[row][2]) << "row " << row;
        EXPECT_EQ(out.cell(row, "error"), "");
    }
}

TEST(BatchChecks, PeriodChecksGiveTheKnownDeductionsWithTheirSettings)
{
    // From the figures of the settings test, the four values are the employee UIF percent, the
    // employer UIF percent, the skills levy percent and the UIF monthly limit. Here they are 1 %,
    // 1 %, 1 % and 10 000.
    const StoredSettings settings = storedSettings(1, 1, 1, 10000);
    const BatchOutput monthly = runBatch("monthly",
        "EmployeeAge,Salary,TravelAllowance,StartDate,EndDate\n"
        "40,10000,,,\n"
        "40,10000,,16/03/2003,31/03/2003\n"
        "40,,1001,,\n",
        settings);
    // 10 000 a month at 1 % gives the 100.00 shown for both the employee UIF and the skills levy.
    EXPECT_EQ(monthly.cell(0, "TaxDeduction"), "1683.33");
    EXPECT_EQ(monthly.cell(0, "EmployeeUIF"), "100.00");
    EXPECT_EQ(monthly.cell(0, "SkillsLevy"), "100.00");
    // A period of 16 to 31 March gives a larger deduction than the full month, 2587.10 against
    // 1683.33.
    EXPECT_EQ(monthly.cell(1, "TaxDeduction"), "2587.10");
    // An allowance alone of 1001 gives a taxable part of 500, which this column shows in whole
    // rand.
    EXPECT_EQ(monthly.cell(2, "TaxableTravelAllowance"), "500");

    const BatchOutput weekly
        = runBatch("weekly", "EmployeeAge,Salary,NormalWorkWeek,ThisWorkWeek\n40,2000,5,5\n40,2000,5,3\n", settings);
    // Working 3 of 5 normal days gives a larger deduction than working all 5: 436.92 against
    // 301.92.
    EXPECT_EQ(weekly.cell(0, "TaxDeduction"), "301.92");
    EXPECT_EQ(weekly.cell(1, "TaxDeduction"), "436.92");
    // 1 % of a week's pay below the weekly ceiling of 10000 * 12 / 52.
    EXPECT_EQ(weekly.cell(0, "EmployeeUIF"), "20.00");

    const BatchOutput daily = runBatch("daily", "EmployeeAge,Salary,BonusAmount\n40,400,\n40,100,1000\n", settings);
    EXPECT_EQ(daily.cell(0, "TaxDeduction"), "60.54");
    EXPECT_EQ(daily.cell(1, "TaxDeduction"), "177.31");
}

// The text as typed and the double a field holds for it.
struct Typed
{
    std::string text;
    double value;
};

// Rounds the value to the field's decimals and reads that text back, so the direct call gets
// exactly the double the batch will parse from the cell, not the unrounded draw.
Typed typed(double value, int decimals)
{
    const std::string text = shown(value, decimals);
    return {text, QString::fromStdString(text).toDouble()};
}

// Many random rows: every result cell is the window's text of what the
// calculation function gives for the values the fields would hold.
TEST(BatchChecks, RandomRowsMatchTheCalculationFunctions)
{
    // A fixed seed makes the 2000 rows the same on every run, so a failing row can be found again
    // by its number.
    std::mt19937 random(2004);
    std::uniform_int_distribution<int> ageOf(0, 80);
    std::uniform_real_distribution<double> pay(0, 400000);
    std::uniform_int_distribution<int> oneIn(0, 3);
    // Start dates cover the whole tax year, and each end date is drawn from the start to the
    // year's end, so every annual pair is in order and inside the year.
    std::uniform_int_distribution<int> dayOf(taxrules::TaxYearStart, taxrules::TaxYearEnd);
    std::uniform_int_distribution<int> weekOf(1, 7);
    // None of the runs below has a settings column, so every row takes its UIF and levy figures
    // from this store. Giving the employer rate its own value, 1.25 %, shows in the cells if the
    // store were not used.
    const StoredSettings stored = storedSettings(1, 1.25, 1, 8000);
    // The direct calls take a Module1 for its tax routine, and this one object serves every row in
    // turn.
    Module1 module;
    // A pay amount that is often left at 0.
    auto some
        = [&](double scale, int decimals) { return typed(oneIn(random) == 0 ? pay(random) * scale : 0, decimals); };

    // The columns use the value names, so the batch fills each cell into the same field that the
    // direct calls below fill by hand.
    const std::string payHeader = "EmployeeAge,Salary,FeesCommission,BonusAmount,TravelAllowance,MedicalAid,"
                                  "PensionContributions,RAContributions";
    std::ostringstream annualIn, monthlyIn, weeklyIn, dailyIn;
    annualIn << payHeader << ",StartDate,EndDate\n";
    monthlyIn << payHeader << ",StartDate,EndDate\n";
    weeklyIn << payHeader << ",NormalWorkWeek,ThisWorkWeek\n";
    dailyIn << payHeader << "\n";
    std::vector<std::vector<std::string>> annualWant, monthlyWant, weeklyWant, dailyWant;
    const int rows = 2000;
    for (int i = 0; i < rows; ++i) {
        const qint16 age = static_cast<qint16>(ageOf(random));
        const int start = dayOf(random);
        const int end = std::uniform_int_distribution<int>(start, taxrules::TaxYearEnd)(random);

        // Annual: whole rand.
        const Typed a[] = {typed(pay(random), 0), some(0.1, 0), some(0.2, 0), some(0.2, 0), some(0.02, 0),
            some(0.05, 0), some(0.05, 0)};
        // The row written to the CSV carries exactly the Typed text whose value went into the
        // direct call.
        annualIn << age;
        for (const Typed &t : a)
            annualIn << ',' << t.text;
        // Dates are written as dd/mm/yyyy through dayNumberText, a form parseDayNumber reads back
        // to the same day number.
        annualIn << ',' << taxrules::dayNumberText(start).toStdString() << ','
                 << taxrules::dayNumberText(end).toStdString() << '\n';
        AnnualCheckValues annual;
        annual.EmployeeAge = age;
        annual.Salary = a[0].value;
        annual.FeesCommission = a[1].value;
        annual.BonusAmount = a[2].value;
        annual.TravelAllowance = a[3].value;
        annual.MedicalAid = a[4].value;
        annual.PensionContributions = a[5].value;
        annual.RAContributions = a[6].value;
        annual.StartDate = start;
        annual.EndDate = end;
        // calculateAnnualCheck writes its results into annual. The expected row keeps them to two
        // decimals in the output's column order: SiteAmount, PayeAmount, TotalTax.
        calculateAnnualCheck(annual, module);
        annualWant.push_back({shown(annual.SiteAmount), shown(annual.PayeAmount), shown(annual.TotalTax)});

        // Monthly: whole rand for a period within the start date's month.
        const Typed m[] = {typed(pay(random) / 12, 0), some(0.01, 0), some(0.1, 0), some(0.02, 0), some(0.002, 0),
            some(0.005, 0), some(0.005, 0)};
        const QDate first = taxrules::dateFromDayNumber(start);
        // The monthly period runs from the start date to the last day of its month, because the
        // monthly check refuses a start and end in different months.
        const int monthEnd = taxrules::dayNumberFromDate(QDate(first.year(), first.month(), first.daysInMonth()));
        monthlyIn << age;
        for (const Typed &t : m)
            monthlyIn << ',' << t.text;
        monthlyIn << ',' << taxrules::dayNumberText(start).toStdString() << ','
                  << taxrules::dayNumberText(monthEnd).toStdString() << '\n';
        MonthlyCheckValues monthly;
        monthly.EmployeeAge = age;
        monthly.Salary = m[0].value;
        monthly.FeesCommission = m[1].value;
        monthly.BonusAmount = m[2].value;
        monthly.TravelAllowance = m[3].value;
        monthly.MedicalAid = m[4].value;
        monthly.PensionContributions = m[5].value;
        monthly.RAContributions = m[6].value;
        monthly.StartDate = start;
        monthly.EndDate = monthEnd;
        // The direct call must accept every row, or the expected cells would describe a refused
        // case that the batch reports as an error.
        EXPECT_EQ(calculateMonthlyCheck(monthly, stored.values, module), MonthlyRefusal::None);
        // TaxableTravelAllowance goes through wholeRandTaxableTravel and is shown with no
        // decimals, matching the whole-rand cell of the known-answer test. The deduction and the
        // levies are shown to two decimals.
        monthlyWant.push_back({shown(wholeRandTaxableTravel(monthly.TaxableTravelAllowance), 0),
            shown(monthly.TaxDeduction), shown(monthly.UifLevy.EmployeeUIF), shown(monthly.UifLevy.EmployerUIF),
            shown(monthly.UifLevy.SkillsLevy)});

        // Weekly and daily: rand and cents for the pay, whole rand for the rest.
        const Typed w[] = {typed(pay(random) / 52, 2), some(0.002, 2), some(0.02, 2), some(0.004, 2), some(0.0005, 0),
            some(0.001, 0), some(0.001, 0)};
        const int normalWeek = weekOf(random);
        // thisWeek is drawn from 1 to normalWeek, so each row keeps the rule that this work-week
        // may not exceed the normal one and is never 0.
        const int thisWeek = std::uniform_int_distribution<int>(1, normalWeek)(random);
        weeklyIn << age;
        for (const Typed &t : w)
            weeklyIn << ',' << t.text;
        weeklyIn << ',' << normalWeek << ',' << thisWeek << '\n';
        WeeklyCheckValues weekly;
        weekly.EmployeeAge = age;
        weekly.Salary = w[0].value;
        weekly.FeesCommission = w[1].value;
        weekly.BonusAmount = w[2].value;
        weekly.TravelAllowance = w[3].value;
        weekly.MedicalAid = w[4].value;
        weekly.PensionContributions = w[5].value;
        weekly.RAContributions = w[6].value;
        weekly.NormalWorkWeek = normalWeek;
        weekly.ThisWorkWeek = thisWeek;
        EXPECT_EQ(calculateWeeklyCheck(weekly, stored.values, module), WeeklyRefusal::None);
        weeklyWant.push_back({shown(weekly.TaxDeduction), shown(weekly.UifLevy.EmployeeUIF),
            shown(weekly.UifLevy.EmployerUIF), shown(weekly.UifLevy.SkillsLevy)});

        // The daily run has only the pay columns: no dates and no work-week counts.
        const Typed d[] = {typed(pay(random) / 261, 2), some(0.0004, 2), some(0.01, 2), some(0.001, 2), some(0.0001, 0),
            some(0.0002, 0), some(0.0002, 0)};
        dailyIn << age;
        for (const Typed &t : d)
            dailyIn << ',' << t.text;
        dailyIn << '\n';
        DailyCheckValues daily;
        daily.EmployeeAge = age;
        daily.Salary = d[0].value;
        daily.FeesCommission = d[1].value;
        daily.BonusAmount = d[2].value;
        daily.TravelAllowance = d[3].value;
        daily.MedicalAid = d[4].value;
        daily.PensionContributions = d[5].value;
        daily.RAContributions = d[6].value;
        calculateDailyCheck(daily, stored.values, module);
        dailyWant.push_back({shown(daily.TaxDeduction), shown(daily.UifLevy.EmployeeUIF),
            shown(daily.UifLevy.EmployerUIF), shown(daily.UifLevy.SkillsLevy)});
    }

    // want is a reference, so each entry reads the vectors filled above in place. Those vectors
    // outlive the loop that uses the table.
    const struct
    {
        const char *name;
        std::string input;
        const std::vector<std::vector<std::string>> &want;
    } runs[] = {{"annual", annualIn.str(), annualWant}, {"monthly", monthlyIn.str(), monthlyWant},
        {"weekly", weeklyIn.str(), weeklyWant}, {"daily", dailyIn.str(), dailyWant}};
    for (const auto &run : runs) {
        // Small reads, so rows also straddle the reader's refills.
        const BatchOutput out = runBatch(run.name, run.input, stored, 4093);
        // One output record for each data row, plus the header.
        ASSERT_EQ(out.records.size(), static_cast<std::size_t>(rows + 1)) << run.name;
        EXPECT_EQ(out.result.rows, rows);
        EXPECT_EQ(out.result.failedRows, 0) << run.name;
        // The input columns are what is left after the result cells and the final error column: 8
        // for daily and 10 for the other three.
        const std::size_t inputs = out.records[0].size() - run.want[0].size() - 1;
        for (int row = 0; row < rows; ++row) {
            const std::vector<std::string> &record = out.records[static_cast<std::size_t>(row) + 1];
            // results runs from the first result cell up to, but not including, the error cell.
            const std::vector<std::string> results(
                record.begin() + static_cast<std::ptrdiff_t>(inputs), record.end() - 1);
            ASSERT_EQ(results, run.want[static_cast<std::size_t>(row)]) << run.name << " row " << row;
            // Every random row must also leave its error cell empty.
            ASSERT_EQ(record.back(), "");
        }
    }
}

// The output names the results by their value names, in the window's order.
TEST(BatchChecks, OutputHeaderIsTheInputHeaderThenTheResults)
{
    const StoredSettings settings = storedSettings(0, 0, 0, 0);
    // The input header is copied, then come the result names and then error. Lines end in CR LF,
    // and an input with no data rows gives the header line alone.
    EXPECT_EQ(runBatch("annual", "Name,Salary\n").text, "Name,Salary,SiteAmount,PayeAmount,TotalTax,error\r\n");
    EXPECT_EQ(runBatch("monthly", "Salary\n", settings).text,
        "Salary,TaxableTravelAllowance,TaxDeduction,EmployeeUIF,EmployerUIF,SkillsLevy,error\r\n");
    EXPECT_EQ(runBatch("weekly", "Salary\n", settings).text,
        "Salary,TaxDeduction,EmployeeUIF,EmployerUIF,SkillsLevy,error\r\n");
    EXPECT_EQ(runBatch("daily", "Salary\n", settings).text,
        "Salary,TaxDeduction,EmployeeUIF,EmployerUIF,SkillsLevy,error\r\n");
}

TEST(BatchChecks, ColumnsAreFoundInAnyCaseAndOtherColumnsAreCopied)
{
    // Header names match after spaces are trimmed and in any case, whether a value name or a
    // caption. Unknown columns are copied unchanged, and quoted cells keep their comma and come
    // back with the doubled quotes reduced to one.
    const BatchOutput out = runBatch(
        "annual", " employeeage ,\"SALARY/REMUNERATION\",Employee,Notes\n40,120000,\"Smith, J\",\"a \"\"b\"\"\"\n");
    ASSERT_EQ(out.records.size(), 2u);
    EXPECT_EQ(out.records[1],
        (std::vector<std::string> {"40", "120000", "Smith, J", "a \"b\"", "5400.00", "14800.00", "20200.00", ""}));
}

// A missing column takes the window's default: the Monthly check's March,
// the Weekly check's 7 of 7 days.
TEST(BatchChecks, MissingColumnsAndEmptyCellsTakeTheWindowsDefaults)
{
    const StoredSettings settings = storedSettings(0, 0, 0, 0);
    // Row 0 has an empty end date and no start date column, and gives the full-March 1683.33.
    const BatchOutput monthly = runBatch("monthly", "Age,Salary,End date\n40,10000,\n40,10000,16/03/2003\n", settings);
    EXPECT_EQ(monthly.cell(0, "TaxDeduction"), "1683.33");
    // A start of 16 March with no end date gives the 2587.10 that the 16 to 31 March row gives
    // above, so the end date defaults to the end of March.
    const BatchOutput monthlyHalf = runBatch("monthly", "Age,Salary,Start date\n40,10000,16/03/2003\n", settings);
    EXPECT_EQ(monthlyHalf.cell(0, "TaxDeduction"), "2587.10");
    const BatchOutput weekly = runBatch("weekly", "Age,Salary,This work week\n40,2000,\n40,2000,5\n", settings);
    // 7 of 7 days and 5 of 7 days differ.
    EXPECT_NE(weekly.cell(0, "TaxDeduction"), weekly.cell(1, "TaxDeduction"));
    // Giving 7 and 7 explicitly must give the same deduction as row 0, whose work-week cells are
    // missing or empty.
    const BatchOutput weeklyFull
        = runBatch("weekly", "Age,Salary,NormalWorkWeek,ThisWorkWeek\n40,2000,7,7\n", settings);
    EXPECT_EQ(weekly.cell(0, "TaxDeduction"), weeklyFull.cell(0, "TaxDeduction"));
}

struct BadRow
{
    const char *calculator;
    const char *header;
    const char *row;
    const char *message;
};

class BatchBadRowTest : public ::testing::TestWithParam<BadRow>
{
};

// A row that cannot be calculated gets the message and no results; the rows
// after it are still calculated.
TEST_P(BatchBadRowTest, GetsTheMessageAndTheRunGoesOn)
{
    const BadRow &c = GetParam();
    // After the bad row comes a row of five fields that must still be calculated; every header in
    // the cases has five columns, so the line lengths agree.
    const std::string input = std::string(c.header) + "\n" + c.row + "\n" + "40,,,,\n";
    const BatchOutput out = runBatch(c.calculator, input, storedSettings(1, 1, 1, 10000));
    ASSERT_EQ(out.records.size(), 3u);
    EXPECT_EQ(out.result.failedRows, 1);
    EXPECT_EQ(out.records[1].back(), c.message);
    // The first five cells are the copied inputs; each result cell between them and the error cell
    // must be empty.
    const std::size_t inputs = 5;
    for (std::size_t column = inputs; column + 1 < out.records[1].size(); ++column)
        EXPECT_EQ(out.records[1][column], "") << "result " << out.records[0][column] << " of a failed row";
    EXPECT_EQ(out.records[2].back(), "");
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Cases, BatchBadRowTest, ::testing::Values(
    BadRow{"annual", "Age,Salary,Start date,End date,Bonus", "40,12x,,,", "line 2, Salary: \"12x\" is not a number"},
    BadRow{"annual", "Age,Salary,Start date,End date,Bonus", "40,100000000,,,", "line 2, Salary: 100000000 is outside 0 to 99999999"},
    BadRow{"annual", "Age,Salary,Start date,End date,Bonus", "40,-5,,,", "line 2, Salary: -5 is outside 0 to 99999999"},
    BadRow{"annual", "Age,Salary,Start date,End date,Bonus", "40.5,1,,,", "line 2, Age: \"40.5\" is not a whole number"},
    BadRow{"annual", "Age,Salary,Start date,End date,Bonus", "1000,1,,,", "line 2, Age: 1000 is outside 0 to 999"},
    BadRow{"annual", "Age,Salary,Start date,End date,Bonus", "40,1,31/02/2003,,", "line 2, Start date: \"31/02/2003\" is not a date (write it as dd/mm/yyyy, d/m/yy, yyyy/mm/dd or ddmmyyyy)"},
    BadRow{"annual", "Age,Salary,Start date,End date,Bonus", "40,1,28/02/2003,,",
        "line 2, Start date: The date entered is not correct please enter a date between 01/03/2003 and 29/02/2004"},
    BadRow{"annual", "Age,Salary,Start date,End date,Bonus", "40,1,01/06/2003,31/05/2003,",
        "line 2, End date: The date entered is not correct please enter a date between 01/06/2003 and 29/02/2004"},
    BadRow{"annual", "Age,Salary,Start date,End date,Bonus", "40,1,,01/03/2004,",
        "line 2, End date: The date entered is not correct please enter a date between 01/03/2003 and 29/02/2004"},
    BadRow{"annual", "Age,Salary,Start date,End date,Bonus", "40,1,,", "line 2: the row has 4 fields, the header 5"},
    BadRow{"annual", "Age,Salary,Start date,End date,Bonus", "40,\"1\"2,,,", "line 2: the row is not valid CSV: text follows the closing quote of field 2"},
    BadRow{"monthly", "Age,Salary,Start date,End date,Bonus", "40,1,01/04/2003,05/05/2003,",
        "line 2, End date: The Start and End dates entered must be for the same Month"},
    BadRow{"monthly", "Age,Salary,Start date,End date,Bonus", "40,1,20/03/2003,10/03/2003,",
        "line 2, Start date: The Start date entered must be before the End date"},
    BadRow{"monthly", "Age,Salary,Start date,End date,Bonus", "40,1,,01/03/2004,",
        "line 2, End date: The date entered is not correct please enter a date between 01/03/2003 and 29/02/2004"},
    BadRow{"monthly", "Age,Salary,Start date,End date,Bonus", "40,1.5,,,", "line 2, Salary: \"1.5\" is not a whole number"},
    BadRow{"weekly", "Age,Salary,Normal work week,This work week,Bonus", "40,1,5,6,",
        "line 2, This work week: The number of 'Normal work-week' days must be = to or larger than 'This work-week'."},
    BadRow{"weekly", "Age,Salary,Normal work week,This work week,Bonus", "40,1,0,0,",
        "line 2, This work week: The number of 'This work-week' days must be greater than 0."},
    BadRow{"weekly", "Age,Salary,Normal work week,This work week,Bonus", "40,1,8,,", "line 2, Normal work week: 8 is outside 0 to 7"},
    BadRow{"weekly", "Age,Salary,Normal work week,This work week,Bonus", "40,1.234,,,", "line 2, Salary: \"1.234\" has more than 2 decimals"},
    BadRow{"daily", "Age,Salary,Skills levy,Medical aid contributions,Bonus", "40,1,100.5,,", "line 2, Skills levy: 100.5 is outside 0.000 to 100.000"},
    BadRow{"daily", "Age,Salary,UIF monthly limit,Medical aid contributions,Bonus", "40,1,1000000,,", "line 2, UIF monthly limit: 1000000 is outside 0 to 999999"},
    BadRow{"daily", "Age,Salary,Medical aid contributions,Bonus,X", "40,1,1000000,,", "line 2, Medical aid contributions: 1000000 is outside 0 to 999999"}
), [](const auto &info) { return std::string(info.param.calculator) + std::to_string(info.index); });
// clang-format on

TEST(BatchChecks, SettingsColumnsOverrideTheStoreCellByCell)
{
    // Stored: employee 1 %, employer 2 %, skills levy 3 %, ceiling 10 000. Row 0 gives 1 % and 2 %
    // of the capped 10 000, and 3 % of the full 20 000 for the levy.
    const StoredSettings stored = storedSettings(1, 2, 3, 10000);
    const BatchOutput out = runBatch("monthly",
        "Salary,EmployeeUIFPercent,Employer UIF portion,UIFMonthlyLimit,skills levy\n"
        "20000,,,,\n"
        "20000,0.5,,20000,\n"
        "20000,,4,,0.125\n",
        stored);
    ASSERT_EQ(out.result.failedRows, 0);
    // From the store: the ceiling caps the UIF at 10000.
    EXPECT_EQ(out.cell(0, "EmployeeUIF"), "100.00");
    EXPECT_EQ(out.cell(0, "EmployerUIF"), "200.00");
    EXPECT_EQ(out.cell(0, "SkillsLevy"), "600.00");
    // Own rate and ceiling for this row only.
    EXPECT_EQ(out.cell(1, "EmployeeUIF"), "100.00");
    // Row 1 at 0.5 % of its own 20 000 ceiling is still 100, and the store's 2 % on that raised
    // ceiling gives 400. Row 2's own 4 % of the stored 10 000 gives 400, and 0.125 % of 20 000
    // gives 25.
    EXPECT_EQ(out.cell(1, "EmployerUIF"), "400.00");
    EXPECT_EQ(out.cell(2, "EmployeeUIF"), "100.00");
    EXPECT_EQ(out.cell(2, "EmployerUIF"), "400.00");
    EXPECT_EQ(out.cell(2, "SkillsLevy"), "25.00");
}

TEST(BatchChecks, WithoutTheStoreOnlyRowsThatLeaveASettingEmptyFail)
{
    // A StoredSettings with a path and a failure text stands for a store that could not be read; a
    // row that gives all four settings itself is still calculated.
    StoredSettings unreadable;
    unreadable.path = "/nowhere/Settings.mdb";
    unreadable.failure = "the file does not exist";
    const BatchOutput out = runBatch("daily",
        "Salary,EmployeeUIFPercent,EmployerUIFPercent,UIFMonthlyLimit,SkillsLevyPercent\n"
        "400,1,1,10000,1\n"
        "400,1,,10000,1\n",
        unreadable);
    EXPECT_EQ(out.result.failedRows, 1);
    // 1 % of a day's pay of 400 is 4.00, using only the row's own settings.
    EXPECT_EQ(out.cell(0, "EmployeeUIF"), "4.00");
    // The message names the first missing setting together with the store's path and the reason it
    // could not be read.
    EXPECT_EQ(out.cell(1, "error"),
        "line 3, EmployerUIFPercent: the value is not given and the settings could not be read from "
        "/nowhere/Settings.mdb: the file does not exist");
}

struct BadHeader
{
    const char *calculator;
    const char *input;
    const char *error;
};

TEST(BatchChecks, AHeaderThatCannotBeMappedStopsTheRun)
{
    // Each case is a file error, not a row error: an empty file, two columns that give the same
    // value, a header that names no input, and an unclosed quote.
    const BadHeader cases[] = {
        {"annual", "", "the file is empty; its first row must name the columns"},
        {"annual", "Salary,Salary/Remuneration\n1,2\n",
            "the columns \"Salary\" and \"Salary/Remuneration\" both give Salary"},
        {"annual", "40,120000\n",
            "no column of the header names an input of annual (such as EmployeeAge or Salary); is the header row "
            "missing?"},
        {"annual", "Age,\"Salary\n", "the quoted field that begins on line 1 is not closed by a quote"},
    };
    for (const BadHeader &c : cases) {
        const BatchOutput out = runBatch(c.calculator, c.input);
        EXPECT_EQ(out.result.fileError, c.error);
        // A file error stops the run before anything is written, not even the header.
        EXPECT_EQ(out.text, "");
    }
}

} // namespace
