#pragma once

#include "BatchRun.h"
#include "Working.h"

#include <memory>
#include <string>
#include <vector>

// One row of a payroll file calculated again on its own, through the batch's
// row loop with the run's ties and settings, for what the results table
// does not hold: the inputs as the calculation took them and the working.
struct ReplayedRow
{
    bool calculated = false;
    std::string error;
    std::vector<double> inputs;
    working::Working working;
};

// header and cells as the file has them; options with the file's separator
// and the run's ties; copiedColumns: the columns the header ties by name
// that the run copied instead.
ReplayedRow replayRow(const std::string &calculator, const std::vector<std::string> &header,
    const std::vector<std::string_view> &cells, const BatchOptions &options,
    const std::vector<std::size_t> &copiedColumns, const StoredSettings &settings);
