/*
 * Builds the salary package window. It creates every input, result field, option and button with
 * its object name, then places them in a five-column grid, followed by a total line, a once-off
 * note and a row of buttons. A small Rows helper tracks the current grid row and adds captions,
 * buddies and accessible names as it goes. Net-to-gross forms get no cost-column copy of the
 * salary, so that pointer stays null and any code that uses it must check.
 */
#include "PackageControls.h"

#include "AccessibleNames.h"
#include "Named.h"
#include "NumberEdit.h"
#include "OutputField.h"
#include "PackageForm.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

// Columns: caption, "R", employee field, "R", cost-to-company field.
enum Column { Caption = 0, EmployeeR, Employee, CompanyR, Company };

// Every money input in the window is made here, so all of them share the same limits and the same
// behaviour on leave.
NumberEdit *moneyEdit(const QString &name)
{
    NumberEdit *field = named(new DecimalEdit(8, 2, 0, 99999999.99), name);
    // An amount shows its two decimals again once the user moves on,
    // grouped as the results beside it.
    field->setTidyOnLeave(true);
    field->setGroupedWhenLeft(true);
    return field;
}

// Calculated figures go into OutputField widgets rather than edits.
OutputField *result(const QString &name)
{
    return named(new OutputField(2), name);
}

// Builds indexed object names: indexed("Option3", 1) gives "Option3(1)".
QString indexed(const char *name, int i)
{
    return QStringLiteral("%1(%2)").arg(QLatin1String(name)).arg(i);
}

// Fills the grid one row at a time. add and next move on to the following row; addWidget does not,
// so a widget placed by addWidget shares its row with the next add.
class Rows
{
public:
    explicit Rows(QGridLayout *grid)
        : m_grid(grid)
    { }

    // The caption becomes the employee field's buddy, so its mnemonic focuses that field. A null
    // field leaves its columns empty, and employeeIsMoney set to false leaves out the R mark, as
    // for the age.
    void add(const QString &caption, QWidget *employee, QWidget *company = nullptr, bool employeeIsMoney = true)
    {
        if (!caption.isEmpty()) {
            auto *label = new QLabel(caption);
            if (employee)
                label->setBuddy(employee);
            m_grid->addWidget(label, m_row, Caption);
        }
        place(employee, EmployeeR, Employee, employeeIsMoney);
        place(company, CompanyR, Company, true);
        // The cost column has no caption of its own: its row's, said as the
        // employer's part.
        if (company && !caption.isEmpty())
            accessibility::nameAfter(company, caption, QStringLiteral("employer"));
        ++m_row;
    }

    void addWidget(QWidget *widget, int column, int span = 1) { m_grid->addWidget(widget, m_row, column, 1, span); }
    void next() { ++m_row; }

private:
    // The R mark is right-aligned so it sits against its field.
    void place(QWidget *field, int markColumn, int fieldColumn, bool money)
    {
        if (!field)
            return;
        if (money)
            m_grid->addWidget(new QLabel(QStringLiteral("R")), m_row, markColumn, Qt::AlignRight);
        m_grid->addWidget(field, m_row, fieldColumn);
    }

    QGridLayout *m_grid;
    int m_row = 0;
};

} // namespace

// Shows or hides the three parts of the once-off sentence together; the window starts with them
// hidden.
void PackageControls::setOnceOffShown(bool shown) const
{
    onceOffBefore->setVisible(shown);
    numOnceOff->setVisible(shown);
    onceOffAfter->setVisible(shown);
}

PackageControls buildPackageControls(QWidget *window, const PackageForm &form)
{
    PackageControls c;
    c.numAge = named(new WholeNumberEdit(3, 0, 999), QStringLiteral("numAge"));
    c.numNetMonSalReq = moneyEdit(QStringLiteral("numNetMonSalReq"));
    // Only gross-to-net forms get a cost-column salary field; in net-to-gross forms the salary row
    // has no cost field.
    if (!form.isNetToGross())
        c.numCCNetMonSalReq = moneyEdit(QStringLiteral("numCCNetMonSalReq"));
    c.numCompCar = moneyEdit(QStringLiteral("numCompCar"));
    c.numCCCompCar = moneyEdit(QStringLiteral("numCCCompCar"));
    c.numTravAll = moneyEdit(QStringLiteral("numTravAll"));
    c.numCCTravAll = moneyEdit(QStringLiteral("numCCTravAll"));
    c.numMedAidCont = moneyEdit(QStringLiteral("numMedAidCont"));
    c.numCCMedAidCont = moneyEdit(QStringLiteral("numCCMedAidCont"));
    c.numOTaxFB = moneyEdit(QStringLiteral("numOTaxFB"));
    c.numCCOTaxFB = moneyEdit(QStringLiteral("numCCOTaxFB"));
    // The cost column's copies of the salary, the travel allowance and the
    // other benefits follow the employee's figures: Tab passes them by, and
    // only a click lets the user type over a copy for the print-out.
    for (NumberEdit *copy : {c.numCCNetMonSalReq, c.numCCTravAll, c.numCCOTaxFB}) {
        // Skips the salary copy where it is null.
        if (copy)
            copy->setFocusPolicy(Qt::ClickFocus);
    }
    c.numPenDeduct = result(QStringLiteral("numPenDeduct"));
    c.numCCPenDeduct = result(QStringLiteral("numCCPenDeduct"));
    c.numProvFund = result(QStringLiteral("numProvFund"));
    c.numCCProvFund = result(QStringLiteral("numCCProvFund"));
    c.Option3[0] = named(new QRadioButton(QStringLiteral("&Yes")), indexed("Option3", 0));
    c.Option3[1] = named(new QRadioButton(QStringLiteral("&No")), indexed("Option3", 1));
    // No is the starting choice.
    c.Option3[1]->setChecked(true);
    c.numRADeduct = moneyEdit(QStringLiteral("numRADeduct"));
    c.numMedDeduct = moneyEdit(QStringLiteral("numMedDeduct"));
    c.numUIFCont = result(QStringLiteral("numUIFCont"));
    c.numCCUIFCont = result(QStringLiteral("numCCUIFCont"));
    c.numCCSkillLev = result(QStringLiteral("numCCSkillLev"));
    c.numTaxDeduct = result(QStringLiteral("numTaxDeduct"));
    // Four expense lines, each with a description, an amount and a cost.
    for (int i = 0; i < 4; ++i) {
        c.txtOtherDet[i] = named(new QLineEdit, indexed("txtOtherDet", i));
        c.numOtherDet[i] = moneyEdit(indexed("numOtherDet", i));
        c.numOtherDetCC[i] = moneyEdit(indexed("numOtherDetCC", i));
    }
    c.numGrossSal = result(QStringLiteral("numGrossSal"));
    c.numTotCostComp = result(QStringLiteral("numTotCostComp"));
    c.onceOffBefore = named(new QLabel(QStringLiteral("(plus a \"once-off\" cost of R")), QStringLiteral("lblOnceOff"));
    c.numOnceOff = result(QStringLiteral("numOnceOff"));
    c.onceOffAfter
        = named(new QLabel(QStringLiteral("for the company car and this does not include fuel, maintenance etc).")),
            QStringLiteral("lblOnceOffNote"));
    c.cmdOk = namedButton(QStringLiteral("&OK"), QStringLiteral("cmdOk"));
    c.cmdCalculate = namedButton(QStringLiteral("&Calculate"), QStringLiteral("cmdCalculate"));
    c.cmdSettings = namedButton(QStringLiteral("&Settings"), QStringLiteral("cmdSettings"));
    c.cmdRAExpl = namedButton(QStringLiteral("&R/A Explained"), QStringLiteral("cmdRAExpl"));
    c.cmdPrint = namedButton(QStringLiteral("&Print"), QStringLiteral("cmdPrint"));

    auto *grid = new QGridLayout;
    Rows rows(grid);
    // Heads the cost column on a row of its own above the first field row.
    auto *companyHeading = new QLabel(QStringLiteral("Cost to company"));
    companyHeading->setAlignment(Qt::AlignCenter);
    rows.addWidget(companyHeading, Company);
    rows.next();
    // The age has no R mark and no cost field.
    rows.add(QStringLiteral("Taxpayer's age"), c.numAge, nullptr, false);
    rows.add(form.salaryCaption, c.numNetMonSalReq, c.numCCNetMonSalReq);
    rows.add(QStringLiteral("Company car value"), c.numCompCar, c.numCCCompCar);
    rows.add(QStringLiteral("Travel allowance"), c.numTravAll, c.numCCTravAll);
    rows.add(QStringLiteral("Medical aid contributions"), c.numMedAidCont, c.numCCMedAidCont);
    rows.add(QStringLiteral("Other taxable f/benefits"), c.numOTaxFB, c.numCCOTaxFB);
    rows.add(QStringLiteral("Pension deducted"), c.numPenDeduct, c.numCCPenDeduct);
    rows.add(QStringLiteral("Provident fund"), c.numProvFund, c.numCCProvFund);
    {
        // The caption with the two options beside it, one group of their own.
        auto *ra = new QWidget;
        auto *line = new QHBoxLayout(ra);
        line->setContentsMargins(0, 0, 0, 0);
        // The row shows No before Yes, and so does the accessible group, while Option3 keeps Yes
        // at index 0.
        line->addWidget(new QLabel(QStringLiteral("R/A ded. (directive?)")));
        line->addWidget(c.Option3[1]);
        line->addWidget(c.Option3[0]);
        line->addStretch();
        // The caption widget takes the current row's caption column, and add with an empty caption
        // fills that same row's fields, so the R/A amount shares the options' row.
        rows.addWidget(ra, Caption);
        rows.add(QString(), c.numRADeduct);
        ra->setAccessibleName(QStringLiteral("R/A directive"));
        accessibility::nameOptions(QStringLiteral("R/A directive"), {c.Option3[1], c.Option3[0]});
        accessibility::nameAfter(c.numRADeduct, QStringLiteral("R/A deduction"));
    }
    rows.add(QStringLiteral("Medical deductions"), c.numMedDeduct);
    rows.add(QStringLiteral("UIF contribution"), c.numUIFCont, c.numCCUIFCont);
    // The skills levy belongs to the employer alone, so only its cost field is placed.
    rows.add(QStringLiteral("Skills levy"), nullptr, c.numCCSkillLev);
    rows.add(QStringLiteral("Tax deduction"), c.numTaxDeduct);
    // A heading row with no fields.
    rows.add(QStringLiteral("Other Expenses :"), nullptr);
    for (int i = 0; i < 4; ++i) {
        // Each description edit stands in the caption column of its own amount row.
        rows.addWidget(c.txtOtherDet[i], Caption);
        rows.add(QString(), c.numOtherDet[i], c.numOtherDetCC[i]);
        const QString expense = QStringLiteral("Other expense %1").arg(i + 1);
        accessibility::nameAfter(c.txtOtherDet[i], expense, QStringLiteral("description"));
        accessibility::nameAfter(c.numOtherDet[i], expense);
        accessibility::nameAfter(c.numOtherDetCC[i], expense, QStringLiteral("employer"));
    }
    rows.add(form.resultCaption, c.numGrossSal);

    // These two fields sit outside the grid, so they are named here rather than by Rows.
    accessibility::nameAfter(c.numTotCostComp, QStringLiteral("Total cost to company"));
    accessibility::nameAfter(c.numOnceOff, QStringLiteral("Once-off cost of the company car"));
    auto *total = new QHBoxLayout;
    total->addWidget(new QLabel(QStringLiteral("Total cost to company R")));
    total->addWidget(c.numTotCostComp);
    total->addWidget(c.onceOffBefore);
    total->addWidget(c.numOnceOff);
    total->addStretch();
    auto *note = new QHBoxLayout;
    note->addStretch();
    note->addWidget(c.onceOffAfter);

    auto *buttons = new QHBoxLayout;
    for (QPushButton *button : {c.cmdOk, c.cmdCalculate, c.cmdSettings, c.cmdRAExpl, c.cmdPrint})
        buttons->addWidget(button);

    // Setting this layout on the window gives every widget in it the window as parent.
    auto *layout = new QVBoxLayout(window);
    layout->addLayout(grid);
    layout->addLayout(total);
    layout->addLayout(note);
    layout->addLayout(buttons);
    // Hidden last, once the widgets are in the layout.
    c.setOnceOffShown(false);
    return c;
}
