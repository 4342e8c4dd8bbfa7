// 8-bit text files: UTF-8 where that reads back exactly, Windows-1252 otherwise, so that
// files written on Windows open here and files we write open there too.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

#include "run/utf8.h"

#include <optional>

namespace sp {

/// The UTF-8 byte-order mark, as bytes.
inline constexpr QByteArrayView kUtf8Bom(kUtf8ByteOrderMark.data(), qsizetype(kUtf8ByteOrderMark.size()));

/// Strict UTF-8: no overlong forms, no surrogates, nothing above U+10FFFF.
bool IsValidUtf8(QByteArrayView bytes);

/// UTF-8 bytes as text, a leading U+FEFF kept (QString::fromUtf8 drops it).
QString DecodeUtf8(QByteArrayView bytes);

/// Every byte has a character; the five bytes Windows-1252 leaves undefined map to the C1
/// control of the same number, as Windows itself maps them.
QString DecodeWindows1252(QByteArrayView bytes);

/// The Windows-1252 bytes of `text`, or nothing when a character has no byte there.
std::optional<QByteArray> EncodeWindows1252(QStringView text);

/// `bytes` without a leading UTF-8 byte-order mark, which some editors put in front of
/// any text file.
QByteArrayView WithoutUtf8Bom(QByteArrayView bytes);

/// A text file's bytes as text: a leading UTF-8 byte-order mark is dropped; UTF-8 when the
/// rest is valid UTF-8, otherwise Windows-1252.
QString DecodeText(QByteArrayView bytes);

/// Bytes that DecodeText turns back into `text` exactly: Windows-1252 when every character
/// fits and those bytes are not also valid UTF-8 (which they are only as plain ASCII or
/// when they would read back as other characters, e.g. a typed "Ã©"); UTF-8 otherwise.
/// No byte-order mark unless the text itself starts with U+FEFF (older readers take a mark
/// for text).
QByteArray EncodeText(QStringView text);

} // namespace sp
