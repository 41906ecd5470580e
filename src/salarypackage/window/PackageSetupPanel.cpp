/*
 * Builds the floating Setup group box: eight numeric fields with an O&K button under them, laid
 * out as rows of caption, unit and field. The fields hold seven percentage rates and a rand UIF
 * limit. The panel starts hidden. The window fills the fields with showSettings, ties them to its
 * settings copy with keepInStep, reads them back with settings() and shows the panel with popUp.
 * The panel forwards every field's valueChanged as settingsChanged and the button's click as
 * okClicked.
 */
#include "PackageSetupPanel.h"

#include "Named.h"
#include "NumberEdit.h"
#include "SettingsAccess.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Makes one percentage field of the panel: a DecimalEdit limited to 0 through 100 and given the
// object name passed in.
NumberEdit *rateEdit(const QString &name, bool tidyOnLeave)
{
    NumberEdit *field = named(new DecimalEdit(3, 3, 0, 100), name);
    // These rates show themselves again in their own format when left, so
    // an emptied field reads 0.000.
    field->setTidyOnLeave(tidyOnLeave);
    return field;
}

} // namespace

PackageSetupPanel::PackageSetupPanel(QWidget *window)
    : QGroupBox(QStringLiteral("Setup"), window)
{
    // The style sheet below selects on this object name, so renaming the object drops the panel's
    // whole look.
    setObjectName(QStringLiteral("Frame3"));
    // Drawn over the window's fields, so it must not let them show through.
    setAutoFillBackground(true);
    // The title is drawn inside the padding rather than on the border line. Child widgets get
    // normal weight back, so only the title is bold.
    setStyleSheet(
        QStringLiteral("QGroupBox#Frame3 { background-color: palette(window); border: 2px outset palette(mid);"
                       " margin-top: 0px; padding: 22px 6px 6px 6px; font-weight: bold; }"
                       "QGroupBox#Frame3::title { subcontrol-origin: padding; subcontrol-position: top left;"
                       " left: 8px; top: 4px; }"
                       "QGroupBox#Frame3 > QWidget { font-weight: normal; }"));
    numPenContPerc = rateEdit(QStringLiteral("numPenContPerc"), true);
    numPenPercentage = rateEdit(QStringLiteral("numPenPercentage"), true);
    numEmpEUIF = rateEdit(QStringLiteral("numEmpEUIF"), true);
    numEmpRUIF = rateEdit(QStringLiteral("numEmpRUIF"), true);
    // The UIF limit is a whole rand amount of up to 999999, not a rate, so it is made directly
    // rather than through rateEdit.
    numUIFLimit = named(new WholeNumberEdit(6, 0, 999999), QStringLiteral("numUIFLimit"));
    numSkillPercent = rateEdit(QStringLiteral("numSkillPercent"), true);
    // Unlike the six fields above, the two provident rates are not tidied when the user leaves
    // them.
    numProvContPerc = rateEdit(QStringLiteral("numProvContPerc"), false);
    numCCProvContPerc = rateEdit(QStringLiteral("numCCProvContPerc"), false);
    cmdSetupOK = namedButton(QStringLiteral("O&K"), QStringLiteral("cmdSetupOK"));
    // Enter in the panel's fields presses it (see CalculatorWindow).
    cmdSetupOK->setDefault(true);

    auto *grid = new QGridLayout;
    // Each row pairs a caption with a field and tells whether the unit is rand, drawn as R before
    // the field, or percent, drawn as % after it. Only the UIF limit is in rand. The grid columns
    // are caption 0, R 1, field 2 and % 3.
    const struct
    {
        const char *caption;
        NumberEdit *field;
        bool rand;
    } rows[] = {
        {"Employee pension contribution", numPenContPerc, false},
        {"Employer's pension contribution", numPenPercentage, false},
        {"Employee UIF portion", numEmpEUIF, false},
        {"Employer UIF portion", numEmpRUIF, false},
        {"UIF monthly limit", numUIFLimit, true},
        {"Skills levy", numSkillPercent, false},
        {"Employee provident contribution", numProvContPerc, false},
        {"Employer's provident contribution", numCCProvContPerc, false},
    };
    int row = 0;
    for (const auto &r : rows) {
        auto *caption = new QLabel(QString::fromUtf8(r.caption));
        caption->setBuddy(r.field);
        grid->addWidget(caption, row, 0);
        if (r.rand)
            grid->addWidget(new QLabel(QStringLiteral("R")), row, 1, Qt::AlignRight);
        grid->addWidget(r.field, row, 2);
        if (!r.rand)
            grid->addWidget(new QLabel(QStringLiteral("%")), row, 3);
        // Each field forwards its changes, so the window takes all eight values again after any
        // single edit.
        connect(r.field, &NumberEdit::valueChanged, this, &PackageSetupPanel::settingsChanged);
        ++row;
    }
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addWidget(cmdSetupOK, 0, Qt::AlignHCenter);
    connect(cmdSetupOK, &QPushButton::clicked, this, &PackageSetupPanel::okClicked);
    hide();
}

void PackageSetupPanel::showSettings(const SettingsValues &s)
{
    numPenContPerc->setValue(s.EmployeePensionPercent);
    numPenPercentage->setValue(s.EmployerPensionPercent);
    numEmpEUIF->setValue(s.EmployeeUIFPercent);
    numEmpRUIF->setValue(s.EmployerUIFPercent);
    numUIFLimit->setValue(s.UIFMonthlyLimit);
    numSkillPercent->setValue(s.SkillsLevyPercent);
    numProvContPerc->setValue(s.EmployeeProvidentPercent);
    numCCProvContPerc->setValue(s.EmployerProvidentPercent);
}

void PackageSetupPanel::keepInStep(WindowSettings *settings)
{
    // Each pair binds a field to the SettingsValues member it stands for. These must be the same
    // pairings that showSettings and settings() use, or a typed value would be recorded against
    // the wrong setting.
    const std::pair<NumberEdit *, WindowSettings::Field> fields[] = {
        {numPenContPerc, &SettingsValues::EmployeePensionPercent},
        {numPenPercentage, &SettingsValues::EmployerPensionPercent},
        {numEmpEUIF, &SettingsValues::EmployeeUIFPercent},
        {numEmpRUIF, &SettingsValues::EmployerUIFPercent},
        {numUIFLimit, &SettingsValues::UIFMonthlyLimit},
        {numSkillPercent, &SettingsValues::SkillsLevyPercent},
        {numProvContPerc, &SettingsValues::EmployeeProvidentPercent},
        {numCCProvContPerc, &SettingsValues::EmployerProvidentPercent},
    };
    for (const auto &[edit, field] : fields)
        followSettingsField(edit, settings, field, this);
}

SettingsValues PackageSetupPanel::settings() const
{
    SettingsValues s;
    s.EmployeePensionPercent = numPenContPerc->value();
    s.EmployerPensionPercent = numPenPercentage->value();
    s.EmployeeUIFPercent = numEmpEUIF->value();
    s.EmployerUIFPercent = numEmpRUIF->value();
    s.UIFMonthlyLimit = numUIFLimit->value();
    s.SkillsLevyPercent = numSkillPercent->value();
    s.EmployeeProvidentPercent = numProvContPerc->value();
    s.EmployerProvidentPercent = numCCProvContPerc->value();
    return s;
}

// Sizes the panel to its contents first, so the centring uses its real size. The offsets are
// clamped at 0: a window 300 wide with a panel 400 wide gives (300 - 400) / 2 = -50, which becomes
// 0. Focus then goes to the first field.
void PackageSetupPanel::popUp()
{
    adjustSize();
    const QWidget *window = parentWidget();
    move(qMax(0, (window->width() - width()) / 2), qMax(0, (window->height() - height()) / 2));
    raise();
    show();
    numPenContPerc->setFocus(Qt::OtherFocusReason);
}
