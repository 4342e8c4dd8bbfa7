#include "document/inifile.h"

#include "document/textencoding.h"

#include <algorithm>
#include <limits>
#include <optional>
#include <string>

// Debian's SimpleIni keeps its definitions behind SI_IMPLEMENTATION and lacks the UTF
// conversion files: this is the one file that compiles it, for plain char (UTF-8) text.
#define SI_NO_CONVERSION
#define SI_IMPLEMENTATION
#include <SimpleIni.h>

namespace sp {

namespace {

bool IsBlank(QChar c)
{
    return c == u' ' || c == u'\t';  // what the parser trims around a value
}

// One pair of double or single quotes around a value is not part of it: the Windows
// profile functions strip either.
bool IsQuoted(QStringView value)
{
    return value.size() >= 2 && (value.front() == u'"' || value.front() == u'\'')
           && value.back() == value.front();
}

QString StoredForm(const QString &value)
{
    QString stored = value;
    stored.replace(u'\r', u' ').replace(u'\n', u' ');
    if (!stored.isEmpty() && (IsBlank(stored.front()) || IsBlank(stored.back()) || IsQuoted(stored)))
        stored = u'"' + stored + u'"';
    return stored;
}

std::optional<qint64> ParseWholeNumber(QStringView text)
{
    while (!text.isEmpty() && IsBlank(text.front()))
        text = text.sliced(1);
    while (!text.isEmpty() && IsBlank(text.back()))
        text.chop(1);
    bool negative = false;
    if (!text.isEmpty() && (text.front() == u'+' || text.front() == u'-')) {
        negative = text.front() == u'-';
        text = text.sliced(1);
    }
    if (text.isEmpty())
        return std::nullopt;
    constexpr qint64 kMax = std::numeric_limits<qint64>::max();
    qint64 magnitude = 0;
    for (const QChar c : text) {
        if (c < u'0' || c > u'9')
            return std::nullopt;
        const int digit = c.unicode() - u'0';
        magnitude = magnitude > (kMax - digit) / 10 ? kMax : magnitude * 10 + digit;
    }
    return negative ? -magnitude : magnitude;
}

// What the parser is given: the text up to a NUL (where it stops anyway), without the
// lines that open a section but do not close it. The parser skips such a line but keeps
// the section name pointing into it, so that the keys after it would land in a section
// named by the rest of the file; dropped here, they stay in the section before, as the
// parser drops every other line that is neither a section nor a key.
QByteArray ParserText(const QString &text)
{
    QByteArray utf8 = text.toUtf8();
    const qsizetype nul = utf8.indexOf('\0');
    if (nul >= 0)
        utf8.truncate(nul);
    QByteArray kept;
    kept.reserve(utf8.size());
    const char *p = utf8.constData();
    const char *end = p + utf8.size();
    while (p < end) {
        const char *lineEnd = p;
        while (lineEnd < end && *lineEnd != '\r' && *lineEnd != '\n')
            ++lineEnd;
        const char *first = p;
        while (first < lineEnd && (*first == ' ' || *first == '\t'))
            ++first;
        const bool openSection = first < lineEnd && *first == '[' &&
                                 std::find(first, lineEnd, ']') == lineEnd;
        if (!openSection)
            kept.append(p, lineEnd - p);
        const char *next = lineEnd < end ? lineEnd + 1 : end;
        kept.append(lineEnd, next - lineEnd);
        p = next;
    }
    return kept;
}

} // namespace

struct TIniFile::TImpl {
    // Case-insensitive names; repeated keys are kept so that reading takes the first, as
    // the Windows profile functions do; no "<<<" multi-line values; quotes are ours.
    CSimpleIniA Ini{false, true, false};

    TImpl()
    {
        Ini.SetSpaces(false);
        Ini.SetQuotes(false);
        Ini.SetAllowKeyOnly(false);
    }

    const char *Find(const QString &section, const QString &key) const
    {
        return Ini.GetValue(section.toUtf8().constData(), key.toUtf8().constData(), nullptr);
    }
};

TIniFile::TIniFile() : FImpl(std::make_unique<TImpl>()) {}

TIniFile::~TIniFile() = default;

bool TIniFile::Load(const QByteArray &bytes)
{
    FImpl->Ini.Reset();
    const QByteArray utf8 = ParserText(DecodeText(bytes));
    if (FImpl->Ini.LoadData(utf8.constData(), static_cast<size_t>(utf8.size())) < 0) {
        FImpl->Ini.Reset();
        return false;
    }
    return true;
}

QByteArray TIniFile::Save() const
{
    std::string text;
    if (FImpl->Ini.Save(text) < 0)
        text.clear();  // only when memory runs out; SimpleIni has no other failure here
    // SimpleIni ends lines with LF and puts a blank line before each section.
    QByteArray lines;
    lines.reserve(static_cast<qsizetype>(text.size() + text.size() / 8));
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos)
            end = text.size();
        if (end > start) {
            lines.append(text.data() + start, static_cast<qsizetype>(end - start));
            lines.append("\r\n");
        }
        start = end + 1;
    }
    return EncodeText(DecodeUtf8(lines));
}

bool TIniFile::HasKey(const QString &section, const QString &key) const
{
    return FImpl->Find(section, key) != nullptr;
}

bool TIniFile::HasSection(const QString &section) const
{
    return FImpl->Ini.GetSection(section.toUtf8().constData()) != nullptr;
}

QString TIniFile::ReadString(const QString &section, const QString &key,
                             const QString &defaultValue) const
{
    const char *stored = FImpl->Find(section, key);
    if (!stored)
        return defaultValue;
    QString value = DecodeUtf8(stored);
    if (IsQuoted(value))
        value = value.sliced(1, value.size() - 2);
    return value;
}

void TIniFile::WriteString(const QString &section, const QString &key, const QString &value)
{
    FImpl->Ini.SetValue(section.toUtf8().constData(), key.toUtf8().constData(),
                        StoredForm(value).toUtf8().constData(), nullptr, true);
}

qint64 TIniFile::ReadInteger(const QString &section, const QString &key, qint64 defaultValue) const
{
    if (!HasKey(section, key))
        return defaultValue;
    return ParseWholeNumber(ReadString(section, key, QString())).value_or(defaultValue);
}

void TIniFile::WriteInteger(const QString &section, const QString &key, qint64 value)
{
    WriteString(section, key, QString::number(value));
}

bool TIniFile::ReadBool(const QString &section, const QString &key, bool defaultValue) const
{
    return ReadInteger(section, key, defaultValue ? 1 : 0) != 0;
}

void TIniFile::WriteBool(const QString &section, const QString &key, bool value)
{
    WriteInteger(section, key, value ? 1 : 0);
}

} // namespace sp
