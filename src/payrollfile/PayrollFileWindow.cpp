/*
 * Builds and drives the window that checks and runs a payroll file: choosing a calculator, opening
 * a file into a preview, letting the user tie its columns, running the batch on a PayrollRun, and
 * showing progress, results and saving. openFile reads the preview, may switch the calculator,
 * hands the preview to the ties panel, and tiesChanged then works out the settings the run will
 * use. run refuses while the ties or settings have a problem, fills m_made with what the run is
 * made of and starts the results model and PayrollRun; result chunks arrive through rowsReady, a
 * timer polls progress, and runFinished completes the record. m_made and m_madeBy keep the run's
 * own record and calculator apart from the current choice, so working, opening in the calculator
 * and saving refer to the run that made the rows even after the user picks another calculator or
 * file.
 */
#include "PayrollFileWindow.h"

#include "MessageService.h"
#include "Module1.h"
#include "PayrollRunRecord.h"
#include "ResultsPanel.h"
#include "RowActions.h"
#include "RunProgress.h"
#include "TiesPanel.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QSettings>
#include <QTabWidget>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>

namespace {

const QString kTitle = QStringLiteral("Payroll file");
// One settings key shared by opening and saving, so both dialogs start in the folder last used for
// either.
const QString kLastFolderKey = QStringLiteral("PayrollFile/lastFolder");
// The rows shown before a run, as they will be read.
constexpr std::size_t kPreviewRows = 20;

QString text(const std::string &value)
{
    return QString::fromStdString(value);
}

QPushButton *button(const QString &caption, const QString &name, const QString &accessibleName)
{
    auto *b = new QPushButton(caption);
    b->setObjectName(name);
    b->setAccessibleName(accessibleName);
    return b;
}

} // namespace

// The window calls its pickers only through these hooks; these defaults use the system file
// dialogs.
PayrollFileHooks systemFileDialogs()
{
    PayrollFileHooks hooks;
    hooks.chooseInput = [](QWidget *parent, const QString &folder) {
        return QFileDialog::getOpenFileName(parent, QStringLiteral("Check a payroll file"), folder,
            QStringLiteral("Payroll files (*.csv *.tsv *.txt);;All files (*)"));
    };
    // The workbook format is chosen when its filter is picked or the path ends in .xlsx in any
    // case, so picking the CSV filter but typing "out.XLSX" still saves a workbook.
    hooks.chooseOutput = [](QWidget *parent, const QString &suggested, SaveFormat *format) {
        const QString csv = QStringLiteral("CSV, as the payroll file (*.csv)");
        const QString workbook = QStringLiteral("Workbook (*.xlsx)");
        QString filter = csv;
        const QString path = QFileDialog::getSaveFileName(
            parent, QStringLiteral("Save the results"), suggested, csv + QStringLiteral(";;") + workbook, &filter);
        *format = filter == workbook || path.endsWith(QLatin1String(".xlsx"), Qt::CaseInsensitive)
            ? SaveFormat::Workbook
            : SaveFormat::Csv;
        return path;
    };
    return hooks;
}

// m_run and the timer are children of the window, so they end with it; the row actions are owned
// through the unique pointer.
PayrollFileWindow::PayrollFileWindow(const AppServices &services, PayrollFileHooks hooks, QWidget *parent)
    : QWidget(parent)
    , m_services(services)
    , m_hooks(std::move(hooks))
    , m_run(new PayrollRun(this))
    , m_progressTimer(new QTimer(this))
    , m_rowActions(std::make_unique<RowActions>(this, services.messages, kTitle))
{
    setObjectName(QStringLiteral("frmPayrollFile"));
    setWindowTitle(kTitle);
    buildControls();
    // The progress is read ten times a second; the worker never waits for it.
    m_progressTimer->setInterval(100);
    connect(m_progressTimer, &QTimer::timeout, this, &PayrollFileWindow::showProgress);
    // The chunk comes shared through the signal; its contents are moved into a new chunk the model
    // owns, leaving the shared one emptied.
    connect(m_run, &PayrollRun::rowsReady, this, [this](std::shared_ptr<ResultChunk> chunk) {
        m_results->model()->append(std::make_unique<ResultChunk>(std::move(*chunk)));
    });
    connect(m_run, &PayrollRun::finished, this, &PayrollFileWindow::runFinished);
    // Picks the first calculator; with no preview yet, tiesChanged only clears the settings label.
    setCalculator(calculatorNames().front());
    updateButtons();
}

PayrollFileWindow::~PayrollFileWindow() = default;

RowWorkingView *PayrollFileWindow::workingView() const
{
    return m_rowActions->workingView();
}

void PayrollFileWindow::buildControls()
{
    m_calculatorChoice = new QComboBox;
    m_calculatorChoice->setObjectName(QStringLiteral("cboCalculator"));
    m_calculatorChoice->setAccessibleName(QStringLiteral("Calculator"));
    // Each calculator is made here only for its title; the item data holds its name, which
    // setCalculator and calculatorChosen look up.
    for (const std::string &name : calculatorNames())
        m_calculatorChoice->addItem(text(makeCalculator(name)->title()), text(name));
    auto *calculatorCaption = new QLabel(QStringLiteral("C&alculator:"));
    calculatorCaption->setBuddy(m_calculatorChoice);
    m_open = button(
        QStringLiteral("&Open file\u2026"), QStringLiteral("cmdOpenFile"), QStringLiteral("Open a payroll file"));
    m_fileLabel = new QLabel(QStringLiteral("No file open. Open a CSV, TSV or text file, or drop one on the window."));
    m_fileLabel->setObjectName(QStringLiteral("lblFile"));
    m_fileLabel->setAccessibleName(QStringLiteral("The file and how it is read"));
    m_fileLabel->setWordWrap(true);
    m_settingsLabel = new QLabel;
    m_settingsLabel->setObjectName(QStringLiteral("lblSettings"));
    m_settingsLabel->setAccessibleName(QStringLiteral("Where the settings come from"));
    m_settingsLabel->setWordWrap(true);

    m_ties = new TiesPanel;
    m_results = new ResultsPanel;
    m_showWorking = button(QStringLiteral("Show &working"), QStringLiteral("cmdShowWorking"),
        QStringLiteral("Show the working of the row"));
    m_openInCalculator = button(QStringLiteral("Open in &calculator"), QStringLiteral("cmdOpenInCalculator"),
        QStringLiteral("Open the row in its calculator"));
    m_save = button(
        QStringLiteral("&Save results\u2026"), QStringLiteral("cmdSaveResults"), QStringLiteral("Save the results"));
    m_provenance = new QCheckBox(QStringLiteral("With the &record of the run beside them"));
    m_provenance->setObjectName(QStringLiteral("chkProvenance"));
    m_provenance->setAccessibleName(QStringLiteral("Save the record of the run beside the results"));
    auto *resultsPage = new QWidget;
    auto *resultButtons = new QHBoxLayout;
    resultButtons->addWidget(m_showWorking);
    resultButtons->addWidget(m_openInCalculator);
    resultButtons->addStretch();
    resultButtons->addWidget(m_provenance);
    resultButtons->addWidget(m_save);
    auto *resultsLayout = new QVBoxLayout(resultsPage);
    resultsLayout->addWidget(m_results, 1);
    resultsLayout->addLayout(resultButtons);

    m_tabs = new QTabWidget;
    m_tabs->setObjectName(QStringLiteral("tabPages"));
    m_tabs->setAccessibleName(QStringLiteral("Columns or results"));
    m_tabs->addTab(m_ties, QStringLiteral("Co&lumns and first rows"));
    m_tabs->addTab(resultsPage, QStringLiteral("Res&ults"));

    m_runButton = button(QStringLiteral("&Run"), QStringLiteral("cmdRun"), QStringLiteral("Run the file"));
    m_stopButton = button(QStringLiteral("S&top"), QStringLiteral("cmdStop"), QStringLiteral("Stop the run"));
    m_progress = new QProgressBar;
    m_progress->setObjectName(QStringLiteral("prgRows"));
    m_progress->setAccessibleName(QStringLiteral("Rows done"));
    // The bar counts in thousandths of the file.
    m_progress->setRange(0, 1000);
    m_progress->setValue(0);
    m_progress->setTextVisible(false);
    m_progressLabel = new QLabel;
    m_progressLabel->setObjectName(QStringLiteral("lblProgress"));
    m_progressLabel->setAccessibleName(QStringLiteral("Rows done, rows a second and time left"));

    auto *top = new QGridLayout;
    top->addWidget(calculatorCaption, 0, 0);
    top->addWidget(m_calculatorChoice, 0, 1);
    top->addWidget(m_open, 0, 2);
    top->setColumnStretch(3, 1);
    top->addWidget(m_fileLabel, 1, 0, 1, 4);
    top->addWidget(m_settingsLabel, 2, 0, 1, 4);
    auto *runBar = new QHBoxLayout;
    runBar->addWidget(m_runButton);
    runBar->addWidget(m_stopButton);
    runBar->addWidget(m_progress, 1);
    runBar->addWidget(m_progressLabel, 2);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(m_tabs, 1);
    layout->addLayout(runBar);
    resize(900, 620);

    // activated fires only on the user's choice, not on setCurrentIndex, so code that changes the
    // index makes the calculator itself.
    connect(m_calculatorChoice, &QComboBox::activated, this, &PayrollFileWindow::calculatorChosen);
    connect(m_open, &QPushButton::clicked, this, [this] {
        // A missing chooseInput hook acts as a cancelled dialog.
        const QString path = m_hooks.chooseInput ? m_hooks.chooseInput(this, lastFolder()) : QString();
        if (!path.isEmpty())
            openFile(path);
    });
    connect(m_ties, &TiesPanel::tiesChanged, this, &PayrollFileWindow::tiesChanged);
    connect(m_runButton, &QPushButton::clicked, this, &PayrollFileWindow::run);
    connect(m_stopButton, &QPushButton::clicked, this, &PayrollFileWindow::stop);
    connect(m_results, &ResultsPanel::workingRequested, this, &PayrollFileWindow::showWorking);
    connect(m_results, &ResultsPanel::currentRowChanged, this, &PayrollFileWindow::updateButtons);
    connect(m_showWorking, &QPushButton::clicked, this, [this] {
        const long long row = m_results->currentStoreRow();
        if (row >= 0)
            showWorking(static_cast<std::size_t>(row));
    });
    connect(m_openInCalculator, &QPushButton::clicked, this, &PayrollFileWindow::openInCalculator);
    connect(m_save, &QPushButton::clicked, this, &PayrollFileWindow::saveResults);
}

// Refuses a name not in the list and any change while a run is going; returns whether it switched.
bool PayrollFileWindow::setCalculator(const std::string &name)
{
    const int index = m_calculatorChoice->findData(text(name));
    if (index < 0 || isRunning())
        return false;
    m_calculatorChoice->setCurrentIndex(index);
    calculatorChosen();
    return true;
}

std::string PayrollFileWindow::calculatorName() const
{
    return m_calculator ? m_calculator->name() : std::string();
}

// A fresh calculator is made from the combo's data; an open file is shown again so its columns are
// tied to the new calculator's inputs before the settings are worked out.
void PayrollFileWindow::calculatorChosen()
{
    m_calculator = makeCalculator(m_calculatorChoice->currentData().toString().toStdString());
    if (m_preview.ok)
        m_ties->showFile(m_preview, *m_calculator);
    tiesChanged();
}

// With no file or no calculator there are no settings to show, so the label is cleared and only
// the buttons are updated.
void PayrollFileWindow::tiesChanged()
{
    if (!m_preview.ok || !m_calculator) {
        m_settingsLabel->clear();
        updateButtons();
        return;
    }
    // The settings store is the module's own path when a module is given and its path is not
    // empty, otherwise the application's default path.
    const std::string store
        = (m_services.module && !m_services.module->SettingsDbPath.isEmpty() ? m_services.module->SettingsDbPath
                                                                             : m_services.paths.settingsDbPath())
              .toStdString();
    // runSettings gives the note shown here, a refusal that run checks, and the stored settings
    // the run takes.
    m_settings = runSettings(*m_calculator, m_ties->ties(), store);
    m_settingsLabel->setText(m_settings.note);
    updateButtons();
}

bool PayrollFileWindow::openFile(const QString &path)
{
    // Opening is refused during a run, as the preview and ties would no longer match the rows
    // coming in.
    if (isRunning()) {
        report(QStringLiteral("A file is being run. Stop it before you open another."));
        return false;
    }
    FilePreview preview = readFilePreview(path.toStdString(), kPreviewRows);
    if (!preview.ok) {
        report(QStringLiteral("The file %1 cannot be read: %2.").arg(path, text(preview.failure)));
        return false;
    }
    // The window's state changes only after a good read, so a file that fails leaves the previous
    // one shown.
    m_path = path;
    m_preview = std::move(preview);
    rememberFolder(path);
    // A file for another calculator (its header names none of this one's
    // inputs): take the one whose inputs it names most.
    auto namedInputs = [this](const CalculatorAdapter &calculator) {
        const FileColumnTies ties(m_preview.header, calculator);
        std::size_t named = 0;
        for (std::size_t column = 0; column < ties.columnCount(); ++column)
            named += ties.tie(column).how == FileColumnTies::How::ByName ? 1 : 0;
        return named;
    };
    // Example: the current calculator names 0 inputs, A names 3 and B names 5: B is chosen. The
    // strict comparison keeps the first of equal counts; if every count is 0 the choice stays and
    // the current calculator is only made afresh.
    if (namedInputs(*m_calculator) == 0) {
        std::size_t best = 0;
        for (const std::string &name : calculatorNames()) {
            const std::size_t named = namedInputs(*makeCalculator(name));
            if (named > best) {
                best = named;
                m_calculatorChoice->setCurrentIndex(m_calculatorChoice->findData(text(name)));
            }
        }
        m_calculator = makeCalculator(m_calculatorChoice->currentData().toString().toStdString());
    }
    QString how
        = QStringLiteral("%1: separated by %2").arg(QDir::toNativeSeparators(path), separatorName(m_preview.separator));
    // The decimal comma is mentioned only when the separator is not a comma, as decimalMark shows.
    if (m_preview.decimalMark() == DecimalMark::PointOrComma)
        how += QStringLiteral(", amounts with a decimal comma or point");
    if (m_preview.byteOrderMark)
        how += QStringLiteral(", UTF-8 with a byte-order mark");
    m_fileLabel->setText(how + QLatin1Char('.'));
    m_ties->showFile(m_preview, *m_calculator);
    // The columns page is shown so the user checks the ties before running.
    m_tabs->setCurrentIndex(0);
    tiesChanged();
    return true;
}

bool PayrollFileWindow::isRunning() const
{
    return m_run->running();
}

void PayrollFileWindow::report(const QString &message)
{
    m_services.messages->report(MessageIcon::Error, kTitle, message);
}

void PayrollFileWindow::run()
{
    // The ties' problem is checked first and shown on the columns page, where the user can settle
    // it.
    if (isRunning() || !m_preview.ok)
        return;
    const std::string problem = m_ties->ties().problem();
    if (!problem.empty()) {
        m_tabs->setCurrentIndex(0);
        report(text(problem));
        return;
    }
    // The settings are worked out again so a refusal reflects the store as it is now, not as when
    // the ties last changed.
    tiesChanged();
    if (!m_settings.refusal.isEmpty()) {
        report(m_settings.refusal);
        return;
    }
    const FileColumnTies &ties = m_ties->ties();
    PayrollRun::Request request;
    request.path = m_path.toStdString();
    request.calculator = m_calculator->name();
    request.options.separator = m_preview.separator;
    request.options.ties = ties.handTies();
    request.copiedColumns = ties.copiedByHand();
    request.settings = m_settings.stored;

    const QFileInfo file(m_path);
    // The record is reset for each run, including its stopped flag.
    m_made = {};
    m_made.calculator = request.calculator;
    m_made.path = request.path;
    m_made.header = m_preview.header;
    // Inverts the per-input map: columnOfInput {1,-1,0} over three columns gives inputOfColumn
    // {2,0,-1}.
    m_made.inputOfColumn.assign(m_preview.header.size(), -1);
    const std::vector<int> columnOfInput = ties.columnOfInput();
    for (std::size_t input = 0; input < columnOfInput.size(); ++input) {
        if (columnOfInput[input] >= 0)
            m_made.inputOfColumn[static_cast<std::size_t>(columnOfInput[input])] = static_cast<int>(input);
    }
    m_made.options = request.options;
    m_made.copiedColumns = request.copiedColumns;
    m_made.settings = request.settings;
    m_made.byteOrderMark = m_preview.byteOrderMark;
    m_made.started = recordTimeNow();
    // The file's modification time and size at the start go into the record of the run.
    m_made.fileModified = file.lastModified();
    m_made.fileSize = file.size();
    // The run gets its own calculator instance, kept for working, opening and saving after the
    // user picks another.
    m_madeBy = makeCalculator(request.calculator);
    // The model is started before the run, so the first chunk has a table to go into.
    m_results->model()->start(*m_madeBy, m_made.header, columnOfInput, m_preview.decimalMark());
    m_results->updateSummary();
    m_tabs->setCurrentIndex(1);
    m_run->start(request);
    m_progressTimer->start();
    // Polled once at once, so the bar and label do not wait for the first tick.
    showProgress();
    updateButtons();
}

// Stopping only asks the run to stop; runFinished still comes and completes the record.
void PayrollFileWindow::stop()
{
    if (!isRunning())
        return;
    m_run->stop();
    // While stopped and still running, showProgress leaves the stopping message in place.
    m_made.stopped = true;
    m_progressLabel->setText(QStringLiteral("Stopping after the row it is on\u2026"));
}

void PayrollFileWindow::showProgress()
{
    // A negative permille shows the bar as busy through the empty 0 to 0 range.
    RunProgress progress {m_run->rowsDone(), m_run->rowsInFile(), m_run->elapsed()};
    const int permille = progress.permille();
    if (permille < 0) {
        m_progress->setRange(0, 0);
    } else {
        m_progress->setRange(0, 1000);
        m_progress->setValue(permille);
    }
    if (!m_made.stopped || !isRunning())
        m_progressLabel->setText(progress.text());
    m_results->updateSummary();
}

void PayrollFileWindow::runFinished(const BatchResult &result, const std::string &error)
{
    // The timer is stopped first, so no poll follows the final one here.
    m_progressTimer->stop();
    m_made.ended = recordTimeNow();
    m_made.result = result;
    // The separator and decimal mark come from the run as it read the file, not from the preview.
    m_made.separator = m_run->inputSeparator();
    m_made.decimalMark = m_run->inputDecimalMark();
    showProgress();
    m_progress->setRange(0, 1000);
    // Example: 10 rows with 3 failed gives "10 rows, 7 calculated, 3 with an error".
    QString summary = QStringLiteral("%1 rows, %2 calculated, %3 with an error")
                          .arg(groupedCount(result.rows), groupedCount(result.rows - result.failedRows),
                              groupedCount(result.failedRows));
    if (result.skippedRows > 0)
        summary += QStringLiteral(", %1 empty rows skipped").arg(groupedCount(result.skippedRows));
    // The bar is filled only for a run that ended without a stop or an error; otherwise it keeps
    // its last polled value.
    if (result.interrupted)
        summary = QStringLiteral("Stopped: ") + summary + QStringLiteral(" (the rows done are kept)");
    else if (error.empty() && result.fileError.empty())
        m_progress->setValue(1000);
    m_progressLabel->setText(
        summary + QStringLiteral(" in %1 s.").arg(std::chrono::duration<double>(m_run->elapsed()).count(), 0, 'f', 1));
    updateButtons();
    // A run error is reported in place of a file error, never both.
    if (!error.empty())
        report(QStringLiteral("The file %1 cannot be run: %2.").arg(m_path, text(error)));
    else if (!result.fileError.empty())
        report(QStringLiteral("The file %1 could not be read to the end: %2.\n\nThe %3 rows before that are kept.")
                   .arg(m_path, text(result.fileError), groupedCount(result.rows)));
    // runEnded is emitted in every case, after any report.
    emit runEnded();
}

void PayrollFileWindow::updateButtons()
{
    const bool running = isRunning();
    // haveRows counts the rows stored; haveRow asks whether one is selected.
    const bool haveRows = m_results->model()->store().rowCount() > 0;
    const bool haveRow = m_results->currentStoreRow() >= 0;
    m_calculatorChoice->setEnabled(!running);
    m_open->setEnabled(!running);
    m_ties->setEnabled(!running);
    m_runButton->setEnabled(!running && m_preview.ok);
    m_stopButton->setEnabled(running);
    // Saving needs rows and no run going, as the store still grows during a run.
    m_save->setEnabled(!running && haveRows);
    m_showWorking->setEnabled(haveRow);
    // Opening in the calculator also needs the showCalculator hook.
    m_openInCalculator->setEnabled(haveRow && static_cast<bool>(m_hooks.showCalculator));
}

void PayrollFileWindow::showWorking(std::size_t storeRow)
{
    m_rowActions->showWorking(m_made, m_results->model()->store(), storeRow);
}

void PayrollFileWindow::openInCalculator()
{
    const long long current = m_results->currentStoreRow();
    // m_madeBy is set only by run, so nothing opens before a run has been made.
    if (current >= 0 && m_madeBy)
        m_rowActions->openInCalculator(
            m_made, *m_madeBy, m_results->model()->store(), static_cast<std::size_t>(current), m_hooks.showCalculator);
}

QString PayrollFileWindow::lastFolder() const
{
    return QSettings().value(kLastFolderKey).toString();
}

void PayrollFileWindow::rememberFolder(const QString &path)
{
    QSettings().setValue(kLastFolderKey, QFileInfo(path).absolutePath());
}

void PayrollFileWindow::saveResults()
{
    // Checked again here, as the button may not reflect the state at the moment of the click.
    if (isRunning() || !m_madeBy || m_results->model()->store().rowCount() == 0 || !m_hooks.chooseOutput)
        return;
    const QFileInfo input(text(m_made.path));
    // The suggested name is the input's name without its last suffix plus "-results.csv", so
    // "pay.march.csv" gives "pay.march-results.csv", in the last folder used or else the input's
    // own folder.
    const QString folder = lastFolder().isEmpty() ? input.absolutePath() : lastFolder();
    SaveFormat format = SaveFormat::Csv;
    const QString path = m_hooks.chooseOutput(
        this, QDir(folder).filePath(input.completeBaseName() + QStringLiteral("-results.csv")), &format);
    if (path.isEmpty())
        return;
    // Paths are compared canonically, so another spelling of the input's path is caught; the
    // exists check is needed as a path that does not exist has an empty canonical form.
    if (QFileInfo(path).exists() && QFileInfo(path).canonicalFilePath() == input.canonicalFilePath()) {
        report(QStringLiteral("The results cannot be saved over the payroll file itself. Choose another name."));
        return;
    }
    rememberFolder(path);
    const bool recording = m_provenance->isChecked();
    RunRecord record;
    QString problem;
    // The record is made before saving, so a record that cannot be made leaves nothing saved.
    if (recording && !makeRunRecord(m_made, *m_madeBy, &record, &problem)) {
        report(QStringLiteral("Nothing was saved: the record of the run cannot be made, as %1").arg(problem));
        return;
    }
    const SavedRun saved {&m_results->model()->store(), m_madeBy.get(), m_made.header, m_made.inputOfColumn,
        m_made.byteOrderMark, m_made.separator, m_made.decimalMark};
    std::string error;
    // When recording, the record and its output part go with the save; when not, both are null.
    if (!::saveResults(saved, format, path.toStdString(), &error, recording ? &record.output : nullptr,
            recording ? &record : nullptr)) {
        report(QStringLiteral("The results could not be saved as %1: %2.\n\nNothing was changed there.")
                   .arg(path, text(error)));
        return;
    }
    // The record file is written only after the results are saved, so a failure there leaves the
    // results in place and is reported as such.
    if (!recording)
        return;
    const std::string recordPath = provenancePathFor(path.toStdString());
    if (!writeRunRecord(record, recordPath, &error))
        report(QStringLiteral("The results are saved, but the record of the run could not be written to %1: %2.")
                   .arg(text(recordPath), text(error)));
}

void PayrollFileWindow::closeEvent(QCloseEvent *event)
{
    // A run still going stops at the row it is on; its thread ends with the window.
    m_run->stop();
    QWidget::closeEvent(event);
}
