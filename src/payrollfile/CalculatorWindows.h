#pragma once

#include <QString>

#include <string>

// The calculator window that shows what a batch calculator works out, by
// the batch's name ("monthly" -> "frmMonthly"); empty for an unknown name.
QString calculatorWindowName(const std::string &batchName);
