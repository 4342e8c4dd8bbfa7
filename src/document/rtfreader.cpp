#include "document/rtfreader.h"

#include <QTextDocument>

namespace sp {

TRtfReadResult ReadRtf(const QByteArray &data, QTextDocument &document)
{
    // Minimal first form: refuses everything that is not RTF, shows the rest as text.
    TRtfReadResult result;
    if (!data.startsWith("{\\rtf")) {
        result.Error = QStringLiteral("The file is not a rich-text (RTF) document.");
        return result;
    }
    document.setPlainText(QString::fromLatin1(data));
    result.Ok = true;
    return result;
}

} // namespace sp
