// The program itself, run as a separate process: what happens to its standard output (full,
// closed) and how much memory it takes on long lines.
#include "desktoplocale.h"
#include "examplegirder.h"
#include "sp_config.h"

#include <QFile>
#include <QTemporaryDir>

#include <algorithm>

#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <optional>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

// Where the child's standard output goes: /dev/null, /dev/full (writes fail with ENOSPC), a closed
// descriptor 1 (EBADF), stdout.txt read back afterwards, or a pipe whose reading end is already
// closed (EPIPE).
enum class TStdout { Null, Full, Closed, File, BrokenPipe };

struct ProcessRun {
    // A child ended by the 60-second alarm reports 128 plus the number of SIGALRM. A run that
    // could not be waited for keeps -1.
    int status = -1; ///< the exit status, or 128 + the signal that ended it
    std::string out; ///< with TStdout::File
    std::string err;
    // From wait4's rusage, so it covers this child alone. On Linux ru_maxrss is in kilobytes.
    long peakKiB = 0; ///< the peak resident memory
};

// The locale variables a run may set (all others of the kind are removed for it).
using TLocaleVariables = std::vector<std::pair<std::string, std::string>>;

std::string ReadAll(const std::string &path)
{
    // A file that cannot be opened reads as an empty string, so a missing stderr.txt compares as
    // no message.
    QFile file(QString::fromStdString(path));
    file.open(QIODevice::ReadOnly);
    return file.readAll().toStdString();
}

// A runaway must neither take the machine's memory nor run forever.
constexpr rlim_t kAddressLimit = rlim_t(1) << 30;
// After this many seconds SIGALRM ends the child, so a runaway shows as a signal status rather
// than a hung test.
constexpr unsigned kSecondsLimit = 60;

// Builds argv and the paths, forks, and in the child wires standard input, output and error and
// the locale variables before execv of SP_CLI_PROGRAM. The parent waits with wait4, then reads
// back stderr.txt and, for File, stdout.txt.
ProcessRun RunProgram(const std::vector<std::string> &args, const std::string &stdinPath, TStdout stdoutTo,
                      const QTemporaryDir &dir, const std::optional<TLocaleVariables> &locale = std::nullopt)
{
    const std::string errPath = dir.filePath("stderr.txt").toStdString();
    const std::string outPath = dir.filePath("stdout.txt").toStdString();
    int pipeEnds[2] = {-1, -1};
    // The pipe is made before fork so that the child inherits the writing end. With the reading
    // end closed here, no process can read, and the child's first write fails.
    if (stdoutTo == TStdout::BrokenPipe && pipe(pipeEnds) == 0)
        close(pipeEnds[0]); // the reader is gone before the first write
    std::vector<char *> argv;
    std::string program = SP_CLI_PROGRAM;
    argv.push_back(program.data());
    // execv takes mutable char pointers. argv points into these copies and into program, which
    // stay alive until execv.
    std::vector<std::string> copies = args;
    for (std::string &a : copies)
        argv.push_back(a.data());
    // execv needs the list to end with a null pointer.
    argv.push_back(nullptr);

    const pid_t pid = fork();
    if (pid == 0) {
        // Standard error goes to stderr.txt, truncated so that each run reads only its own
        // messages.
        const int in = open(stdinPath.c_str(), O_RDONLY);
        const int err = open(errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        dup2(in, 0);
        dup2(err, 2);
        close(in);
        close(err);
        if (locale) {
            // Each listed variable is removed first, so the tester's own locale cannot reach the
            // run; then only the given pairs are set. Without locale the environment is inherited
            // as it is.
            for (const char *name : {"LC_ALL", "LC_NUMERIC", "LC_TIME", "LC_MESSAGES", "LC_CTYPE", "LANG", "LANGUAGE"})
                unsetenv(name);
            for (const auto &[name, value] : *locale)
                setenv(name.c_str(), value.c_str(), 1);
        }
        if (stdoutTo == TStdout::Closed) {
            // With descriptor 1 closed, every write to standard output fails with EBADF.
            close(1);
        } else if (stdoutTo == TStdout::BrokenPipe) {
            dup2(pipeEnds[1], 1);
            close(pipeEnds[1]);
        } else if (stdoutTo == TStdout::File) {
            const int out = open(outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
            dup2(out, 1);
            close(out);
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
        // Reached only if execv fails. _exit skips exit handlers and the stdio buffers copied by
        // fork, and 127 is the shell's status for a program that could not be run.
        _exit(127);
    }
    if (pipeEnds[1] >= 0)
        close(pipeEnds[1]);
    ProcessRun r;
    int status = 0;
    rusage usage{};
    if (pid < 0 || wait4(pid, &status, 0, &usage) != pid)
        return r;
    // An exit gives its code. A signal gives 128 plus its number, so death by SIGPIPE (13) would
    // be 141, told apart from exit 1.
    r.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    r.err = ReadAll(errPath);
    if (stdoutTo == TStdout::File)
        r.out = ReadAll(outPath);
    r.peakKiB = usage.ru_maxrss;
    return r;
}

std::string WriteFile(const QTemporaryDir &dir, const char *name, const std::string &bytes)
{
    // Replaces any earlier file of that name and returns its path, ready to serve as a child's
    // standard input.
    const QString path = dir.filePath(QString::fromLatin1(name));
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write(bytes.data(), static_cast<qint64>(bytes.size()));
    return path.toStdString();
}

// A run of the program on a file, and what it must say.
struct TBatchCase {
    const char *name;
    std::vector<std::string> args;
    // A path, opened as the child's standard input.
    std::string input; // the file on standard input
    std::string err;
};

// The example girder's options, written in `format`.
std::vector<std::string> Example(const char *format)
{
    std::vector<std::string> args = sp::test::ExampleOptions();
    // "--format" and its value are appended after the example's section options.
    args.insert(args.end(), {"--format", format});
    return args;
}

} // namespace

TEST(CliProcess, OutputThatCannotBeWrittenExitsOneSayingWhy)
{
    QTemporaryDir dir;
    std::string rows = "bfc,tfc,hw,tw,bft,tft\n";
    // 20,000 rows of 29 bytes make 580,000 bytes of input and more of output, so the error appears
    // while writing, not only at the final flush.
    for (int k = 0; k < 20000; ++k) // more than any buffer holds
        rows += "14.7,1.03,14.7,0.645,12,0.75\n";
    const std::string csv = WriteFile(dir, "rows.csv", rows);
    // The child uses the same C library, so its strerror text matches the one built here.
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
        {"search to a closed output",
         {"--search", "--min-zx", "40", "--web-heights", "20:24:1"},
         TStdout::Closed,
         closed},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // Every case gets rows.csv on standard input, which is where --batch without a file reads.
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
    // The peak of a one-row input is the measure the long inputs are held to.
    const ProcessRun baseline = RunProgram({"--batch"}, small, TStdout::Null, dir);
    ASSERT_EQ(baseline.status, 0) << baseline.err;
    // A 40,000,000-byte line held whole would add about 39,000 KiB, ten times this allowance.
    constexpr long kAllowanceKiB = 4096; // the line buffer and noise, far below the lines' size

    const std::string zeros = WriteFile(dir, "zeros.csv", header + good + std::string(40'000'000, '\0'));
    const std::string longRow = WriteFile(dir, "long.csv", header + std::string(40'000'000, '7') + "\n" + good);
    // 60,000 + 10 bytes is under the 65,536-byte limit, so the line is read, and the long cell is
    // quoted by its first 60 characters and "...".
    const std::string longField = WriteFile(dir, "field.csv", header + std::string(60'000, 'x') + ",1,1,1,1,1\n");
    // In the /dev/zero case the file is named as the batch input, so its endless NULs form the
    // header line. Standard input goes unused.
    const TBatchCase cases[] = {
        {"40 MB of zeros without a line end", {"--batch"}, zeros, "line 3: the line is longer than 65536 bytes\n"},
        {"a 40 MB row, then a good one", {"--batch"}, longRow, "line 2: the line is longer than 65536 bytes\n"},
        {"a 60 KB field",
         {"--batch"},
         longField,
         "line 2: '" + std::string(60, 'x') + "...' is not a valid floating point value\n"},
        {"/dev/zero", {"--batch", "/dev/zero"}, small, "line 1: the header line is longer than 65536 bytes\n"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const ProcessRun r = RunProgram(c.args, c.input, TStdout::Null, dir);
        EXPECT_EQ(r.status, 1);
        EXPECT_EQ(r.err, c.err);
        // Every long input must stay within the allowance over the baseline's peak.
        EXPECT_LE(r.peakKiB, baseline.peakKiB + kAllowanceKiB);
    }
}

// A folder opens as a file and then fails to read; that and a file that is not there are
// inputs that cannot be read (exit 1), never a crash.
TEST(CliProcess, BatchInputThatCannotBeReadExitsOneSayingWhy)
{
    QTemporaryDir dir;
    // A directory opens for reading, but reading it fails with EISDIR.
    const std::string folder = dir.path().toStdString();
    const std::string missing = dir.filePath("missing.csv").toStdString();
    // "-" and no file both mean standard input. A following --check is not taken as a file.
    const TBatchCase cases[] = {
        {"a folder named",
         {"--batch", folder},
         "/dev/null",
         "sectionprops-cli: cannot read " + folder + ": " + std::strerror(EISDIR) + "\n"},
        {"a folder on standard input",
         {"--batch", "-"},
         folder,
         std::string("sectionprops-cli: cannot read standard input: ") + std::strerror(EISDIR) + "\n"},
        {"a folder on standard input, with the check",
         {"--batch", "--check"},
         folder,
         std::string("sectionprops-cli: cannot read standard input: ") + std::strerror(EISDIR) + "\n"},
        {"a file that is not there",
         {"--batch", missing},
         "/dev/null",
         "sectionprops-cli: cannot read " + missing + ": " + std::strerror(ENOENT) + "\n"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const ProcessRun r = RunProgram(c.args, c.input, TStdout::File, dir);
        EXPECT_EQ(r.status, 1);
        EXPECT_EQ(r.err, c.err);
        // Nothing reaches standard output, not even the CSV's column line.
        EXPECT_EQ(r.out, "");
    }
}

// A reader that leaves early (| head) is a write failure like any other: said, exit 1.
TEST(CliProcess, AReaderThatLeftIsAWriteFailureNotASignal)
{
    QTemporaryDir dir;
    const std::string broken = std::string("sectionprops-cli: cannot write the output: ") + std::strerror(EPIPE) + "\n";
    for (const std::vector<std::string> &args :
         {Example("report"), Example("json"),
          std::vector<std::string>{"--search", "--min-zx", "40", "--web-heights", "20:24:1"}}) {
        // The last argument is the format, or "20:24:1" for the search.
        SCOPED_TRACE(args.back());
        // The reader is gone before the run starts. Exit 1 with the EPIPE message, rather than
        // 141, is required of every case.
        const ProcessRun r = RunProgram(args, "/dev/null", TStdout::BrokenPipe, dir);
        EXPECT_EQ(r.status, 1);
        EXPECT_EQ(r.err, broken);
    }
}

// ---- the command line under a desktop's locale variables ----

// The SVG's texts only: its coordinates are written with a point whatever the locale.
std::string SwapSeparatorsInTexts(const std::string &svg)
{
    // Copies the tags unchanged and passes only the text between a '>' and the next '<' through
    // SwapSeparators. For <t x="1.5">2.5</t> only "2.5" is passed.
    std::string out;
    std::size_t at = 0;
    for (std::size_t open = svg.find('>'); open != std::string::npos; open = svg.find('>', at)) {
        const std::size_t close = svg.find('<', open);
        out += svg.substr(at, open + 1 - at);
        out += sp::test::SwapSeparators(
            svg.substr(open + 1, close == std::string::npos ? std::string::npos : close - open - 1));
        // With no '<' after the last '>', the rest is treated as text and at moves to the end.
        at = close == std::string::npos ? svg.size() : close;
    }
    // Text with no '>' skips the loop and is returned unchanged.
    return out + svg.substr(std::min(at, svg.size()));
}

class CliLocale : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Every test here needs the comma locale installed. Otherwise the test fails with the
        // message that names it.
        ASSERT_TRUE(sp::test::LocaleInstalled(sp::test::kCommaLocale))
            << sp::test::MissingLocaleMessage(sp::test::kCommaLocale);
    }

    // The same run in English and under `comma` (a desktop's variables), both must succeed.
    // With `typed`, the arguments' numbers are typed as each locale types them.
    std::pair<ProcessRun, ProcessRun> Both(const std::vector<std::string> &args, const TLocaleVariables &comma,
                                           bool typed = false, const std::string &input = "/dev/null")
    {
        // The English run sets LANG alone, with every other locale variable removed.
        ProcessRun english = RunProgram(args, input, TStdout::File, dir, TLocaleVariables{{"LANG", "en_US.UTF-8"}});
        std::vector<std::string> commaArgs = args;
        for (std::string &arg : commaArgs)
            if (typed && !arg.starts_with("--"))
                std::replace(arg.begin(), arg.end(), '.', ',');
        ProcessRun other = RunProgram(commaArgs, input, TStdout::File, dir, comma);
        EXPECT_EQ(english.status, 0) << english.err;
        EXPECT_EQ(other.status, 0) << other.err;
        return {english, other};
    }

    // Both runs share stdout.txt and stderr.txt. RunProgram reads them before returning, so the
    // second run's truncation loses nothing.
    QTemporaryDir dir;
};

// The version is a name, not a number to localise.
std::string WithoutVersion(std::string report)
{
    // The adjacent literals join at compile time. Only the first occurrence is masked.
    const std::string version = "Version " SP_VERSION;
    if (const auto at = report.find(version); at != std::string::npos)
        report.replace(at, version.size(), "Version <version>");
    return report;
}

TEST_F(CliLocale, ReportsShowTheEnglishNumbersWithTheDesktopsSeparators)
{
    const std::vector<std::string> check = {"--check", "--lb",   "20.5",      "--cb", "1.25", "--stiffener-spacing",
                                            "30.75",   "--date", "2026-03-04"};
    // The first desktop sets LANG alone, so dates follow the comma locale. The second keeps
    // English and takes only LC_NUMERIC, so numbers alone change.
    const TLocaleVariables desktops[] = {{{"LANG", sp::test::kCommaLocale}},
                                         {{"LANG", "en_US.UTF-8"}, {"LC_NUMERIC", sp::test::kCommaLocale}}};
    for (const TLocaleVariables &desktop : desktops) {
        SCOPED_TRACE(desktop.back().first);
        // The date is the locale's own (LC_TIME follows LANG): written the same in both runs.
        std::vector<std::string> args = sp::test::ExampleOptions();
        args.insert(args.end(), check.begin(), check.end());
        args.insert(args.end(), {"--no-design-by"});
        const auto [english, comma] = Both(args, desktop, true);
        // The expected comma report is the English one with separators swapped. The version is
        // masked in both reports, so its dots are never swapped.
        std::string expected = sp::test::SwapSeparators(WithoutVersion(english.out));
        const std::string englishDate = "3/4/26", germanDate = "04.03.26";
        if (desktop.size() == 1) {
            // Looked up in its swapped form, since SwapSeparators has already run over expected.
            // The 6 characters of 3/4/26 are then replaced by 04.03.26.
            const auto at = expected.find(sp::test::SwapSeparators(englishDate));
            ASSERT_NE(at, std::string::npos) << english.out;
            expected.replace(at, englishDate.size(), germanDate);
        }
        EXPECT_EQ(WithoutVersion(comma.out), expected);
        EXPECT_NE(comma.out.find("tfc (in.) = 1,0300"), std::string::npos) << comma.out;
        EXPECT_NE(comma.out.find("Lb (ft) = 20,50"), std::string::npos) << comma.out;

        // Shortest numbers for machines are the same bytes in every locale.
        for (const char *format : {"json"}) {
            std::vector<std::string> json = args;
            json.insert(json.end(), {"--format", format});
            const auto [a, b] = Both(json, desktop, true);
            EXPECT_EQ(a.out, b.out) << format;
        }
        const auto [svgEnglish, svgComma] = Both(Example("svg"), desktop, true);
        // Only the visible texts take the comma. The drawing's coordinates are the same bytes.
        EXPECT_EQ(svgComma.out, SwapSeparatorsInTexts(svgEnglish.out));
        EXPECT_NE(svgComma.out.find(">0,645<"), std::string::npos) << svgComma.out;
    }
}

TEST_F(CliLocale, BatchAndSearchWriteThePointInEveryLocale)
{
    const TLocaleVariables german{{"LANG", sp::test::kCommaLocale}};
    const std::string csv = dir.filePath("rows.csv").toStdString();
    {
        QFile file(QString::fromStdString(csv));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("bfc,tfc,hw,tw,bft,tft,lb\n14.7,1.03,14.7,0.645,12,0.75,20.5\n");
    }
    // Not typed: the CSV keeps its points, and the output under the German locale is the same
    // bytes as in English.
    const auto [batchEnglish, batchGerman] = Both({"--batch", csv, "--check"}, german);
    EXPECT_EQ(batchGerman.out, batchEnglish.out);
    EXPECT_NE(batchGerman.out.find(",ltb,"), std::string::npos) << batchGerman.out;

    for (const char *format : {"report", "csv", "json"}) {
        SCOPED_TRACE(format);
        // The search arguments keep their points in both runs, too.
        const auto [a, b] = Both({"--search", "--min-moment", "512.5", "--lb", "12.5", "--web-heights", "20:30:1",
                                  "--count", "3", "--format", format},
                                 german);
        EXPECT_EQ(b.out, a.out);
        EXPECT_FALSE(b.out.empty());
    }
}
