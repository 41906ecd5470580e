#pragma once

#include <string>
#include <vector>

// Every step a calculator's working can hold, in the order the rules work
// them out: any one working holds some of them, in this order, each once.
// The batch makes its detail columns from it, so a file's columns stay the
// same from row to row. Keyed by the batch's calculator names.
namespace working {

// Empty for a name no calculator has.
const std::vector<const char *> &stepOrderOf(const std::string &calculator);

} // namespace working
