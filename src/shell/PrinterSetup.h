#pragma once

class QPrinter;
class QWidget;

// "Printer Setup": the toolkit's printer dialog on the printer that direct
// prints go to. What the user chooses there changes that printer; a cancel
// changes nothing and nothing is reported either way.
void runPrinterSetupDialog(QPrinter *printer, QWidget *owner);
