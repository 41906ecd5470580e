/*
 * Runs the travel allowance window, which edits Module1's travel record 1, the car description and
 * the fuel and maintenance flags in place, so each keystroke lands in the shared module and
 * calculateTravelAllowance reads the module rather than the widgets. The constructor builds the
 * widgets, loads them from the module and only then connects the write-back handlers, so loading
 * never echoes values back. The method buttons swap the stacked result panel and enable the inputs
 * that method uses. Calculate, OK, Print, Enter and closing each recalculate. A focus filter notes
 * each field and its value on entry so Escape can put it back.
 */
#include "frmCarAll1.h"

#include "ButtonRow.h"
#include "CalculatorButtons.h"
#include "DateEdit.h"
#include "DateMessages.h"
#include "EnglishPrintPanel.h"
#include "FieldGrid.h"
#include "FieldWidth.h"
#include "FocusSink.h"
#include "MessageService.h"
#include "Module1.h"
#include "Named.h"
#include "NumberEdit.h"
#include "PrintOut.h"
#include "PrintPanel.h"
#include "SinglePayment.h"
#include "TaxYear.h"
#include "TravelAllowanceCalculation.h"
#include "TravelAllowancePrintRecord.h"
#include "TravelResultPanels.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace {

// The slot of Module1's TravelInput that this window reads and writes through record().
constexpr int kRecord = 1;
// Upper limit of silgEdit1 to silgEdit11; the period box is limited to the days in a full year
// instead.
constexpr double kMostAmount = 9999999;
// Used both as the car description's maximum length and to size its box, so the box fits exactly
// the longest description it accepts.
constexpr int kMostCarCharacters = 25;

// Codes of the fields for Escape: which one last got the focus.
enum FieldCode {
    // eventFilter stores these codes and undoCurrentField reads them, so both must keep silgEdit n
    // at FirstAmountField + n - 1, e.g. silgEdit5 at 6.
    NoField = 0,
    CarField = 1,
    FirstAmountField = 2, // silgEdit1 is 2, ... silgEdit11 is 12
    PeriodField = 13,
    StartDateField = 14,
    EndDateField = 15,
};

// silgEdit1 ... silgEdit12 feed these fields of the record.
double taxrules::TravelRecord::*const kFeeds[13] = {
    nullptr,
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
    &taxrules::TravelRecord::Days,
};

// Captions of the six cost rows, in the order of silgEdit6 to silgEdit11 and of kFeeds 6 to 11;
// the trailing spaces are kept as given.
const char *const kCostCaptions[6]
    = {"Fuel/Oil                        ", "Repairs/Miantenance     ", "Insurance/Licence         ",
        "Other expenses             ", "Wear and tear               ", "Lease payments             "};

// FieldGrid puts the rand label in column 1 of a row added with FieldGrid::Rand; this returns it,
// or null when that cell is empty or holds no QLabel.
QLabel *randLabelOf(QGridLayout *grid, int row)
{
    QLayoutItem *item = grid->itemAtPosition(row, 1);
    return item ? qobject_cast<QLabel *>(item->widget()) : nullptr;
}

} // namespace

// The order matters: dates are set before showRecord copies them into the date boxes,
// connectFields follows showRecord so loading writes nothing back, and the two set-up calls need
// Method already loaded.
frmCarAll1::frmCarAll1(const AppServices &services, QWidget *parent)
    : CalculatorWindow(parent)
    , m_services(services)
{
    setObjectName(QStringLiteral("frmCarAll1"));
    setWindowTitle(QStringLiteral("Travel Allowance"));
    buildInputs();
    buildLayout();
    // Every opening starts with the whole tax year and the inputs kept in
    // Module1, then shows the layout of the chosen method and calculates.
    StartDate = taxrules::TaxYearStart;
    EndDate = taxrules::TaxYearEnd;
    showRecord();
    connectFields();
    setUpInputs();
    setUpResults();
    Calculate();
}

// A reference into the shared module, so every edit made through it outlives the window.
taxrules::TravelRecord &frmCarAll1::record()
{
    return m_services.module->TravelInput[kRecord];
}

// Creates the input widgets; silgEdit[0] is left null so each box sits at its own number and every
// loop over them starts at 1.
void frmCarAll1::buildInputs()
{
    Text1 = named(new QLineEdit, QStringLiteral("Text1"));
    Text1->setMaxLength(kMostCarCharacters);
    fitTextField(Text1, kMostCarCharacters);
    Text2 = focusSink(QStringLiteral("Text2"), 2);
    Option3 = named(new QRadioButton(QStringLiteral("&No")), QStringLiteral("Option3"));
    Option4 = named(new QRadioButton(QStringLiteral("&Yes")), QStringLiteral("Option4"));
    auto *options = new QButtonGroup(this);
    options->addButton(Option3);
    options->addButton(Option4);
    Check1 = named(new QCheckBox(QStringLiteral("Include Fuel Costs")), QStringLiteral("Check1"));
    Check2 = named(new QCheckBox(QStringLiteral("Include Maintenance Costs")), QStringLiteral("Check2"));
    silgEdit[0] = nullptr;
    for (int n = 1; n <= 11; ++n)
        silgEdit[n] = named(new WholeNumberEdit(7, 0, kMostAmount), QStringLiteral("silgEdit%1").arg(n));
    silgEdit[12] = named(new WholeNumberEdit(3, 0, taxrules::DaysInFullYear), QStringLiteral("silgEdit12"));
    // Lies over the period while "&Yes" is chosen; it holds nothing.
    silgEdit14 = named(new QLineEdit, QStringLiteral("silgEdit14"));
    silgEdit14->setReadOnly(true);
    silgEdit14->setFocusPolicy(Qt::NoFocus);
    dtCarAlStartDate
        = named(new DateEdit(taxrules::TaxYearStart, taxrules::TaxYearEnd), QStringLiteral("dtCarAlStartDate"));
    dtCarAlEndDate
        = named(new DateEdit(taxrules::TaxYearStart, taxrules::TaxYearEnd), QStringLiteral("dtCarAlEndDate"));
}

// Lays out the input grid on the left, the flags and stacked result panels on the right and the
// button row below; rows.rowCount() - 1 is always the row just added.
void frmCarAll1::buildLayout()
{
    auto *grid = new QGridLayout;
    FieldGrid rows(grid);
    rows.addRow(QStringLiteral("Car :"), Text1);
    rows.addRow(QStringLiteral("Accurate record kept"), buttonRow(Option3, Option4));

    vehicleLabels[0] = rows.addRow(QStringLiteral("Original value of vehicle "), silgEdit[1], FieldGrid::Rand);
    vehicleLabels[1] = randLabelOf(grid, rows.rowCount() - 1);
    rows.addRow(QStringLiteral("Allowance received        "), silgEdit[2], FieldGrid::Rand);
    rows.addRow(QStringLiteral("Close km reading"), silgEdit[3]);
    rows.addRow(QStringLiteral("Open km reading"), silgEdit[4]);
    rows.addRow(QStringLiteral("Business km"), silgEdit[5]);
    // Placed in column 3 of the business km row, the row just added.
    ifKeptLabel = named(new QLabel(QStringLiteral(" (if kept)")), QStringLiteral("Label2(21)"));
    grid->addWidget(ifKeptLabel, rows.rowCount() - 1, 3);
    for (int i = 0; i < 6; ++i) {
        costLabels[i][0] = rows.addRow(QString::fromLatin1(kCostCaptions[i]), silgEdit[6 + i], FieldGrid::Rand);
        costLabels[i][1] = randLabelOf(grid, rows.rowCount() - 1);
    }
    dateLabels[0] = rows.addRow(QStringLiteral("Start Date"), dtCarAlStartDate);
    dateLabels[1] = rows.addRow(QStringLiteral("End Date"), dtCarAlEndDate);
    periodLabel = rows.addRow(QStringLiteral("Period (number of days)"), silgEdit[12]);
    // Shares the period row's cell with silgEdit12; setUpInputs shows one of the two.
    grid->addWidget(silgEdit14, rows.rowCount() - 1, 2);
    // Text2 goes in a fresh row below the last, where undoCurrentField can pass the focus to it.
    grid->addWidget(Text2, rows.rowCount(), 0, Qt::AlignLeft | Qt::AlignTop);

    deemedPanel = new DeemedCostPanel;
    actualPanel = new ActualCostPanel;
    auto *checks = new QVBoxLayout;
    checks->addWidget(Check1);
    checks->addWidget(Check2);
    auto *results = new QVBoxLayout;
    results->addLayout(checks);
    // One place for both layouts, as large as the larger, so the window
    // fits either method whichever it opened with.
    resultPanels = new QStackedWidget;
    resultPanels->addWidget(deemedPanel);
    resultPanels->addWidget(actualPanel);
    results->addWidget(resultPanels);
    results->addStretch();

    auto *sides = new QHBoxLayout;
    sides->addLayout(grid);
    sides->addSpacing(16);
    sides->addLayout(results);

    const CalculatorButtons buttons = calculatorButtons();
    cmdOk = buttons.ok;
    cmdCalculate = buttons.calculate;
    cmdPrint = buttons.print;

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(sides);
    layout->addLayout(buttons.row);

    Frame1 = englishPrintPanel(QStringLiteral("Text3"), this);
    keepWorking();
    Frame1->setWorking(&lastWorking());
}

// A Method of 0 checks "&No" and 1 checks "&Yes"; any other value leaves both unchecked, and the
// flags count as set when non-zero.
void frmCarAll1::showRecord()
{
    const Module1 &module = *m_services.module;
    Text1->setText(module.CarDescription);
    Option3->setChecked(record().Method == 0);
    Option4->setChecked(record().Method == 1);
    Check1->setChecked(module.IncludeFuel != 0);
    Check2->setChecked(module.IncludeMaintenance != 0);
    for (int n = 1; n <= 12; ++n)
        silgEdit[n]->setValue(record().*kFeeds[n]);
    dtCarAlStartDate->setValue(StartDate);
    dtCarAlEndDate->setValue(EndDate);
}

// Changing the method only re-lays the window, while the two flags recalculate at once because
// they change the deemed result shown.
void frmCarAll1::connectFields()
{
    connect(Text1, &QLineEdit::textChanged, this,
        [this](const QString &text) { m_services.module->CarDescription = text; });
    connect(Option3, &QRadioButton::clicked, this, [this] {
        record().Method = 0;
        setUpResults();
        setUpInputs();
    });
    connect(Option4, &QRadioButton::clicked, this, [this] {
        record().Method = 1;
        setUpResults();
        setUpInputs();
    });
    connect(Check1, &QCheckBox::clicked, this, [this](bool checked) {
        m_services.module->IncludeFuel = checked ? 1 : 0;
        Calculate();
    });
    connect(Check2, &QCheckBox::clicked, this, [this](bool checked) {
        m_services.module->IncludeMaintenance = checked ? 1 : 0;
        Calculate();
    });
    connectAmounts();

    // The dates are kept in the window, not in Module1, so each opening starts again from the
    // whole tax year.
    connect(dtCarAlStartDate, &DateEdit::valueChanged, this, [this](int day) { StartDate = day; });
    connect(dtCarAlEndDate, &DateEdit::valueChanged, this, [this](int day) { EndDate = day; });
    // Neither date may pass the other: each is narrowed to the other's date
    // when it gets the focus, and kept so when the other changes.
    auto narrowStart = [this] { dtCarAlStartDate->setMaximum(dtCarAlEndDate->value()); };
    auto narrowEnd = [this] { dtCarAlEndDate->setMinimum(dtCarAlStartDate->value()); };
    connect(dtCarAlStartDate, &DateEdit::focusEntered, this, narrowStart);
    connect(dtCarAlEndDate, &DateEdit::focusEntered, this, narrowEnd);
    connect(dtCarAlEndDate, &DateEdit::valueChanged, this, narrowStart);
    connect(dtCarAlStartDate, &DateEdit::valueChanged, this, narrowEnd);
    connect(dtCarAlStartDate, &DateEdit::outOfRange, this, &frmCarAll1::refuseStartDate);
    connect(dtCarAlEndDate, &DateEdit::outOfRange, this, &frmCarAll1::refuseEndDate);
    for (DateEdit *date : {dtCarAlStartDate, dtCarAlEndDate})
        connect(date, &DateEdit::notADate, this, [this, date](const QString &entry) { refuseNotADate(date, entry); });

    connect(cmdCalculate, &QPushButton::clicked, this, [this] {
        // A date still being typed is judged first; a refused one stops here.
        if (commitPendingEntries())
            Calculate();
    });
    connect(cmdOk, &QPushButton::clicked, this, [this] {
        if (!commitPendingEntries())
            return;
        Calculate();
        closeWindow();
    });
    connect(cmdPrint, &QPushButton::clicked, this, [this] {
        if (!commitPendingEntries())
            return;
        Calculate();
        // The name box takes the keyboard, as in every other calculator: a
        // name typed there never lands on a button.
        Frame1->showInFront();
    });
    // The print panel calls PrintCarAll1 once the user confirms the name.
    Frame1->setPrintRoutine(m_services.module, [this] { PrintCarAll1(); });

    // Focus tells Escape which field to put back.
    for (QWidget *w : std::initializer_list<QWidget *> {Text1, dtCarAlStartDate, dtCarAlEndDate, Option3, Option4})
        w->installEventFilter(this);
    // Buttons are filtered too, so focusing one sets NoField and Escape then puts nothing back.
    for (int n = 1; n <= 12; ++n)
        silgEdit[n]->installEventFilter(this);
    for (QPushButton *button : findChildren<QPushButton *>())
        button->installEventFilter(this);
}

// Wires each amount box to its record field through kFeeds; silgEdit10 and silgEdit11 are skipped
// in the loop because they go through the single-payment rule instead.
void frmCarAll1::connectAmounts()
{
    for (int n = 1; n <= 12; ++n) {
        if (n == 10 || n == 11)
            continue;
        connect(silgEdit[n], &NumberEdit::valueChanged, this,
            [this, feed = kFeeds[n]](double value) { record().*feed = value; });
    }
    // Wear and tear or lease payments, never both.
    connect(silgEdit[10], &NumberEdit::valueChanged, this, [this](double value) {
        takeSinglePayment(silgEdit[10], silgEdit[11], &taxrules::TravelRecord::WearTear, value);
    });
    connect(silgEdit[11], &NumberEdit::valueChanged, this,
        [this](double value) { takeSinglePayment(silgEdit[11], silgEdit[10], &taxrules::TravelRecord::Lease, value); });
}

// Hands the edited box, the opposite box and the record member by reference to the shared
// single-payment routine, with the window's message service to report a refusal.
void frmCarAll1::takeSinglePayment(
    NumberEdit *edited, const NumberEdit *other, double taxrules::TravelRecord::*amount, double value)
{
    ::takeSinglePayment(*m_services.messages, edited, other, record().*amount, value);
}

// Any Method other than 1 counts as deemed here: the vehicle value, dates and period are enabled,
// and the six cost rows are disabled; under actual costs it is the reverse. The allowance and the
// three distance boxes stay enabled for both.
void frmCarAll1::setUpInputs()
{
    const bool actual = record().Method == 1;
    for (QWidget *w : std::initializer_list<QWidget *> {silgEdit[1], vehicleLabels[0], vehicleLabels[1], periodLabel})
        w->setEnabled(!actual);
    for (int n = 2; n <= 5; ++n)
        silgEdit[n]->setEnabled(true);
    for (int i = 0; i < 6; ++i) {
        silgEdit[6 + i]->setEnabled(actual);
        costLabels[i][0]->setEnabled(actual);
        costLabels[i][1]->setEnabled(actual);
    }
    // The period plays no part in the actual costs: an empty box covers it.
    silgEdit14->setVisible(actual);
    silgEdit[12]->setVisible(!actual);
    for (QWidget *w : std::initializer_list<QWidget *> {dtCarAlStartDate, dtCarAlEndDate, dateLabels[0], dateLabels[1]})
        w->setEnabled(!actual);
}

// Only the deemed method uses the fuel and maintenance flags and the " (if kept)" note by the
// business km, so they are hidden for actual costs.
void frmCarAll1::setUpResults()
{
    const bool actual = record().Method == 1;
    resultPanels->setCurrentWidget(actual ? static_cast<QWidget *>(actualPanel) : deemedPanel);
    ifKeptLabel->setVisible(!actual);
    Check1->setVisible(!actual);
    Check2->setVisible(!actual);
}

// Works from the module and the window's two dates into a fresh working, then puts the calculated
// days in the period box and fills whichever result panel the outcome holds; a panel the outcome
// leaves out keeps its earlier figures.
void frmCarAll1::Calculate()
{
    const TravelAllowanceOutcome outcome
        = calculateTravelAllowance(*m_services.module, StartDate, EndDate, freshWorking());
    silgEdit[12]->setValue(outcome.Days);
    if (outcome.deemed)
        deemedPanel->showResults(*outcome.deemed);
    if (outcome.actual)
        actualPanel->showResults(*outcome.actual);
    // Marks the working just filled as the one the print panel shows.
    workingRecorded();
}

// Collects the name typed in the print panel, the dates and the flags as they stand, and prints
// the record built from them together with the working page.
void frmCarAll1::PrintCarAll1()
{
    travelallowanceprint::WindowState state;
    state.employeeName = Frame1->employeeName();
    state.startDate = StartDate;
    state.endDate = EndDate;
    state.fuelIncluded = Check1->isChecked();
    state.maintenanceIncluded = Check2->isChecked();
    const Module1 &module = *m_services.module;
    printOut(m_services, m_services.rptMainPrint, travelallowanceprint::record(module, state),
        travelallowanceprint::reportFile(module), travelallowanceprint::PreviewTitle, Frame1->workingPage());
}

// On every focus entry, records which field it is and its value then, for Escape; the event always
// goes on to CalculatorWindow.
bool frmCarAll1::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::FocusIn) {
        if (watched == Text1) {
            CurrentField = CarField;
            FieldEntryValue = Text1->text();
        } else if (watched == dtCarAlStartDate || watched == dtCarAlEndDate) {
            CurrentField = watched == dtCarAlStartDate ? StartDateField : EndDateField;
            FieldEntryValue = static_cast<DateEdit *>(watched)->text();
        } else if (auto *amount = qobject_cast<NumberEdit *>(watched)) {
            // Example: silgEdit5 gives 2 + 5 - 1 = 6, and silgEdit12 gives PeriodField.
            for (int n = 1; n <= 12; ++n) {
                if (silgEdit[n] == amount)
                    CurrentField = n == 12 ? PeriodField : FirstAmountField + n - 1;
            }
            FieldEntryValue = amount->value();
        } else {
            CurrentField = NoField; // an option or a button
        }
    }
    return CalculatorWindow::eventFilter(watched, event);
}

// Restores the field that last got the focus to its value on entry; the period box and NoField are
// left as they are, since only codes from FirstAmountField to PeriodField - 1 reach the amounts.
void frmCarAll1::undoCurrentField()
{
    // Text2 takes the focus for a moment so the field takes its old value as
    // a fresh entry; a date is put back first so the typed one is never judged.
    QWidget *field = nullptr;
    if (CurrentField == CarField) {
        Text2->setFocus();
        Text1->setText(FieldEntryValue.toString());
        field = Text1;
    } else if (CurrentField >= FirstAmountField && CurrentField < PeriodField) {
        // Example: code 6 gives 6 - 2 + 1, silgEdit5.
        NumberEdit *amount = silgEdit[CurrentField - FirstAmountField + 1];
        Text2->setFocus();
        amount->setValue(FieldEntryValue.toDouble());
        field = amount;
    } else if (CurrentField == StartDateField || CurrentField == EndDateField) {
        DateEdit *date = CurrentField == StartDateField ? dtCarAlStartDate : dtCarAlEndDate;
        int day = 0;
        // If the saved text does not parse as a date, the box is left as it is and only gets the
        // focus back.
        if (taxrules::parseDayNumber(FieldEntryValue.toString(), &day))
            date->setValue(day);
        Text2->setFocus();
        field = date;
    }
    if (field)
        field->setFocus(Qt::OtherFocusReason);
}

// Enter and Escape are taken here and never reach CalculatorWindow; other keys go on to it.
void frmCarAll1::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter: {
        // Enter on a button presses it; anywhere else it calculates and
        // leaves the focus on "&OK".
        auto *focused = qobject_cast<QPushButton *>(QApplication::focusWidget());
        // The button must belong to this window; a focused button elsewhere falls through to
        // calculating.
        if (focused && isAncestorOf(focused)) {
            focused->click();
        } else if (commitPendingEntries()) {
            Calculate();
            // A refused entry leaves the focus where it is, because the focus only moves after a
            // successful calculation.
            cmdOk->setFocus(Qt::OtherFocusReason);
        }
        event->accept();
        return;
    }
    case Qt::Key_Escape:
        undoCurrentField();
        event->accept();
        return;
    default:
        CalculatorWindow::keyPressEvent(event);
    }
}

// Calculating again on close means the shared results match the last inputs, even after the title
// bar closes the window.
void frmCarAll1::closeEvent(QCloseEvent *event)
{
    // However the window goes, the shared results are left from its inputs.
    Calculate();
    event->accept();
}

// Each refusal reports through the message service with the offending date box, so the message is
// tied to that field.
void frmCarAll1::refuseStartDate()
{
    m_services.messages->report(
        MessageIcon::Error, datemessages::title(), datemessages::startDateOutOfRange(), dtCarAlStartDate);
}

void frmCarAll1::refuseNotADate(DateEdit *field, const QString &entry)
{
    m_services.messages->report(MessageIcon::Error, datemessages::title(), datemessages::notADate(entry), field);
}

// The end date's message includes the start date's text, since the end date may not fall before
// it.
void frmCarAll1::refuseEndDate()
{
    m_services.messages->report(MessageIcon::Error, datemessages::title(),
        datemessages::endDateOutOfRange(dtCarAlStartDate->text()), dtCarAlEndDate);
}
