// Rich text in: an RTF byte stream into a QTextDocument, keeping its formatting.
#pragma once

#include <QByteArray>
#include <QString>

class QTextDocument;

namespace sp {

struct TRtfReadResult {
    bool Ok = false;
    QString Error; ///< why the bytes could not be read as RTF
};

/// Replaces the content of `document` with the RTF in `data`. Any byte sequence is safe:
/// no recursion on nesting depth, bounded memory and time.
TRtfReadResult ReadRtf(const QByteArray &data, QTextDocument &document);

} // namespace sp
