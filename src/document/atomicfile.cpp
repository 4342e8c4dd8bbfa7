#include "document/atomicfile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <memory>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

namespace sp {

namespace {

QString Quoted(const QString &path) { return u'"' + QDir::toNativeSeparators(path) + u'"'; }

QString CannotMessage(const QString &verb, const QString &path, const QString &reason)
{
    return QStringLiteral("Cannot %1 %2: %3").arg(verb, Quoted(path), reason);
}

// Links deeper than this are taken for a loop, as the system takes them.
constexpr int kMaxLinkDepth = 40;

// One file of a save on its way: the temporary file that will be renamed over its target.
struct TPreparedFile {
    QString Path;   // as the caller named it, for messages
    QString Target; // the file that gets the content: Path with its links followed
    std::unique_ptr<QTemporaryFile> Temporary;
};

QString LinkTarget(const QString &path)
{
    QFileInfo info(path);
    for (int depth = 0; depth < kMaxLinkDepth && info.isSymLink(); ++depth)
        info.setFile(info.symLinkTarget());
    return info.filePath();
}

// Why `target` cannot be replaced by a new file; empty when it can. Only a regular file is
// replaced: renaming over a device or a pipe would put a file where the system has its node.
QString NotReplaceableReason(const QFileInfo &target)
{
    if (target.isSymLink())
        return qt_error_string(ELOOP);
    if (!target.exists())
        return {};
    if (target.isDir())
        return qt_error_string(EISDIR);
    if (!target.isFile())
        return QStringLiteral("not a regular file");
    if (!target.isWritable())
        return qt_error_string(EACCES);
    return {};
}

// Two names of one file would leave it with the second content only.
QString Identity(const QString &target)
{
    const QFileInfo info(target);
    return info.exists() ? info.canonicalFilePath() : info.absoluteFilePath();
}

// The old file's permissions, or those of a new file (what the umask leaves of rw-rw-rw-).
mode_t NewFileMode(const QString &target)
{
    struct stat info {};
    if (::stat(QFile::encodeName(target).constData(), &info) == 0)
        return info.st_mode & 0777;
    const mode_t mask = ::umask(0); // reading the mask means setting it: put it back at once
    ::umask(mask);
    return 0666 & ~mask;
}

// Writes all of `data` through the descriptor, to the disk. Returns the system's error
// number, 0 when all is written. Written past Qt's buffering: Qt reports a short write (disk
// full, file size limit) only as a smaller count, without the reason.
int WriteAll(int fd, const QByteArray &data)
{
    const char *next = data.constData();
    qsizetype left = data.size();
    while (left > 0) {
        const ssize_t written = ::write(fd, next, static_cast<size_t>(left));
        if (written < 0 && errno == EINTR)
            continue;
        if (written < 0)
            return errno;
        if (written == 0)
            return ENOSPC;
        next += written;
        left -= written;
    }
    return ::fsync(fd) == 0 ? 0 : errno;
}

// The new content complete in a temporary file beside the target; the reason when not.
QString Prepare(const TFileWrite &file, TPreparedFile &prepared)
{
    prepared.Path = file.Path;
    prepared.Target = LinkTarget(file.Path);
    if (const QString reason = NotReplaceableReason(QFileInfo(prepared.Target)); !reason.isEmpty())
        return reason;
    prepared.Temporary = std::make_unique<QTemporaryFile>(prepared.Target + QStringLiteral(".XXXXXX"));
    QTemporaryFile &temporary = *prepared.Temporary;
    if (!temporary.open())
        return temporary.errorString();
    int error = ::fchmod(temporary.handle(), NewFileMode(prepared.Target)) == 0 ? 0 : errno;
    if (error == 0)
        error = WriteAll(temporary.handle(), file.Data);
    temporary.close();
    return error == 0 ? QString() : qt_error_string(error);
}

} // namespace

TFileResult WriteFilesAtomically(const QList<TFileWrite> &files)
{
    TFileResult result;
    // A temporary file not renamed is removed when this list goes.
    std::vector<TPreparedFile> prepared(static_cast<std::size_t>(files.size()));
    for (std::size_t i = 0; i < prepared.size(); ++i) {
        const QString reason = Prepare(files[static_cast<qsizetype>(i)], prepared[i]);
        if (!reason.isEmpty()) {
            result.Error = CannotWriteMessage(prepared[i].Path, reason);
            return result;
        }
        for (std::size_t earlier = 0; earlier < i; ++earlier) {
            if (Identity(prepared[earlier].Target) == Identity(prepared[i].Target)) {
                result.Error = CannotWriteMessage(
                    prepared[i].Path, QStringLiteral("it is the same file as %1").arg(Quoted(prepared[earlier].Path)));
                return result;
            }
        }
    }
    // Every file is complete: only now is any target replaced. The renames stay inside the
    // folders where the temporary files were just made, so they fail only when a folder
    // changes meanwhile; a target already renamed then keeps its new content.
    for (TPreparedFile &file : prepared) {
        const QByteArray from = QFile::encodeName(file.Temporary->fileName());
        if (std::rename(from.constData(), QFile::encodeName(file.Target).constData()) != 0) {
            result.Error = CannotWriteMessage(file.Path, qt_error_string(errno));
            return result;
        }
        file.Temporary->setAutoRemove(false);
    }
    result.Ok = true;
    return result;
}

TFileResult WriteFileAtomically(const QString &path, const QByteArray &data)
{
    return WriteFilesAtomically({TFileWrite{path, data}});
}

TFileReadResult ReadFileLimited(const QString &path, qint64 maxBytes)
{
    TFileReadResult result;
    const QFileInfo info(path);
    if (!info.exists()) {
        result.Error = CannotReadMessage(path, qt_error_string(ENOENT));
        return result;
    }
    if (info.isDir()) {
        result.Error = CannotReadMessage(path, qt_error_string(EISDIR));
        return result;
    }
    if (!info.isFile()) {
        result.Error = CannotReadMessage(path, QStringLiteral("not a regular file"));
        return result;
    }
    if (info.size() > maxBytes) {
        result.TooLarge = true;
        result.Error = FileTooLargeMessage(path, maxBytes) + u'.';
        return result;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        result.Error = CannotReadMessage(path, file.errorString());
        return result;
    }
    // Read up to one byte more than allowed: that byte tells a file that grew since the
    // size check. Chunks keep a generous limit from costing memory for a small file.
    constexpr qint64 kChunk = 64 * 1024;
    QByteArray data;
    data.reserve(std::min(info.size(), maxBytes) + 1);
    while (data.size() <= maxBytes) {
        const QByteArray chunk = file.read(std::min(kChunk, maxBytes + 1 - data.size()));
        if (file.error() != QFileDevice::NoError) {
            result.Error = CannotReadMessage(path, file.errorString());
            return result;
        }
        if (chunk.isEmpty())
            break;
        data += chunk;
    }
    if (data.size() > maxBytes) {
        result.TooLarge = true;
        result.Error = FileTooLargeMessage(path, maxBytes) + u'.';
        return result;
    }
    result.Ok = true;
    result.Data = std::move(data);
    return result;
}

QString FileTooLargeMessage(const QString &path, qint64 maxBytes)
{
    return QStringLiteral("%1 is larger than %2").arg(Quoted(path), ByteSizeText(maxBytes));
}

QString CannotReadMessage(const QString &path, const QString &reason)
{
    return CannotMessage(QStringLiteral("read"), path, reason);
}

QString CannotWriteMessage(const QString &path, const QString &reason)
{
    return CannotMessage(QStringLiteral("write"), path, reason);
}

void IgnoreFileSizeSignal() { std::signal(SIGXFSZ, SIG_IGN); }

QString ByteSizeText(qint64 bytes)
{
    constexpr qint64 kKiB = 1024;
    constexpr qint64 kMiB = 1024 * kKiB;
    if (bytes >= kMiB && bytes % kMiB == 0)
        return QStringLiteral("%1 MiB").arg(bytes / kMiB);
    if (bytes >= kKiB && bytes % kKiB == 0)
        return QStringLiteral("%1 KiB").arg(bytes / kKiB);
    return QStringLiteral("%1 bytes").arg(bytes);
}

} // namespace sp
