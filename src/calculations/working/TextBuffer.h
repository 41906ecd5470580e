#pragma once

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <string>
#include <string_view>

// Writing the working out quickly: a row's text and JSON are hundreds of
// small parts (a caption, a figure, a few words), each too small to be
// worth the call and the checks of std::string::append.
namespace working {

// Copies n bytes with a few loads and stores, without a call: two copies of
// a fixed size that overlap in the middle cover any length up to twice it.
inline void copyBytes(char *to, const char *from, std::size_t n)
{
    if (n >= 8) {
        if (n > 32) {
            std::memcpy(to, from, n);
        } else if (n >= 16) {
            std::memcpy(to, from, 16);
            std::memcpy(to + n - 16, from + n - 16, 16);
        } else {
            std::memcpy(to, from, 8);
            std::memcpy(to + n - 8, from + n - 8, 8);
        }
    } else if (n >= 4) {
        std::memcpy(to, from, 4);
        std::memcpy(to + n - 4, from + n - 4, 4);
    } else if (n > 0) {
        // 1 to 3 bytes: the first, the middle and the last cover them.
        to[0] = from[0];
        to[n / 2] = from[n / 2];
        to[n - 1] = from[n - 1];
    }
}

// Writes straight into a string's own storage, from its end on: room is
// made in large steps, then each part is a plain copy. The string is cut to
// what was written when the buffer goes; in between it holds spare bytes.
class TextBuffer
{
public:
    explicit TextBuffer(std::string &out)
        : m_out(out)
        , m_start(out.size())
        , m_size(out.size())
    { }
    ~TextBuffer() { m_out.resize(m_size); }
    TextBuffer(const TextBuffer &) = delete;
    TextBuffer &operator=(const TextBuffer &) = delete;

    std::size_t size() const { return m_size; }
    // Takes back what was written after size.
    void cutTo(std::size_t size) { m_size = size; }

    // Room for at least bytes more. The unchecked writes below, and at(),
    // may use it until the next call.
    void makeRoom(std::size_t bytes)
    {
        if (m_out.size() - m_size < bytes)
            grow(bytes);
    }
    char *at() { return &m_out[0] + m_size; }
    // The bytes from at() on that may be written.
    std::size_t room() const { return m_out.size() - m_size; }
    // What was written at at(), up to end.
    void wroteTo(const char *end) { m_size = static_cast<std::size_t>(end - m_out.data()); }

    // Bytes written before, from at on: to be copied once more, as the
    // string may move when room is made.
    std::string_view written(std::size_t at, std::size_t length) const { return {m_out.data() + at, length}; }

    // Unchecked: within room made before.
    void put(char c) { m_out[m_size++] = c; }
    void put(std::string_view text)
    {
        copyBytes(at(), text.data(), text.size());
        m_size += text.size();
    }

    // Checked: each makes its own room.
    void append(char c)
    {
        makeRoom(1);
        put(c);
    }
    void append(std::string_view text)
    {
        makeRoom(text.size());
        put(text);
    }
    void append(const char *text) { append(std::string_view(text)); }

private:
    void grow(std::size_t bytes)
    {
        // The spare bytes are filled in when made: as many again as this
        // buffer has written, so that a long text grows in few steps and a
        // short one fills little.
        const std::size_t wanted = m_size + bytes;
        m_out.resize(wanted + std::max<std::size_t>(64, m_size - m_start));
    }

    std::string &m_out;
    const std::size_t m_start;
    std::size_t m_size;
};

} // namespace working
