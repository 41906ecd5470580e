#pragma once

class QWidget;

// Closes the frame a child window sits in (or the window itself when it has
// none), which runs the window's own close handling and discards it.
void closeFrameOf(QWidget *window);
