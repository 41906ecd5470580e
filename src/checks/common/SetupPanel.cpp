/*
 * Builds the floating Setup panel: four numeric fields for the UIF rates, the UIF monthly limit
 * and the skills levy rate, plus an O&K button whose click is passed on as okClicked. The owning
 * window fills the fields with showSettings, ties them to its settings copy with keepInStep, and
 * calls popUp to show the panel centred. The panel starts hidden and is never shown in the layout.
 */
#include "SetupPanel.h"

#include "FieldGrid.h"
#include "Named.h"
#include "NumberEdit.h"
#include "SettingsAccess.h"

#include <QGridLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include <utility>

namespace {

// A rate field: up to three whole digits and three decimals, from 0 to 100.
NumberEdit *percentEdit(const QString &name)
{
    return named(new DecimalEdit(3, 3, 0, 100), name);
}

} // namespace

SetupPanel::SetupPanel(QWidget *window)
    : QGroupBox(QStringLiteral("Setup"), window)
{
    setObjectName(QStringLiteral("Frame3"));
    // Drawn over the window's fields, so it must not let them show through.
    setAutoFillBackground(true);
    // A clear raised edge, like the print panel's, so it reads as a panel
    // in front of the window rather than a part of it.
    setStyleSheet(
        QStringLiteral("QGroupBox#Frame3 { background-color: palette(window); border: 2px outset palette(mid);"
                       " margin-top: 0px; padding: 22px 6px 6px 6px; font-weight: bold; }"
                       "QGroupBox#Frame3::title { subcontrol-origin: padding; subcontrol-position: top left;"
                       " left: 8px; top: 4px; }"
                       "QGroupBox#Frame3 > QWidget { font-weight: normal; }"));
    numEmpEUIF = percentEdit(QStringLiteral("numEmpEUIF"));
    numEmpRUIF = percentEdit(QStringLiteral("numEmpRUIF"));
    // The limit is a whole rand amount from 0 to 999999.
    numUIFLimit = named(new WholeNumberEdit(6, 0, 999999), QStringLiteral("numUIFLimit"));
    numSkillPercent = percentEdit(QStringLiteral("numSkillPercent"));
    cmdSetupOK = namedButton(QStringLiteral("O&K"), QStringLiteral("cmdSetupOK"));
    // Enter in the panel's fields presses it (see CalculatorWindow).
    cmdSetupOK->setDefault(true);

    auto *grid = new QGridLayout;
    FieldGrid rows(grid);
    const QString percent = QStringLiteral("%");
    rows.addRow(QStringLiteral("Employee UIF portion"), numEmpEUIF, FieldGrid::NoUnit, percent);
    rows.addRow(QStringLiteral("Employer UIF portion"), numEmpRUIF, FieldGrid::NoUnit, percent);
    rows.addRow(QStringLiteral("UIF monthly limit"), numUIFLimit, FieldGrid::Rand);
    rows.addRow(QStringLiteral("Skills levy"), numSkillPercent, FieldGrid::NoUnit, percent);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addWidget(cmdSetupOK, 0, Qt::AlignHCenter);

    // Forwards the click as the panel's own signal, so the window decides what O&K does.
    connect(cmdSetupOK, &QPushButton::clicked, this, &SetupPanel::okClicked);
    // Hidden until popUp, so building the panel does not cover the window's fields.
    hide();
}

void SetupPanel::keepInStep(WindowSettings *settings)
{
    // Each field is paired with the settings member it follows, and one loop hands all four to
    // followSettingsField, passing this panel along.
    const std::pair<NumberEdit *, WindowSettings::Field> fields[] = {
        {numEmpEUIF, &SettingsValues::EmployeeUIFPercent},
        {numEmpRUIF, &SettingsValues::EmployerUIFPercent},
        {numUIFLimit, &SettingsValues::UIFMonthlyLimit},
        {numSkillPercent, &SettingsValues::SkillsLevyPercent},
    };
    for (const auto &[edit, field] : fields)
        followSettingsField(edit, settings, field, this);
}

void SetupPanel::showSettings(const SettingsValues &settings)
{
    numEmpEUIF->setValue(settings.EmployeeUIFPercent);
    numEmpRUIF->setValue(settings.EmployerUIFPercent);
    numUIFLimit->setValue(settings.UIFMonthlyLimit);
    numSkillPercent->setValue(settings.SkillsLevyPercent);
}

void SetupPanel::popUp()
{
    // Sizing first makes width() and height() final before centring. Example: a 400 by 300 window
    // and a 200 by 120 panel give position (100, 90); a panel larger than the window gets a
    // negative offset.
    adjustSize();
    const QWidget *window = parentWidget();
    move((window->width() - width()) / 2, (window->height() - height()) / 2);
    raise();
    show();
    // Focus goes to the first rate so the user can type at once.
    numEmpEUIF->setFocus(Qt::OtherFocusReason);
}
