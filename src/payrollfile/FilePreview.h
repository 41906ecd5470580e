#pragma once

#include "FieldParsing.h"
#include "FileColumnTies.h"

#include <string>
#include <vector>

// The head of a payroll file as the batch reads it: its separator (found
// from the header row), whether it starts with a byte-order mark, the header
// and the first rows.
struct FilePreview
{
    bool ok = false;
    std::string failure; // why the file could not be read, in plain words
    char separator = ',';
    bool byteOrderMark = false;
    std::vector<std::string> header;
    std::vector<std::vector<std::string>> rows;
    std::vector<long long> lines; // the line each row starts on

    // A comma that is not the separator may be a decimal comma.
    DecimalMark decimalMark() const { return separator == ',' ? DecimalMark::Point : DecimalMark::PointOrComma; }
};

// Reads the header and up to rowLimit rows (rows of blank cells left out,
// as the batch leaves them out).
FilePreview readFilePreview(const std::string &path, std::size_t rowLimit);

// One cell of the preview as it will be read: its value's text as the
// field would show it, or why it cannot be read.
struct CellReading
{
    bool readable = true;
    bool fromDefault = false; // empty: the window's default or the stored settings
    std::string text; // the value as read, or the reason it cannot be
};

CellReading readPreviewCell(
    const std::string &cell, const InputColumn &input, const std::string &columnName, DecimalMark mark);

// The separator as the window names it: "comma", "semicolon" or "tab".
const char *separatorName(char separator);
