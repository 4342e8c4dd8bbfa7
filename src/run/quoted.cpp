/*
 * Escapes outside text for messages. One loop walks the text by UTF-8 sequences, copying ordinary
 * characters and writing control characters and bytes that start no valid sequence as \xNN.
 * AppendEscaped runs that loop over the whole text; QuotedText caps it at kMaxQuotedCharacters,
 * wraps it in quotes and marks a cut with "...".
 */
#include "run/quoted.h"

#include "run/utf8.h"

namespace sp {

namespace {

void AppendHex(std::string &out, std::string_view bytes)
{
    static constexpr char kDigits[] = "0123456789abcdef";
    for (const char c : bytes) {
        const auto b = static_cast<unsigned char>(c);
        out += "\\x";
        out += kDigits[b >> 4];
        out += kDigits[b & 0xF];
    }
}

// Appends at most `limit` characters of `text`, escaped; returns how many bytes it took.
std::size_t AppendEscapedPart(std::string &out, std::string_view text, bool keepNewlines, std::size_t limit)
{
    std::size_t at = 0;
    for (std::size_t count = 0; at < text.size() && count < limit; ++count) {
        const std::size_t length = Utf8SequenceLength(text.substr(at));
        const auto lead = static_cast<unsigned char>(text[at]);
        // C0 controls and DEL are single bytes, so only one-byte sequences qualify. A line feed is
        // kept only when keepNewlines is set.
        const bool c0 = length == 1 && (lead < 0x20 || lead == 0x7F) && !(keepNewlines && lead == '\n');
        // U+0080 to U+009F encode as C2 80 to C2 9F, so a two-byte sequence led by 0xC2 with a
        // second byte up to 0x9F is a C1 control.
        const bool c1 = length == 2 && lead == 0xC2 && static_cast<unsigned char>(text[at + 1]) <= 0x9F;
        if (length == 0)
            AppendHex(out, text.substr(at, 1));
        else if (c0 || c1)
            AppendHex(out, text.substr(at, length));
        else
            out.append(text, at, length);
        // A length of 0 is stepped over as one byte, so the walk always advances.
        at += length == 0 ? 1 : length;
    }
    return at;
}

} // namespace

void AppendEscaped(std::string &out, std::string_view text, bool keepNewlines)
{
    // Every character takes at least one byte, so a limit of text.size() never cuts the text.
    AppendEscapedPart(out, text, keepNewlines, text.size());
}

std::string QuotedText(std::string_view text)
{
    std::string out = "'";
    // Fewer bytes taken than the text holds means characters were left. For example, 61 ASCII
    // characters stop at 60 bytes, and 60 < 61 adds "...".
    if (AppendEscapedPart(out, text, false, kMaxQuotedCharacters) < text.size())
        out += "...";
    out += '\'';
    return out;
}

} // namespace sp
