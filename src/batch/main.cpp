// kr2004-batch: runs one calculator over every row of a CSV file. No window
// is ever made; the program needs Qt Core (and Qt SQL for Settings.mdb) only.
#include "ApplicationPaths.h"
#include "BatchCommand.h"
#include "BatchRun.h"
#include "BatchSettings.h"
#include "ColumnTies.h"
#include "HashingStreams.h"
#include "JsonLinesSink.h"
#include "OutputFile.h"
#include "ProgressLine.h"
#include "RateColumns.h"
#include "RunRecord.h"
#include "RunTargets.h"
#include "StoreSchemas.h"
#include "XlsxSink.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

enum ExitStatus { AllCalculated = 0, SomeRowsFailed = 1, CannotRun = 2 };

// Set by the signal handler; lock-free, so safe to write there.
StopFlag g_stopSignal {0};
static_assert(StopFlag::is_always_lock_free);
// The output's temporary file, for a second signal to remove.
char g_temporaryPath[4096];

// Ctrl+C, SIGTERM and SIGHUP ask the run to stop after the row it is on.
// Reads are not resumed after the signal, so a wait for input ends at once.
// A second signal ends the program the usual way, without leaving the
// temporary output behind.
void requestStop(int signal)
{
    if (g_stopSignal.load() != 0) {
        if (g_temporaryPath[0] != '\0')
            unlink(g_temporaryPath);
        std::signal(signal, SIG_DFL);
        std::raise(signal);
        return;
    }
    g_stopSignal.store(signal);
}

void catchStopSignals()
{
    struct sigaction action;
    std::memset(&action, 0, sizeof action);
    action.sa_handler = requestStop;
    sigemptyset(&action.sa_mask);
    for (const int signal : {SIGINT, SIGTERM, SIGHUP})
        sigaction(signal, &action, nullptr);
}

const char *signalName(int signal)
{
    switch (signal) {
    case SIGINT:
        return "Ctrl+C";
    case SIGTERM:
        return "SIGTERM";
    case SIGHUP:
        return "SIGHUP";
    default:
        return "a signal";
    }
}

int fail(const std::string &message)
{
    std::fprintf(stderr, "kr2004-batch: %s\n", message.c_str());
    return CannotRun;
}

std::string joined(const std::vector<std::string> &names)
{
    std::string text;
    for (const std::string &name : names)
        text += (text.empty() ? "" : ", ") + name;
    return text;
}

std::string counted(long long count, const char *one, const char *many)
{
    return std::to_string(count) + " " + (count == 1 ? one : many);
}

// The settings store a run reads, and how it reads it.
struct SettingsSource
{
    std::string path;
    bool named = false; // given with -s
    bool shipped = false; // no store saved yet: the settings a first start makes
};

SettingsSource settingsSource(const BatchCommand &command)
{
    if (!command.settingsPath.empty())
        return {command.settingsPath, true, false};
    const ApplicationPaths paths = ApplicationPaths::forRunningProgram();
    SettingsSource source {paths.settingsDbPath().toStdString(), false, false};
    // An installed program keeps its store in the user's data folder, made
    // at the first start; before that the batch takes what that start would
    // store, and makes nothing.
    source.shipped = paths.storesInUserFolder() && !QFileInfo::exists(paths.settingsDbPath());
    return source;
}

StoredSettings readShipped(const std::vector<InputColumn> &inputs)
{
    // The script installed with the program, else the copy built into it,
    // as the program's first start does.
    const ApplicationPaths paths = ApplicationPaths::forRunningProgram();
    QFile shipped(paths.storeScriptPath(QStringLiteral("settings_schema.sql")));
    if (shipped.open(QIODevice::ReadOnly))
        return readShippedSettings(QString::fromUtf8(shipped.readAll()), shipped.fileName().toStdString(), inputs);
    return readShippedSettings(storeschemas::settingsScript(), "the settings built into the program", inputs);
}

// Settings.mdb supplies every settings value the file does not give. A store
// that cannot be read stops the run before any output, unless the file gives
// every settings column and no store was named: then only rows that leave a
// settings cell empty fail.
bool prepareSettings(const BatchCommand &command, const SettingsSource &source, const CalculatorAdapter &calculator,
    BatchRun &run, std::string *error)
{
    if (!takesSettings(calculator.inputs()))
        return true;
    const StoredSettings stored
        = source.shipped ? readShipped(calculator.inputs()) : readStoredSettings(source.path, calculator.inputs());
    run.setStoredSettings(stored);
    if (stored.available) {
        if (source.shipped && !command.quiet)
            std::fprintf(stderr,
                "kr2004-batch: note: no settings have been saved yet (%s does not exist); the settings the program "
                "starts with are used\n",
                source.path.c_str());
        return true;
    }
    const std::vector<std::string> notGiven = run.columns().settingsNotGiven(calculator.inputs());
    if (!notGiven.empty() || source.named) {
        *error = "the settings could not be read from " + stored.path + ": " + stored.failure;
        if (!notGiven.empty())
            *error += "\n  (the file gives no column for " + joined(notGiven) + ")";
        return false;
    }
    if (!command.quiet)
        std::fprintf(stderr,
            "kr2004-batch: note: the settings could not be read from %s: %s; rows that leave a settings cell empty "
            "fail\n",
            stored.path.c_str(), stored.failure.c_str());
    return true;
}

void noteSummary(const BatchResult &result, const BatchRun &run)
{
    std::string line = counted(result.rows, "row", "rows") + ", " + std::to_string(result.rows - result.failedRows)
        + " calculated, " + std::to_string(result.failedRows) + " with an error";
    if (result.skippedRows > 0)
        line += ", " + counted(result.skippedRows, "empty row", "empty rows") + " skipped";
    if (g_stopSignal != 0)
        line += std::string("; stopped by ") + signalName(g_stopSignal);
    std::fprintf(stderr, "kr2004-batch: %s\n", line.c_str());
    std::vector<std::string> copied;
    for (const int column : run.columns().otherColumns)
        copied.push_back("\"" + run.columns().headers[static_cast<std::size_t>(column)] + "\"");
    if (!copied.empty())
        std::fprintf(
            stderr, "kr2004-batch: columns that are no input, copied as they are: %s\n", joined(copied).c_str());
    for (const std::string &note : run.amountColumnNotes(result.rows))
        std::fprintf(stderr, "kr2004-batch: note: %s\n", note.c_str());
}

RunRecord::Setting settingRecord(const InputColumn &input, const StoredSettings &stored, const SettingsSource &source,
    const BatchRun &run, std::size_t index)
{
    RunRecord::Setting setting;
    setting.name = input.valueName;
    setting.stored = stored.available;
    if (stored.available)
        setting.value = stored.values.*input.setting;
    setting.from = source.shipped ? "shipped settings (" + stored.path + ")" : stored.path;
    const int column = run.columns().columnOfInput[index];
    if (column >= 0)
        setting.column = run.columns().headers[static_cast<std::size_t>(column)];
    return setting;
}

// The SHA-256 and size of a file written by someone else (the workbook).
bool fileDigest(const std::string &path, std::string *sha256, long long *bytes, std::string *error)
{
    QFile file(QString::fromStdString(path));
    QCryptographicHash hash(QCryptographicHash::Sha256);
    if (!file.open(QIODevice::ReadOnly) || !hash.addData(&file)) {
        *error = file.errorString().toStdString();
        return false;
    }
    *sha256 = hash.result().toHex().toStdString();
    *bytes = file.size();
    return true;
}

} // namespace

int main(int argc, char **argv)
{
    // The same names as the program's, so an installed batch finds the
    // user's own settings.
    QCoreApplication::setOrganizationName(QStringLiteral("Kovrane"));
    QCoreApplication::setApplicationName(QStringLiteral("KR2004"));
    QCoreApplication app(argc, argv);

    std::vector<std::string> arguments(argv + 1, argv + argc);
    BatchCommand command;
    std::string error;
    if (!parseBatchCommand(arguments, &command, &error)) {
        std::fprintf(stderr, "kr2004-batch: %s\n\n%s", error.c_str(), batchUsageText().c_str());
        return CannotRun;
    }
    if (command.action == BatchCommand::Help) {
        std::fputs(batchUsageText().c_str(), stdout);
        return AllCalculated;
    }
    if (command.action == BatchCommand::Version) {
        std::printf("kr2004-batch %s\n", KR_PROGRAM_VERSION);
        return AllCalculated;
    }
    const std::unique_ptr<CalculatorAdapter> calculator
        = command.rates ? withRateColumns(makeCalculator(command.calculator)) : makeCalculator(command.calculator);
    if (command.action == BatchCommand::Columns) {
        std::fputs(batchColumnsText(*calculator).c_str(), stdout);
        return AllCalculated;
    }

    RunRecord record;
    record.started = recordTimeNow();
    const bool fromStandardInput = command.inputPath == "-";
    const std::string inputName = fromStandardInput ? std::string("standard input") : command.inputPath;
    const int inputFd = fromStandardInput ? STDIN_FILENO : open(command.inputPath.c_str(), O_RDONLY | O_CLOEXEC);
    if (inputFd < 0)
        return fail("cannot read " + command.inputPath + ": " + std::strerror(errno));
    const SettingsSource settings = settingsSource(command);
    if (!checkRunTargets({inputFd, settings.path, command.outputPath, command.provenancePath}, &error))
        return fail(error);
    catchStopSignals();

    FdSource fileSource(inputFd);
    const bool recording = !command.provenancePath.empty();
    HashingSource source(fileSource, recording);
    BatchOptions options;
    options.separator = command.separator;
    options.ties = command.ties;
    if (!command.mapFilePath.empty() && !columnties::readTieFile(command.mapFilePath, &options.ties, &error))
        return fail(error);
    BatchRun run(*calculator, source, options);
    if (!run.readHeader(&g_stopSignal)) {
        if (g_stopSignal != 0)
            return 128 + g_stopSignal;
        return fail(inputName + ": " + run.error());
    }
    if (!run.mainInputGiven(&error))
        return fail(inputName + ": " + error);
    if (!prepareSettings(command, settings, *calculator, run, &error))
        return fail(error);
    run.setDetail(command.detail);

    const bool toFile = !command.outputPath.empty() && command.outputPath != "-";
    const std::string outputName = toFile ? command.outputPath : std::string("standard output");
    const bool toWorkbook = command.format == OutputFormat::Xlsx;
    OutputFile outputFile;
    if (toFile) {
        if (!outputFile.open(command.outputPath, &error))
            return fail(error);
        std::snprintf(g_temporaryPath, sizeof g_temporaryPath, "%s", outputFile.temporaryPath().c_str());
    }
    // A workbook is a zip file, written with going back to its start.
    if (toWorkbook && outputFile.temporaryPath().empty())
        return fail("a workbook (--format xlsx) is written to a file: give -o FILE.xlsx");

    FdSink fileSink(toFile ? outputFile.fd() : STDOUT_FILENO);
    HashingSink sink(fileSink, recording);
    std::unique_ptr<RowSink> writer;
    XlsxSink *workbook = nullptr;
    if (toWorkbook) {
        auto xlsx = std::make_unique<XlsxSink>(outputFile.temporaryPath());
        workbook = xlsx.get();
        writer = std::move(xlsx);
    } else if (command.format == OutputFormat::JsonLines) {
        writer = std::make_unique<JsonLinesSink>(sink);
    } else {
        CsvRowSink::Options csvOptions;
        csvOptions.escapeFormulas = !command.rawText;
        csvOptions.separator = command.outputSeparator;
        csvOptions.decimalMark = command.decimalMark;
        writer = std::make_unique<CsvRowSink>(sink, csvOptions);
    }
    ProgressLine progress(stderr);
    BatchRun::Progress onProgress;
    if (!command.quiet)
        onProgress = [&progress](long long rows) { progress.update(rows); };
    const BatchResult result = run.run(*writer, &g_stopSignal, onProgress);
    if (!command.quiet)
        progress.finish(result.rows);

    int status = result.failedRows > 0 ? SomeRowsFailed : AllCalculated;
    if (!result.fileError.empty())
        status = CannotRun;
    else if (result.interrupted)
        status = 128 + g_stopSignal;

    if (recording) {
        record.version = KR_PROGRAM_VERSION;
        record.calculator = calculator->name();
        record.ended = recordTimeNow();
        record.input = {inputName, source.sha256(), source.bytes(), result.rows + result.skippedRows,
            !result.interrupted && result.fileError.empty()};
        record.output = {outputName, sink.sha256(), sink.bytes(), result.rowsWritten};
        for (std::size_t i = 0; i < calculator->inputs().size(); ++i) {
            const InputColumn &input = calculator->inputs()[i];
            if (input.setting)
                record.settings.push_back(settingRecord(input, run.storedSettings(), settings, run, i));
        }
        record.calculated = result.rows - result.failedRows;
        record.failed = result.failedRows;
        record.skipped = result.skippedRows;
        if (result.interrupted)
            record.stoppedBy = signalName(g_stopSignal);
        record.exitStatus = status;
    }

    // A failed write leaves any earlier file of that name as it was.
    std::string outputFailure = result.outputError;
    if (workbook) {
        // The workbook holds its own record; no file can hold its own hash.
        if (recording) {
            RunRecord inWorkbook = record;
            inWorkbook.output.sha256 = "this workbook";
            std::vector<std::pair<std::string, std::string>> fields = runRecordFields(inWorkbook);
            for (auto &[name, value] : fields) {
                if (name == "output.bytes")
                    value.clear(); // not known until the workbook is written
            }
            workbook->addRecordSheet(fields);
        }
        if (outputFailure.empty() && !workbook->close())
            outputFailure = workbook->failure();
    }
    if (outputFailure.empty() && toFile)
        outputFile.commit(&outputFailure);
    g_temporaryPath[0] = '\0';
    if (!outputFailure.empty()) {
        // A workbook not yet written out would be written at its end.
        if (workbook)
            workbook->close();
        outputFile.discard();
        if (toFile)
            return fail("cannot write " + outputName + ": " + outputFailure + "; " + outputName + " is left as it was ("
                + counted(result.rowsWritten, "row was", "rows were") + " written before the failure, then removed)");
        return fail("cannot write " + outputName + ": " + outputFailure + " (it holds the "
            + counted(result.rowsWritten, "row", "rows") + " before the failure)");
    }

    if (!result.fileError.empty())
        fail(inputName + ": " + result.fileError + " (the output holds the "
            + counted(result.rowsWritten, "row", "rows") + " before it)");
    if (result.fileError.empty() && !command.quiet)
        noteSummary(result, run);

    if (recording) {
        if (workbook && !fileDigest(command.outputPath, &record.output.sha256, &record.output.bytes, &error))
            return fail("cannot read back " + outputName + " for the record of the run: " + error);
        if (!writeRunRecord(record, command.provenancePath, &error))
            return fail("cannot write the record of the run " + command.provenancePath + ": " + error);
    }
    return status;
}
