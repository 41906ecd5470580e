#pragma once

#include "CalculatorAdapter.h"

#include <QStringList>

class QWidget;

// The hook "Open in calculator" fills a calculator window through: each
// input's value goes into the field beside the caption the batch knows the
// input by, the way a user would type it, so the window's own values follow
// its fields. The Setup panel's values and text inputs stay as the window
// has them. Returns the value names of the inputs that found no field.
QStringList fillCalculatorFields(QWidget *window, const CalculatorAdapter &calculator, const double *inputs);
