#pragma once

#include "Working.h"

#include <QString>
#include <QtGlobal>

// The page "How these figures were worked out" that a print-out carries after
// its report when the print panel's "Add the working" is ticked: the steps of
// the window's last Calculate as HTML for the report engine, in the report's
// language (0 English, 1 Afrikaans), in the lines of the working's text with
// the steps that add nothing folded away, as the working panel first shows
// them. Headed by the employee's name and the calculator's title; each
// step's lines wrap under their own indent. Every text is escaped.
QString workingPageHtml(const working::Working &working, qint16 language, const QString &employeeName = QString(),
    const QString &calculatorTitle = QString());
