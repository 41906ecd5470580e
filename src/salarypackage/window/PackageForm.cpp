/*
 * Defines the four fixed window descriptions that PackageWindow is built from. Two are
 * net-to-gross forms, which ask for the net salary required and show the gross salary. Two are
 * gross-to-net forms, which ask for the total package amount and show the take-home pay. Each
 * getter builds its form once, as a function-local static on its first call, and returns a
 * reference to it. That reference stays valid for the program's life, so a window can keep it in
 * its const reference member. The print texts pair a heading, the salary caption, a report file
 * name and a title that ends in the export hint.
 */
#include "PackageForm.h"

using salarypackage::PackagePeriod;

namespace {

const QString kGrossSalary = QStringLiteral("Gross salary");
const QString kTakeHome = QStringLiteral("Net salary(take-home)");
const QString kPackage = QStringLiteral("Total package amount");
// Appended to every title that heads the print texts, so all four windows carry the same hint.
const QString kExportHint = QStringLiteral(" - To export printout click on the suitcase button or goto Orvelle Help");

} // namespace

const PackageForm &kovraneMonthlyForm()
{
    static const PackageForm form {QStringLiteral("frmKovraneMon"), QStringLiteral("Kovrane : Monthly Calculation"),
        PackagePeriod::Monthly, PackageForm::NetToGross, QStringLiteral("Net monthly salary required"), kGrossSalary,
        {QStringLiteral("Kovrane Salary Package Calculation : Monthly"), QStringLiteral("Net monthly salary required"),
            QStringLiteral("Kovrane.rpt"), QStringLiteral("Kovrane2004 Monthly") + kExportHint}};
    return form;
}

const PackageForm &kovraneAnnualForm()
{
    static const PackageForm form {QStringLiteral("frmKovraneAnn"), QStringLiteral("Kovrane : Annual Calculation"),
        PackagePeriod::Annual, PackageForm::NetToGross, QStringLiteral("Net annual salary required"), kGrossSalary,
        {QStringLiteral("Kovrane Salary Package Calculation : Annual"), QStringLiteral("Net annual salary required"),
            QStringLiteral("Kovrane.rpt"), QStringLiteral("Kovrane2004 Annual") + kExportHint}};
    return form;
}

const PackageForm &vantorelMonthlyForm()
{
    static const PackageForm form {QStringLiteral("frmVtrMon"), QStringLiteral("Vantorel : Monthly Calculation"),
        PackagePeriod::Monthly, PackageForm::GrossToNet, kPackage, kTakeHome,
        {QStringLiteral("Vantorel Salary Package Calculation : Monthly"), kPackage, QStringLiteral("Vantrl.rpt"),
            QStringLiteral("Vantorel2004 Monthly") + kExportHint}};
    return form;
}

const PackageForm &vantorelAnnualForm()
{
    static const PackageForm form {QStringLiteral("frmVtrAnn"), QStringLiteral("Vantorel : Annual Calculation"),
        PackagePeriod::Annual, PackageForm::GrossToNet, kPackage, kTakeHome,
        {QStringLiteral("Vantorel Salary Package Calculation : Annual"), kPackage, QStringLiteral("Vantrl.rpt"),
            QStringLiteral("Vantorel2004 Annual") + kExportHint}};
    return form;
}
