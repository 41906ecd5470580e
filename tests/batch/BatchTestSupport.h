#pragma once

#include "BatchRun.h"
#include "CsvReader.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// Runs a calculator over CSV text and reads the output back as records.
struct BatchOutput
{
    BatchResult result;
    std::string text;
    std::vector<std::vector<std::string>> records;

    // The cell of a data row (from 0) under the named output column.
    std::string cell(std::size_t row, const std::string &column) const
    {
        const std::vector<std::string> &header = records.at(0);
        for (std::size_t c = 0; c < header.size(); ++c) {
            if (header[c] == column)
                return records.at(row + 1).at(c);
        }
        ADD_FAILURE() << "no column " << column;
        return {};
    }
};

inline BatchOutput runBatch(const std::string &calculatorName, const std::string &input,
    const StoredSettings &settings = {}, std::size_t readChunk = static_cast<std::size_t>(-1))
{
    BatchOutput output;
    const std::unique_ptr<CalculatorAdapter> calculator = makeCalculator(calculatorName);
    if (!calculator) {
        ADD_FAILURE() << "no calculator " << calculatorName;
        return output;
    }
    output.result = runBatchOnText(*calculator, input, &output.text, settings, readChunk);
    // The output is in the input's dialect: its separator found again.
    StringSource source(output.text);
    CsvReader reader(source, std::size_t(1) << 20, std::size_t(64) << 20, 0);
    while (reader.next() == CsvReader::Status::Record)
        output.records.emplace_back(reader.fields().begin(), reader.fields().end());
    return output;
}

inline StoredSettings storedSettings(double employeeUIF, double employerUIF, double levy, double limit)
{
    StoredSettings stored;
    stored.available = true;
    stored.values.EmployeeUIFPercent = employeeUIF;
    stored.values.EmployerUIFPercent = employerUIF;
    stored.values.SkillsLevyPercent = levy;
    stored.values.UIFMonthlyLimit = limit;
    return stored;
}
