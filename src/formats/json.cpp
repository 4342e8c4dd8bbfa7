/*
 * Builds JSON text by hand into a std::string. The AppendJsonValue overloads choose each value's
 * text by its type. AppendJsonMembers, AppendJsonLine and AppendJsonArray each take a forEach that
 * calls a sink f(name, value) once per member, so the same field visitors feed both multi-line
 * objects and one-line array items. SectionJson writes the section's members, then "check" and
 * "girder" when given, and closes the object. The caller writes an object's braces; the helpers
 * write only the separators and members.
 */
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
    // NaN and infinities have no JSON text, so they become null.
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
// An empty optional gives null; a held value goes through the overload for T, so an optional<bool>
// gives true or false and an optional<double> a number or null.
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
    // Each member is preceded by "\n", or ",\n" after the first, and nothing follows the last.
    // Members a = 1 and b = 2 at "  " give "\n  \"a\": 1,\n  \"b\": 2", so the caller adds the
    // newline before the closing brace.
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

// The members of one object on a line of its own: {"a": 1, "b": 2}.
template <class ForEach> void AppendJsonLine(std::string &text, ForEach &&forEach)
{
    bool first = true;
    text += '{';
    forEach([&](const char *name, const auto &value) {
        text += first ? "\"" : ", \"";
        first = false;
        text += name;
        text += "\": ";
        AppendJsonValue(text, value);
    });
    text += '}';
}

// An array of objects, one a line, at `indent`.
template <class T, class ForEach>
void AppendJsonArray(std::string &text, const char *indent, const std::vector<T> &items, ForEach &&forEach)
{
    // An empty vector gives "[]". Otherwise each item sits on its own line, two spaces deeper than
    // `indent`, and the closing bracket sits on a line at `indent`.
    text += '[';
    for (std::size_t k = 0; k < items.size(); ++k) {
        text += k == 0 ? "\n" : ",\n";
        text += indent;
        text += "  ";
        // Binds the item, turning the two-argument forEach into the one-argument form that
        // AppendJsonLine calls.
        AppendJsonLine(text, [&](auto &&f) { forEach(items[k], f); });
    }
    if (!items.empty()) {
        text += '\n';
        text += indent;
    }
    text += ']';
}

void AppendGirderJson(std::string &text, const TGirderResult &g)
{
    const char *indent = "    ";
    // The leading comma works because the section's members always come before "girder".
    text += ",\n  \"girder\": {";
    AppendJsonMembers(text, indent, [&](auto &&f) {
        f("span", g.Span);
        f("self_weight", g.SelfWeight);
        f("method", DesignMethodWord(g.Method));
        f("Mr_max", g.MrMax);
        f("Mr_max_at", g.MrMaxAt);
        f("Vr_max", g.VrMax);
    });
    text += ",\n    \"segments\": ";
    AppendJsonArray(text, indent, g.Segments, [](const TGirderSegment &s, auto &&f) {
        f("start", s.Start);
        f("end", s.End);
        f("Lb", s.Lb);
        f("Cb", s.Cb);
        f("Mr", s.Mr);
        f("combination", CombinationName(s.Combination));
        f("Mc", s.Mc);
        f("ratio", s.Ratio);
        f("governs", LimitStateName(s.Governs));
    });
    text += ",\n    \"shear\": ";
    AppendJsonArray(text, indent, g.Shear, [](const TShearRegion &s, auto &&f) {
        f("region", ShearRegionName(s.Kind));
        f("Vr", s.Vr);
        f("Vc", s.Vc);
        f("ratio", s.Ratio);
        f("tension_field", s.TensionField);
    });
    // The comma continues the girder object, and AppendJsonMembers starts its first member on a
    // new line.
    text += ',';
    AppendJsonMembers(text, indent, [&](auto &&f) {
        f("deflection_live", g.DeflectionLive);
        f("deflection_live_limit", g.DeflectionLiveLimit);
        f("deflection_total", g.DeflectionTotal);
        f("deflection_total_limit", g.DeflectionTotalLimit);
        f("deflection_dead", g.DeflectionDead);
        f("ratio", g.Ratio);
        f("ok", g.Ok);
    });
    text += "\n  }";
}

} // namespace

std::string SectionJson(const TSection &S, const std::optional<TDesignCheck> &check,
                        const std::optional<TDemandCheck> &demands, const std::optional<TGirderResult> &girder)
{
    std::string text = "{";
    AppendJsonMembers(text, "  ", [&](auto &&f) { ForEachField(S, f); });
    if (check) {
        text += ",\n  \"check\": {";
        AppendJsonMembers(text, "    ", [&](auto &&f) {
            ForEachCheckField(*check, f);
            // With no demands, the fields of a default-constructed TDemandCheck are written.
            ForEachDemandField(demands.value_or(TDemandCheck()), f);
        });
        text += "\n  }";
    }
    if (girder)
        AppendGirderJson(text, *girder);
    text += "\n}\n";
    return text;
}

std::string SearchJson(const TSearchResult &result, const TSearchRequirements &requirements)
{
    // Evaluated is written as an integer through std::to_string.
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
        text += "}";
    }
    // With no hits, the bracket closes on the same line.
    text += result.Hits.empty() ? "]\n}\n" : "\n  ]\n}\n";
    return text;
}

} // namespace sp
