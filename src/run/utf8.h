// UTF-8 as strict readers take it: no overlong forms, no surrogates, nothing above U+10FFFF.
#pragma once

#include <cstddef>
#include <string_view>

namespace sp {

/// The mark some editors (those on Windows above all) put before UTF-8 text.
inline constexpr std::string_view kUtf8ByteOrderMark = "\xEF\xBB\xBF";

/// The length of the well-formed UTF-8 sequence at the start of `text` (1 to 4 bytes), or 0
/// when there is none: a stray continuation byte, an overlong form, a surrogate, beyond
/// U+10FFFF, or cut short (also for an empty `text`).
std::size_t Utf8SequenceLength(std::string_view text);

} // namespace sp
