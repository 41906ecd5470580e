#pragma once

#include <QIcon>

// The program's icon, drawn rather than shipped: a rand sign on the blue of
// the print-outs' heading band.
QIcon programIcon();
