/*
 * Builds the girder block of the report as a list of text lines: two blank lines, the head and its
 * rule, the inputs as given (point loads numbered from 1, braces sorted), the section's weight and
 * the largest Mr and Vr, then a table of braced segments, a table of shear regions, the deflection
 * lines and the verdict. AppendTable sizes each column by Width, which counts characters rather
 * than bytes, so a multibyte group separator does not push cells out of line. Every number is
 * written by FormatNumber with the caller's format, so its decimal and group separators apply
 * throughout.
 */
#include "girder/girderreport.h"

#include "check/checkreport.h"
#include "engine/units.h"

#include <algorithm>
#include <utility>

namespace sp {

namespace {

const char kHead[] = "Girder Design";
const std::string kRule(23, '=');
const std::string kSubRule(33, '-');

// Characters as a fixed-width font sets them: a group separator may take more than one byte.
std::size_t Width(const std::string &text)
{
    // Counts every byte that is not a UTF-8 continuation byte (top bits 10), so a multibyte
    // character counts once: "1", a two-byte separator and "234" is six bytes but width 5.
    return static_cast<std::size_t>(
        std::count_if(text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

// A table's column: its head, and whether its cells are words (set to the left) or numbers.
struct TColumn {
    const char *Head;
    bool Words = false;
};

// A table: the head and each row, every column as wide as its widest cell, two spaces apart.
void AppendTable(std::vector<std::string> &lines, const std::vector<TColumn> &columns,
                 const std::vector<std::vector<std::string>> &rows)
{
    // Each width starts at the head's width and grows to the widest cell; every row needs one cell
    // per column, as row[k] is read unchecked.
    std::vector<std::size_t> widths(columns.size());
    for (std::size_t k = 0; k < columns.size(); ++k) {
        widths[k] = Width(columns[k].Head);
        for (const std::vector<std::string> &row : rows)
            widths[k] = std::max(widths[k], Width(row[k]));
    }
    // Takes a cell getter so the head and the rows share one padding rule: word columns get their
    // padding after the text, number columns before it, e.g. "0.85" under "Ratio" becomes " 0.85".
    auto line = [&](auto &&cell) {
        std::string out;
        for (std::size_t k = 0; k < columns.size(); ++k) {
            const std::string text = cell(k);
            const std::string pad(widths[k] - Width(text), ' ');
            out += (k > 0 ? "  " : "") + (columns[k].Words ? text + pad : pad + text);
        }
        // A word column set last, such as Governs, ends in padding; it is cut so no line ends in
        // spaces.
        while (!out.empty() && out.back() == ' ')
            out.pop_back();
        lines.push_back(out);
    };
    line([&](std::size_t k) { return std::string(columns[k].Head); });
    for (const std::vector<std::string> &row : rows)
        line([&](std::size_t k) { return row[k]; });
}

// Without stiffeners the one "end" region is the whole span.
const char *RegionWords(TShearRegionKind kind, const TDesignInputs &design)
{
    if (kind == TShearRegionKind::Interior)
        return "Interior";
    // StiffenerSpacing is optional; when it is empty the single end region covers the whole span.
    return design.StiffenerSpacing ? "End panels" : "Whole span";
}

// A ratio of exactly 1 passes; a NaN ratio fails every comparison, so it reads NOT OK.
std::string Verdict(double ratio) { return ratio <= 1 ? "OK" : "NOT OK"; }

} // namespace

std::vector<std::string> BuildGirderErrorLines(const std::string &reason)
{
    // Opens like the full block, with the same blank lines, head and rule, so either variant
    // starts alike.
    return {"", "", kHead, kRule, "The girder cannot be rated: " + reason};
}

std::vector<std::string> BuildGirderReportLines(const TGirderResult &r, const TGirderInputs &girder,
                                                const TDesignInputs &design, const TNumberFormat &format)
{
    std::vector<std::string> lines;
    auto text = [&](std::string line) { lines.push_back(std::move(line)); };
    auto number = [&](double v, int decimals) { return FormatNumber(v, decimals, format); };
    // Picks the ASD or LRFD wording of the Mc and Vc captions under the tables.
    const bool asd = r.Method == TDesignMethod::Asd;

    text("");
    text("");
    text(kHead);
    text(kRule);
    text("Span L (ft) = " + number(r.Span, 2));
    text("Uniform dead load wD (kip/ft) = " + number(girder.Dead, 3));
    text("Uniform live load wL (kip/ft) = " + number(girder.Live, 3));
    if (girder.Points.empty()) {
        text("Point loads = none");
    } else {
        text("Point loads (x ft: PD, PL kips):");
        for (std::size_t k = 0; k < girder.Points.size(); ++k) {
            const TPointLoad &p = girder.Points[k];
            text("  " + std::to_string(k + 1) + ". x = " + number(p.X, 2) + ": PD = " + number(p.PD, 2)
                 + ", PL = " + number(p.PL, 2));
        }
    }
    if (girder.ContinuousBracing) {
        text("Compression flange braced = continuously");
    } else {
        // A sorted copy for display only; the inputs keep their given order. The supports are
        // always named first, even with no braces.
        std::vector<double> braces = girder.Braces;
        std::sort(braces.begin(), braces.end());
        std::string list;
        for (const double x : braces)
            list += (list.empty() ? "" : "; ") + number(x, 2);
        text("Compression flange braced at (ft) = supports" + (list.empty() ? std::string() : "; " + list));
    }
    // Trimmed formatting drops trailing zeros: 360 shows as "L/360", 360.5 as "L/360.5".
    auto limit = [&](double n) { return "L/" + FormatNumberTrimmed(n, 2, format); };
    text("Deflection limits = " + limit(girder.LiveLimit) + " (live load), " + limit(girder.TotalLimit)
         + " (dead plus live load)");
    text("Fy (ksi) = " + number(design.Fy, 2));
    text("Stiffener spacing a (in.) = "
         + (design.StiffenerSpacing ? number(*design.StiffenerSpacing, 2) : std::string("none")));
    text(std::string("Tension field action = ") + (design.TensionField ? "chosen (interior panels)" : "not chosen"));
    text(std::string("Method = ") + DesignMethodName(r.Method));
    text("Self weight (kip/ft) = " + number(r.SelfWeight, 3) + " (a dead load)");
    text("");
    text("Mr max (kip-ft) = " + number(r.MrMax, 1) + " at x (ft) = " + number(r.MrMaxAt, 2));
    text("Vr max (kips) = " + number(r.VrMax, 1));

    text("");
    text("Braced segments (kip-ft):");
    text(kSubRule);
    std::vector<std::vector<std::string>> segments;
    // One row per segment, cells in the same order as the columns listed next.
    for (const TGirderSegment &s : r.Segments)
        segments.push_back({number(s.Start, 2), number(s.End, 2), number(s.Lb, 2), CombinationName(s.Combination),
                            number(s.Cb, 2), number(s.Mr, 1), number(s.Mc, 1), number(s.Ratio, 2),
                            LimitStateInfo(s.Governs).ShortWords});
    AppendTable(lines,
                {{"From (ft)"},
                 {"To (ft)"},
                 {"Lb (ft)"},
                 {"Combination", true},
                 {"Cb"},
                 {"Mr"},
                 {"Mc"},
                 {"Ratio"},
                 {"Governs", true}},
                segments);
    text(asd ? "Mc = Mn/Omega_b at the segment's Lb and Cb" : "Mc = phi_b Mn at the segment's Lb and Cb");

    text("");
    text("Shear (kips):");
    text(kSubRule);
    std::vector<std::vector<std::string>> regions;
    for (const TShearRegion &s : r.Shear)
        regions.push_back({RegionWords(s.Kind, design), number(s.Vr, 1), number(s.Vc, 1), number(s.Ratio, 2),
                           s.TensionField ? "tension field (G2.2)" : "G2.1"});
    // The two word columns, Region and Vn by, are set to the left; the numbers to the right.
    AppendTable(lines, {{"Region", true}, {"Vr"}, {"Vc"}, {"Ratio"}, {"Vn by", true}}, regions);
    text(asd ? "Vc = Vn/Omega_v" : "Vc = phi_v Vn");

    text("");
    text("Deflection (in.):");
    text(kSubRule);
    // The ratio is recomputed here from the value and its limit, e.g. 0.80 in. against a 1.00 in.
    // limit gives 0.80 and OK.
    auto deflection = [&](const char *name, double value, double allowed, double n) {
        const double ratio = value / allowed;
        text(std::string(name) + " = " + number(value, 2) + " (limit " + limit(n) + " = " + number(allowed, 2)
             + ", ratio " + number(ratio, 2) + ")  " + Verdict(ratio));
    };
    deflection("Live load", r.DeflectionLive, r.DeflectionLiveLimit, girder.LiveLimit);
    deflection("Dead plus live load", r.DeflectionTotal, r.DeflectionTotalLimit, girder.TotalLimit);
    // The dead load deflection has no limit and no verdict; it is shown only as the camber to
    // consider.
    text("Dead load = " + number(r.DeflectionDead, 2) + " (the camber to consider)");

    text("");
    // The verdict follows r.Ok as the rating set it, not a comparison made here.
    text("Largest ratio = " + number(r.Ratio, 2) + ": the girder is " + (r.Ok ? "OK" : "NOT OK"));
    return lines;
}

} // namespace sp
