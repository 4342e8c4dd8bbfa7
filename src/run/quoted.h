// Texts from outside (a field, a row, a file name) inside messages: shown, never obeyed.
// Control characters would move the cursor or recolour a terminal and a NUL would cut a C
// string short, so they are written as \xNN; a long text is cut so the message stays
// readable.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace sp {

/// How many characters (UTF-8 code points) of a text a message quotes before "...".
inline constexpr std::size_t kMaxQuotedCharacters = 60;

/// Appends `text` with every control character written as \xNN (two lowercase hex digits per
/// byte): C0 controls, DEL, C1 controls (U+0080 to U+009F) and bytes that are not UTF-8.
/// With `keepNewlines`, a line feed passes as it is. Other UTF-8 passes unchanged.
void AppendEscaped(std::string &out, std::string_view text, bool keepNewlines);

/// `text` between single quotes for a message: escaped as AppendEscaped does (line feeds
/// too), and cut after kMaxQuotedCharacters characters with "..." after it.
std::string QuotedText(std::string_view text);

} // namespace sp
