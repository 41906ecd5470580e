#pragma once

#include <QString>

// A manual page (man(7) markup) made from a program's --help text, so the
// page and the help can never tell different stories. The help is read as
// the programs here write it:
//
//   Usage: NAME ARGUMENTS            -> SYNOPSIS (indented lines that follow
//          NAME OTHER ARGUMENTS         and start with the name, too)
//   First paragraph.                 -> DESCRIPTION; its first sentence is
//                                       also the summary under NAME
//   Options:                         -> a section of its own (OPTIONS)
//   TERM   what it is                -> a tagged entry; lines indented to the
//          continued                    text's column continue it
//   Exit status: text                -> a section of its own (EXIT STATUS)
//   Any other paragraph              -> a paragraph of the current section
struct ManPageInfo
{
    QString name; // the program's name, e.g. "kr2004-batch"
    QString source; // the footer's program and version, e.g. "Kovrane 2004 1.0.0"
    QString seeAlso; // another page to name under SEE ALSO, e.g. "kr2004"; may be empty
};

QString manPageFromHelp(const QString &helpText, const ManPageInfo &info);
