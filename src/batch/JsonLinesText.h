#pragma once

#include <string>
#include <string_view>
#include <vector>

// What JSON lines can carry of a CSV file's text.
namespace jsonlines {

// The keys of a row's "inputs": each header as written, and a repeated one
// with "#2", "#3"... behind it, passing over a name the header holds
// already ("Note", "Note#2", "Note" gives "Note", "Note#2", "Note#3"), so no
// two columns share a key and no value is lost.
std::vector<std::string> inputKeys(const std::vector<std::string> &headers);

// True when text is well-formed UTF-8: no stray or missing continuation
// byte, no overlong form, no surrogate, nothing past U+10FFFF.
bool isValidUtf8(std::string_view text);

} // namespace jsonlines
