#pragma once

#include "ByteStreams.h"

#include <QCryptographicHash>

// Streams that pass bytes through and keep their SHA-256 and count, so the
// record of a run can name exactly the files it read and wrote. The hash
// costs as much as the rest of a run, so it is only taken when asked for.
class HashingSource : public ByteSource
{
public:
    HashingSource(ByteSource &source, bool hashing)
        : m_source(source)
        , m_hash(QCryptographicHash::Sha256)
        , m_hashing(hashing)
    { }
    std::ptrdiff_t read(char *buffer, std::size_t capacity) override;
    std::string failure() const override { return m_source.failure(); }

    std::string sha256() const { return m_hash.result().toHex().toStdString(); }
    long long bytes() const { return m_bytes; }

private:
    ByteSource &m_source;
    QCryptographicHash m_hash;
    bool m_hashing;
    long long m_bytes = 0;
};

class HashingSink : public ByteSink
{
public:
    HashingSink(ByteSink &sink, bool hashing)
        : m_sink(sink)
        , m_hash(QCryptographicHash::Sha256)
        , m_hashing(hashing)
    { }
    bool write(std::string_view data) override;
    std::string failure() const override { return m_sink.failure(); }

    std::string sha256() const { return m_hash.result().toHex().toStdString(); }
    long long bytes() const { return m_bytes; }

private:
    ByteSink &m_sink;
    QCryptographicHash m_hash;
    bool m_hashing;
    long long m_bytes = 0;
};
