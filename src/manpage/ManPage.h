#pragma once

#include <QString>

// A manual page (man(7) markup) made from a program's --help text and a small
// source of the sections --help does not hold, so the page and the help can
// never tell different stories. The help is read as the programs here write
// it:
//
//   Usage: NAME ARGUMENTS            -> SYNOPSIS, one line per form: indented
//          [MORE ARGUMENTS]             lines continue a form, lines that
//          NAME OTHER ARGUMENTS         start with the name begin another
//   First paragraph.                 -> DESCRIPTION
//   OPERAND  what it is              -> a tagged paragraph of DESCRIPTION
//   -o FILE  what it does            -> a tagged paragraph of OPTIONS, one
//   --raw-text what it does             per option; lines indented to the
//              continued                text's column continue it
//   Options:                         -> a heading: the section OPTIONS
//   Exit status: text                -> the section EXIT STATUS
//   Any other paragraph              -> a paragraph of the current section
//
// An option's term is its words up to a gap of two blanks or more, or, with
// a single blank, the option and the words after it written as placeholders
// (FILE, N, comma|semicolon|tab); the rest of the line is its text.
struct ManPageInfo
{
    QString name; // the program's name, e.g. "kr2004-batch"
    QString source; // the footer's program and version, e.g. "Kovrane 2004 1.00.000"
    QString summary; // NAME's one line; empty: the help's first sentence
    // man(7) sections the help lacks (ENVIRONMENT, FILES, EXAMPLES, SEE
    // ALSO, ...), each starting with ".SH NAME". A section the help also
    // makes (DESCRIPTION, OPTIONS) is continued by it. The page puts its
    // sections in the order man-pages(7) gives.
    QString extraSections;
};

QString manPageFromHelp(const QString &helpText, const ManPageInfo &info);
