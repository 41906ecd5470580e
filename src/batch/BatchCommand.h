#pragma once

#include "CalculatorAdapter.h"
#include "ColumnMap.h"
#include "WorkingOutput.h"

#include <string>
#include <vector>

// The command line of kr2004-batch:
//   kr2004-batch CALCULATOR INPUT.csv [-o OUTPUT.csv] [-s Settings.mdb] [-q]
//                [--separator comma|semicolon|tab] [--raw-text] [--provenance FILE]
//                [--output-separator comma|semicolon|tab] [--decimal-mark point|comma]
//                [--map "HEADER=INPUT"]... [--map-file FILE]
//                [--detail 0|1|2] [--format csv|jsonl|xlsx] [--rates]
//   kr2004-batch --columns CALCULATOR
//   kr2004-batch --help | --version
struct BatchCommand
{
    enum Action { Run, Help, Version, Columns };
    Action action = Run;
    std::string calculator;
    std::string inputPath; // "-" reads standard input
    std::string outputPath; // empty or "-" writes standard output
    std::string settingsPath; // empty takes Settings.mdb beside the program
    bool quiet = false; // nothing on standard error but what stops the run
    char separator = 0; // 0: found from the header row
    char outputSeparator = 0; // 0: the input's
    char decimalMark = 0; // 0: the input's
    std::vector<ColumnTie> ties; // --map, in order
    std::string mapFilePath; // --map-file, read before the run
    bool rawText = false; // text cells written as they are, formulas too
    std::string provenancePath; // where the record of the run goes, or empty
    int detail = 0; // 1: a column per intermediate value; 2: the working as text as well
    OutputFormat format = OutputFormat::Csv;
    bool rates = false; // the marginal and average rate columns (checks and packages)
};

// False, with *error, for a command line that cannot be run.
bool parseBatchCommand(const std::vector<std::string> &arguments, BatchCommand *command, std::string *error);

std::string batchUsageText();

// The columns a calculator reads and writes, with the fields' ranges and
// defaults, for --columns.
std::string batchColumnsText(const CalculatorAdapter &calculator);
