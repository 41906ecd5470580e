#pragma once

#include <string>

// The files one run touches. It reads the input and the settings store and
// writes the output (a file, or standard output) and the record of the run.
struct RunTargets
{
    int inputFd = -1; // open; standard input or the named file
    std::string settingsPath; // the store, whether it exists or not
    std::string outputPath; // empty or "-": standard output
    std::string recordPath; // empty: no record
};

// False, with *error in plain words, when a file the run writes is a file it
// reads, or the output and the record are one file: by device and inode where
// the file exists, by its resolved place where it does not yet, and for
// standard output by what it is open on (a file it is appended to included).
// A record that names a folder is refused too, before anything is written.
bool checkRunTargets(const RunTargets &targets, std::string *error);
