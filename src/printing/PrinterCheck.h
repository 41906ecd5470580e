#pragma once

class QPrinter;

// Whether a print can go anywhere: a default printer is installed, the
// shared printer names one that exists, or printer set-up sent the output
// to a PDF file.
bool printerAvailable(const QPrinter *printer);
