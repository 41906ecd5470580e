/*
 * Byte sources and sinks over POSIX file descriptors and over text held in memory. Each source
 * returns a count, where 0 is the end, or Interrupted or Failed. The file sink writes until all of
 * its data is out.
 */
#include "ByteStreams.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <unistd.h>

std::ptrdiff_t FdSource::read(char *buffer, std::size_t capacity)
{
    // A count of 0 is the end of input and is passed on as it is. EINTR becomes Interrupted, so
    // the caller can check its stop flag and read again.
    const ssize_t count = ::read(m_fd, buffer, capacity);
    if (count >= 0)
        return count;
    if (errno == EINTR)
        return Interrupted;
    m_failure = std::strerror(errno);
    return Failed;
}

bool FdSink::write(std::string_view data)
{
    // write may take only part of the data, so the loop goes on with the rest until none is left.
    while (!data.empty()) {
        const ssize_t count = ::write(m_fd, data.data(), data.size());
        if (count < 0) {
            // A signal before anything was written: the write is simply repeated.
            if (errno == EINTR)
                continue;
            m_failure = std::strerror(errno);
            return false;
        }
        data.remove_prefix(static_cast<std::size_t>(count));
    }
    return true;
}

std::ptrdiff_t StringSource::read(char *buffer, std::size_t capacity)
{
    // m_chunkSize limits each read. A chunk of 3 over "abcdefg" gives 3, 3, 1 and then 0, the end.
    const std::size_t count = std::min({capacity, m_chunkSize, m_text.size() - m_position});
    std::memcpy(buffer, m_text.data() + m_position, count);
    m_position += count;
    return static_cast<std::ptrdiff_t>(count);
}
