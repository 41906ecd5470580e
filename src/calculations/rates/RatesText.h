#pragma once

#include "PayRates.h"

#include <QString>

// The block "Rates" that follows the steps of a check's or a package's
// working, in the working panel and on the working page: how the rates were
// worked (the same calculation at the case and one step above it), the two
// calculations' figures, their changes and the marginal rates, and the
// average rate, as lines of fixed-width text.
namespace rates {

QString ratesBlockText(const PayModel &model, const PayRates &rates, bool afrikaans = false);

// The working's text with the block after it, a blank line between; the
// text alone without a model (the windows without rates) or a working.
QString withRatesBlock(const QString &workingText, const PayModel *model, bool afrikaans = false);

// A percentage as the rates show it: "31.25 %".
QString percentText(double percent);

} // namespace rates
