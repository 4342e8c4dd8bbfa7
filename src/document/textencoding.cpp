/*
 * Converts text files between bytes and text, choosing between UTF-8 and Windows-1252. DecodeText
 * strips one leading UTF-8 mark, then reads UTF-8 if the rest is strictly valid and Windows-1252
 * otherwise. EncodeText picks bytes that DecodeText turns back into the same text.
 */
#include "document/textencoding.h"

#include "formats/windows1252.h"

#include <QStringDecoder>

namespace sp {

bool IsValidUtf8(QByteArrayView bytes)
{
    std::string_view rest(bytes.data(), static_cast<std::size_t>(bytes.size()));
    while (!rest.empty()) {
        // A length of zero marks a bad sequence. Any other length skips the whole sequence, so the
        // loop always ends.
        const std::size_t length = Utf8SequenceLength(rest);
        if (length == 0)
            return false;
        rest.remove_prefix(length);
    }
    return true;
}

QString DecodeUtf8(QByteArrayView bytes)
{
    QStringDecoder utf8(QStringConverter::Utf8, QStringConverter::Flag::ConvertInitialBom);
    return utf8.decode(bytes);
}

QString DecodeWindows1252(QByteArrayView bytes)
{
    // Each byte gives exactly one character, so the string is sized to the byte count and filled
    // in place.
    QString text(bytes.size(), Qt::Uninitialized);
    QChar *out = text.data();
    for (const char b : bytes) {
        const auto u = static_cast<unsigned char>(b);
        *out++ = QChar(Windows1252ToUnicode(u));
    }
    return text;
}

std::optional<QByteArray> EncodeWindows1252(QStringView text)
{
    // Each character gives at most one byte. A negative result means the character has no
    // Windows-1252 byte.
    QByteArray bytes(text.size(), Qt::Uninitialized);
    char *out = bytes.data();
    for (const QChar c : text) {
        const int b = UnicodeToWindows1252(c.unicode());
        if (b < 0)
            return std::nullopt;
        *out++ = static_cast<char>(b);
    }
    return bytes;
}

QByteArrayView WithoutUtf8Bom(QByteArrayView bytes)
{
    return bytes.startsWith(kUtf8Bom) ? bytes.sliced(kUtf8Bom.size()) : bytes;
}

QString DecodeText(QByteArrayView bytes)
{
    bytes = WithoutUtf8Bom(bytes);
    if (IsValidUtf8(bytes))
        return DecodeUtf8(bytes); // a second mark belongs to the text
    return DecodeWindows1252(bytes);
}

QByteArray EncodeText(QStringView text)
{
    // A text that starts with its own U+FEFF needs a mark in front, or reading drops it.
    if (text.startsWith(QChar(0xFEFF)))
        return kUtf8Bom.toByteArray() + text.toUtf8();
    std::optional<QByteArray> narrow = EncodeWindows1252(text);
    // The narrow bytes are used only when DecodeText cannot take them for UTF-8 or strip them as a
    // mark. For example, "é" becomes the single byte 0xE9, which is not valid UTF-8, so it stays
    // narrow.
    if (narrow && !IsValidUtf8(*narrow) && !narrow->startsWith(kUtf8Bom))
        return *narrow;
    return text.toUtf8();
}

} // namespace sp
