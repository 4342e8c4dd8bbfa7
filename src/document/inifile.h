// The ini-file facility: "[Section]" lines followed by "Key=value" lines. Section and key
// names match without regard to letter case; sections and keys keep the order in which
// they were first read or written; a write replaces a value in place or appends the key to
// its section, and leaves every other line's key as it was. Nothing outside this class
// knows which ini library does the work.
#pragma once

#include <QByteArray>
#include <QString>

#include <memory>

namespace sp {

class TIniFile {
public:
    TIniFile();
    ~TIniFile();
    TIniFile(const TIniFile &) = delete;
    TIniFile &operator=(const TIniFile &) = delete;

    /// Replaces the content with a file's bytes. Any bytes are safe: text is taken as
    /// UTF-8 or Windows-1252 (see DecodeText); lines that are neither a section nor a key
    /// are skipped; reading stops at a NUL byte. False only when memory ran out.
    bool Load(const QByteArray &bytes);

    /// The whole file: lines end with CR LF (the last one too), no blank lines, no blanks
    /// around the equals sign; Windows-1252 or UTF-8 as EncodeText chooses.
    QByteArray Save() const;

    bool HasKey(const QString &section, const QString &key) const;
    bool HasSection(const QString &section) const;

    /// The value as written by WriteString, or `defaultValue` when the key is missing. A
    /// value read from elsewhere loses the blanks around it and then one pair of matching
    /// double or single quotes around it, as the Windows profile functions read it.
    QString ReadString(const QString &section, const QString &key,
                       const QString &defaultValue) const;

    /// Stores `value` so that ReadString gives it back: blanks at either end or a value
    /// that is itself in quotes (starts and ends with the same quote character, double or
    /// single) are kept by writing it in one more pair of double quotes. A
    /// value cannot span lines: a CR or LF in it is written as a blank, a NUL ends it.
    void WriteString(const QString &section, const QString &key, const QString &value);

    /// A whole decimal number (optional sign, digits; beyond the range of qint64 it
    /// saturates), or `defaultValue` when the key is missing or holds anything else.
    qint64 ReadInteger(const QString &section, const QString &key, qint64 defaultValue) const;
    void WriteInteger(const QString &section, const QString &key, qint64 value);

    /// True for a whole number other than 0; a missing key or other text gives `defaultValue`.
    bool ReadBool(const QString &section, const QString &key, bool defaultValue) const;
    /// Written as "1" or "0".
    void WriteBool(const QString &section, const QString &key, bool value);

private:
    struct TImpl;
    std::unique_ptr<TImpl> FImpl;
};

} // namespace sp
