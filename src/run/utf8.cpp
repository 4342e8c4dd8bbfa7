/*
 * Measures the first UTF-8 sequence by checking the lead byte, then a second-byte range the lead
 * narrows, then any further continuation bytes.
 */
#include "run/utf8.h"

namespace sp {

std::size_t Utf8SequenceLength(std::string_view text)
{
    // Bytes past the end read as 0, which no continuation range admits, so a cut-short sequence
    // gives 0.
    const auto byte = [&](std::size_t k) { return k < text.size() ? static_cast<unsigned char>(text[k]) : 0u; };
    if (text.empty())
        return 0;
    const unsigned lead = byte(0);
    if (lead < 0x80)
        return 1;
    std::size_t length = 0;
    unsigned low = 0x80, high = 0xBF; // the range of the second byte
    // 0xC0 and 0xC1 could only start overlong two-byte forms, so they reach the final else.
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        low = lead == 0xE0 ? 0xA0 : 0x80;  // overlong
        high = lead == 0xED ? 0x9F : 0xBF; // surrogates
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        low = lead == 0xF0 ? 0x90 : 0x80;  // overlong
        high = lead == 0xF4 ? 0x8F : 0xBF; // above U+10FFFF
    } else {
        return 0;
    }
    // For "\xE0\x80\x80", lead 0xE0 sets low to 0xA0; 0x80 is below it, so 0.
    if (byte(1) < low || byte(1) > high)
        return 0;
    for (std::size_t k = 2; k < length; ++k) {
        if (byte(k) < 0x80 || byte(k) > 0xBF)
            return 0;
    }
    return length;
}

} // namespace sp
