/*
 * Tests the atomic writers and the size-limited reader against real files in a temporary folder.
 * Each write test checks the result's Ok flag and its exact error text, then reads the targets
 * back and lists the folder, so a failed save is shown to change nothing and to leave no temporary
 * file. A lowered file size limit makes the disk-full failures, and named pipes, devices and
 * symbolic links stand for targets that are not regular files. The reader tests cover both sides
 * of the size limit and nodes that would block or never end.
 */
#include "document/atomicfile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "filehelpers.h"

#include <gtest/gtest.h>

#include <optional>

#include <sys/stat.h>
#include <sys/sysmacros.h>

namespace sp {
namespace {

using test::Contents;
using test::Entries;
using test::Put;
using test::TFileSizeLimit;

// The error messages show a path in double quotes, so /x/a is expected as "/x/a".
QString Quoted(const QString &path) { return u'"' + path + u'"'; }

// The kind of node at `path` itself (a link is a link): what a refused save must leave.
mode_t NodeType(const QString &path)
{
    struct stat info {};
    // Masking with S_IFMT keeps only the type bits; a failed lstat gives 0, which equals no type
    // constant, so a node that vanished fails every comparison.
    return lstat(QFile::encodeName(path).constData(), &info) == 0 ? info.st_mode & S_IFMT : 0;
}

void MakeFifo(const QString &path)
{
    // An ASSERT in a void helper only returns from the helper: the failure is recorded, but the
    // calling test goes on.
    ASSERT_EQ(mkfifo(QFile::encodeName(path).constData(), 0600), 0) << path.toStdString();
}

// A character device like the system's null device, made in the test's own folder so that a
// save that wrongly replaces it cannot touch the system's. Only root may make one.
bool MakeNullDevice(const QString &path)
{
    // Reports failure instead of asserting, so a test run without root can skip the device cases.
    return mknod(QFile::encodeName(path).constData(), S_IFCHR | 0666, makedev(1, 3)) == 0;
}

TEST(WriteFileAtomically, CreatesThenReplacesWithoutLeftovers)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("beam.input"));
    const TFileResult first = WriteFileAtomically(path, "first\r\n");
    // The error is streamed only on failure, to say why the write was refused.
    EXPECT_TRUE(first.Ok) << first.Error.toStdString();
    const TFileResult second = WriteFileAtomically(path, "second, longer\r\n");
    EXPECT_TRUE(second.Ok) << second.Error.toStdString();
    EXPECT_EQ(Contents(path), QByteArray("second, longer\r\n"));
    // Only the target is listed, so neither write left a temporary file beside it.
    EXPECT_EQ(Entries(dir.path()), QStringList{QStringLiteral("beam.input")});
}

TEST(WriteFileAtomically, KeepsTheOldFilesPermissions)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("beam.input"));
    Put(path, "old");
    // 0640 differs from what a new file gets under a mask of 022 (0644), so a match shows the old
    // file's mode was carried over rather than made anew.
    ASSERT_EQ(chmod(QFile::encodeName(path).constData(), 0640), 0);
    ASSERT_TRUE(WriteFileAtomically(path, "new").Ok);
    struct stat info {};
    ASSERT_EQ(stat(QFile::encodeName(path).constData(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0640u);
}

TEST(WriteFileAtomically, FailedWriteLeavesTheOldFileIntact)
{
    // Sizes on both sides of Qt's write buffer (16 KiB): a write cut short at the limit is a
    // failure however the bytes are handed to the system, never a shorter file.
    for (const qsizetype size : {qsizetype(5000), qsizetype(100000)}) {
        SCOPED_TRACE(size);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("beam.input"));
        Put(path, "old content\r\n");
        TFileResult result;
        {
            // 1000 bytes lies below both sizes tried and above the 13 bytes of old content; the
            // inner block restores the limit and the SIGXFSZ handler as soon as the write returns.
            TFileSizeLimit limit(1000);
            // Without the lowered limit the write would succeed and the test would prove nothing,
            // so it stops here.
            ASSERT_TRUE(limit.Active());
            result = WriteFileAtomically(path, QByteArray(size, 'x'));
        }
        EXPECT_FALSE(result.Ok);
        // "File too large" is the system's text for EFBIG, the error the lowered limit causes.
        EXPECT_EQ(result.Error, QStringLiteral("Cannot write %1: File too large").arg(Quoted(path)));
        EXPECT_EQ(Contents(path), QByteArray("old content\r\n"));
        EXPECT_EQ(Entries(dir.path()), QStringList{QStringLiteral("beam.input")});
    }
}

TEST(WriteFileAtomically, ReportsTheFileAndTheReason)
{
    QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("folder"));
    // The folder gets a child so the later listing shows the write neither replaced nor emptied
    // it.
    ASSERT_TRUE(QDir().mkpath(folder + QStringLiteral("/inside")));
    const QString plainFile = dir.filePath(QStringLiteral("plain"));
    Put(plainFile, "x");
    const QString loop = dir.filePath(QStringLiteral("loop.input"));
    // The two links point at each other, so resolving either never ends and the system refuses
    // with the loop error of the last case.
    ASSERT_TRUE(QFile::link(loop, dir.filePath(QStringLiteral("back.input"))));
    ASSERT_TRUE(QFile::link(dir.filePath(QStringLiteral("back.input")), loop));
    const struct {
        const char *name;
        QString path;
        QString reason;
    } cases[] = {
        {"folder missing", dir.filePath(QStringLiteral("gone/beam.input")),
         QStringLiteral("No such file or directory")},
        {"name is a folder", folder, QStringLiteral("Is a directory")},
        {"parent is a file", plainFile + QStringLiteral("/beam.input"), QStringLiteral("Not a directory")},
        {"links in a loop", loop, QStringLiteral("Too many levels of symbolic links")},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const TFileResult result = WriteFileAtomically(c.path, "data");
        EXPECT_FALSE(result.Ok);
        // Each error is "Cannot write", the quoted path as given, a colon and the system's reason.
        EXPECT_EQ(result.Error, QStringLiteral("Cannot write %1: %2").arg(Quoted(c.path), c.reason));
    }
    EXPECT_EQ(Entries(folder), QStringList{QStringLiteral("inside")});
    EXPECT_EQ(Contents(plainFile), QByteArray("x"));
}

TEST(WriteFileAtomically, RefusesATargetThatIsNotARegularFile)
{
    QTemporaryDir dir;
    // A write that opened the pipe would wait for a reader; the expected result is a refusal that
    // names it as not a regular file.
    const QString fifo = dir.filePath(QStringLiteral("pipe.txt"));
    MakeFifo(fifo);
    const QString toFifo = dir.filePath(QStringLiteral("to-pipe.txt"));
    ASSERT_TRUE(QFile::link(fifo, toFifo));
    const QString device = dir.filePath(QStringLiteral("null.txt"));
    const bool haveDevice = MakeNullDevice(device);
    const QString toDevice = dir.filePath(QStringLiteral("to-null.txt"));
    // Made even when no device was made: the link then dangles, and its case is skipped with the
    // device's.
    ASSERT_TRUE(QFile::link(device, toDevice));
    // Every case compares the folder with this listing, so a refusal may neither add nor remove an
    // entry.
    const QStringList before = Entries(dir.path());

    const struct {
        const char *name;
        QString path;
        bool needsDevice;
    } cases[] = {
        {"named pipe", fifo, false},
        {"link to a named pipe", toFifo, false},
        {"device", device, true},
        {"link to a device", toDevice, true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        if (c.needsDevice && !haveDevice)
            continue; // not root: the pipe cases stand for every node that is not a file
        const TFileResult result = WriteFileAtomically(c.path, "report");
        EXPECT_FALSE(result.Ok);
        EXPECT_EQ(result.Error, QStringLiteral("Cannot write %1: not a regular file").arg(Quoted(c.path)));
        EXPECT_EQ(Entries(dir.path()), before);
    }
    // The pipe is still a pipe and each link still a link, so no refused save replaced a node with
    // a regular file.
    EXPECT_EQ(NodeType(fifo), S_IFIFO);
    EXPECT_EQ(NodeType(toFifo), S_IFLNK);
    if (haveDevice) {
        EXPECT_EQ(NodeType(device), S_IFCHR);
        EXPECT_EQ(NodeType(toDevice), S_IFLNK);
    }
}

TEST(WriteFileAtomically, WritesThroughALinkToARegularFile)
{
    QTemporaryDir dir;
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("real")));
    const QString target = dir.filePath(QStringLiteral("real/beam.txt"));
    const QString link = dir.filePath(QStringLiteral("beam.txt"));
    Put(target, "old");
    ASSERT_TRUE(QFile::link(target, link));
    // The link is followed: the target gets the new bytes, the link stays a link, and the target's
    // folder lists only beam.txt, so no temporary file stays there either.
    const TFileResult result = WriteFileAtomically(link, "new");
    EXPECT_TRUE(result.Ok) << result.Error.toStdString();
    EXPECT_EQ(NodeType(link), S_IFLNK);
    EXPECT_EQ(Contents(target), QByteArray("new"));
    EXPECT_EQ(Entries(dir.filePath(QStringLiteral("real"))), QStringList{QStringLiteral("beam.txt")});
}

TEST(WriteFilesAtomically, ReplacesBothFilesKeepingTheirPermissions)
{
    QTemporaryDir dir;
    const QString report = dir.filePath(QStringLiteral("beam.txt"));
    const QString inputs = dir.filePath(QStringLiteral("beam.input"));
    Put(report, "old report");
    ASSERT_EQ(chmod(QFile::encodeName(report).constData(), 0640), 0);
    // Both writes go in one call; the report exists with mode 0640 while the input file is new.
    const TFileResult result = WriteFilesAtomically({{report, "new report"}, {inputs, "new inputs"}});
    EXPECT_TRUE(result.Ok) << result.Error.toStdString();
    EXPECT_EQ(Contents(report), QByteArray("new report"));
    EXPECT_EQ(Contents(inputs), QByteArray("new inputs"));
    struct stat info {};
    ASSERT_EQ(stat(QFile::encodeName(report).constData(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0640u);
    // A new file gets what the process's mask leaves of rw-rw-rw-, as any new file does.
    const mode_t mask = umask(022);
    umask(mask);
    ASSERT_EQ(stat(QFile::encodeName(inputs).constData(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0666u & ~mask);
    EXPECT_EQ(Entries(dir.path()), (QStringList{QStringLiteral("beam.input"), QStringLiteral("beam.txt")}));
}

// Whichever of the two fails, and however (before or while writing), neither target changes
// and no temporary file stays.
TEST(WriteFilesAtomically, AFailureOfEitherFileReplacesNeither)
{
    QTemporaryDir dir;
    const QString a = dir.filePath(QStringLiteral("a.txt"));
    const QString b = dir.filePath(QStringLiteral("b.input"));
    const QString folder = dir.filePath(QStringLiteral("folder.input"));
    // A folder named like an input file, the target of the "is a folder" cases.
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("folder.input")));
    const QString fifo = dir.filePath(QStringLiteral("pipe.input"));
    MakeFifo(fifo);
    const QString toA = dir.filePath(QStringLiteral("to-a.input"));
    // The link is made before a exists; once Put writes a, the last case's two targets resolve to
    // one file.
    ASSERT_TRUE(QFile::link(a, toA));
    Put(a, "old a");
    Put(b, "old b");
    const QByteArray small = "new";
    // 5000 bytes exceeds the 1000-byte limit these cases set, while "new" (3 bytes) fits under it.
    const QByteArray large(5000, 'x'); // beyond the size limit of the "disk full" cases

    const struct {
        const char *name;
        TFileWrite first, second;
        QString failing, reason;
        bool sizeLimit;
    } cases[] = {
        {"second's folder missing",
         {a, small},
         {dir.filePath(QStringLiteral("gone/b.input")), small},
         dir.filePath(QStringLiteral("gone/b.input")),
         QStringLiteral("No such file or directory"),
         false},
        {"second is a folder", {a, small}, {folder, small}, folder, QStringLiteral("Is a directory"), false},
        {"second is a pipe", {a, small}, {fifo, small}, fifo, QStringLiteral("not a regular file"), false},
        {"second full", {a, small}, {b, large}, b, QStringLiteral("File too large"), true},
        {"first full", {a, large}, {b, small}, a, QStringLiteral("File too large"), true},
        {"first is a folder", {folder, small}, {b, small}, folder, QStringLiteral("Is a directory"), false},
        {"both name one file",
         {a, small},
         {toA, small},
         toA,
         QStringLiteral("it is the same file as %1").arg(Quoted(a)),
         false},
    };
    // Taken once, after every fixture exists; each case must leave the folder exactly as listed
    // here.
    const QStringList before = Entries(dir.path());
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        TFileResult result;
        {
            // Only the size-limit cases lower the limit: emplace makes it, and leaving the block
            // destroys it, restoring the old limit before the checks.
            std::optional<TFileSizeLimit> limit;
            if (c.sizeLimit) {
                limit.emplace(1000);
                ASSERT_TRUE(limit->Active());
            }
            result = WriteFilesAtomically({c.first, c.second});
        }
        EXPECT_FALSE(result.Ok);
        // The error names the failing path as given, for the last case the link, whose reason
        // quotes the other file.
        EXPECT_EQ(result.Error, QStringLiteral("Cannot write %1: %2").arg(Quoted(c.failing), c.reason));
        EXPECT_EQ(Contents(a), QByteArray("old a"));
        EXPECT_EQ(Contents(b), QByteArray("old b"));
        EXPECT_EQ(Entries(dir.path()), before);
        // The folder target stays empty, so nothing was written into it.
        EXPECT_TRUE(Entries(folder).isEmpty());
        EXPECT_EQ(NodeType(fifo), S_IFIFO);
    }
}

TEST(ReadFileLimited, ReadsUpToTheLimitAndRefusesMore)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("a.input"));
    // 1 MiB is 1048576 bytes: a file of exactly that size reads whole, while one more byte is
    // refused with TooLarge set and no data.
    constexpr qint64 kLimit = 1024 * 1024;
    Put(path, QByteArray(kLimit, 'a'));
    const TFileReadResult atLimit = ReadFileLimited(path, kLimit);
    EXPECT_TRUE(atLimit.Ok) << atLimit.Error.toStdString();
    EXPECT_EQ(atLimit.Data.size(), kLimit);

    Put(path, QByteArray(kLimit + 1, 'a'));
    const TFileReadResult over = ReadFileLimited(path, kLimit);
    EXPECT_FALSE(over.Ok);
    EXPECT_TRUE(over.TooLarge);
    EXPECT_TRUE(over.Data.isEmpty());
    // The text is FileTooLargeMessage for this limit with a full stop after it.
    EXPECT_EQ(over.Error, QStringLiteral("%1 is larger than 1 MiB.").arg(Quoted(path)));
}

TEST(ReadFileLimited, RefusesWhatIsNotAReadableFile)
{
    QTemporaryDir dir;
    const QString fifo = dir.filePath(QStringLiteral("pipe"));
    // A pipe with no writer: opening it to read would wait, so it must be refused by its kind
    // before any read.
    ASSERT_EQ(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const struct {
        const char *name;
        QString path;
        QString error;
    } cases[] = {
        {"missing", dir.filePath(QStringLiteral("none.input")),
         QStringLiteral("Cannot read %1: No such file or directory")},
        {"folder", dir.path(), QStringLiteral("Cannot read %1: Is a directory")},
        {"pipe without writer (would block)", fifo, QStringLiteral("Cannot read %1: not a regular file")},
        {"endless device", QStringLiteral("/dev/zero"), QStringLiteral("Cannot read %1: not a regular file")},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // A 1024-byte limit, which none of these nodes is refused for.
        const TFileReadResult result = ReadFileLimited(c.path, 1024);
        EXPECT_FALSE(result.Ok);
        // TooLarge stays false: these are refusals of the node, not of its size.
        EXPECT_FALSE(result.TooLarge);
        EXPECT_EQ(result.Error, c.error.arg(Quoted(c.path)));
    }
}

TEST(FileTooLargeMessage, NamesTheLimitInItsUnit)
{
    // 1024*1024 is named as 1 MiB, 64*1024 as 64 KiB, and 1000, which is not a multiple of 1024,
    // as 1000 bytes.
    EXPECT_EQ(FileTooLargeMessage(QStringLiteral("/x/a"), 1024 * 1024),
              QStringLiteral("\"/x/a\" is larger than 1 MiB"));
    EXPECT_EQ(FileTooLargeMessage(QStringLiteral("/x/a"), 64 * 1024), QStringLiteral("\"/x/a\" is larger than 64 KiB"));
    EXPECT_EQ(FileTooLargeMessage(QStringLiteral("/x/a"), 1000), QStringLiteral("\"/x/a\" is larger than 1000 bytes"));
}

} // namespace
} // namespace sp
