/*
 * Refuses a run whose output or record would be a file it reads. Each target gets a FileIdentity
 * from its open descriptor or from its path, and isSameTarget compares them pair by pair.
 */
#include "RunTargets.h"

#include "OutputFile.h"

#include <unistd.h>

namespace {

struct Target
{
    std::string name; // as a message gives it
    FileIdentity identity;
};

} // namespace

bool checkRunTargets(const RunTargets &targets, std::string *error)
{
    const bool toStandardOutput = targets.outputPath.empty() || targets.outputPath == "-";
    // The input is compared only by what its descriptor is open on, so an input from a pipe or a
    // terminal never matches.
    const Target input {"the input file", identityOfOpenFile(targets.inputFd)};
    const Target store {"the settings store", identityOfPath(targets.settingsPath)};
    const Target output = toStandardOutput
        ? Target {"the standard output", identityOfOpenFile(STDOUT_FILENO)}
        : Target {"the output " + targets.outputPath, identityOfPath(targets.outputPath)};

    // Opening the output destroys what was there; reading one's own output
    // never ends; a store with rows appended is no store.
    for (const Target *read : {&input, &store}) {
        if (isSameTarget(output.identity, read->identity)) {
            *error = output.name + " is " + read->name;
            return false;
        }
    }
    if (targets.recordPath.empty())
        return true;
    const FileIdentity record = identityOfPath(targets.recordPath);
    // The folder check comes first, so its message names the folder rather than a clash.
    if (record.isFolder) {
        *error = "the record of the run " + targets.recordPath + " cannot be written: it is a folder";
        return false;
    }
    for (const Target *other : {&input, &store, &output}) {
        // Two names for a file not yet made, such as out.json and ./out.json, match by their
        // resolved place.
        if (isSameTarget(record, other->identity)) {
            *error = "the record of the run " + targets.recordPath
                + " may not be the input, the output or the settings store (it is " + other->name + ")";
            return false;
        }
    }
    return true;
}
