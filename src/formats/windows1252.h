// Windows-1252, the code page RTF assumes unless a document names another: both
// directions, without relying on the platform's converters being present.
#pragma once

namespace sp {

/// The character that a Windows-1252 byte stands for. The five bytes the code page leaves
/// unassigned map to the C1 control of the same value, as Windows itself does.
char16_t Windows1252ToUnicode(unsigned char byte);

/// The Windows-1252 byte for a character, or -1 when the code page has none.
int UnicodeToWindows1252(char32_t c);

} // namespace sp
