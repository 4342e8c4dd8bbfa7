#include "document/atomicfile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <algorithm>
#include <cerrno>

namespace sp {

namespace {

QString Quoted(const QString &path)
{
    return u'"' + QDir::toNativeSeparators(path) + u'"';
}

QString CannotMessage(const QString &verb, const QString &path, const QString &reason)
{
    return QStringLiteral("Cannot %1 %2: %3").arg(verb, Quoted(path), reason);
}

} // namespace

TFileResult WriteFileAtomically(const QString &path, const QByteArray &data)
{
    TFileResult result;
    QSaveFile file(path);
    // Unbuffered: Qt reports a short write only as a smaller count (not as an error, and
    // QSaveFile::commit then succeeds with a cut-off file), so the count is checked here.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        result.Error = CannotMessage(QStringLiteral("write"), path, file.errorString());
        return result;
    }
    errno = 0;
    const qint64 written = file.write(data);
    if (written != data.size()) {
        const int error = errno;
        QString reason = file.error() != QFileDevice::NoError ? file.errorString()
                         : error != 0                          ? qt_error_string(error)
                                                               : QStringLiteral("the disk may be full");
        file.cancelWriting();
        result.Error = CannotMessage(QStringLiteral("write"), path, reason);
        return result;
    }
    if (!file.commit()) {
        result.Error = CannotMessage(QStringLiteral("write"), path, file.errorString());
        return result;
    }
    result.Ok = true;
    return result;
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
