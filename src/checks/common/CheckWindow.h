#pragma once

#include "AppServices.h"
#include "CalculatorWindow.h"
#include "FieldGrid.h"
#include "PrintRecord.h"
#include "SettingsAccess.h"
#include "SettingsFields.h"
#include "UifLevy.h"

class NumberEdit;
class OutputField;
class PrintPanel;
class QGridLayout;
class QPushButton;
class SetupPanel;

// What the Monthly, Weekly and Daily check windows share: the settings read
// when the window opens, the "Setup" panel that saves them, the three UIF
// and levy results and the buttons "&OK", "&Calculate", "&Settings" and
// "&Print". A check builds its own rows, then calls finishLayout(), shows its
// values and calculates once.
class CheckWindow : public CalculatorWindow
{
    Q_OBJECT
public:
    // Reads the four check settings from the settings store.
    explicit CheckWindow(const AppServices &services, QWidget *parent = nullptr);

    // The window's own copy of the settings, read at opening and changed by
    // the Setup panel's fields.
    const SettingsValues &settings() const { return m_settings.values(); }

    // Runs the check's calculation, as "&Calculate" and Enter do. False when
    // the inputs were refused (the message has been shown) and the results
    // are still those of an earlier Calculate.
    virtual bool Calculate() = 0;

    // The print routine: calculates, then writes the check's record into the
    // print-data store and starts its report. Inputs that cannot be
    // calculated print nothing.
    void PrintCheck();

    // The name typed in the print panel; empty when the window opens.
    QString EmployeeName;

    // The working reads in the print-out's language.
    working::Language workingLanguage() const override;

protected:
    const AppServices &services() const { return m_services; }
    FieldGrid &rows() { return m_rows; }
    QPushButton *calculateButton() const { return cmdCalculate; }

    struct PrintJob
    {
        PrintRecord record;
        QString reportFile;
        QString previewTitle;
    };
    // The check's record in the given language (0 English, 1 Afrikaans) and
    // the report that shows it.
    virtual PrintJob printJob(qint16 language) const = 0;

    // Adds the UIF and levy rows below the check's own rows, then the buttons.
    void finishLayout();
    void showUifLevy(const UifLevyResult &result);

    // The weekly and daily checks' amount input: two decimals, 0 to
    // 9999999.99, shown again in its own format when the user leaves it.
    static NumberEdit *tidyAmountEdit(const QString &name);

    // Keeps a held value in step with its field.
    void bindAmount(NumberEdit *field, double *held);
    void bindAge(NumberEdit *field, qint16 *held);

private:
    void openSetup();
    void saveSetup();
    void setButtonsEnabled(bool enabled);

    AppServices m_services;
    WindowSettings m_settings;
    QGridLayout *m_grid;
    FieldGrid m_rows;
    SetupPanel *m_setupPanel;
    PrintPanel *fraPrint;

    OutputField *numMAns1;
    OutputField *numMAns2;
    OutputField *numMAns3;
    QPushButton *cmdOk;
    QPushButton *cmdCalculate;
    QPushButton *cmdSettings;
    QPushButton *cmdPrint;
};
