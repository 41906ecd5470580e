#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// Where the batch reads its rows from and writes its results to. A file
// descriptor in the program, a string in the tests and the benchmark.
class ByteSource
{
public:
    // What read() returns besides a count of bytes.
    static constexpr std::ptrdiff_t EndOfData = 0;
    static constexpr std::ptrdiff_t Failed = -1;
    // A signal arrived while waiting for data; nothing was read.
    static constexpr std::ptrdiff_t Interrupted = -2;

    virtual ~ByteSource() = default;
    virtual std::ptrdiff_t read(char *buffer, std::size_t capacity) = 0;
    // Why the last read failed, in plain words.
    virtual std::string failure() const { return {}; }
};

class ByteSink
{
public:
    virtual ~ByteSink() = default;
    // Writes all of data or returns false.
    virtual bool write(std::string_view data) = 0;
    virtual std::string failure() const { return {}; }
};

// A file descriptor that the caller opened and closes. A read that a signal
// interrupts returns Interrupted, so a stop request is seen at once even while
// waiting on a pipe or a terminal.
class FdSource : public ByteSource
{
public:
    explicit FdSource(int fd)
        : m_fd(fd)
    { }
    std::ptrdiff_t read(char *buffer, std::size_t capacity) override;
    std::string failure() const override { return m_failure; }

private:
    int m_fd;
    std::string m_failure;
};

class FdSink : public ByteSink
{
public:
    explicit FdSink(int fd)
        : m_fd(fd)
    { }
    bool write(std::string_view data) override;
    std::string failure() const override { return m_failure; }

private:
    int m_fd;
    std::string m_failure;
};

// Hands out a string in pieces of at most chunkSize bytes, so a test can make
// rows straddle the reader's refills.
class StringSource : public ByteSource
{
public:
    explicit StringSource(std::string_view text, std::size_t chunkSize = static_cast<std::size_t>(-1))
        : m_text(text)
        , m_chunkSize(chunkSize)
    { }
    std::ptrdiff_t read(char *buffer, std::size_t capacity) override;

private:
    std::string_view m_text;
    std::size_t m_chunkSize;
    std::size_t m_position = 0;
};

class StringSink : public ByteSink
{
public:
    bool write(std::string_view data) override
    {
        text.append(data);
        return true;
    }
    std::string text;
};
