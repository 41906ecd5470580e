#pragma once

class QMainWindow;

// Builds the main window's menu bar: every menu and item with its caption,
// access key, order and name. The actions do nothing until the main window
// connects them. F10 opens the first menu.
void buildMainMenus(QMainWindow *window);
