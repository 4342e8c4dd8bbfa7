// Lines of a stream through one fixed buffer. A line longer than the bound is reported and
// then skipped to its end without being kept, so memory stays the same whatever the input
// holds (a line of gigabytes, /dev/zero) and one bad line costs nothing but its reading.
#pragma once

#include <cstddef>
#include <istream>
#include <memory>
#include <string>
#include <string_view>

namespace sp {

class TLineReader {
public:
    /// The longest line taken [bytes, without its line feed].
    static constexpr std::size_t kMaxLine = 64 * 1024;

    enum class TStatus {
        Line,    ///< a line, in the view Next gave
        TooLong, ///< a line over the bound: only its number is known; the next call skips its rest
        End,     ///< no more lines
        Failed,  ///< the input could not be read (a folder, an I/O error): Error() says why
    };

    /// Reads `in` from where it stands; `maxLine` is the bound [bytes].
    explicit TLineReader(std::istream &in, std::size_t maxLine = kMaxLine);

    /// The next line, without its line feed (a carriage return before it stays). The view
    /// holds until the next call. A last line without a line feed is a line; an empty input
    /// has none. Once reading failed, every call answers Failed (the lines before it were
    /// given; a part line read before the failure is not).
    TStatus Next(std::string_view &line);

    /// The number of the line Next gave last, counting from 1 (0 before the first).
    long long LineNumber() const { return m_lineNumber; }

    /// Why reading failed (the system's words, e.g. "Is a directory"); empty while it has not.
    const std::string &Error() const { return m_error; }

private:
    bool Fill(); // more bytes after the unread ones; false at the end of the input
    void SkipRest();

    std::istream &m_in;
    std::size_t m_maxLine;
    std::size_t m_capacity;
    std::unique_ptr<char[]> m_buffer;
    std::size_t m_begin = 0;   // the unread bytes are [m_begin, m_end)
    std::size_t m_scanned = 0; // bytes after m_begin known to hold no line feed
    std::size_t m_end = 0;
    bool m_atEnd = false;
    bool m_skipping = false;
    long long m_lineNumber = 0;
    std::string m_error;
};

} // namespace sp
