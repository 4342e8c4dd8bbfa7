// The ini-file facility, read and edited as the Windows profile functions
// (GetPrivateProfileString, WritePrivateProfileString) read and edit a file, so that a file
// edited both by this program and by Windows programs means the same to both. "[Section]"
// lines are followed by "Key=value" lines; names match without regard to letter case or
// blanks around them; where a section, or a key within a section, is repeated, only the
// first one counts. A write changes the value of its key and nothing else on any other line:
// a missing key goes after the last key line of its section, a missing section at the end of
// the file.
#pragma once

#include <QByteArray>
#include <QString>

#include <memory>
#include <optional>

namespace sp {

/// A whole decimal number as ReadInteger reads one (blanks around it, an optional sign,
/// digits; beyond the range of qint64 it saturates); nothing for any other text.
std::optional<qint64> ParseIniWholeNumber(QStringView text);

class TIniFile {
public:
    TIniFile();
    ~TIniFile();
    TIniFile(const TIniFile &) = delete;
    TIniFile &operator=(const TIniFile &) = delete;

    /// Replaces the content with a file's bytes. Any bytes are safe: text is taken as
    /// UTF-8 or Windows-1252 (see DecodeText); lines that are neither a section nor a key
    /// (comments, blank lines, text without "=") are kept and never read; reading stops at
    /// the line that holds a NUL byte, which is kept with everything after it.
    void Load(const QByteArray &bytes);

    /// The whole file. Every line loaded and not written keeps its bytes, in the file's
    /// encoding and with its own line break; new lines end as the file's first line does.
    /// A new file ends each line with CR LF and has no blank lines and no blanks around the
    /// equals signs, in Windows-1252 or UTF-8 as EncodeText chooses; so does a file whose
    /// kept lines are plain ASCII. A file whose kept lines are not plain ASCII stays in its
    /// encoding (and keeps a UTF-8 byte-order mark) unless that cannot hold what was written:
    /// then the whole file moves to UTF-8, every line keeping its text.
    QByteArray Save() const;

    bool HasKey(const QString &section, const QString &key) const;
    bool HasSection(const QString &section) const;

    /// The value as written by WriteString, or `defaultValue` when the key is missing. A
    /// value read from elsewhere loses the blanks around it and then one pair of matching
    /// double or single quotes around it, as the Windows profile functions read it.
    QString ReadString(const QString &section, const QString &key, const QString &defaultValue) const;

    /// Stores `value` so that ReadString gives it back: blanks at either end or a value
    /// that is itself in quotes (starts and ends with the same quote character, double or
    /// single) are kept by writing it in one more pair of double quotes. A value cannot span
    /// lines: a CR or LF in it is written as a blank, a NUL ends it. A key that already
    /// reads as `value` is left as it stands.
    void WriteString(const QString &section, const QString &key, const QString &value);

    /// A whole decimal number (optional sign, digits; beyond the range of qint64 it
    /// saturates), or `defaultValue` when the key is missing or holds anything else.
    qint64 ReadInteger(const QString &section, const QString &key, qint64 defaultValue) const;
    void WriteInteger(const QString &section, const QString &key, qint64 value);

    /// Removes the key, so that it reads as missing: every line of it in the section that
    /// counts (the first of that name). Nothing else changes; a missing key is no change.
    void DeleteKey(const QString &section, const QString &key);

    /// True for a whole number other than 0; a missing key or other text gives `defaultValue`.
    bool ReadBool(const QString &section, const QString &key, bool defaultValue) const;
    /// Written as "1" or "0".
    void WriteBool(const QString &section, const QString &key, bool value);

private:
    struct TImpl;
    std::unique_ptr<TImpl> FImpl;
};

} // namespace sp
