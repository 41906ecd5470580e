/*
 * Fits a CSV file's text to JSON lines: inputKeys gives each header column a key no other column
 * shares, and isValidUtf8 tells whether text can be carried at all.
 */
#include "JsonLinesText.h"

#include <unordered_set>

namespace jsonlines {

std::vector<std::string> inputKeys(const std::vector<std::string> &headers)
{
    // written holds every header as written, so a numbered key never takes a name a later column
    // needs: "A", "A", "A#2" gives "A", "A#3", "A#2".
    const std::unordered_set<std::string_view> written(headers.begin(), headers.end());
    std::unordered_set<std::string> used;
    std::vector<std::string> keys;
    keys.reserve(headers.size());
    for (const std::string &header : headers) {
        std::string key = header;
        for (int n = 2; used.count(key) > 0; ++n) {
            key = header + "#" + std::to_string(n);
            if (written.count(key) > 0)
                key = header; // another column's own name: try the next number
        }
        used.insert(key);
        keys.push_back(std::move(key));
    }
    return keys;
}

bool isValidUtf8(std::string_view text)
{
    const auto *byte = reinterpret_cast<const unsigned char *>(text.data());
    const std::size_t size = text.size();
    std::size_t i = 0;
    while (i < size) {
        const unsigned char lead = byte[i];
        if (lead < 0x80) {
            ++i;
            continue;
        }
        std::size_t length = 0;
        unsigned char low = 0x80; // the second byte's range, which rules out
        unsigned char high = 0xBF; // overlong forms, surrogates and > U+10FFFF
        // For example, 0xE0 needs a second byte of 0xA0 or more, 0xED one of 0x9F or less, and
        // 0xF4 one of 0x8F or less. The leads 0xC0, 0xC1, 0xF5 and above, and a continuation byte
        // standing first, are refused.
        if (lead >= 0xC2 && lead <= 0xDF) {
            length = 2;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            length = 3;
            low = lead == 0xE0 ? 0xA0 : 0x80;
            high = lead == 0xED ? 0x9F : 0xBF;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            length = 4;
            low = lead == 0xF0 ? 0x90 : 0x80;
            high = lead == 0xF4 ? 0x8F : 0xBF;
        } else {
            return false;
        }
        // The length is checked before any byte past the lead is read, so a sequence cut off by
        // the end of the text fails.
        if (i + length > size || byte[i + 1] < low || byte[i + 1] > high)
            return false;
        for (std::size_t k = 2; k < length; ++k) {
            if (byte[i + k] < 0x80 || byte[i + k] > 0xBF)
                return false;
        }
        i += length;
    }
    return true;
}

} // namespace jsonlines
