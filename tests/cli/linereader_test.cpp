#include "cli/linereader.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <ios>
#include <sstream>
#include <streambuf>
#include <string>
#include <vector>

using namespace std::string_literals;
using sp::TLineReader;

namespace {

// A source that hands out at most three bytes a read, as a pipe may.
class TrickleBuffer : public std::streambuf {
public:
    explicit TrickleBuffer(std::string text) : m_text(std::move(text)) {}

protected:
    std::streamsize xsgetn(char *to, std::streamsize count) override
    {
        const std::size_t n = std::min<std::size_t>({static_cast<std::size_t>(count), 3, m_text.size() - m_at});
        m_text.copy(to, n, m_at);
        m_at += n;
        return static_cast<std::streamsize>(n);
    }
    int_type underflow() override { return traits_type::eof(); }

private:
    std::string m_text;
    std::size_t m_at = 0;
};

// A source that hands out its text and then fails to read, as a file buffer does on a read
// error: it throws, errno saying why.
class FailingBuffer : public std::streambuf {
public:
    explicit FailingBuffer(std::string text) : m_text(std::move(text)) {}

protected:
    std::streamsize xsgetn(char *to, std::streamsize count) override
    {
        if (m_at == m_text.size()) {
            errno = EIO;
            throw std::ios_base::failure("read error");
        }
        const std::size_t n = std::min<std::size_t>(static_cast<std::size_t>(count), m_text.size() - m_at);
        m_text.copy(to, n, m_at);
        m_at += n;
        return static_cast<std::streamsize>(n);
    }

private:
    std::string m_text;
    std::size_t m_at = 0;
};

// What the reader gives, one entry a call: "N:text", "N:too long", or "end".
std::vector<std::string> ReadAll(std::istream &in, std::size_t maxLine)
{
    TLineReader reader(in, maxLine);
    std::vector<std::string> got;
    for (std::string_view line;;) {
        const TLineReader::TStatus status = reader.Next(line);
        if (status == TLineReader::TStatus::End)
            break;
        if (status == TLineReader::TStatus::Failed) {
            got.push_back("failed: " + reader.Error());
            return got;
        }
        got.push_back(std::to_string(reader.LineNumber()) + ":"
                      + (status == TLineReader::TStatus::TooLong ? "too long" : std::string(line)));
    }
    got.push_back("end");
    return got;
}

} // namespace

// The bound is 4 bytes here, so that the buffer (a few lines long) is refilled often.
TEST(LineReader, GivesBoundedLinesAndSkipsLongerOnes)
{
    constexpr std::size_t kMaxLine = 4;
    const struct {
        const char *name;
        std::string input;
        std::vector<std::string> lines;
    } cases[] = {
        {"empty", "", {"end"}},
        {"two lines", "a\nbb\n", {"1:a", "2:bb", "end"}},
        {"no line feed at the end", "a\nb", {"1:a", "2:b", "end"}},
        {"empty lines", "\n\n", {"1:", "2:", "end"}},
        {"exactly the bound", "abcd\nx\n", {"1:abcd", "2:x", "end"}},
        {"one over", "abcde\nx\n", {"1:too long", "2:x", "end"}},
        {"over at the end without a line feed", "x\nabcde", {"1:x", "2:too long", "end"}},
        {"a carriage return counts", "abc\r\nabcd\r\n", {"1:abc\r", "2:too long", "end"}},
        {"NULs are bytes like others", "a\0b\n\0\0\0\0\0\n"s, {"1:a\0b"s, "2:too long", "end"}},
        {"long line over many refills",
         std::string(1000, 'z') + "\nok\n" + std::string(50, '\0'),
         {"1:too long", "2:ok", "3:too long", "end"}},
        {"many short lines",
         "abc\nabc\nabc\nabc\nabc\nabc\nabc\nabc\nabc\n",
         {"1:abc", "2:abc", "3:abc", "4:abc", "5:abc", "6:abc", "7:abc", "8:abc", "9:abc", "end"}},
        {"long lines back to back",
         "aaaaa\nbbbbbbbbbbbbbbbbbbbbbbbbb\ncc",
         {"1:too long", "2:too long", "3:cc", "end"}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        std::istringstream whole(c.input);
        EXPECT_EQ(ReadAll(whole, kMaxLine), c.lines);
        TrickleBuffer trickle(c.input);
        std::istream pieces(&trickle);
        EXPECT_EQ(ReadAll(pieces, kMaxLine), c.lines);
    }
}

TEST(LineReader, ReadsFromWhereTheStreamStands)
{
    std::istringstream in("skipped\nkept\n");
    std::string first;
    std::getline(in, first);
    EXPECT_EQ(ReadAll(in, TLineReader::kMaxLine), (std::vector<std::string>{"1:kept", "end"}));
}

// A read error ends the lines: those complete before it are given, a part line is not, and
// every call after says Failed with the system's reason.
TEST(LineReader, AReadErrorEndsTheLinesSayingWhy)
{
    FailingBuffer buffer("one\ntwo\npart");
    std::istream in(&buffer);
    EXPECT_EQ(ReadAll(in, 64), (std::vector<std::string>{"1:one", "2:two", "failed: "s + std::strerror(EIO)}));

    FailingBuffer again("");
    std::istream empty(&again);
    TLineReader reader(empty);
    std::string_view line;
    EXPECT_EQ(reader.Next(line), TLineReader::TStatus::Failed);
    EXPECT_EQ(reader.Next(line), TLineReader::TStatus::Failed);
    EXPECT_EQ(reader.Error(), std::strerror(EIO));
}
