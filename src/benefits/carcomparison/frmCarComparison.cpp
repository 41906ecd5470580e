/*
 * Runs the car comparison window: nineteen whole-number fields, a No/Yes pair and the OK,
 * Calculate and Print buttons. Edits go straight into Module1 (the present income, the car value
 * and travel record 3) through the handlers set in connectFields. Results go into m_results, and
 * showRounded raises m_showing so that writing a rounded result into its field does not replace
 * the unrounded value. Each activation, caught in event either from the MDI frame's state or from
 * the window's own activation, refills the fields from Module1 and recalculates. Printing refuses
 * a zero income, then calculates and hands printOut a record built by carcomparisonprint.
 */
#include "frmCarComparison.h"

#include "ButtonRow.h"
#include "CalculatorButtons.h"
#include "CarComparisonPrintRecord.h"
#include "EnglishPrintPanel.h"
#include "FieldGrid.h"
#include "MessageService.h"
#include "Module1.h"
#include "Named.h"
#include "NumberEdit.h"
#include "PrintOut.h"
#include "PrintPanel.h"
#include "SinglePayment.h"

#include <QButtonGroup>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

// The travel record this window reads and writes; the print record reads the same index.
constexpr int kRecord = 3;
// Upper bound given to every field: eight nines, the most an eight-digit field holds.
constexpr double kMostAmount = 99999999;

// silgEdit8 ... silgEdit18 feed these fields of record 3.
double taxrules::TravelRecord::*const kFeeds[] = {
    &taxrules::TravelRecord::VehicleValue,
    &taxrules::TravelRecord::Allowance,
    &taxrules::TravelRecord::CloseKm,
    &taxrules::TravelRecord::OpenKm,
    &taxrules::TravelRecord::BusinessKm,
    &taxrules::TravelRecord::FuelOil,
    &taxrules::TravelRecord::Repairs,
    &taxrules::TravelRecord::Insurance,
    &taxrules::TravelRecord::OtherCosts,
    &taxrules::TravelRecord::WearTear,
    &taxrules::TravelRecord::Lease,
};
// silgEdit[8 + i] feeds kFeeds[i]; for example silgEdit[12] (i = 4) is BusinessKm and silgEdit[18]
// (i = 10) is Lease.
constexpr int kFirstTravelField = 8;

// Room for eight digits.
constexpr int kFieldWidth = 90;

// Copies the label's current font so only the weight changes and its family and size stay.
void makeHeading(QLabel *label)
{
    QFont bold = label->font();
    bold.setBold(true);
    label->setFont(bold);
}

} // namespace

frmCarComparison::frmCarComparison(const AppServices &services, QWidget *parent)
    : CalculatorWindow(parent)
    , m_services(services)
{
    setObjectName(QStringLiteral("frmCarComparison"));
    setWindowTitle(QStringLiteral("Car Comparison"));
    // Slot 0 is never a field; it exists so silgEdit[n] matches the object name silgEditn.
    silgEdit[0] = nullptr;
    for (int n = 1; n <= 19; ++n)
        silgEdit[n] = named(new WholeNumberEdit(8, 0, kMostAmount), QStringLiteral("silgEdit%1").arg(n));
    Option3 = named(new QRadioButton(QStringLiteral("&No")), QStringLiteral("Option3"));
    Option4 = named(new QRadioButton(QStringLiteral("&Yes")), QStringLiteral("Option4"));
    // Must come before connectFields, which connects the buttons and Frame1 that buildLayout
    // creates.
    buildLayout();
    connectFields();
}

taxrules::TravelRecord &frmCarComparison::record()
{
    return m_services.module->TravelInput[kRecord];
}

void frmCarComparison::buildLayout()
{
    auto *left = new QGridLayout;
    FieldGrid car(left);
    car.addRow(QStringLiteral("Present taxable income"), silgEdit[1], FieldGrid::Rand);
    car.addRow(QStringLiteral("Present tax commitment"), silgEdit[2], FieldGrid::Rand);
    car.addSeparator();
    // An empty widget fills the field column, so the row is only its caption; addRow returns that
    // caption's label, which is made bold.
    makeHeading(car.addRow(QStringLiteral("Use of Company car"), new QWidget));
    car.addRow(QStringLiteral("Car value"), silgEdit[3], FieldGrid::Rand);
    car.addRow(QStringLiteral("The  taxable amount is"), silgEdit[4], FieldGrid::Rand);
    car.addRow(QStringLiteral("(and for car 2)"), silgEdit[5], FieldGrid::Rand);
    car.addRow(QStringLiteral("Assuming fuel and \nmaintenance paid\nby employer."), new QWidget);
    car.addSeparator();
    car.addRow(QStringLiteral("Tax commitment (1st)"), silgEdit[6], FieldGrid::Rand);
    car.addRow(QStringLiteral("Tax commitment (2nd)"), silgEdit[7], FieldGrid::Rand);
    // The stretch after the last row keeps the left column's rows packed at the top.
    left->setRowStretch(car.rowCount(), 1);
    left->setColumnMinimumWidth(2, kFieldWidth);

    auto *right = new QGridLayout;
    FieldGrid travel(right);
    makeHeading(travel.addRow(QStringLiteral("Travel Allowance"), new QWidget));
    auto *options = buttonRow(Option3, Option4);
    // The group, owned by the window, ties No and Yes together as one exclusive choice.
    auto *group = new QButtonGroup(this);
    group->addButton(Option3);
    group->addButton(Option4);
    travel.addRow(QStringLiteral("Accurate record kept (Y/N)"), options);
    const struct
    {
        const char *caption;
        FieldGrid::Unit unit;
        const char *suffix;
    } rows[] = {
        {"Original value of vehicle ", FieldGrid::Rand, ""},
        {"Allowance received        ", FieldGrid::Rand, ""},
        {"Close km reading", FieldGrid::NoUnit, ""},
        {"Open km reading", FieldGrid::NoUnit, ""},
        {"Business km", FieldGrid::NoUnit, " (if kept)"},
        {"Fuel/Oil                        ", FieldGrid::Rand, ""},
        {"Repairs/Maintenance     ", FieldGrid::Rand, ""},
        {"Insurance/Licence         ", FieldGrid::Rand, ""},
        {"Other expenses             ", FieldGrid::Rand, ""},
        {"Wear and tear               ", FieldGrid::Rand, ""},
        {"Lease payments            ", FieldGrid::Rand, ""},
    };
    // Eleven rows fill silgEdit[8] to silgEdit[18], exactly the range kFeeds covers, in the same
    // order; the captions' trailing spaces are kept as they stand.
    for (int i = 0; i < 11; ++i) {
        travel.addRow(QString::fromLatin1(rows[i].caption), silgEdit[kFirstTravelField + i], rows[i].unit,
            QString::fromLatin1(rows[i].suffix));
    }
    travel.addSeparator();
    travel.addRow(QStringLiteral("Tax commitment"), silgEdit[19], FieldGrid::Rand);
    right->setColumnMinimumWidth(2, kFieldWidth);

    auto *sides = new QHBoxLayout;
    sides->addLayout(left);
    sides->addSpacing(16);
    sides->addLayout(right);

    const CalculatorButtons buttons = calculatorButtons();
    cmdOk = buttons.ok;
    cmdCalculate = buttons.calculate;
    cmdPrint = buttons.print;
    setDefaultButton(cmdCalculate);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(sides);
    layout->addLayout(buttons.row);

    // Frame1 gets the window as parent but is not added to the layout.
    Frame1 = englishPrintPanel(QStringLiteral("Text2"), this);
    keepWorking();
    // Only the six result fields are offered the working; the input fields are not.
    for (int result : {2, 4, 5, 6, 7, 19})
        offerWorkingIn(silgEdit[result]);
    Frame1->setWorking(&lastWorking());
}

void frmCarComparison::connectFields()
{
    Module1 *module = m_services.module;
    // Stored with no m_showing check: when activated fills this field it only stores back the
    // value it just read.
    connect(silgEdit[1], &NumberEdit::valueChanged, this, [module](double v) { module->PresentTaxableIncome = v; });
    connect(silgEdit[3], &NumberEdit::valueChanged, this, [module](double v) { module->ComparisonCarValue = v; });
    // A result typed over holds until the next calculation; the window's own
    // display of a rounded result does not replace the unrounded one.
    const std::pair<NumberEdit *, double CarComparisonResults::*> results[] = {
        {silgEdit[2], &CarComparisonResults::PresentTax},
        {silgEdit[4], &CarComparisonResults::CarTaxable1},
        {silgEdit[5], &CarComparisonResults::CarTaxable2},
    };
    // Only these three results are stored on edit; silgEdit[6], [7] and [19] have no handler, so
    // typing over them changes nothing kept.
    for (const auto &[field, member] : results) {
        // The init-capture copies the pointer-to-member into the lambda, since the structured
        // binding itself cannot be captured in C++17.
        connect(field, &NumberEdit::valueChanged, this, [this, member = member](double v) {
            if (!m_showing)
                m_results.*member = v;
        });
    }
    // Only the first nine travel fields, silgEdit[8] to [16], store directly; wear and tear and
    // lease go through the single-payment rule below.
    for (int i = 0; i < 9; ++i) {
        connect(silgEdit[kFirstTravelField + i], &NumberEdit::valueChanged, this,
            [this, feed = kFeeds[i]](double v) { record().*feed = v; });
    }
    // Each of the pair passes the other field, so the rule can consult it when one of the two is
    // edited.
    connect(silgEdit[17], &NumberEdit::valueChanged, this,
        [this](double v) { takeSinglePayment(silgEdit[17], silgEdit[18], &taxrules::TravelRecord::WearTear, v); });
    connect(silgEdit[18], &NumberEdit::valueChanged, this,
        [this](double v) { takeSinglePayment(silgEdit[18], silgEdit[17], &taxrules::TravelRecord::Lease, v); });
    // clicked fires only on user action, not on setChecked, so activated's refilling of the
    // options never writes Method.
    connect(Option3, &QRadioButton::clicked, this, [this] { record().Method = 0; });
    connect(Option4, &QRadioButton::clicked, this, [this] { record().Method = 1; });

    connect(cmdCalculate, &QPushButton::clicked, this, &frmCarComparison::Calculate);
    connect(cmdOk, &QPushButton::clicked, this, &frmCarComparison::closeWindow);
    connect(cmdPrint, &QPushButton::clicked, Frame1, &PrintPanel::showInFront);
    Frame1->setPrintRoutine(m_services.module, [this] { CarComparisonPrint(); });
}

// Forwards to the free takeSinglePayment with the message service and the field of record 3 named
// by amount as its target; what gets stored is decided there.
void frmCarComparison::takeSinglePayment(
    NumberEdit *edited, const NumberEdit *other, double taxrules::TravelRecord::*amount, double value)
{
    ::takeSinglePayment(*m_services.messages, edited, other, record().*amount, value);
}

void frmCarComparison::showRounded(NumberEdit *field, double value)
{
    // While the flag is set, the result handlers from connectFields skip storing, so m_results
    // keeps value and only the field shows the rounded figure.
    m_showing = true;
    field->setValue(shownCarComparisonFigure(value));
    m_showing = false;
}

void frmCarComparison::activated()
{
    const Module1 &module = *m_services.module;
    silgEdit[1]->setValue(module.PresentTaxableIncome);
    showRounded(silgEdit[2], m_results.PresentTax);
    silgEdit[3]->setValue(module.ComparisonCarValue);
    showRounded(silgEdit[4], m_results.CarTaxable1);
    showRounded(silgEdit[5], m_results.CarTaxable2);
    // Both are set separately, so a Method other than 0 or 1 leaves neither option checked.
    Option3->setChecked(record().Method == 0);
    Option4->setChecked(record().Method == 1);
    // The record is copied first: filling one field must not store a
    // half-filled record (the single-payment rule reads the other field).
    const taxrules::TravelRecord held = record();
    for (int i = 0; i < 11; ++i)
        silgEdit[kFirstTravelField + i]->setValue(held.*kFeeds[i]);
    // Recalculating on every activation picks up any change made to Module1 since the window was
    // last active.
    Calculate();
}

void frmCarComparison::Calculate()
{
    // On failure nothing is recorded or shown, and the fields keep their earlier figures.
    if (!calculateCarComparison(*m_services.module, m_results, freshWorking()))
        return;
    // The working is recorded only for a calculation that succeeded.
    workingRecorded();
    showRounded(silgEdit[2], m_results.PresentTax);
    showRounded(silgEdit[4], m_results.CarTaxable1);
    showRounded(silgEdit[5], m_results.CarTaxable2);
    showRounded(silgEdit[6], m_results.TaxWithCar1);
    showRounded(silgEdit[7], m_results.TaxWithCar2);
    showRounded(silgEdit[19], m_results.TaxWithAllowance);
    // The actual-cost method cleared the vehicle's value of record 3; the
    // field shows it from the next activation on.
}

void frmCarComparison::CarComparisonPrint()
{
    // A page must never pair new inputs with results worked out before them,
    // so the print calculates first. Without a present taxable income nothing
    // is calculated, and the results shown belong to no inputs at all.
    if (m_services.module->PresentTaxableIncome == 0) {
        // The message is tied to silgEdit[1], the field the user has to fill in.
        m_services.messages->report(MessageIcon::Error, applicationTitle(),
            QStringLiteral("There is nothing to compare while the present taxable income is 0, so nothing was "
                           "printed.\n\nType the present taxable income, then print again."),
            silgEdit[1]);
        return;
    }
    Calculate();
    // The employee name and the working page both come from Frame1, the panel the print was
    // started from.
    printOut(m_services, m_services.rptMainPrint,
        carcomparisonprint::record(*m_services.module, m_results, Frame1->employeeName()),
        carcomparisonprint::ReportFile, carcomparisonprint::PreviewTitle, Frame1->workingPage());
}

bool frmCarComparison::event(QEvent *event)
{
    switch (event->type()) {
    case QEvent::ParentChange:
        // Inside the main window, activation is the child frame becoming
        // the active one.
        if (auto *frame = qobject_cast<QMdiSubWindow *>(parentWidget()); frame && !m_watchingFrame) {
            m_watchingFrame = true;
            connect(
                frame, &QMdiSubWindow::windowStateChanged, this, [this](Qt::WindowStates before, Qt::WindowStates now) {
                    // Only a change from inactive to active counts, so state changes while already
                    // active, such as maximising, do not recalculate.
                    if (!(before & Qt::WindowActive) && (now & Qt::WindowActive))
                        activated();
                });
        }
        break;
    case QEvent::WindowActivate:
        // On its own (no main window around it) the window is its own frame.
        if (isWindow())
            activated();
        break;
    default:
        break;
    }
    // The base class always receives the event afterwards, whichever case ran.
    return CalculatorWindow::event(event);
}
