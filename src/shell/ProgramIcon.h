#pragma once

#include <QIcon>
#include <QImage>

// The program's icon, drawn rather than shipped: a rand sign on the blue of
// the print-outs' heading band. The build draws the installed icon files
// with the same code, so the menu entry and the windows show one icon.
QIcon programIcon();

// The icon at one size, in pixels square.
QImage programIconImage(int size);

// The sizes the program and the installed icon theme carry.
inline constexpr int kProgramIconSizes[] = {16, 24, 32, 48, 64, 128, 256};
