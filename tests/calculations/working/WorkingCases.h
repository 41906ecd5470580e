#pragma once

#include "SettingsValues.h"
#include "Working.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

// One calculation of one calculator, on inputs drawn from a seed, with its
// working and the results its window shows, in the rules' order. The draws
// use the generator's raw output only, so a seed gives the same inputs on
// every machine (the stored expected outputs depend on it).
struct WorkingCase
{
    bool calculated = false; // false: the calculation refused these inputs
    working::Working working;
    std::vector<std::pair<std::string, double>> results;
    bool endsWithProof = false; // net-to-gross: the proof follows the results
    SettingsValues settings; // the Setup panel's values the calculation took
};

const std::vector<std::string> &calculatorsWithWorking();
// record false: the calculation runs without a Working (the steps stay empty).
WorkingCase workingCaseFor(const std::string &calculator, std::uint32_t seed, bool record = true);
