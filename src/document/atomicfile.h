// Whole-file reads and writes for the document's files: a write replaces the old files
// (the report and its input file together) only once every new one is complete; a read
// refuses what is not a plain file or too large.
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

namespace sp {

struct TFileResult {
    bool Ok = false;
    QString Error; ///< names the file and the system's reason, e.g. Cannot write "/x/a.input": ...
};

struct TFileReadResult {
    bool Ok = false;
    QString Error;         ///< names the file and the reason
    bool TooLarge = false; ///< the file is larger than the limit (Error says so)
    QByteArray Data;
};

/// One file of a save: where it goes and its whole new content.
struct TFileWrite {
    QString Path;
    QByteArray Data;
};

/// Writes each file's data to a temporary file in its target's folder and, once all of them
/// are complete, renames them over their targets: a failure while preparing (disk full, file
/// size limit, a target that cannot be replaced) changes no target and leaves no temporary
/// file behind. A symbolic link is followed, so that the file it names gets the content; an
/// existing target that is not a regular file (a folder, a device, a pipe) is refused. Keeps
/// each old file's permissions.
TFileResult WriteFilesAtomically(const QList<TFileWrite> &files);

/// WriteFilesAtomically for one file: the target holds either its old content or all of `data`.
TFileResult WriteFileAtomically(const QString &path, const QByteArray &data);

/// Reads the whole of a regular file of at most `maxBytes` bytes. Folders, devices and pipes
/// are refused without being opened, so that nothing blocks.
TFileReadResult ReadFileLimited(const QString &path, qint64 maxBytes);

/// `"PATH" is larger than 1 MiB`, without a closing full stop, for callers that add their
/// own words.
QString FileTooLargeMessage(const QString &path, qint64 maxBytes);

/// `Cannot read "PATH": REASON`, the wording of every file that cannot be read.
QString CannotReadMessage(const QString &path, const QString &reason);
/// `Cannot write "PATH": REASON`, the wording of every file that cannot be written.
QString CannotWriteMessage(const QString &path, const QString &reason);

/// Makes a write beyond the process's file size limit (ulimit -f) fail with its reason, as
/// on a full disk, instead of ending the program, and its unsaved work, with SIGXFSZ. For
/// the start of each program.
void IgnoreFileSizeSignal();

/// A size limit in words: "16 MiB", "64 KiB", or "1000 bytes" when not a whole unit.
QString ByteSizeText(qint64 bytes);

} // namespace sp
