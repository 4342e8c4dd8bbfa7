/*
 * Reads lines from the stream's buffer into one fixed array sized kLinesPerBuffer times (maxLine +
 * 1) bytes. Next scans the unread bytes [m_begin, m_end) for a line feed and remembers in
 * m_scanned how far it has looked, so a refill does not scan the same bytes again. Fill slides the
 * unread bytes to the front of the array and tops it up. A line over the bound sets m_skipping,
 * and the next call to Next first runs SkipRest, which drops bytes up to the line feed, refilling
 * from an empty array.
 */
#include "cli/linereader.h"

#include <cerrno>
#include <cstring>
#include <ios>

namespace sp {

namespace {

// Room for several longest lines, so that refills are few and large.
constexpr std::size_t kLinesPerBuffer = 4;

} // namespace

// The +1 leaves room for each line's feed, so the array holds four lines of the bound together
// with their feeds.
TLineReader::TLineReader(std::istream &in, std::size_t maxLine)
    : m_in(in), m_maxLine(maxLine), m_capacity(kLinesPerBuffer * (maxLine + 1)), m_buffer(new char[m_capacity])
{}

bool TLineReader::Fill()
{
    if (m_atEnd)
        return false;
    std::streambuf *source = m_in.rdbuf();
    if (m_begin > 0) {
        std::memmove(m_buffer.get(), m_buffer.get() + m_begin, m_end - m_begin);
        m_end -= m_begin;
        m_begin = 0;
    }
    std::streamsize got = 0;
    // errno is cleared so that, if the read throws, a nonzero errno is the reason for this read.
    errno = 0;
    try {
        // A file buffer throws on a read error (a folder opens, and then fails to read).
        if (source)
            got = source->sgetn(m_buffer.get() + m_end, static_cast<std::streamsize>(m_capacity - m_end));
    } catch (const std::ios_base::failure &) {
        m_error = errno != 0 ? std::strerror(errno) : "read error";
        m_atEnd = true;
        return false;
    }
    // A read that gives no bytes is taken as the end, and the reader never reads again after it.
    if (got <= 0) {
        m_atEnd = true;
        return false;
    }
    m_end += static_cast<std::size_t>(got);
    return true;
}

void TLineReader::SkipRest()
{
    for (;;) {
        const char *start = m_buffer.get() + m_begin;
        const void *feed = std::memchr(start, '\n', m_end - m_begin);
        if (feed) {
            m_begin += static_cast<std::size_t>(static_cast<const char *>(feed) - start) + 1;
            break;
        }
        // No line feed among the unread bytes: all of them belong to the long line and are
        // dropped, so the refill starts from an empty array.
        m_begin = m_end = 0;
        if (!Fill())
            break;
    }
    m_scanned = 0;
    m_skipping = false;
}

TLineReader::TStatus TLineReader::Next(std::string_view &line)
{
    if (m_skipping)
        SkipRest();
    for (;;) {
        if (!m_error.empty())
            return TStatus::Failed;
        const char *start = m_buffer.get() + m_begin;
        const std::size_t unread = m_end - m_begin;
        const void *feed = std::memchr(start + m_scanned, '\n', unread - m_scanned);
        const std::size_t length = feed ? static_cast<std::size_t>(static_cast<const char *>(feed) - start) : unread;
        // Checked before any line is returned, so a long line is reported as soon as more than
        // maxLine bytes without a feed are in the array. With maxLine 4, "abcdefg" gives TooLong
        // on the first look after the fill, before its end is read.
        if (length > m_maxLine) {
            ++m_lineNumber;
            m_skipping = true;
            return TStatus::TooLong;
        }
        if (feed || (m_atEnd && unread > 0)) {
            ++m_lineNumber;
            line = std::string_view(start, length);
            m_begin += feed ? length + 1 : length;
            m_scanned = 0;
            return TStatus::Line;
        }
        m_scanned = unread;
        // A failed Fill with unread bytes left loops once more; m_atEnd is then true, so those
        // bytes come out as the last line.
        if (!Fill() && m_end == m_begin)
            return m_error.empty() ? TStatus::End : TStatus::Failed;
    }
}

} // namespace sp
