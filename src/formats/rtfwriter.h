// Rich text out: the report pane's plain text as an RTF document.
#pragma once

#include <QByteArray>
#include <QString>

namespace sp {

/// An RTF document (ANSI, code page 1252) showing `text` one paragraph per line ('\n'
/// separates lines; '\r' is dropped, so CR LF text works too) in one plain font.
/// `pointSize` below 1 gives RTF's default of 12 pt; sizes above 1638 pt are cut to it.
/// Characters outside Windows-1252 are written as Unicode escapes, so nothing is lost.
QByteArray BuildRtfDocument(const QString &text, const QString &fontFamily, int pointSize);

/// The report pane's text as a saved RTF document, in the report's font and size.
QByteArray ReportRtfFileBytes(const QString &reportText);

} // namespace sp
