#pragma once

#include <QIcon>

// The preview window's toolbar icons, drawn here so the program needs no
// image files and looks the same on every desktop theme.
namespace previewicons {

QIcon suitcase(); // export: "click on the suitcase button"
QIcon printer();
QIcon zoomIn();
QIcon zoomOut();
QIcon fitWidth();
QIcon fitPage();

} // namespace previewicons
