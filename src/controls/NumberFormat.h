#pragma once

#include <QString>

// Fixed-point text for a field: rounds the exact value of the double half
// away from zero (2.675 is stored just below 2.675, so it shows 2.67; 0.125
// is exact, so it shows 0.13). A value that is not finite, or too large to
// show, gives an empty text: a field never shows "inf" or "nan".
QString formatFixed(double value, int decimals);

// The same value grouped for print-outs the South African way: a space
// between thousands and a decimal point, e.g. "1 234 567.89".
QString formatGrouped(double value, int decimals);
