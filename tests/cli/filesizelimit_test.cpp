// The program under a file size limit (ulimit -f) with its output going to a file: the write
// beyond the limit fails, and the program goes on to its end instead of dying by SIGXFSZ.
#include "examplegirder.h"

#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <csignal>
#include <sys/resource.h>

namespace {

TEST(CliProgram, OutputBeyondTheFileSizeLimitDoesNotEndTheProgram)
{
    QTemporaryDir dir;
    const QString output = dir.filePath(QStringLiteral("report.txt"));
    constexpr rlim_t kLimit = 100; // bytes; the example's report has more than a dozen lines
    QProcess process;
    process.setStandardOutputFile(output);
    process.setChildProcessModifier([] {
        // As a shell starts it: the signal at its default, the limit set.
        std::signal(SIGXFSZ, SIG_DFL);
        const rlimit limit{kLimit, kLimit};
        setrlimit(RLIMIT_FSIZE, &limit);
    });
    QStringList args;
    for (const std::string &arg : sp::test::ExampleOptions())
        args << QString::fromStdString(arg);
    process.start(QStringLiteral(SP_CLI_PROGRAM), args);
    ASSERT_TRUE(process.waitForFinished(30000));
    EXPECT_EQ(process.exitStatus(), QProcess::NormalExit) << "ended by signal " << process.exitCode();
    EXPECT_EQ(QFileInfo(output).size(), static_cast<qint64>(kLimit));
}

} // namespace
