#pragma once

#include "ByteStreams.h"

#include <QCryptographicHash>

// Streams that pass bytes through and keep their SHA-256 and count, so the
// record of a run can name exactly the files it read and wrote.
class HashingSource : public ByteSource
{
public:
    explicit HashingSource(ByteSource &source)
        : m_source(source)
        , m_hash(QCryptographicHash::Sha256)
    { }
    std::ptrdiff_t read(char *buffer, std::size_t capacity) override;
    std::string failure() const override { return m_source.failure(); }

    std::string sha256() const { return m_hash.result().toHex().toStdString(); }
    long long bytes() const { return m_bytes; }

private:
    ByteSource &m_source;
    QCryptographicHash m_hash;
    long long m_bytes = 0;
};

class HashingSink : public ByteSink
{
public:
    explicit HashingSink(ByteSink &sink)
        : m_sink(sink)
        , m_hash(QCryptographicHash::Sha256)
    { }
    bool write(std::string_view data) override;
    std::string failure() const override { return m_sink.failure(); }

    std::string sha256() const { return m_hash.result().toHex().toStdString(); }
    long long bytes() const { return m_bytes; }

private:
    ByteSink &m_sink;
    QCryptographicHash m_hash;
    long long m_bytes = 0;
};
