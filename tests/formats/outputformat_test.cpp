/*
 * Checks the table of output formats: which names each kind of run accepts, matched exactly and
 * with case; that ids, names and extensions stay distinct; and that a report file's name picks
 * between plain and rich text. It also checks the bytes each report file gets, and that every
 * section writer reads the same TSectionOutput. OutputFormat(id) and FindOutputFormat both hand
 * out rows of the one table that OutputFormats lists.
 */
#include "formats/outputformat.h"

#include "formats/csv.h"

#include "examplegirder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace sp {
namespace {

TEST(OutputFormats, EachRunTakesItsOwnFormatsByName)
{
    // The names come out in table order, comma-joined with "or" before the last, and only for rows
    // that take the given member's run.
    EXPECT_EQ(OutputFormatNames(&TOutputFormat::Section), "report, json, rtf or svg");
    EXPECT_EQ(OutputFormatNames(&TOutputFormat::Search), "report, json or csv");
    EXPECT_EQ(OutputFormatNames(&TOutputFormat::ReportFile), "report or rtf");

    struct Case {
        const char *name;
        bool section, search;
    };
    // Lookups are exact: "JSON" and "" find nothing, csv serves only searches, and rtf and svg
    // serve only sections.
    const Case cases[] = {
        {"report", true, true}, {"json", true, true},  {"rtf", true, false},   {"svg", true, false},
        {"csv", false, true},   {"xml", false, false}, {"JSON", false, false}, {"", false, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const TOutputFormat *section = FindOutputFormat(c.name, &TOutputFormat::Section);
        const TOutputFormat *search = FindOutputFormat(c.name, &TOutputFormat::Search);
        EXPECT_EQ(section != nullptr, c.section);
        EXPECT_EQ(search != nullptr, c.search);
        if (section) {
            EXPECT_STREQ(section->Name, c.name);
        }
    }
}

TEST(OutputFormats, RowsAreDistinctAndEveryReportFileHasADialogEntry)
{
    std::set<std::string> names, extensions;
    for (const TOutputFormat &format : OutputFormats()) {
        SCOPED_TRACE(format.Name);
        // Each row's id must lead back to that very row, not to a copy or another row.
        EXPECT_EQ(&OutputFormat(format.Id), &format);
        EXPECT_TRUE(names.insert(format.Name).second);
        EXPECT_TRUE(extensions.insert(format.Extension).second);
        EXPECT_EQ(format.Extension[0], '.');
        // A row writes report files exactly when it has a file-dialog filter, and that filter must
        // name its own extension, e.g. "(*.rtf)".
        EXPECT_EQ(format.ReportFile != nullptr, format.Filter != nullptr);
        if (format.Filter) {
            EXPECT_NE(std::string(format.Filter).find(std::string("(*") + format.Extension + ")"), std::string::npos);
        }
    }
    // Only the two report-file rows give filters, listed in table order.
    EXPECT_EQ(ReportFileFilters(),
              (QStringList{QStringLiteral("Plain Text (*.txt)"), QStringLiteral("Rich Text  (*.rtf)")}));
}

TEST(OutputFormats, OnlyALowerCaseRtfNameSavesRichText)
{
    // Only a final lower-case ".rtf" on the file name itself picks RTF. ".RTF", a directory named
    // w.rtf, or a later ".txt" all fall back to the plain report, while a file named just ".rtf"
    // counts.
    const std::pair<const char *, TOutputFormatId> cases[] = {
        {"/w/g1.rtf", TOutputFormatId::Rtf},        {"g1.txt", TOutputFormatId::Report},
        {"/w/g1.RTF", TOutputFormatId::Report},     {"/w/g1", TOutputFormatId::Report},
        {"/w/rtf", TOutputFormatId::Report},        {"/w.rtf/g1", TOutputFormatId::Report},
        {"/w/g1.rtf.txt", TOutputFormatId::Report}, {"/w/.rtf", TOutputFormatId::Rtf},
    };
    for (const auto &[path, format] : cases) {
        SCOPED_TRACE(path);
        EXPECT_EQ(ReportFileFormat(QString::fromLatin1(path)).Id, format);
    }
}

TEST(OutputFormats, ReportFilesAreCrLfTextOrRtfInTheReportFont)
{
    // Plain reports are UTF-8 with CRLF line ends and one CRLF after the last line; an empty
    // string gives no bytes rather than a lone CRLF.
    EXPECT_EQ(ReportFileBytes(QStringLiteral("a\n\nb\u00e9"), TOutputFormatId::Report),
              QByteArray("a\r\n\r\nb\xc3\xa9\r\n"));
    EXPECT_EQ(ReportFileBytes(QString(), TOutputFormatId::Report), QByteArray());
    // RTF sets the font size \fs20 and closes each line with \par followed by CRLF.
    const QByteArray rtf = ReportFileBytes(QStringLiteral("a\nb"), TOutputFormatId::Rtf);
    EXPECT_TRUE(rtf.startsWith("{\\rtf1\\ansi"));
    EXPECT_TRUE(rtf.contains("\\fs20\r\na\\par\r\nb\\par\r\n}"));
}

TEST(OutputFormats, TheSectionWritersShareOneRun)
{
    const TSection S = test::ExampleSection();
    const std::optional<TDesignCheck> noCheck;
    const std::optional<TDemandCheck> noDemands;
    const std::string report = "line 1\nline 2";
    const TNumberFormat point{".", ""};
    const std::optional<TGirderResult> noGirder;
    // One run feeds every section writer. The report only gains a final newline, and the JSON
    // leaves out its check key when there is no check.
    const TSectionOutput run{S, noCheck, noDemands, report, false, point, noGirder};
    EXPECT_EQ(OutputFormat(TOutputFormatId::Report).Section(run), "line 1\nline 2\n");
    const std::string json = OutputFormat(TOutputFormatId::Json).Section(run);
    EXPECT_EQ(json.rfind("{\n  \"bfc\": 14.7,\n  \"tfc\": 1.03,\n", 0), 0u) << json;
    EXPECT_EQ(json.find("\"check\""), std::string::npos);
    const std::string rtf = OutputFormat(TOutputFormatId::Rtf).Section(run);
    // The RTF section writer must give the same bytes as saving the report as an RTF file.
    EXPECT_EQ(QByteArray::fromStdString(rtf), ReportFileBytes(QString::fromStdString(report), TOutputFormatId::Rtf));
    const std::string svg = OutputFormat(TOutputFormatId::Svg).Section(run);
    EXPECT_EQ(svg.rfind("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<svg ", 0), 0u) << svg.substr(0, 80);
}

} // namespace
} // namespace sp
