#pragma once

#include "AppServices.h"
#include "FilePreview.h"
#include "PayrollRun.h"
#include "ResultsSaving.h"
#include "RunFacts.h"
#include "RunSettings.h"

#include <QWidget>

#include <functional>
#include <memory>

class QCheckBox;
class QComboBox;
class QLabel;
class QProgressBar;
class QPushButton;
class QTabWidget;
class QTimer;
class ResultsPanel;
class RowActions;
class RowWorkingView;
class TiesPanel;

// What the window asks of the program around it; a test hands in its own,
// so no dialog ever waits for a user.
struct PayrollFileHooks
{
    // The file to check, from folder on; empty when the user cancels.
    std::function<QString(QWidget *parent, const QString &folder)> chooseInput;
    // Where to save the results and in which format; empty when cancelled.
    std::function<QString(QWidget *parent, const QString &suggested, SaveFormat *format)> chooseOutput;
    // Shows the calculator window of that name, made when not open; null
    // when there is none.
    std::function<QWidget *(const QString &windowName)> showCalculator;
};

// The file dialogs of the system, remembering no folder of their own.
PayrollFileHooks systemFileDialogs();

// "Payroll file": a whole payroll file checked through a calculator inside
// the main window. The user chooses the calculator and the file, sees the
// columns tied to its inputs (and changes a tie), sees the first rows as
// they will be read, runs the file on a worker thread through the batch's
// row loop, and works with the results: sorted, only the rows with an
// error, an employee found by name, a row's working, a row opened in its
// calculator, the whole saved as the batch saves it.
class PayrollFileWindow : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(QString helpKeyword READ helpKeyword CONSTANT)
public:
    PayrollFileWindow(const AppServices &services, PayrollFileHooks hooks, QWidget *parent = nullptr);
    ~PayrollFileWindow() override;

    QString helpKeyword() const { return QStringLiteral("frmPayrollFile"); }

    // The calculator by the batch's name ("monthly"); false for none such.
    bool setCalculator(const std::string &name);
    std::string calculatorName() const;
    // Reads the file's head and ties its columns; false (with a message)
    // when it cannot be read.
    bool openFile(const QString &path);
    QString filePath() const { return m_path; }

    void run();
    void stop();
    bool isRunning() const;
    void showWorking(std::size_t storeRow);
    void openInCalculator();
    void saveResults();

    TiesPanel *tiesPanel() const { return m_ties; }
    ResultsPanel *resultsPanel() const { return m_results; }
    RowWorkingView *workingView() const;
    const PayrollRun &payrollRun() const { return *m_run; }

signals:
    // A run has ended, at the end of the file, stopped or failed.
    void runEnded();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void buildControls();
    void calculatorChosen();
    void tiesChanged();
    void showProgress();
    void runFinished(const BatchResult &result, const std::string &error);
    void updateButtons();
    void report(const QString &text);
    QString lastFolder() const;
    void rememberFolder(const QString &path);

    AppServices m_services;
    PayrollFileHooks m_hooks;
    std::unique_ptr<CalculatorAdapter> m_calculator;
    QString m_path;
    FilePreview m_preview;
    RunSettings m_settings;

    RunFacts m_made;
    std::unique_ptr<CalculatorAdapter> m_madeBy;

    PayrollRun *m_run;
    QTimer *m_progressTimer;
    std::unique_ptr<RowActions> m_rowActions;

    QComboBox *m_calculatorChoice;
    QPushButton *m_open;
    QLabel *m_fileLabel;
    QLabel *m_settingsLabel;
    QTabWidget *m_tabs;
    TiesPanel *m_ties;
    ResultsPanel *m_results;
    QPushButton *m_runButton;
    QPushButton *m_stopButton;
    QProgressBar *m_progress;
    QLabel *m_progressLabel;
    QPushButton *m_showWorking;
    QPushButton *m_openInCalculator;
    QPushButton *m_save;
    QCheckBox *m_provenance;
};
