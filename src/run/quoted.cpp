#include "run/quoted.h"

namespace sp {

namespace {

// The length of the well-formed UTF-8 sequence at the start of `text` (1 to 4), or 0 when
// it is none: a stray continuation byte, an overlong form, a surrogate, beyond U+10FFFF, or
// cut short.
std::size_t Utf8Length(std::string_view text)
{
    const auto byte = [&](std::size_t k) { return k < text.size() ? static_cast<unsigned char>(text[k]) : 0u; };
    const unsigned lead = byte(0);
    if (lead < 0x80)
        return 1;
    std::size_t length = 0;
    unsigned low = 0x80, high = 0xBF;  // the range of the second byte
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        low = lead == 0xE0 ? 0xA0 : 0x80;
        high = lead == 0xED ? 0x9F : 0xBF;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        low = lead == 0xF0 ? 0x90 : 0x80;
        high = lead == 0xF4 ? 0x8F : 0xBF;
    } else {
        return 0;
    }
    if (byte(1) < low || byte(1) > high)
        return 0;
    for (std::size_t k = 2; k < length; ++k) {
        if (byte(k) < 0x80 || byte(k) > 0xBF)
            return 0;
    }
    return length;
}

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
        const std::size_t length = Utf8Length(text.substr(at));
        const auto lead = static_cast<unsigned char>(text[at]);
        const bool c0 = length == 1 && (lead < 0x20 || lead == 0x7F) && !(keepNewlines && lead == '\n');
        const bool c1 = length == 2 && lead == 0xC2 && static_cast<unsigned char>(text[at + 1]) <= 0x9F;
        if (length == 0)
            AppendHex(out, text.substr(at, 1));
        else if (c0 || c1)
            AppendHex(out, text.substr(at, length));
        else
            out.append(text, at, length);
        at += length == 0 ? 1 : length;
    }
    return at;
}

} // namespace

void AppendEscaped(std::string &out, std::string_view text, bool keepNewlines)
{
    AppendEscapedPart(out, text, keepNewlines, text.size());
}

std::string QuotedText(std::string_view text)
{
    std::string out = "'";
    if (AppendEscapedPart(out, text, false, kMaxQuotedCharacters) < text.size())
        out += "...";
    out += '\'';
    return out;
}

} // namespace sp
