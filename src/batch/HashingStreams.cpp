/*
 * Passes reads and writes through to the wrapped stream, counting the bytes that got through and
 * adding them to the SHA-256 only when hashing is on.
 */
#include "HashingStreams.h"

std::ptrdiff_t HashingSource::read(char *buffer, std::size_t capacity)
{
    const std::ptrdiff_t count = m_source.read(buffer, capacity);
    // A count of zero or below is passed back as it is, neither counted nor hashed.
    if (count > 0) {
        if (m_hashing)
            m_hash.addData(QByteArrayView(buffer, count));
        m_bytes += count;
    }
    return count;
}

bool HashingSink::write(std::string_view data)
{
    // Only what the sink took counts.
    if (!m_sink.write(data))
        return false;
    if (m_hashing)
        m_hash.addData(QByteArrayView(data.data(), static_cast<qsizetype>(data.size())));
    m_bytes += static_cast<long long>(data.size());
    return true;
}
