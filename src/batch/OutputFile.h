#pragma once

#include <string>

// What a path names: the file by device and inode when it exists, else the
// place a new file would take, as a path with every folder and link resolved,
// so "./out.csv" and "/home/me/out.csv" are one name before the file is made.
struct FileIdentity
{
    bool exists = false;
    bool isFolder = false;
    bool isRegular = false; // a device, a pipe or a terminal may be shared
    unsigned long long device = 0;
    unsigned long long inode = 0;
    std::string place; // resolved path; for a file that exists, only a fallback
};
FileIdentity identityOfPath(const std::string &path);
// The file open as fd (standard output, say); never a place.
FileIdentity identityOfOpenFile(int fd);
// One regular file, by inode, or one place not yet taken. Two writers
// of a terminal or a pipe destroy nothing, nor do a reader and a writer.
bool isSameTarget(const FileIdentity &a, const FileIdentity &b);

// The file the results go to. A regular file (or a name not yet taken) is
// written under a temporary name in the same folder and moved into place by
// commit(), so a file of that name is replaced whole or not at all; a device
// or a pipe (-o /dev/stdout) is written as it is.
class OutputFile
{
public:
    OutputFile() = default;
    OutputFile(const OutputFile &) = delete;
    OutputFile &operator=(const OutputFile &) = delete;
    // Removes the temporary file unless it was committed.
    ~OutputFile();

    // False, with *error in plain words, when the file cannot be made.
    bool open(const std::string &path, std::string *error);
    // Why open() failed, without the path ("it is a folder").
    const std::string &openFailure() const { return m_openFailure; }
    int fd() const { return m_fd; }
    // The temporary file's name, or empty when the target is written directly.
    const std::string &temporaryPath() const { return m_temporaryPath; }

    // Puts what was written in place of the target. False, with *error, when
    // it cannot be stored (the disk is full); the target is then left as it
    // was.
    bool commit(std::string *error);
    // Drops what was written; the target is left as it was.
    void discard();

private:
    int m_fd = -1;
    std::string m_targetPath;
    std::string m_temporaryPath;
    std::string m_openFailure;
};
