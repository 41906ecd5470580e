// kr2004-batch: runs one calculator over every row of a CSV file. No window
// is ever made; the program needs Qt Core (and Qt SQL for Settings.mdb) only.
#include "ApplicationPaths.h"
#include "BatchCommand.h"
#include "BatchRun.h"
#include "BatchSettings.h"
#include "ProgressLine.h"

#include <QCoreApplication>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

enum ExitStatus { AllCalculated = 0, SomeRowsFailed = 1, CannotRun = 2, Stopped = 130 };

volatile std::sig_atomic_t g_stopRequested = 0;

void requestStop(int)
{
    g_stopRequested = 1;
}

// Ctrl+C asks the run to stop after the row it is on. Reads are not resumed
// after the signal, so a wait for input ends at once; a second Ctrl+C ends
// the program the usual way.
void catchInterrupt()
{
    struct sigaction action;
    std::memset(&action, 0, sizeof action);
    action.sa_handler = requestStop;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESETHAND;
    sigaction(SIGINT, &action, nullptr);
}

int fail(const std::string &message)
{
    std::fprintf(stderr, "kr2004-batch: %s\n", message.c_str());
    return CannotRun;
}

bool sameFile(int fd, const std::string &path)
{
    struct stat a;
    struct stat b;
    return fstat(fd, &a) == 0 && stat(path.c_str(), &b) == 0 && a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// The Settings.mdb the windows use: beside the program in the build folder
// or a portable copy, in the user's data folder when installed.
std::string defaultSettingsPath()
{
    return ApplicationPaths::forRunningProgram().settingsDbPath().toStdString();
}

std::string joined(const std::vector<std::string> &names)
{
    std::string text;
    for (const std::string &name : names)
        text += (text.empty() ? "" : ", ") + name;
    return text;
}

// Settings.mdb supplies every settings value the file does not give. A store
// that cannot be read stops the run before any output, unless the file gives
// every settings column and no store was named: then only rows that leave a
// settings cell empty fail.
bool prepareSettings(
    const BatchCommand &command, const CalculatorAdapter &calculator, BatchRun &run, std::string *error)
{
    if (!takesSettings(calculator.inputs()))
        return true;
    const std::string path = command.settingsPath.empty() ? defaultSettingsPath() : command.settingsPath;
    const StoredSettings stored = readStoredSettings(path, calculator.inputs());
    run.setStoredSettings(stored);
    if (stored.available)
        return true;
    const std::vector<std::string> notGiven = run.columns().settingsNotGiven(calculator.inputs());
    if (!notGiven.empty() || !command.settingsPath.empty()) {
        *error = "the settings could not be read from " + path + ": " + stored.failure;
        if (!notGiven.empty())
            *error += "\n  (the file gives no column for " + joined(notGiven) + ")";
        return false;
    }
    std::fprintf(stderr,
        "kr2004-batch: note: the settings could not be read from %s: %s; rows that leave a settings cell empty "
        "fail\n",
        path.c_str(), stored.failure.c_str());
    return true;
}

void noteOtherColumns(const BatchRun &run, const char *calculatorName)
{
    for (const int column : run.columns().otherColumns)
        std::fprintf(stderr, "kr2004-batch: note: column \"%s\" is no input of %s; it is copied as it is\n",
            run.columns().headers[static_cast<std::size_t>(column)].c_str(), calculatorName);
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
    const std::unique_ptr<CalculatorAdapter> calculator = makeCalculator(command.calculator);
    if (command.action == BatchCommand::Columns) {
        std::fputs(batchColumnsText(*calculator).c_str(), stdout);
        return AllCalculated;
    }

    const bool fromStandardInput = command.inputPath == "-";
    const int inputFd = fromStandardInput ? STDIN_FILENO : open(command.inputPath.c_str(), O_RDONLY | O_CLOEXEC);
    if (inputFd < 0)
        return fail("cannot read " + command.inputPath + ": " + std::strerror(errno));
    catchInterrupt();

    FdSource source(inputFd);
    BatchRun run(*calculator, source);
    if (!run.readHeader(&g_stopRequested)) {
        if (g_stopRequested)
            return Stopped;
        return fail(command.inputPath + ": " + run.error());
    }
    if (!command.quiet)
        noteOtherColumns(run, calculator->name());
    if (!prepareSettings(command, *calculator, run, &error))
        return fail(error);
    run.setOutput(command.detail, command.format);

    int outputFd = STDOUT_FILENO;
    if (!command.outputPath.empty() && command.outputPath != "-") {
        // Opening the output empties it; it must not be the file being read.
        if (!fromStandardInput && sameFile(inputFd, command.outputPath))
            return fail("the output " + command.outputPath + " is the input file");
        outputFd = open(command.outputPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
        if (outputFd < 0)
            return fail("cannot write " + command.outputPath + ": " + std::strerror(errno));
    }

    FdSink sink(outputFd);
    CsvWriter writer(sink);
    ProgressLine progress(stderr);
    BatchRun::Progress onProgress;
    if (!command.quiet)
        onProgress = [&progress](long long rows) { progress.update(rows); };
    const BatchResult result = run.run(writer, &g_stopRequested, onProgress);
    if (!command.quiet)
        progress.finish(result.rows);
    if (outputFd != STDOUT_FILENO && close(outputFd) != 0 && result.fileError.empty())
        return fail("cannot write " + command.outputPath + ": " + std::strerror(errno));

    if (!result.fileError.empty())
        return fail(command.inputPath + ": " + result.fileError + " (the output holds the "
            + std::to_string(result.rows) + " rows before it)");
    if (!command.quiet)
        std::fprintf(stderr, "kr2004-batch: %lld rows, %lld calculated, %lld with an error%s\n", result.rows,
            result.rows - result.failedRows, result.failedRows, result.interrupted ? "; stopped by Ctrl+C" : "");
    if (result.interrupted)
        return Stopped;
    return result.failedRows > 0 ? SomeRowsFailed : AllCalculated;
}
