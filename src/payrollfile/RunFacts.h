#pragma once

#include "BatchRun.h"

#include <QDateTime>

#include <string>
#include <vector>

// What the results a window holds were made from: enough to save them as
// the batch would, to run a row of them again, and to record the run.
struct RunFacts
{
    std::string calculator;
    std::string path;
    std::vector<std::string> header;
    std::vector<int> inputOfColumn;
    BatchOptions options;
    std::vector<std::size_t> copiedColumns;
    StoredSettings settings;
    bool byteOrderMark = false;
    char separator = ','; // as the run found them
    char decimalMark = '.';
    std::string started;
    std::string ended;
    QDateTime fileModified;
    qint64 fileSize = 0;
    BatchResult result;
    bool stopped = false;
};
