#include "document/atomicfile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "filehelpers.h"

#include <gtest/gtest.h>

#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>

namespace sp {
namespace {

using test::Contents;
using test::Put;

QStringList Entries(const QString &folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System |
                                  QDir::NoDotAndDotDot);
}

QString Quoted(const QString &path)
{
    return u'"' + path + u'"';
}

// The process's file size limit, lowered for one test: writes beyond it fail with EFBIG,
// as a full disk fails them, even for root (permission bits would not stop root).
class TFileSizeLimit {
public:
    explicit TFileSizeLimit(rlim_t bytes)
    {
        FOldHandler = std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &FOld);
        rlimit lowered = FOld;
        lowered.rlim_cur = bytes;
        FActive = setrlimit(RLIMIT_FSIZE, &lowered) == 0;
    }
    ~TFileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &FOld);
        std::signal(SIGXFSZ, FOldHandler);
    }
    bool Active() const { return FActive; }

private:
    rlimit FOld{};
    void (*FOldHandler)(int) = nullptr;
    bool FActive = false;
};

TEST(WriteFileAtomically, CreatesThenReplacesWithoutLeftovers)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("beam.input"));
    const TFileResult first = WriteFileAtomically(path, "first\r\n");
    EXPECT_TRUE(first.Ok) << first.Error.toStdString();
    const TFileResult second = WriteFileAtomically(path, "second, longer\r\n");
    EXPECT_TRUE(second.Ok) << second.Error.toStdString();
    EXPECT_EQ(Contents(path), QByteArray("second, longer\r\n"));
    EXPECT_EQ(Entries(dir.path()), QStringList{QStringLiteral("beam.input")});
}

TEST(WriteFileAtomically, KeepsTheOldFilesPermissions)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("beam.input"));
    Put(path, "old");
    ASSERT_EQ(chmod(QFile::encodeName(path).constData(), 0640), 0);
    ASSERT_TRUE(WriteFileAtomically(path, "new").Ok);
    struct stat info {};
    ASSERT_EQ(stat(QFile::encodeName(path).constData(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0640u);
}

TEST(WriteFileAtomically, FailedWriteLeavesTheOldFileIntact)
{
    // Sizes on both sides of Qt's write buffer: Qt reports either short write only as a
    // smaller count, and QSaveFile would commit the cut-off file.
    for (const qsizetype size : {qsizetype(5000), qsizetype(100000)}) {
        SCOPED_TRACE(size);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("beam.input"));
        Put(path, "old content\r\n");
        TFileResult result;
        {
            TFileSizeLimit limit(1000);
            ASSERT_TRUE(limit.Active());
            result = WriteFileAtomically(path, QByteArray(size, 'x'));
        }
        EXPECT_FALSE(result.Ok);
        EXPECT_EQ(result.Error, QStringLiteral("Cannot write %1: File too large").arg(Quoted(path)));
        EXPECT_EQ(Contents(path), QByteArray("old content\r\n"));
        EXPECT_EQ(Entries(dir.path()), QStringList{QStringLiteral("beam.input")});
    }
}

TEST(WriteFileAtomically, ReportsTheFileAndTheReason)
{
    QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("folder"));
    ASSERT_TRUE(QDir().mkpath(folder + QStringLiteral("/inside")));
    const QString plainFile = dir.filePath(QStringLiteral("plain"));
    Put(plainFile, "x");
    const struct {
        const char *name;
        QString path;
        QString reason;
    } cases[] = {
        {"folder missing", dir.filePath(QStringLiteral("gone/beam.input")),
         QStringLiteral("No such file or directory")},
        {"name is a folder", folder, QStringLiteral("Filename refers to a directory")},
        {"parent is a file", plainFile + QStringLiteral("/beam.input"),
         QStringLiteral("Not a directory")},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const TFileResult result = WriteFileAtomically(c.path, "data");
        EXPECT_FALSE(result.Ok);
        EXPECT_EQ(result.Error, QStringLiteral("Cannot write %1: %2").arg(Quoted(c.path), c.reason));
    }
    EXPECT_EQ(Entries(folder), QStringList{QStringLiteral("inside")});
    EXPECT_EQ(Contents(plainFile), QByteArray("x"));
}

TEST(ReadFileLimited, ReadsUpToTheLimitAndRefusesMore)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("a.input"));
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
    EXPECT_EQ(over.Error, QStringLiteral("%1 is larger than 1 MiB.").arg(Quoted(path)));
}

TEST(ReadFileLimited, RefusesWhatIsNotAReadableFile)
{
    QTemporaryDir dir;
    const QString fifo = dir.filePath(QStringLiteral("pipe"));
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
        const TFileReadResult result = ReadFileLimited(c.path, 1024);
        EXPECT_FALSE(result.Ok);
        EXPECT_FALSE(result.TooLarge);
        EXPECT_EQ(result.Error, c.error.arg(Quoted(c.path)));
    }
}

TEST(FileTooLargeMessage, NamesTheLimitInItsUnit)
{
    EXPECT_EQ(FileTooLargeMessage(QStringLiteral("/x/a"), 1024 * 1024), QStringLiteral("\"/x/a\" is larger than 1 MiB"));
    EXPECT_EQ(FileTooLargeMessage(QStringLiteral("/x/a"), 64 * 1024), QStringLiteral("\"/x/a\" is larger than 64 KiB"));
    EXPECT_EQ(FileTooLargeMessage(QStringLiteral("/x/a"), 1000), QStringLiteral("\"/x/a\" is larger than 1000 bytes"));
}

} // namespace
} // namespace sp
