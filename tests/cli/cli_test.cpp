#include "cli/cli.h"

#include "examplegirder.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdio>
#include <sstream>

namespace {

struct CliRun {
    int status = -1;
    std::string out, err;
};

std::string Slurp(std::FILE *f)
{
    std::rewind(f);
    std::string text;
    char buffer[4096];
    std::size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, f)) > 0)
        text.append(buffer, n);
    std::fclose(f);
    return text;
}

CliRun Cli(std::vector<std::string> args, const std::string &input = "")
{
    std::istringstream in(input);
    std::FILE *out = std::tmpfile();
    std::FILE *err = std::tmpfile();
    CliRun r;
    r.status = sp::RunCli(args, in, out, err);
    r.out = Slurp(out);
    r.err = Slurp(err);
    return r;
}

const std::vector<std::string> kExample = sp::test::ExampleOptions();

std::vector<std::string> With(std::vector<std::string> args, const std::vector<std::string> &more)
{
    args.insert(args.end(), more.begin(), more.end());
    return args;
}

} // namespace

TEST(Cli, PrintsTheExampleReport)
{
    const CliRun r = Cli(With(kExample, {"--locale", "en_US", "--date", "2026-12-17", "--design-by", "AB"}));
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.err, "");
    std::istringstream lines(r.out);
    std::vector<std::string> got;
    for (std::string line; std::getline(lines, line);)
        got.push_back(line);
    ASSERT_EQ(got.size(), 110u);
    EXPECT_EQ(got[5], "Design By:  AB                   Date:  12/17/26");
    EXPECT_EQ(got[52], "Ix (in.4) = 1,573");
    EXPECT_EQ(got[60], "Ixy (in.4) = 599,330");
    EXPECT_EQ(got[92], "Cw (in.6) = 18,802");
    EXPECT_EQ(got[109], "Zy (in.3) = 84");
}

TEST(Cli, HeadOptionsAndLocale)
{
    const CliRun r = Cli({"--locale", "de_DE", "--date", "2026-12-17", "--no-design-by", "--comments",
                       "Girder G1\nspan 60 ft", "--bfc", "14,7", "--tfc", "1,03", "--hw", "14,7", "--tw",
                       "0,645", "--bft", "12", "--tft", "0,75"});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.out.find("\nRun Date:  17.12.26\n\nGirder G1\nspan 60 ft\n\nDimensions\n"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("\nIx (in.4) = 1.573\n"), std::string::npos);
    EXPECT_NE(r.out.find("\nbfc (in.) = 14,7000\n"), std::string::npos);
}

TEST(Cli, DepthOption)
{
    const CliRun r = Cli({"--depth", "--format", "json", "--bfc", "14.7", "--tfc", "1.5", "--hw", "30", "--tw",
                       "0.645", "--bft", "12", "--tft", "1"});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.out.find("\"hw\": 27.5,"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("\"d\": 30,"), std::string::npos);
}

TEST(Cli, JsonHoldsEveryField)
{
    const CliRun r = Cli(With(kExample, {"--format", "json"}));
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out.rfind("{\n  \"bfc\": 14.7,\n  \"tfc\": 1.03,\n", 0), 0u) << r.out;
    EXPECT_NE(r.out.find("\n  \"PNA_in_web\": true,\n  \"PNA_location\": \"web\",\n"), std::string::npos);
    EXPECT_NE(r.out.find("\n  \"tw\": 0.645,\n"), std::string::npos);
    EXPECT_NE(r.out.find("\n  \"lamda_web\": "), std::string::npos);
    EXPECT_EQ(r.out.substr(r.out.size() - 3), "\n}\n");
}

TEST(Cli, RejectedInputExitsOneWithTheWarning)
{
    const CliRun bad = Cli({"--bfc", "abc", "--tfc", "1", "--hw", "10", "--tw", "0.5", "--bft", "5", "--tft", "1"});
    EXPECT_EQ(bad.status, 1);
    EXPECT_EQ(bad.out, "");
    EXPECT_EQ(bad.err, "Tavrik says, ''I'm uncertain about this!'' \n \n'abc' is not a valid floating point value. "
                       "\n \n Please make Tavrik happy by fixing the noted error.\n");
    const CliRun zero = Cli({"--bfc", "0", "--tfc", "1", "--hw", "10", "--tw", "0.5", "--bft", "5", "--tft", "1"});
    EXPECT_EQ(zero.status, 1);
    EXPECT_NE(zero.err.find("The compression flange width bfc must be greater than zero (it is 0 in.)"),
              std::string::npos);
}

TEST(Cli, WrongUsageExitsTwo)
{
    const std::vector<std::vector<std::string>> cases = {
        {},
        {"--bfc", "1"},
        With(kExample, {"--format", "xml"}),
        With(kExample, {"--date", "17/12/2026"}),
        With(kExample, {"--bogus"}),
        With(kExample, {"--comments"}),
        {"--batch", "in.csv", "--bfc", "1"},
    };
    for (const auto &args : cases) {
        const CliRun r = Cli(args);
        EXPECT_EQ(r.status, 2);
        EXPECT_NE(r.err.find("usage: sectionprops-cli"), std::string::npos);
        EXPECT_EQ(r.out, "");
    }
}

TEST(Cli, BatchWritesGoodRowsAndReportsBadOnes)
{
    const std::string csv = "bfc,tfc,hw,tw,bft,tft,depth\n"
                            "14.7,1.03,14.7,0.645,12,0.75,0\n"
                            "abc,1,10,0.5,5,1,0\n"
                            "\n"
                            "20,2,10,0.5,5,0.5,0\n"
                            "1,1,1,1\n"
                            "14.7,1.5,30,0.645,12,1,1\n"
                            "6,0.5,10,0.25,14,1.5,2\n"
                            "6,0.5,10,0.25,14,-1.5,0\r\n";
    const CliRun r = Cli({"--batch", "-"}, csv);
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.err, "line 3: 'abc' is not a valid floating point value\n"
                     "line 6: expected 7 fields, found 4\n"
                     "line 8: depth must be 0 or 1 (it is '2')\n"
                     "line 9: The tension flange thickness tft must be greater than zero (it is -1.5 in.)\n");
    std::istringstream lines(r.out);
    std::vector<std::string> rows;
    for (std::string line; std::getline(lines, line);)
        rows.push_back(line);
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(rows[0].rfind("line,bfc,tfc,bft,tft,hw,tw,d,Afc,", 0), 0u);
    EXPECT_NE(rows[0].find(",PNA_in_web,PNA_location,PNA_yt,"), std::string::npos);
    EXPECT_EQ(rows[1].rfind("2,14.7,1.03,12,0.75,14.7,0.645,16.48,", 0), 0u) << rows[1];
    EXPECT_NE(rows[1].find(",true,web,"), std::string::npos);
    EXPECT_EQ(rows[2].rfind("5,20,2,5,0.5,10,0.5,", 0), 0u);
    EXPECT_NE(rows[2].find(",false,compression flange,"), std::string::npos);
    EXPECT_EQ(rows[3].rfind("7,14.7,1.5,12,1,27.5,0.645,30,", 0), 0u) << rows[3];
}

TEST(Cli, BatchHeaderProblems)
{
    const struct {
        const char *csv;
        const char *err;
    } cases[] = {
        {"", "line 1: no header line (expected bfc,tfc,hw,tw,bft,tft)\n"},
        {"bfc,tfc,hw,tw,bft\n1,1,1,1,1\n", "line 1: the header lacks the column tft\n"},
        {"bfc,tfc,hw,tw,bft,tft,weight\n", "line 1: unknown or repeated column 'weight' (expected bfc,tfc,hw,tw,bft,tft and optionally depth)\n"},
    };
    for (const auto &c : cases) {
        const CliRun r = Cli({"--batch"}, c.csv);
        EXPECT_EQ(r.status, 1);
        EXPECT_EQ(r.err, c.err);
    }
    // Columns in another order are matched by name.
    const CliRun r = Cli({"--batch"}, "tft,bft,tw,hw,tfc,bfc\n0.75,12,0.645,14.7,1.03,14.7\n");
    EXPECT_EQ(r.status, 0);
    EXPECT_NE(r.out.find("\n2,14.7,1.03,12,0.75,14.7,0.645,16.48,"), std::string::npos) << r.out;
}

namespace {

std::string WriteTemp(const QTemporaryDir &dir, const char *name, const QByteArray &bytes)
{
    const QString path = dir.filePath(QString::fromLatin1(name));
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write(bytes);
    return path.toStdString();
}

const QByteArray kGirder = "[Program]\r\nName=vorl\r\nVersion=1\r\n[Compression Flange]\r\nWidth=14.7\r\n"
                           "Thickness=1.03\r\n[Web]\r\nHeight=16.48\r\nThickness=0.645\r\nUse Beam Depth=1\r\n"
                           "[Tension Flange]\r\nWidth=12\r\nThickness=0.75\r\nUse Compression Flange=0\r\n"
                           "[User]\r\nDesign By=TK\r\nComments=2\r\nComment0=Girder G1\r\nComment1=span 60 ft\r\n";

} // namespace

TEST(Cli, ComputesTheSectionSavedInAnInputFile)
{
    QTemporaryDir dir;
    const std::string girder = WriteTemp(dir, "girder.input", kGirder);
    const CliRun json = Cli({"--format", "json", girder});
    ASSERT_EQ(json.status, 0) << json.err;
    EXPECT_NE(json.out.find("\"hw\": 14.7"), std::string::npos) << json.out;  // from the depth 16.48
    EXPECT_NE(json.out.find("\"d\": 16.48,"), std::string::npos);
    EXPECT_NE(json.out.find("\"Zx\": 208.83"), std::string::npos);

    const CliRun report = Cli({"--locale", "en_US", "--date", "2026-12-17", girder});
    ASSERT_EQ(report.status, 0) << report.err;
    EXPECT_NE(report.out.find("\nDesign By:  TK                   Date:  12/17/26\n"), std::string::npos);
    EXPECT_NE(report.out.find("\n\nGirder G1\nspan 60 ft\n\nDimensions\n"), std::string::npos);
    // Options given on the command line win over the file's head.
    const CliRun head = Cli({"--no-design-by", "--comments", "other", "--date", "2026-12-17", "--locale", "en_US", girder});
    EXPECT_NE(head.out.find("\nRun Date:  12/17/26\n\nother\n\nDimensions\n"), std::string::npos) << head.out;
}

TEST(Cli, InputFileProblems)
{
    QTemporaryDir dir;
    QByteArray foreign = kGirder;
    foreign.replace("Name=vorl", "Name=VORL");
    const std::string path = WriteTemp(dir, "foreign.input", foreign);
    const CliRun refused = Cli({path});
    EXPECT_EQ(refused.status, 1);
    EXPECT_NE(refused.err.find("doesn't seem to be a valid input file"), std::string::npos);
    EXPECT_NE(refused.err.find("--force"), std::string::npos);
    EXPECT_EQ(Cli({"--force", path}).status, 0);

    const CliRun missing = Cli({dir.filePath("missing.input").toStdString()});
    EXPECT_EQ(missing.status, 1);
    EXPECT_NE(missing.err.find("missing.input"), std::string::npos);

    const std::string empty = WriteTemp(dir, "empty.input", "[Program]\r\nName=vorl\r\n");
    const CliRun zeros = Cli({empty});  // every dimension reads "0"
    EXPECT_EQ(zeros.status, 1);
    EXPECT_NE(zeros.err.find("The web height hw must be greater than zero (it is 0 in.)"), std::string::npos);

    EXPECT_EQ(Cli({"--bfc", "1", path}).status, 2);
    EXPECT_EQ(Cli({path, path}).status, 2);
}

TEST(Cli, RtfIsTheReportAsTheWindowSavesIt)
{
    const CliRun r = Cli(With(kExample, {"--format", "rtf", "--locale", "en_US", "--date", "2026-12-17"}));
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out.rfind("{\\rtf1\\ansi\\ansicpg1252", 0), 0u) << r.out.substr(0, 80);
    EXPECT_NE(r.out.find("Tahoma"), std::string::npos);
    EXPECT_NE(r.out.find("\\fs20"), std::string::npos);
    EXPECT_NE(r.out.find("Ix (in.4) = 1,573\\par"), std::string::npos);
    EXPECT_NE(r.out.find("Copyright \\'a9 2026"), std::string::npos);
    EXPECT_EQ(r.out.substr(r.out.size() - 3), "}\r\n");
}
