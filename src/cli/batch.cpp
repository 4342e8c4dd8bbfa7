/*
 * Runs the batch mode. It reads a CSV whose header names the six plate columns in any order, with
 * an optional depth column and per-row override columns for the design inputs. It writes one CSV
 * row per good line. RunBatch reads the header through ReadBatchHeader. Then, for each data line,
 * it splits the fields, builds the section, optionally runs the check with the row's overrides
 * laid over the given inputs, and lays the row into Output's fixed buffer. A bad line is reported
 * with its number and skipped; reading goes on, and the result is 1 if any line was rejected.
 */
#include "cli/batch.h"

#include "engine/fields.h"
#include "formats/csv.h"
#include "cli/checkoptions.h"
#include "cli/linereader.h"
#include "cli/messages.h"
#include "check/demands.h"
#include "run/calculation.h"
#include "run/quoted.h"
#include "run/utf8.h"
#include "run/shortest.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <charconv>
#include <cstring>
#include <fstream>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace sp {

namespace {

// Leading and trailing spaces and tabs go; a trailing '\r' also goes, so CRLF lines split the same
// as LF lines.
std::string_view Trim(std::string_view s)
{
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t'))
        s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r'))
        s.remove_suffix(1);
    return s;
}

// "bfc,tfc,hw,tw,bft,tft": the columns a header must have.
std::string PlateColumns()
{
    std::string columns;
    for (const TPlateInfo &plate : kPlates)
        columns += (columns.empty() ? "" : ",") + std::string(plate.Symbol);
    return columns;
}

// Every comma starts a field and quotes are not treated specially: "a,,b" gives three fields with
// an empty middle one, and an empty line gives one empty field. The views point into line and last
// only as long as it does.
void SplitFields(std::string_view line, std::vector<std::string_view> &fields)
{
    fields.clear();
    std::size_t start = 0;
    for (;;) {
        const std::size_t comma = line.find(',', start);
        fields.push_back(
            Trim(line.substr(start, comma == std::string_view::npos ? std::string_view::npos : comma - start)));
        if (comma == std::string_view::npos)
            return;
        start = comma + 1;
    }
}

// Output through one fixed buffer: rows are laid down in place and written out in large
// pieces, so memory stays flat and no row is copied twice.
class Output {
public:
    // One megabyte; rows accumulate until the next one might not fit.
    static constexpr std::size_t kCapacity = 1 << 20;
    static constexpr std::size_t kRowRoom = kBatchCsvRowRoom;

    explicit Output(TOutput &sink) : m_sink(sink), m_buffer(new char[kCapacity]) {}
    // The last rows reach the sink only here, when Output goes out of scope at the end of
    // RunBatch.
    ~Output() { Flush(); }
    /// Where the next row goes; at least kRowRoom characters of room.
    char *RowStart()
    {
        // Flushing early guarantees kRowRoom free characters, the room WriteBatchCsvRow is given
        // for one row.
        if (m_used + kRowRoom > kCapacity)
            Flush();
        return m_buffer.get() + m_used;
    }
    // end must point into the buffer returned by the latest RowStart; everything before it counts
    // as written.
    void RowEnd(const char *end) { m_used = static_cast<std::size_t>(end - m_buffer.get()); }
    void Write(std::string_view text)
    {
        char *p = RowStart();
        RowEnd(std::copy(text.begin(), text.end(), p));
    }
    void Flush()
    {
        m_sink.Write(std::string_view(m_buffer.get(), m_used));
        m_used = 0;
    }
    bool Failed() const { return m_sink.Failed(); }

private:
    TOutput &m_sink;
    std::unique_ptr<char[]> m_buffer;
    std::size_t m_used = 0;
};

// With the check, per-row overrides of its options (Lb in feet, as --lb).
constexpr std::size_t kOverrides = std::ranges::count_if(kDesignInputs, [](const auto &in) { return in.CsvColumn; });
// kOverrideKeys lists, in table order, the seven inputs with a CSV column. Position c here and in
// overrideIndex refers to the same input.
constexpr std::array<TDesignKey, kOverrides> kOverrideKeys = [] {
    std::array<TDesignKey, kOverrides> keys{};
    std::size_t n = 0;
    for (const TDesignKeyInfo &input : kDesignInputs)
        if (input.CsvColumn)
            keys[n++] = input.Key;
    return keys;
}();
const char *OverrideColumn(std::size_t c) { return DesignKeyInfo(kOverrideKeys[c]).CsvColumn; }

// The check of one row, its inputs (filled in) the options with the row's own values over them.
TDesignCheckOutcome RowDesignCheck(const std::vector<std::string_view> &fields, const int (&overrideIndex)[kOverrides],
                                   const TNumberFormat &format, const TSection &S, TDesignInputs &inputs)
{
    // row holds only the non-empty override cells; ApplyCheckOptions lays them over inputs, which
    // start as the command-line values.
    TCheckOptions row;
    for (std::size_t c = 0; c < kOverrides; ++c) {
        if (overrideIndex[c] >= 0 && !fields[overrideIndex[c]].empty()) // an empty cell keeps the option
            row[kOverrideKeys[c]] = std::string(fields[overrideIndex[c]]);
    }
    if (std::string error = ApplyCheckOptions(row, format, inputs); !error.empty())
        return {std::nullopt, std::move(error)};
    TDesignCheckOutcome outcome = RunDesignCheck(S, inputs, format);
    // Demands are validated only after the check succeeded, so a row whose check fails reports
    // that failure instead, under the default names Mu and Vu.
    if (outcome.Check) {
        if (std::string error = ValidateDemands(inputs, format); !error.empty())
            return {std::nullopt, std::move(error)};
    }
    return outcome;
}

void ReportLine(std::FILE *err, long long lineNumber, std::string_view message)
{
    PrintMessage(err, "line " + std::to_string(lineNumber) + ": " + std::string(message));
}

std::string TooLong(const char *what)
{
    // Names the reader's limit, so the message matches the cut-off actually applied.
    return std::string(what) + " is longer than " + std::to_string(TLineReader::kMaxLine) + " bytes";
}

int CannotRead(std::FILE *err, const std::string &source, const std::string &reason)
{
    PrintMessage(err, "sectionprops-cli: cannot read " + source + ": " + reason);
    return 1;
}

// Where each column of a batch file stands, from its header line.
struct TBatchColumns {
    // Each plate's field position; -1 until the header names it.
    TPlateValues<int> index;
    int depthIndex = -1;
    // Left unset by the struct, so ReadBatchHeader fills it with -1 before any return.
    int overrideIndex[kOverrides];
    // The field count every data line must match.
    std::size_t count = 0;
};

// The header: the six columns in any order, optionally "depth" and, with the check, the
// design inputs' columns. False once it was reported on err.
bool ReadBatchHeader(TLineReader &reader, std::FILE *err, const std::string &source, bool check, TBatchColumns &columns)
{
    std::string_view line;
    std::vector<std::string_view> fields;
    std::fill(std::begin(columns.overrideIndex), std::end(columns.overrideIndex), -1);
    // Blank lines before the header are skipped; a read failure, the end of input or a too-long
    // line ends the search with a message.
    for (;;) {
        const TLineReader::TStatus status = reader.Next(line);
        if (status == TLineReader::TStatus::Failed) {
            CannotRead(err, source, reader.Error());
            return false;
        }
        if (status == TLineReader::TStatus::End) {
            // At the end no line was read, so the expected header's line is one past the last
            // counted.
            ReportLine(err, reader.LineNumber() + 1, "no header line (expected " + PlateColumns() + ")");
            return false;
        }
        if (status == TLineReader::TStatus::TooLong) {
            ReportLine(err, reader.LineNumber(), TooLong("the header line"));
            return false;
        }
        // A byte order mark is stripped only from the very first line.
        if (reader.LineNumber() == 1 && line.starts_with(kUtf8ByteOrderMark))
            line.remove_prefix(kUtf8ByteOrderMark.size());
        if (!Trim(line).empty())
            break;
    }
    SplitFields(line, fields);
    columns.count = fields.size();
    columns.index.Items.fill(-1);
    for (std::size_t k = 0; k < fields.size(); ++k) {
        bool known = false;
        for (const TPlateInfo &plate : kPlates) {
            // A second column of the same name finds the index already set, stays unknown and so
            // fails as "unknown or repeated".
            if (fields[k] == plate.Symbol && columns.index[plate.Plate] < 0) {
                columns.index[plate.Plate] = static_cast<int>(k);
                known = true;
            }
        }
        if (fields[k] == "depth" && columns.depthIndex < 0) {
            columns.depthIndex = static_cast<int>(k);
            known = true;
        }
        // Override columns are matched even without --check, so a file made for the check still
        // parses; they are only noted as ignored below.
        for (std::size_t c = 0; c < kOverrides; ++c) {
            if (fields[k] == OverrideColumn(c) && columns.overrideIndex[c] < 0) {
                columns.overrideIndex[c] = static_cast<int>(k);
                known = true;
            }
        }
        if (!known) {
            std::string optional = "depth";
            for (std::size_t c = 0; c < kOverrides; ++c)
                optional += check ? std::string(", ") + OverrideColumn(c) : std::string();
            ReportLine(err, reader.LineNumber(),
                       "unknown or repeated column " + QuotedText(fields[k]) + " (expected " + PlateColumns()
                           + " and optionally " + optional + ")");
            return false;
        }
    }
    // The check's columns without the check: read past, and said once.
    std::string ignored;
    for (std::size_t c = 0; !check && c < kOverrides; ++c)
        if (columns.overrideIndex[c] >= 0)
            ignored += (ignored.empty() ? "" : ", ") + std::string(OverrideColumn(c));
    if (!ignored.empty())
        PrintMessage(err, "sectionprops-cli: without --check these columns are ignored: " + ignored);
    // Missing plates are checked only after every column is known, so an unknown column is
    // reported first.
    for (const TPlateInfo &plate : kPlates) {
        if (columns.index[plate.Plate] < 0) {
            ReportLine(err, reader.LineNumber(), std::string("the header lacks the column ") + plate.Symbol);
            return false;
        }
    }
    return true;
}

} // namespace

int RunBatch(std::istream &in, TOutput &out, std::FILE *err, const std::optional<TDesignInputs> &check,
             const std::string &source)
{
    TLineReader reader(in);
    std::string_view line;
    std::vector<std::string_view> fields;

    TBatchColumns columns;
    if (!ReadBatchHeader(reader, err, source, check.has_value(), columns))
        return 1;
    const TPlateValues<int> &index = columns.index;
    const int depthIndex = columns.depthIndex;
    const std::size_t columnCount = columns.count;

    Output output(out);
    // The head is written before any row, and its columns depend on whether the check is on.
    output.Write(BatchCsvHead(check.has_value()));

    // Every row is parsed and checked with this one format, whatever the user's settings.
    const TNumberFormat pointFormat{".", ""};
    bool rejected = false;
    const auto reject = [&](std::string_view message) {
        ReportLine(err, reader.LineNumber(), message);
        rejected = true;
    };
    while (!output.Failed()) { // once a write failed, nothing more would get out
        const TLineReader::TStatus status = reader.Next(line);
        if (status == TLineReader::TStatus::End)
            break;
        if (status == TLineReader::TStatus::Failed)
            return CannotRead(err, source, reader.Error());
        if (status == TLineReader::TStatus::TooLong) {
            // An overlong line is rejected, but reading carries on with the next one.
            reject(TooLong("the line"));
            continue;
        }
        if (Trim(line).empty())
            continue;
        SplitFields(line, fields);
        if (fields.size() != columnCount) {
            reject("expected " + std::to_string(columnCount) + " fields, found " + std::to_string(fields.size()));
            continue;
        }
        bool useBeamDepth = false;
        if (depthIndex >= 0) {
            const std::string_view depth = fields[depthIndex];
            // After trimming, depth must be exactly "0" or "1"; "0" keeps useBeamDepth false.
            if (depth == "1") {
                useBeamDepth = true;
            } else if (depth != "0") {
                reject("depth must be 0 or 1 (it is " + QuotedText(depth) + ")");
                continue;
            }
        }
        TPlateValues<std::string_view> texts;
        // The texts are gathered in plate order through the header's positions, whatever the
        // file's column order.
        for (std::size_t k = 0; k < kPlateCount; ++k)
            texts.Items[k] = fields[index.Items[k]];
        const TSectionResult result = SectionFromTexts(texts, useBeamDepth, pointFormat);
        if (!result.Ok()) {
            reject(result.Error);
            continue;
        }
        std::optional<TDesignCheck> rowCheck;
        TDemandCheck rowDemands;
        if (check) {
            // A fresh copy per row keeps one row's overrides from carrying into the next.
            TDesignInputs inputs = *check;
            TDesignCheckOutcome outcome =
                RowDesignCheck(fields, columns.overrideIndex, pointFormat, *result.Section, inputs);
            if (!outcome.Check) {
                reject(outcome.Error);
                continue;
            }
            rowCheck = std::move(outcome.Check);
            // The demands use the row's own inputs, so an overridden Mu or Vu shows up in its
            // ratio.
            rowDemands = CheckDemands(*rowCheck, inputs);
        }
        // The row is written straight into the buffer and tagged with its source line number.
        output.RowEnd(WriteBatchCsvRow(output.RowStart(), reader.LineNumber(), *result.Section, rowCheck, rowDemands));
    }
    return rejected ? 1 : 0;
}

int RunBatchFile(const std::string &path, TOutput &out, std::FILE *err, const std::optional<TDesignInputs> &check)
{
    // errno is cleared so a stale value is not reported; without one the generic reason is given.
    errno = 0;
    // Binary mode leaves '\r' in place for Trim to remove, so CRLF files read the same on every
    // platform.
    std::ifstream file(path, std::ios::binary);
    if (!file)
        return CannotRead(err, path, errno != 0 ? std::strerror(errno) : "it cannot be opened");
    return RunBatch(file, out, err, check, path);
}

} // namespace sp
