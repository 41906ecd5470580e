/*
 * Connects the window's input controls to the PackageValues they feed, so each change is stored in
 * the values as it happens, and copies settings into those values. Some inputs also push their
 * value into a cost-column field that only the print-out reads. The connections end when the
 * context object is destroyed, so the values must live at least as long as the context.
 */
#include "PackageBinder.h"

#include "NumberEdit.h"
#include "PackageControls.h"

#include <QLineEdit>
#include <QRadioButton>

using salarypackage::PackageValues;

namespace {

// Stores each new value through held and, when a mirror is given, sets the same value on it.
void bind(QObject *context, NumberEdit *field, double *held, NumberEdit *mirror = nullptr)
{
    QObject::connect(field, &NumberEdit::valueChanged, context, [held, mirror](double v) {
        *held = v;
        if (mirror)
            mirror->setValue(v);
    });
}

} // namespace

void bindPackageControls(QObject *context, const PackageControls &c, PackageValues &v)
{
    // The age is cast to qint16, which drops any fraction.
    QObject::connect(
        c.numAge, &NumberEdit::valueChanged, context, [&v](double age) { v.EmployeeAge = static_cast<qint16>(age); });
    // numCCNetMonSalReq is null in net-to-gross windows, so there this binding sets no mirror.
    bind(context, c.numNetMonSalReq, &v.NetSalaryRequired, c.numCCNetMonSalReq);
    bind(context, c.numCompCar, &v.CompanyCarValue);
    bind(context, c.numCCCompCar, &v.CompanyCarCost);
    bind(context, c.numTravAll, &v.TravelAllowance, c.numCCTravAll);
    bind(context, c.numMedAidCont, &v.MedicalAidContribution);
    bind(context, c.numCCMedAidCont, &v.EmployerMedicalAid);
    bind(context, c.numOTaxFB, &v.OtherTaxableBenefits, c.numCCOTaxFB);
    bind(context, c.numRADeduct, &v.RADeduction);
    bind(context, c.numMedDeduct, &v.MedicalDeduction);
    QObject::connect(c.Option3[0], &QRadioButton::clicked, context, [&v] { v.RADirectiveFlag = QLatin1Char('y'); });
    QObject::connect(c.Option3[1], &QRadioButton::clicked, context, [&v] { v.RADirectiveFlag = QLatin1Char('n'); });
    for (int i = 0; i < salarypackage::OtherExpenseLines; ++i) {
        NumberEdit *cost = c.numOtherDetCC[i];
        // The amount is copied into the line's cost field, and sumOtherExpenses runs after each
        // amount so the total follows every change.
        QObject::connect(c.numOtherDet[i], &NumberEdit::valueChanged, context, [&v, i, cost](double amount) {
            v.OtherExpenseAmount[i] = amount;
            cost->setValue(amount);
            v.sumOtherExpenses();
        });
        bind(context, cost, &v.OtherExpenseCost[i]);
        QObject::connect(c.txtOtherDet[i], &QLineEdit::textChanged, context,
            [&v, i](const QString &text) { v.OtherExpenseText[i] = text; });
    }
}

// Copies the eight rate and limit settings field by field; the other values are left as they are.
void takeSettings(PackageValues &v, const SettingsValues &s)
{
    v.EmployeePensionPercent = s.EmployeePensionPercent;
    v.EmployerPensionPercent = s.EmployerPensionPercent;
    v.EmployeeUIFPercent = s.EmployeeUIFPercent;
    v.EmployerUIFPercent = s.EmployerUIFPercent;
    v.UIFMonthlyLimit = s.UIFMonthlyLimit;
    v.SkillsLevyPercent = s.SkillsLevyPercent;
    v.EmployeeProvidentPercent = s.EmployeeProvidentPercent;
    v.EmployerProvidentPercent = s.EmployerProvidentPercent;
}
