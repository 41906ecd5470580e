#include "frmCompCar.h"

#include "ButtonRow.h"
#include "CalculatorButtons.h"
#include "CheckBoxPair.h"
#include "CompanyCarCalculation.h"
#include "CompanyCarPrintRecord.h"
#include "EnglishPrintPanel.h"
#include "FieldGrid.h"
#include "FocusOnActivation.h"
#include "FocusSink.h"
#include "MessageService.h"
#include "Module1.h"
#include "Named.h"
#include "NumberEdit.h"
#include "OutputField.h"
#include "PeriodMessage.h"
#include "PrintOut.h"
#include "PrintPanel.h"
#include "RangeCheckedEdit.h"

#include <QApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

frmCompCar::frmCompCar(const AppServices &services, QWidget *parent)
    : CalculatorWindow(parent)
    , m_services(services)
{
    setObjectName(QStringLiteral("frmCompCar"));
    setWindowTitle(QStringLiteral("Company Motor Vehicle"));
    buildFields();
    // Opening shows the shared values and the amounts worked out from them.
    showValues();
    connectFields();
    keepWorking();
    Frame1->setWorking(&lastWorking());
    FBCCCALC();
    showAmounts();
}

frmCompCar::~frmCompCar()
{
    // The fields are deleted after this, by the widget base, and each
    // deletion moves the focus: the application would then call followFocus
    // on a window that is no longer a frmCompCar.
    disconnect(m_focusWatch);
}

void frmCompCar::buildFields()
{
    silgEdit1 = named(new WholeNumberEdit(7, 0, 9999999), QStringLiteral("silgEdit1"));
    Check1 = namedCheckBox(QStringLiteral("&Employer"), QStringLiteral("Check1"));
    Check2 = namedCheckBox(QStringLiteral("E&mployee"), QStringLiteral("Check2"));
    Check3 = namedCheckBox(QStringLiteral("Emp&loyer"), QStringLiteral("Check3"));
    Check4 = namedCheckBox(QStringLiteral("Emplo&yee"), QStringLiteral("Check4"));
    m_fuelPair = new CheckBoxPair(Check1, Check2, this);
    m_maintenancePair = new CheckBoxPair(Check3, Check4, this);
    silgEdit3 = named(new RangeCheckedEdit(2, 0, 12), QStringLiteral("silgEdit3"));
    for (int i = 0; i < 2; ++i)
        sidbEdit1[i] = named(new OutputField(0), QStringLiteral("sidbEdit1(%1)").arg(i));

    auto *grid = new QGridLayout;
    FieldGrid rows(grid);
    rows.addRow(QStringLiteral("Car value"), silgEdit1, FieldGrid::Rand);
    rows.addRow(QStringLiteral("Fuel costs (Paid by)"), buttonRow(Check1, Check2));
    rows.addRow(QStringLiteral("Maintenance (Paid by)"), buttonRow(Check3, Check4));
    rows.addRow(QStringLiteral("Period of use"), silgEdit3, FieldGrid::NoUnit, QStringLiteral("months"));
    rows.addSeparator();
    rows.addRow(QStringLiteral("The taxable amount is"), sidbEdit1[0], FieldGrid::Rand);
    rows.addRow(QStringLiteral("and for the second car"), sidbEdit1[1], FieldGrid::Rand);

    const CalculatorButtons buttons = calculatorButtons();
    cmdOk = buttons.ok;
    cmdCalculate = buttons.calculate;
    cmdPrint = buttons.print;
    // Where Escape parks the focus while it puts a field back: locked,
    // borderless and out of the Tab order.
    Text1 = focusSink(QStringLiteral("Text1"), 1);
    Text1->setReadOnly(true);
    buttons.row->addWidget(Text1);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addLayout(buttons.row);

    Frame1 = englishPrintPanel(QStringLiteral("Text2"), this);
    new FocusOnActivation(this, silgEdit1);
}

void frmCompCar::showValues()
{
    const Module1 &module = *m_services.module;
    silgEdit1->setValue(module.CompCarValue);
    m_fuelPair->setValue(module.CompCarFuelPaidBy);
    m_maintenancePair->setValue(module.CompCarMaintPaidBy);
    silgEdit3->setValue(module.CompCarMonths);
}

void frmCompCar::connectFields()
{
    Module1 *module = m_services.module;
    connect(silgEdit1, &NumberEdit::valueChanged, this, [module](double v) { module->CompCarValue = v; });
    connect(silgEdit3, &NumberEdit::valueChanged, this, [module](double v) { module->CompCarMonths = v; });
    connect(m_fuelPair, &CheckBoxPair::valueChanged, this, [module](double v) { module->CompCarFuelPaidBy = v; });
    connect(
        m_maintenancePair, &CheckBoxPair::valueChanged, this, [module](double v) { module->CompCarMaintPaidBy = v; });
    connect(silgEdit3, &RangeCheckedEdit::outOfRange, this, &frmCompCar::refusePeriod);
    m_focusWatch
        = connect(qApp, &QApplication::focusChanged, this, [this](QWidget *, QWidget *now) { followFocus(now); });

    connect(cmdCalculate, &QPushButton::clicked, this, [this] {
        FBCCCALC();
        showAmounts();
    });
    connect(cmdOk, &QPushButton::clicked, this, &frmCompCar::closeWindow);
    connect(cmdPrint, &QPushButton::clicked, Frame1, &PrintPanel::showInFront);
    Frame1->setPrintRoutine(module, [this] { CompCarPrint(); });
}

void frmCompCar::FBCCCALC()
{
    companycar::FBCCCALC(*m_services.module, freshWorking());
    workingRecorded();
}

void frmCompCar::showAmounts()
{
    sidbEdit1[0]->setValue(m_services.module->CompCarAmount);
    sidbEdit1[1]->setValue(m_services.module->CompCarAmount2);
}

void frmCompCar::CompCarPrint()
{
    // A page must never pair new inputs with amounts worked out before
    // them, so the print calculates first; the window shows what it prints.
    FBCCCALC();
    showAmounts();
    printOut(m_services, m_services.rptMainPrint, compcarprint::record(*m_services.module, Frame1->employeeName()),
        compcarprint::ReportFile, compcarprint::PreviewTitle, Frame1->workingPage());
}

void frmCompCar::followFocus(QWidget *now)
{
    if (!now || !isAncestorOf(now))
        return;
    if (now == silgEdit1 || now == silgEdit3) {
        CurrentField = now == silgEdit1 ? 1 : 3;
        FieldEntryValue = static_cast<NumberEdit *>(now)->value();
    } else if (qobject_cast<QCheckBox *>(now) || (qobject_cast<QPushButton *>(now) && now != cmdPrint)) {
        CurrentField = 0;
    }
}

void frmCompCar::keyPressEvent(QKeyEvent *event)
{
    // The fields let Enter and Escape pass, so the window sees them from
    // every field; the print panel keeps its own.
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        pressEnter();
        event->accept();
        return;
    case Qt::Key_Escape:
        pressEscape();
        event->accept();
        return;
    default:
        CalculatorWindow::keyPressEvent(event);
    }
}

void frmCompCar::pressEnter()
{
    CurrentField = 0;
    FBCCCALC();
    showAmounts();
    cmdOk->setFocus(Qt::OtherFocusReason);
}

void frmCompCar::pressEscape()
{
    NumberEdit *field = nullptr;
    if (CurrentField == 1)
        field = silgEdit1;
    else if (CurrentField == 3)
        field = silgEdit3;
    if (!field)
        return;
    // Out of the field first, so the edit in progress is over before the
    // entry value goes back in.
    Text1->setFocus(Qt::OtherFocusReason);
    field->setValue(FieldEntryValue);
    field->setFocus(Qt::OtherFocusReason);
}

void frmCompCar::refusePeriod()
{
    m_services.messages->report(MessageIcon::Error, periodmessage::title(), periodmessage::text(), silgEdit3);
}
