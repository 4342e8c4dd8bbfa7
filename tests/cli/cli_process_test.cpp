// The program itself, run as a separate process: what happens to its standard output (full,
// closed) and how much memory it takes on long lines.
#include "examplegirder.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

enum class TStdout { Null, Full, Closed };

struct ProcessRun {
    int status = -1;  ///< the exit status, or 128 + the signal that ended it
    std::string err;
    long peakKiB = 0;  ///< the peak resident memory
};

std::string ReadAll(const std::string &path)
{
    QFile file(QString::fromStdString(path));
    file.open(QIODevice::ReadOnly);
    return file.readAll().toStdString();
}

// A runaway must neither take the machine's memory nor run forever.
constexpr rlim_t kAddressLimit = rlim_t(1) << 30;
constexpr unsigned kSecondsLimit = 60;

ProcessRun RunProgram(const std::vector<std::string> &args, const std::string &stdinPath, TStdout stdoutTo,
               const QTemporaryDir &dir)
{
    const std::string errPath = dir.filePath("stderr.txt").toStdString();
    std::vector<char *> argv;
    std::string program = SP_CLI_PROGRAM;
    argv.push_back(program.data());
    std::vector<std::string> copies = args;
    for (std::string &a : copies)
        argv.push_back(a.data());
    argv.push_back(nullptr);

    const pid_t pid = fork();
    if (pid == 0) {
        const int in = open(stdinPath.c_str(), O_RDONLY);
        const int err = open(errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        dup2(in, 0);
        dup2(err, 2);
        close(in);
        close(err);
        if (stdoutTo == TStdout::Closed) {
            close(1);
        } else {
            const int out = open(stdoutTo == TStdout::Full ? "/dev/full" : "/dev/null", O_WRONLY);
            dup2(out, 1);
            close(out);
        }
#if !defined(__SANITIZE_ADDRESS__)
        const rlimit limit{kAddressLimit, kAddressLimit};
        setrlimit(RLIMIT_AS, &limit);
#endif
        alarm(kSecondsLimit);
        execv(argv[0], argv.data());
        _exit(127);
    }
    ProcessRun r;
    int status = 0;
    rusage usage{};
    if (pid < 0 || wait4(pid, &status, 0, &usage) != pid)
        return r;
    r.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    r.err = ReadAll(errPath);
    r.peakKiB = usage.ru_maxrss;
    return r;
}

std::string WriteFile(const QTemporaryDir &dir, const char *name, const std::string &bytes)
{
    const QString path = dir.filePath(QString::fromLatin1(name));
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write(bytes.data(), static_cast<qint64>(bytes.size()));
    return path.toStdString();
}

// The example girder's options, written in `format`.
std::vector<std::string> Example(const char *format)
{
    std::vector<std::string> args = sp::test::ExampleOptions();
    args.insert(args.end(), {"--format", format});
    return args;
}

} // namespace

TEST(CliProcess, OutputThatCannotBeWrittenExitsOneSayingWhy)
{
    QTemporaryDir dir;
    std::string rows = "bfc,tfc,hw,tw,bft,tft\n";
    for (int k = 0; k < 20000; ++k)  // more than any buffer holds
        rows += "14.7,1.03,14.7,0.645,12,0.75\n";
    const std::string csv = WriteFile(dir, "rows.csv", rows);
    const std::string full = std::string("sectionprops-cli: cannot write the output: ") + std::strerror(ENOSPC) + "\n";
    const std::string closed = std::string("sectionprops-cli: cannot write the output: ") + std::strerror(EBADF) + "\n";
    const struct {
        const char *name;
        std::vector<std::string> args;
        TStdout to;
        std::string err;
    } cases[] = {
        {"report to a full device", Example("report"), TStdout::Full, full},
        {"batch to a full device", {"--batch"}, TStdout::Full, full},
        {"report to a closed output", Example("report"), TStdout::Closed, closed},
        {"json to a closed output", Example("json"), TStdout::Closed, closed},
        {"rtf to a closed output", Example("rtf"), TStdout::Closed, closed},
        {"svg to a closed output", Example("svg"), TStdout::Closed, closed},
        {"batch to a closed output", {"--batch", csv}, TStdout::Closed, closed},
        {"search to a closed output", {"--search", "--min-zx", "40", "--web-heights", "20:24:1"}, TStdout::Closed, closed},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const ProcessRun r = RunProgram(c.args, csv, c.to, dir);
        EXPECT_EQ(r.status, 1);
        EXPECT_EQ(r.err, c.err);
    }
    // Where the output goes, the same runs succeed.
    EXPECT_EQ(RunProgram({"--batch"}, csv, TStdout::Null, dir).status, 0);
}

// Memory stays what a short input takes, however long a line is (and /dev/zero ends).
TEST(CliProcess, BatchMemoryStaysFlatOnLongLines)
{
    QTemporaryDir dir;
    const std::string header = "bfc,tfc,hw,tw,bft,tft\n";
    const std::string good = "14.7,1.03,14.7,0.645,12,0.75\n";
    const std::string small = WriteFile(dir, "small.csv", header + good);
    const ProcessRun baseline = RunProgram({"--batch"}, small, TStdout::Null, dir);
    ASSERT_EQ(baseline.status, 0) << baseline.err;
    constexpr long kAllowanceKiB = 4096;  // the line buffer and noise, far below the lines' size

    const std::string zeros = WriteFile(dir, "zeros.csv", header + good + std::string(40'000'000, '\0'));
    const std::string longRow = WriteFile(dir, "long.csv", header + std::string(40'000'000, '7') + "\n" + good);
    const std::string longField = WriteFile(dir, "field.csv", header + std::string(60'000, 'x') + ",1,1,1,1,1\n");
    const struct {
        const char *name;
        std::vector<std::string> args;
        std::string input;
        std::string err;
    } cases[] = {
        {"40 MB of zeros without a line end", {"--batch"}, zeros, "line 3: the line is longer than 65536 bytes\n"},
        {"a 40 MB row, then a good one", {"--batch"}, longRow, "line 2: the line is longer than 65536 bytes\n"},
        {"a 60 KB field", {"--batch"}, longField, "line 2: '" + std::string(60, 'x') + "...' is not a valid floating point value\n"},
        {"/dev/zero", {"--batch", "/dev/zero"}, small, "line 1: the header line is longer than 65536 bytes\n"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const ProcessRun r = RunProgram(c.args, c.input, TStdout::Null, dir);
        EXPECT_EQ(r.status, 1);
        EXPECT_EQ(r.err, c.err);
        EXPECT_LE(r.peakKiB, baseline.peakKiB + kAllowanceKiB);
    }
}
