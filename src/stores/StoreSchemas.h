#pragma once

#include <QString>

// The scripts that make the two stores, compiled into the program so that a
// lost or broken print-data store can be made again at run time.
namespace storeschemas {

QString printDataScript();
QString settingsScript();

} // namespace storeschemas
