#pragma once

#include "BatchRun.h"

#include <string>
#include <string_view>
#include <vector>

// What the run's two paths, one row at a time and on every core, share.
namespace batchrun {

inline bool isBlank(std::string_view text)
{
    for (const char c : text) {
        if (c != ' ' && c != '\t')
            return false;
    }
    return true;
}

inline bool allBlank(const std::vector<std::string_view> &fields)
{
    for (const std::string_view field : fields) {
        if (!isBlank(field))
            return false;
    }
    return true;
}

// Starts a row's message with its line and, when known, its column.
inline void placeError(std::string &message, long long line, const std::string &column)
{
    std::string place = "line " + std::to_string(line);
    place += column.empty() ? ": " : ", " + column + ": ";
    message.insert(0, place);
}

inline bool stopped(const StopFlag *stop)
{
    return stop && stop->load(std::memory_order_relaxed) != 0;
}

} // namespace batchrun
