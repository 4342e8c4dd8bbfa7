#include "document/textencoding.h"

#include "document/windows1252.h"

#include <QStringDecoder>

namespace sp {

namespace {

constexpr QByteArrayView kUtf8Bom("\xEF\xBB\xBF", 3);

} // namespace

bool IsValidUtf8(QByteArrayView bytes)
{
    const auto *p = reinterpret_cast<const unsigned char *>(bytes.data());
    const auto *end = p + bytes.size();
    while (p < end) {
        const unsigned char lead = *p++;
        if (lead < 0x80)
            continue;
        int more = 0;
        unsigned char lo = 0x80, hi = 0xBF;  // allowed range of the second byte
        if (lead >= 0xC2 && lead <= 0xDF) {
            more = 1;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            more = 2;
            if (lead == 0xE0)
                lo = 0xA0;  // overlong
            else if (lead == 0xED)
                hi = 0x9F;  // surrogates
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            more = 3;
            if (lead == 0xF0)
                lo = 0x90;  // overlong
            else if (lead == 0xF4)
                hi = 0x8F;  // above U+10FFFF
        } else {
            return false;
        }
        if (end - p < more)
            return false;
        if (*p < lo || *p > hi)
            return false;
        for (int i = 1; i < more; ++i) {
            if (p[i] < 0x80 || p[i] > 0xBF)
                return false;
        }
        p += more;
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
        return DecodeUtf8(bytes);  // a second mark belongs to the text
    return DecodeWindows1252(bytes);
}

QByteArray EncodeText(QStringView text)
{
    // A text that starts with its own U+FEFF needs a mark in front, or reading drops it.
    if (text.startsWith(QChar(0xFEFF)))
        return kUtf8Bom.toByteArray() + text.toUtf8();
    std::optional<QByteArray> narrow = EncodeWindows1252(text);
    if (narrow && !IsValidUtf8(*narrow) && !narrow->startsWith(kUtf8Bom))
        return *narrow;
    return text.toUtf8();
}

} // namespace sp
