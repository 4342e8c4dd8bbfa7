// Whole-file reads and writes for the document's files: a write replaces the old file in
// one step or leaves it untouched; a read refuses what is not a plain file or too large.
#pragma once

#include <QByteArray>
#include <QString>

namespace sp {

struct TFileResult {
    bool Ok = false;
    QString Error;  ///< names the file and the system's reason, e.g. Cannot write "/x/a.input": ...
};

struct TFileReadResult {
    bool Ok = false;
    QString Error;         ///< names the file and the reason
    bool TooLarge = false; ///< the file is larger than the limit (Error says so)
    QByteArray Data;
};

/// Writes `data` to a temporary file in the target's folder and renames it over `path`,
/// so that the target holds either its old content or all of `data`. Keeps the old file's
/// permissions. A short write (disk full, file size limit) fails and leaves no temporary
/// file behind.
TFileResult WriteFileAtomically(const QString &path, const QByteArray &data);

/// Reads the whole of a regular file of at most `maxBytes` bytes. Folders, devices and pipes
/// are refused without being opened, so that nothing blocks.
TFileReadResult ReadFileLimited(const QString &path, qint64 maxBytes);

/// `"PATH" is larger than 1 MiB`, without a closing full stop, for callers that add their
/// own words.
QString FileTooLargeMessage(const QString &path, qint64 maxBytes);

/// `Cannot read "PATH": REASON`, the wording of every file that cannot be read.
QString CannotReadMessage(const QString &path, const QString &reason);

/// A size limit in words: "16 MiB", "64 KiB", or "1000 bytes" when not a whole unit.
QString ByteSizeText(qint64 bytes);

} // namespace sp
