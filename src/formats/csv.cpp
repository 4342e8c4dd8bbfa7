#include "formats/csv.h"

#include "engine/fields.h"
#include "formats/searchcolumns.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <span>
#include <string_view>
#include <type_traits>

namespace sp {

namespace {

// The words among the numbers of a row; what does not apply is an empty cell.
std::string_view CsvWord(bool value) { return value ? "true" : "false"; }
std::string_view CsvWord(TPNALocation location) { return PNALocationName(location); }
std::string_view CsvWord(const char *word) { return word; }
std::string_view CsvWord(const std::optional<bool> &value) { return value ? CsvWord(*value) : std::string_view(); }
std::string_view CsvWord(const std::optional<const char *> &value) { return value ? *value : std::string_view(); }
std::string_view CsvWord(const std::optional<double> &) { return {}; } // only when empty

} // namespace

std::string BatchCsvHead(bool withCheck)
{
    std::string head = "line";
    ForEachField(TSection{}, [&](const char *name, auto) {
        head += ',';
        head += name;
    });
    if (withCheck) {
        const auto column = [&](const char *name, const auto &) {
            head += ",check_";
            head += name;
        };
        ForEachCheckField(TDesignCheck{}, column);
        ForEachDemandField(TDemandCheck{}, column);
    }
    head += '\n';
    return head;
}

// The numbers go out a run at a time (faster than one by one); the two words among them
// break the runs. Kept out of the batch's reading loop so that the field loop is unrolled
// into this small function with its state in registers: inlined into the large reading
// loop, GCC leaves the loop out of line and the row costs 7% more.
[[gnu::noinline]] char *WriteBatchCsvRow(char *p, long long lineNumber, const TSection &S,
                                         const std::optional<TDesignCheck> &check, const TDemandCheck &demands)
{
    p = std::to_chars(p, p + 24, lineNumber).ptr;
    std::array<double, 64> run;
    std::size_t runLength = 0;
    const auto writeRun = [&] {
        p = WriteShortestList(p, std::span(run.data(), runLength), ',');
        runLength = 0;
    };
    const auto writeValue = [&](const char *, const auto &value) {
        using T = std::decay_t<decltype(value)>;
        if constexpr (std::is_same_v<T, double>) {
            if (runLength == run.size())
                writeRun();
            run[runLength++] = value;
            return;
        } else if constexpr (std::is_same_v<T, std::optional<double>>) {
            if (value) {
                if (runLength == run.size())
                    writeRun();
                run[runLength++] = *value;
                return;
            }
        }
        writeRun();
        *p++ = ',';
        const std::string_view word = CsvWord(value); // an empty cell's view holds no pointer
        p = std::copy(word.begin(), word.end(), p);
    };
    ForEachField(S, writeValue);
    if (check) {
        ForEachCheckField(*check, writeValue);
        ForEachDemandField(demands, writeValue);
    }
    writeRun();
    *p++ = '\n';
    return p;
}

std::string SearchCsv(const TSearchResult &result, const TSearchRequirements &requirements)
{
    std::string text;
    bool first = true;
    for (const TSearchColumn &c : SearchColumns(TSearchHit{}, requirements)) {
        text += first ? "" : ",";
        first = false;
        text += c.Name;
    }
    if (requirements.Girder)
        text += ",ratio,governs";
    text += '\n';
    for (const TSearchHit &hit : result.Hits) {
        first = true;
        for (const TSearchColumn &c : SearchColumns(hit, requirements)) {
            if (!first)
                text += ',';
            first = false;
            AppendShortest(text, c.Value);
        }
        if (requirements.Girder) {
            text += ',';
            AppendShortest(text, hit.GirderRatio.value_or(0));
            text += ',';
            text += hit.GirderGoverns ? hit.GirderGoverns : "";
        }
        text += '\n';
    }
    return text;
}

} // namespace sp
