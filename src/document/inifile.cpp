#include "document/inifile.h"

#include "document/textencoding.h"

#include <QHash>

#include <algorithm>
#include <limits>
#include <optional>
#include <vector>

namespace sp {

namespace {

const QString kCrLf = QStringLiteral("\r\n");

bool IsBlank(QChar c)
{
    return c == u' ' || c == u'\t'; // what reading trims around names and values
}

QStringView Trimmed(QStringView text)
{
    while (!text.isEmpty() && IsBlank(text.front()))
        text = text.sliced(1);
    while (!text.isEmpty() && IsBlank(text.back()))
        text.chop(1);
    return text;
}

bool IsAscii(QStringView text)
{
    return std::all_of(text.begin(), text.end(), [](QChar c) { return c.unicode() < 0x80; });
}

// One pair of double or single quotes around a value is not part of it: the Windows
// profile functions strip either.
bool IsQuoted(QStringView value)
{
    return value.size() >= 2 && (value.front() == u'"' || value.front() == u'\'') && value.back() == value.front();
}

// What reading gives for the text after the equals sign.
QStringView ReadForm(QStringView stored)
{
    stored = Trimmed(stored);
    return IsQuoted(stored) ? stored.sliced(1, stored.size() - 2) : stored;
}

QString StoredForm(const QString &value)
{
    // A NUL would end the readable part of the file, a line break the line.
    const qsizetype nul = value.indexOf(QChar(u'\0'));
    QString stored = nul < 0 ? value : value.first(nul);
    stored.replace(u'\r', u' ').replace(u'\n', u' ');
    if (!stored.isEmpty() && (IsBlank(stored.front()) || IsBlank(stored.back()) || IsQuoted(stored)))
        stored = u'"' + stored + u'"';
    return stored;
}

// Names compare without the blanks around them and without regard to the case of ASCII
// letters (the names this program writes are ASCII; other letters compare as they are).
QString NameKey(QStringView name)
{
    name = Trimmed(name);
    QString key(name.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < name.size(); ++i) {
        const char16_t c = name[i].unicode();
        key[i] = QChar(c >= u'A' && c <= u'Z' ? c + (u'a' - u'A') : c);
    }
    return key;
}

// A line as the profile functions see it. A section line starts with "[" (after blanks)
// and has a "]": the name lies between the "[" and the last "]". Any other line with an
// equals sign is a key: the name before the first one, the value after it. Every other
// line (blank, comment, text without "=", a "[" never closed) is neither.
struct TLineForm {
    enum class TKind { Other, Section, Key };
    TKind Kind = TKind::Other;
    QStringView Name;
    qsizetype ValueAt = 0; ///< a key's value starts here
};

TLineForm ParseLine(QStringView line)
{
    const QStringView text = Trimmed(line);
    if (text.startsWith(u'[')) {
        const qsizetype close = text.lastIndexOf(u']');
        if (close > 0)
            return {TLineForm::TKind::Section, text.sliced(1, close - 1), 0};
    }
    const qsizetype equals = line.indexOf(u'=');
    if (equals >= 0)
        return {TLineForm::TKind::Key, line.first(equals), equals + 1};
    return {};
}

// Where a name is repeated, the first one counts.
void KeepFirst(QHash<QString, qsizetype> &index, const QString &name, qsizetype at)
{
    if (!index.contains(name))
        index.insert(name, at);
}

struct TLine {
    QString Text;         // without its line break
    QString Break;        // "\r\n", "\n", "\r", or empty for a last line without one
    bool Written = false; // its value (or the whole line) was written here
};

struct TSection {
    std::vector<TLine> Lines;       // the section line first (the lines before the first
                                    // section line have none)
    qsizetype LastKey = 0;          // a new key goes after this line
    QHash<QString, qsizetype> Keys; // NameKey → the line of the first key of that name
};

} // namespace

std::optional<qint64> ParseIniWholeNumber(QStringView text)
{
    text = Trimmed(text);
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

struct TIniFile::TImpl {
    // [0] holds the lines before the first section line: keys there are in no section.
    std::vector<TSection> Sections = std::vector<TSection>(1);
    QHash<QString, qsizetype> FirstSections; // NameKey → the first section of that name
    QString Tail;                            // from the line holding a NUL on: never read, kept as it is
    QString Break = kCrLf;                   // the file's own line break, for new lines
    bool Bom = false;
    bool Windows1252 = false; // the file's bytes were not UTF-8

    void AddLine(TLine line)
    {
        const TLineForm form = ParseLine(line.Text);
        if (form.Kind == TLineForm::TKind::Section) {
            KeepFirst(FirstSections, NameKey(form.Name), static_cast<qsizetype>(Sections.size()));
            Sections.emplace_back();
        }
        TSection &section = Sections.back();
        if (form.Kind == TLineForm::TKind::Key) {
            const auto at = static_cast<qsizetype>(section.Lines.size());
            KeepFirst(section.Keys, NameKey(form.Name), at);
            section.LastKey = at;
        }
        section.Lines.push_back(std::move(line));
    }

    const TLine *Find(const QString &section, const QString &key) const
    {
        const auto s = FirstSections.constFind(NameKey(section));
        if (s == FirstSections.cend())
            return nullptr;
        const TSection &found = Sections[static_cast<std::size_t>(*s)];
        const auto k = found.Keys.constFind(NameKey(key));
        return k == found.Keys.cend() ? nullptr : &found.Lines[static_cast<std::size_t>(*k)];
    }

    // A line break after what is the file's last line: a line is about to follow it.
    void EndLastLine()
    {
        for (auto s = Sections.rbegin(); s != Sections.rend(); ++s) {
            if (!s->Lines.empty()) {
                if (s->Lines.back().Break.isEmpty())
                    s->Lines.back().Break = Break;
                return;
            }
        }
    }

    TSection &SectionToWrite(const QString &name)
    {
        const QString key = NameKey(name);
        auto found = FirstSections.constFind(key);
        if (found == FirstSections.cend()) {
            EndLastLine();
            AddLine(TLine{u'[' + name + u']', Break, true});
            found = FirstSections.constFind(key);
        }
        return Sections[static_cast<std::size_t>(*found)];
    }

    // Keeps the file's bytes: its encoding and byte-order mark stay as long as they hold the
    // text and it reads back exactly; a file with nothing but ASCII left of it is a new
    // file as far as the encoding goes.
    QByteArray Encoded(const QString &text, bool keptAscii) const
    {
        if (!Bom && keptAscii)
            return EncodeText(text);
        const QByteArray mark = Bom ? kUtf8Bom.toByteArray() : QByteArray();
        if (Windows1252) {
            if (const std::optional<QByteArray> narrow = EncodeWindows1252(text)) {
                const QByteArray bytes = mark + *narrow;
                if (DecodeText(bytes) == text)
                    return bytes;
            }
        }
        const QByteArray bytes = mark + text.toUtf8();
        return DecodeText(bytes) == text ? bytes : EncodeText(text);
    }
};

TIniFile::TIniFile() : FImpl(std::make_unique<TImpl>()) {}

TIniFile::~TIniFile() = default;

void TIniFile::Load(const QByteArray &bytes)
{
    FImpl = std::make_unique<TImpl>();
    FImpl->Bom = bytes.startsWith(kUtf8Bom);
    FImpl->Windows1252 = !IsValidUtf8(WithoutUtf8Bom(bytes));
    QString text = DecodeText(bytes);

    const qsizetype nul = text.indexOf(QChar(u'\0'));
    if (nul >= 0) {
        qsizetype lineStart = nul;
        while (lineStart > 0 && text[lineStart - 1] != u'\r' && text[lineStart - 1] != u'\n')
            --lineStart;
        FImpl->Tail = text.sliced(lineStart);
        text.truncate(lineStart);
    }

    bool breakFound = false;
    qsizetype start = 0;
    while (start < text.size()) {
        qsizetype end = start;
        while (end < text.size() && text[end] != u'\r' && text[end] != u'\n')
            ++end;
        qsizetype next = end;
        if (next < text.size())
            next += text[next] == u'\r' && next + 1 < text.size() && text[next + 1] == u'\n' ? 2 : 1;
        TLine line{text.sliced(start, end - start), text.sliced(end, next - end)};
        if (!breakFound && !line.Break.isEmpty()) {
            FImpl->Break = line.Break;
            breakFound = true;
        }
        FImpl->AddLine(std::move(line));
        start = next;
    }
}

QByteArray TIniFile::Save() const
{
    QString text;
    bool keptAscii = IsAscii(FImpl->Tail);
    for (const TSection &section : FImpl->Sections) {
        for (const TLine &line : section.Lines) {
            text += line.Text;
            text += line.Break;
            keptAscii = keptAscii && (line.Written || IsAscii(line.Text));
        }
    }
    text += FImpl->Tail;
    return FImpl->Encoded(text, keptAscii);
}

bool TIniFile::HasKey(const QString &section, const QString &key) const { return FImpl->Find(section, key) != nullptr; }

bool TIniFile::HasSection(const QString &section) const { return FImpl->FirstSections.contains(NameKey(section)); }

QString TIniFile::ReadString(const QString &section, const QString &key, const QString &defaultValue) const
{
    const TLine *line = FImpl->Find(section, key);
    if (!line)
        return defaultValue;
    return ReadForm(QStringView(line->Text).sliced(ParseLine(line->Text).ValueAt)).toString();
}

void TIniFile::WriteString(const QString &section, const QString &key, const QString &value)
{
    const QString stored = StoredForm(value);
    TSection &found = FImpl->SectionToWrite(section);
    const QString name = NameKey(key);
    if (const auto k = found.Keys.constFind(name); k != found.Keys.cend()) {
        // The key keeps its name as the file spells it and everything up to the equals sign.
        TLine &line = found.Lines[static_cast<std::size_t>(*k)];
        const qsizetype valueAt = ParseLine(line.Text).ValueAt;
        if (ReadForm(QStringView(line.Text).sliced(valueAt)) != ReadForm(stored)) {
            line.Text = line.Text.first(valueAt) + stored;
            line.Written = true;
        }
        return;
    }
    // After the section's last key line, so that the comments and blank lines that end the
    // section stay between it and the next one.
    const qsizetype at = found.LastKey + 1;
    TLine &before = found.Lines[static_cast<std::size_t>(found.LastKey)];
    if (before.Break.isEmpty())
        before.Break = FImpl->Break;
    found.Lines.insert(found.Lines.begin() + at, TLine{key + u'=' + stored, FImpl->Break, true});
    found.Keys.insert(name, at);
    found.LastKey = at;
}

void TIniFile::DeleteKey(const QString &section, const QString &key)
{
    const auto s = FImpl->FirstSections.constFind(NameKey(section));
    if (s == FImpl->FirstSections.cend())
        return;
    TSection &found = FImpl->Sections[static_cast<std::size_t>(*s)];
    const QString name = NameKey(key);
    if (!found.Keys.contains(name))
        return;
    // A repeated key would count once the first is gone: all of them go.
    std::erase_if(found.Lines, [&](const TLine &line) {
        const TLineForm form = ParseLine(line.Text);
        return form.Kind == TLineForm::TKind::Key && NameKey(form.Name) == name;
    });
    found.Keys.clear();
    found.LastKey = 0;
    for (qsizetype at = 0; at < static_cast<qsizetype>(found.Lines.size()); ++at) {
        const TLineForm form = ParseLine(found.Lines[static_cast<std::size_t>(at)].Text);
        if (form.Kind == TLineForm::TKind::Key) {
            KeepFirst(found.Keys, NameKey(form.Name), at);
            found.LastKey = at;
        }
    }
}

qint64 TIniFile::ReadInteger(const QString &section, const QString &key, qint64 defaultValue) const
{
    if (!HasKey(section, key))
        return defaultValue;
    return ParseIniWholeNumber(ReadString(section, key, QString())).value_or(defaultValue);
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
