#include "formats/json.h"

#include "engine/fields.h"
#include "formats/searchcolumns.h"
#include "run/shortest.h"

#include <cmath>

namespace sp {

namespace {

// One JSON value: shortest numbers, null for what is not finite or does not apply.
void AppendJsonValue(std::string &text, double value)
{
    if (std::isfinite(value))
        AppendShortest(text, value);
    else
        text += "null";
}
void AppendJsonValue(std::string &text, bool value) { text += value ? "true" : "false"; }
void AppendJsonValue(std::string &text, const char *word)
{
    text += '"';
    text += word;
    text += '"';
}
void AppendJsonValue(std::string &text, TPNALocation location) { AppendJsonValue(text, PNALocationName(location)); }
template <class T> void AppendJsonValue(std::string &text, const std::optional<T> &value)
{
    if (value)
        AppendJsonValue(text, *value);
    else
        text += "null";
}

// The members of one object, each on its own line at `indent`.
template <class ForEach> void AppendJsonMembers(std::string &text, const char *indent, ForEach &&forEach)
{
    bool first = true;
    forEach([&](const char *name, const auto &value) {
        text += first ? "\n" : ",\n";
        first = false;
        text += indent;
        text += '"';
        text += name;
        text += "\": ";
        AppendJsonValue(text, value);
    });
}

} // namespace

std::string SectionJson(const TSection &S, const std::optional<TDesignCheck> &check,
                        const std::optional<TDemandCheck> &demands)
{
    std::string text = "{";
    AppendJsonMembers(text, "  ", [&](auto &&f) { ForEachField(S, f); });
    if (check) {
        text += ",\n  \"check\": {";
        AppendJsonMembers(text, "    ", [&](auto &&f) {
            ForEachCheckField(*check, f);
            ForEachDemandField(demands.value_or(TDemandCheck()), f);
        });
        text += "\n  }";
    }
    text += "\n}\n";
    return text;
}

std::string SearchJson(const TSearchResult &result, const TSearchRequirements &requirements)
{
    std::string text = "{\n  \"evaluated\": " + std::to_string(result.Evaluated) + ",\n  \"results\": [";
    bool firstHit = true;
    for (const TSearchHit &hit : result.Hits) {
        text += firstHit ? "\n    {" : ",\n    {";
        firstHit = false;
        bool first = true;
        for (const TSearchColumn &c : SearchColumns(hit, requirements)) {
            text += first ? "\"" : ", \"";
            first = false;
            text += c.Name;
            text += "\": ";
            AppendShortest(text, c.Value);
        }
        if (requirements.Girder) {
            text += ", \"ratio\": ";
            AppendShortest(text, hit.GirderRatio.value_or(0));
            text += ", \"governs\": \"";
            text += hit.GirderGoverns ? hit.GirderGoverns : "";
            text += "\"";
        }
        text += "}";
    }
    text += result.Hits.empty() ? "]\n}\n" : "\n  ]\n}\n";
    return text;
}

} // namespace sp
