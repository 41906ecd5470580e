/*
 * Builds the company house window over the House values of Module1. The constructor lays out the
 * fields and loads them from the shared values. It then wires each field to write back on every
 * change, and calculates and shows the amount once. Opening, Calculate and printing all run
 * RACCCALC and then showAmount, so the result field reflects the inputs held at that moment. Print
 * brings the print panel forward, and the panel calls CompHousePrint, which recalculates before
 * passing the record to the window's own report control.
 */
#include "frmCompHouse.h"

#include "ButtonRow.h"
#include "CalculatorButtons.h"
#include "CheckBoxPair.h"
#include "CompanyHouseCalculation.h"
#include "CompanyHousePrintRecord.h"
#include "EnglishPrintPanel.h"
#include "FieldGrid.h"
#include "FocusOnActivation.h"
#include "MessageService.h"
#include "Module1.h"
#include "Named.h"
#include "NumberEdit.h"
#include "OutputField.h"
#include "PeriodMessage.h"
#include "PrintOut.h"
#include "PrintPanel.h"
#include "RangeCheckedEdit.h"
#include "ReportControl.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

frmCompHouse::frmCompHouse(const AppServices &services, QWidget *parent)
    : CalculatorWindow(parent)
    , m_services(services)
{
    setObjectName(QStringLiteral("frmCompHouse"));
    setWindowTitle(QStringLiteral("Company House"));
    // Its own report control; its previews belong to this window.
    rptCompHousePrint = new ReportControl(m_services, this, this);
    rptCompHousePrint->setObjectName(QStringLiteral("rptCompHousePrint"));
    // The fields must exist before showValues fills them and connectFields wires them.
    buildFields();
    // Opening shows the shared values and the amount worked out from them.
    showValues();
    // The values are shown before the links are made, so loading them does not write each one back
    // into Module1.
    connectFields();
    keepWorking();
    // The panel gets the address of the last working, not a copy, so it sees the working of each
    // later calculation without being handed it again.
    Frame1->setWorking(&lastWorking());
    RACCCALC();
    showAmount();
}

void frmCompHouse::buildFields()
{
    silgEdit1 = named(new WholeNumberEdit(6, 0, 999999), QStringLiteral("silgEdit1"));
    Check1 = namedCheckBox(QStringLiteral("&Unfurnished"), QStringLiteral("Check1"));
    Check2 = namedCheckBox(QStringLiteral("&Furnished"), QStringLiteral("Check2"));
    Check3 = namedCheckBox(QStringLiteral("&Self"), QStringLiteral("Check3"));
    Check4 = namedCheckBox(QStringLiteral("E&mployer"), QStringLiteral("Check4"));
    // Each pair ties two check boxes to one code, and the window reads and writes the furnishing
    // and power codes only through the pairs.
    m_furnishingPair = new CheckBoxPair(Check1, Check2, this);
    m_powerPair = new CheckBoxPair(Check3, Check4, this);
    silgEdit2 = named(new WholeNumberEdit(2, 0, 99), QStringLiteral("silgEdit2"));
    silgEdit3 = named(new WholeNumberEdit(6, 0, 999999), QStringLiteral("silgEdit3"));
    silgEdit4 = named(new RangeCheckedEdit(2, 0, 12), QStringLiteral("silgEdit4"));
    sidbEdit1 = named(new OutputField(0), QStringLiteral("sidbEdit1"));

    auto *grid = new QGridLayout;
    FieldGrid rows(grid);
    rows.addRow(QStringLiteral("Salary"), silgEdit1, FieldGrid::Rand, QStringLiteral("p.a."));
    rows.addRow(QStringLiteral("Accommodation"), buttonRow(Check1, Check2));
    rows.addRow(QStringLiteral("Fuel/Power paid for by ..."), buttonRow(Check3, Check4));
    rows.addRow(QStringLiteral("Number of rooms"), silgEdit2);
    rows.addRow(QStringLiteral("Rent paid (if any)"), silgEdit3, FieldGrid::Rand, QStringLiteral("p.a."));
    rows.addRow(QStringLiteral("Period occupied"), silgEdit4, FieldGrid::NoUnit, QStringLiteral("months."));
    rows.addSeparator();
    rows.addRow(QStringLiteral("The taxable amount is"), sidbEdit1, FieldGrid::Rand);

    const CalculatorButtons buttons = calculatorButtons();
    cmdOk = buttons.ok;
    cmdCalculate = buttons.calculate;
    cmdPrint = buttons.print;

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addLayout(buttons.row);

    Frame1 = englishPrintPanel(QStringLiteral("Text2"), this);
    // Not stored: nothing in the window refers to it again, and its job is to put the focus back
    // on the salary field.
    new FocusOnActivation(this, silgEdit1);
}

void frmCompHouse::showValues()
{
    const Module1 &module = *m_services.module;
    silgEdit1->setValue(module.HouseSalary);
    m_furnishingPair->setValue(module.HouseFurnishing);
    m_powerPair->setValue(module.HousePowerPaidBy);
    silgEdit2->setValue(module.HouseRooms);
    silgEdit3->setValue(module.HouseRent);
    silgEdit4->setValue(module.HouseMonths);
}

void frmCompHouse::connectFields()
{
    Module1 *module = m_services.module;
    // A table of field and member pairs lets the four number fields share one connect loop, so a
    // new numeric input needs only a new row here.
    const std::pair<NumberEdit *, double Module1::*> inputs[] = {
        {silgEdit1, &Module1::HouseSalary},
        {silgEdit2, &Module1::HouseRooms},
        {silgEdit3, &Module1::HouseRent},
        {silgEdit4, &Module1::HouseMonths},
    };
    for (const auto &[field, member] : inputs)
        connect(field, &NumberEdit::valueChanged, this, [module, member = member](double v) { module->*member = v; });
    connect(m_furnishingPair, &CheckBoxPair::valueChanged, this, [module](double v) { module->HouseFurnishing = v; });
    connect(m_powerPair, &CheckBoxPair::valueChanged, this, [module](double v) { module->HousePowerPaidBy = v; });
    // A period outside its range brings up the period message on that field.
    connect(silgEdit4, &RangeCheckedEdit::outOfRange, this, &frmCompHouse::refusePeriod);

    // RACCCALC only updates Module1, so showAmount must follow it for the field to change.
    connect(cmdCalculate, &QPushButton::clicked, this, [this] {
        RACCCALC();
        showAmount();
    });
    connect(cmdOk, &QPushButton::clicked, this, &frmCompHouse::closeWindow);
    // Print only brings the panel forward; the actual printing runs through the routine given to
    // setPrintRoutine.
    connect(cmdPrint, &QPushButton::clicked, Frame1, &PrintPanel::showInFront);
    Frame1->setPrintRoutine(module, [this] { CompHousePrint(); });
}

void frmCompHouse::RACCCALC()
{
    // The calculation writes into Module1 and a fresh working and leaves the fields alone, which
    // is why each caller follows it with showAmount.
    companyhouse::RACCCALC(*m_services.module, freshWorking());
    workingRecorded();
}

void frmCompHouse::showAmount()
{
    // A negative HouseAmount shows as 0 here and on the printed page alike.
    sidbEdit1->setValue(companyhouse::shownAmount(m_services.module->HouseAmount));
}

void frmCompHouse::CompHousePrint()
{
    // A page must never pair new inputs with an amount worked out before
    // them, so the print calculates first; the window shows what it prints.
    RACCCALC();
    showAmount();
    // The record is built after the recalculation above, so it carries the amount just shown, and
    // the preview goes through this window's own report control.
    printOut(m_services, rptCompHousePrint, comphouseprint::record(*m_services.module, Frame1->employeeName()),
        comphouseprint::ReportFile, comphouseprint::PreviewTitle, Frame1->workingPage());
}

void frmCompHouse::refusePeriod()
{
    // Anchoring the message on silgEdit4 places it at the period field.
    m_services.messages->report(MessageIcon::Error, periodmessage::title(), periodmessage::text(), silgEdit4);
}
