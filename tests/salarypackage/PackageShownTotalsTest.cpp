#include "PackageWindowFixture.h"

#include <gtest/gtest.h>

#include <initializer_list>

namespace {

// A result as the reader sees it, in whole cents ("19 022.60" -> 1902260).
long long cents(const QString &shownText)
{
    QString digits = shownText;
    digits.remove(QLatin1Char(' '));
    return qRound64(digits.toDouble() * 100);
}

// Input fields and result fields alike, as they show their figures.
long long sumOf(const QWidget *window, std::initializer_list<const char *> names)
{
    long long total = 0;
    for (const char *name : names) {
        QWidget *w = window->findChild<QWidget *>(QString::fromLatin1(name));
        if (auto *field = qobject_cast<NumberEdit *>(w))
            total += cents(field->text());
        else
            total += cents(shown(window, QString::fromLatin1(name)));
    }
    return total;
}

class PackageShownTotalsTest : public ::testing::Test, public PackageWindowFixture
{
protected:
    PackageShownTotalsTest()
    {
        SettingsValues s;
        s.EmployeePensionPercent = 10;
        s.EmployerPensionPercent = 10;
        s.EmployeeUIFPercent = 1;
        s.EmployerUIFPercent = 1;
        s.UIFMonthlyLimit = 10000;
        s.SkillsLevyPercent = 1;
        settingsFile.write(s);
    }
};

// The totals of a package window are the sums of the parts shown beside them,
// to the cent, as a reader checks them with a calculator.
TEST_F(PackageShownTotalsTest, KovraneMonthlyTotalsAreTheirShownParts)
{
    auto window = open(kPackageKinds[0]);
    type(window.get(), "numAge", "40");
    type(window.get(), "numNetMonSalReq", "10000");
    type(window.get(), "numCompCar", "200000");
    type(window.get(), "numMedAidCont", "500");
    type(window.get(), "numCCMedAidCont", "500");
    type(window.get(), "numOtherDet(0)", "100");
    type(window.get(), "numOtherDet(1)", "50");
    type(window.get(), "numOtherDetCC(0)", "60");
    button(window.get(), "cmdCalculate")->click();
    ASSERT_TRUE(messages.messages.empty());
    const long long gross = sumOf(window.get(),
        {"numNetMonSalReq", "numPenDeduct", "numMedDeduct", "numUIFCont", "numTaxDeduct", "numProvFund"})
        + 15000;
    EXPECT_EQ(cents(shown(window.get(), "numGrossSal")), gross);
    const long long total = sumOf(window.get(),
        {"numGrossSal", "numCCMedAidCont", "numCCPenDeduct", "numCCUIFCont", "numCCSkillLev", "numCCCompCar",
            "numCCProvFund"});
    EXPECT_EQ(cents(shown(window.get(), "numTotCostComp")), total);
}

// UIF on a package of 12 345.50 is 123.455 and the tax 2 420.925: both show
// rounded up, and the take-home pay is the package less what is shown.
TEST_F(PackageShownTotalsTest, VantorelMonthlyHalfCentsRoundUpAndThePayFollows)
{
    SettingsValues s;
    s.EmployeeUIFPercent = 1;
    s.EmployerUIFPercent = 1;
    s.UIFMonthlyLimit = 20000;
    settingsFile.write(s);
    auto window = open(kPackageKinds[2]);
    type(window.get(), "numNetMonSalReq", "12345.50");
    button(window.get(), "cmdCalculate")->click();
    EXPECT_EQ(shown(window.get(), "numUIFCont"), "123.46");
    EXPECT_EQ(cents(shown(window.get(), "numGrossSal")),
        sumOf(window.get(), {"numNetMonSalReq"}) - sumOf(window.get(), {"numUIFCont", "numTaxDeduct"}));
}

} // namespace
