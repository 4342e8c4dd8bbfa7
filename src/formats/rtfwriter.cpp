#include "formats/rtfwriter.h"

#include "sp_config.h"

#include "formats/windows1252.h"

#include <QList>
#include <QStringView>

#include <algorithm>

namespace sp {

namespace {

constexpr int kMaxPointSize = 1638; // \fs takes half points up to 3276

void AppendHex(QByteArray &out, int byte)
{
    static constexpr char kDigits[] = "0123456789abcdef";
    out += "\\'";
    out += kDigits[(byte >> 4) & 0xF];
    out += kDigits[byte & 0xF];
}

// Appends one line of text in RTF's escaped form. Control characters other than the tab
// have no place in a report line and are left out.
void AppendEscaped(QByteArray &out, QStringView text)
{
    for (const QChar ch : text) {
        const char16_t c = ch.unicode();
        if (c == u'\\' || c == u'{' || c == u'}') {
            out += '\\';
            out += static_cast<char>(c);
        } else if (c == u'\t') {
            out += "\\tab ";
        } else if (c < 0x20 || c == 0x7F) {
            continue;
        } else if (c < 0x80) {
            out += static_cast<char>(c);
        } else if (const int byte = ch.isSurrogate() ? -1 : UnicodeToWindows1252(c); byte >= 0) {
            AppendHex(out, byte);
        } else {
            // Signed 16-bit, one escape per UTF-16 unit (a surrogate pair beyond the BMP),
            // each followed by the one-character fallback that \uc1 announces.
            out += "\\u";
            out += QByteArray::number(static_cast<int>(static_cast<int16_t>(c)));
            out += '?';
        }
    }
}

} // namespace

QByteArray BuildRtfDocument(const QString &text, const QString &fontFamily, int pointSize)
{
    const int halfPoints = pointSize < 1 ? 24 : 2 * std::min(pointSize, kMaxPointSize);

    QByteArray out;
    out.reserve(text.size() + text.size() / 8 + 256);
    out += "{\\rtf1\\ansi\\ansicpg1252\\deff0\\uc1{\\fonttbl{\\f0\\fnil\\fcharset0 ";
    // A semicolon would end the font's name early.
    AppendEscaped(out, QString(fontFamily).remove(u';'));
    out += ";}}\r\n";
    // Some word processors treat a file without a generator as an old one and widen runs of
    // spaces, which would break the report's column alignment.
    out += "{\\*\\generator " SP_PROGRAM_ID ";}\r\n";
    out += "\\pard\\plain\\f0\\fs";
    out += QByteArray::number(halfPoints);
    out += "\r\n";

    // Every line ends with \par: word processors treat the last \par as closing the last
    // paragraph, not as opening an empty one, so an empty last line survives too.
    for (const QStringView line : QStringView(text).split(u'\n')) {
        AppendEscaped(out, line);
        out += "\\par\r\n";
    }
    out += "}\r\n";
    return out;
}

QByteArray ReportRtfFileBytes(const QString &reportText)
{
    return BuildRtfDocument(reportText, QString::fromLatin1(SP_REPORT_FONT_FAMILY), SP_REPORT_POINT_SIZE);
}

} // namespace sp
