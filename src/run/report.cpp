/*
 * Builds the report as a list of lines. BuildReportLines writes a fixed head and then labelled
 * values of a computed section. Each value is found by name through SectionField and written by
 * FormatNumber with that field's ReportDecimals. SplitLines and ReportPaneLines then break any
 * entry that holds line breaks (the comments) into separate pane lines.
 */
#include "run/report.h"

#include "engine/fields.h"

#include "sp_config.h"

namespace sp {

std::vector<std::string> BuildReportLines(const TSection &S, const TReportHeader &header, const TNumberFormat &format)
{
    std::vector<std::string> lines;
    // 110 is the entry count with AddDesignBy; without it there are 108, so one reserve covers
    // both.
    lines.reserve(110);
    auto text = [&](std::string line) { lines.push_back(std::move(line)); };
    // The field's Value is a member pointer into TSection and its ReportDecimals fixes the
    // decimals. A value's precision therefore changes in the field table, not here.
    auto value = [&](const char *label, const TFieldInfo &field) {
        lines.push_back(label + FormatNumber(S.*field.Value, field.ReportDecimals, format));
    };
    const std::string rule23(23, '=');

    // The product name and version are string literals joined at compile time with the text
    // between them.
    text(SP_PRODUCT_NAME "       Version " SP_VERSION);
    text(SP_COPYRIGHT_LINE);
    text(SP_RIGHTS_LINE);
    text(std::string(59, '='));
    text("");
    // This branch adds four entries against the else branch's two, which is where the 110 and 108
    // counts differ.
    if (header.AddDesignBy) {
        text("Design By:  " + header.DesignBy + "                   Date:  " + header.RunDate);
        text("");
        text("Checked By: _________      Date: __________");
        text("");
    } else {
        text("Run Date:  " + header.RunDate);
        text("");
    }
    // The comments go in as a single entry even when they hold line breaks, so the entry count
    // never depends on them; ReportPaneLines splits them for the pane.
    text(header.Comments);
    text("");
    text("Dimensions");
    text(rule23);
    value("bfc (in.) = ", SectionField("bfc"));
    value("tfc (in.) = ", SectionField("tfc"));
    text("");
    value("hw (in.) = ", SectionField("hw"));
    value("tw (in.) = ", SectionField("tw"));
    value("d (in.) = ", SectionField("d"));
    text("");
    value("bft (in.) = ", SectionField("bft"));
    value("tft (in.) = ", SectionField("tft"));
    text("");
    value("ho (in.) = ", SectionField("ho"));
    value("hc (in.) = ", SectionField("hc"));
    text("");
    text("Slenderness Parameters:");
    text(std::string(33, '-'));
    value("lamda_fc (bfc/2tfc) = ", SectionField("lamda_fc"));
    value("lamda_web (hw/tw) = ", SectionField("lamda_web"));
    text("");
    value("Nominal Weight (lb/ft) = ", SectionField("weight"));
    text("");
    text("Areas");
    text(rule23);
    value("Afc (in.2) = ", SectionField("Afc"));
    value("Aw (in.2) = ", SectionField("Aw"));
    value("Aft (in.2) = ", SectionField("Aft"));
    value("Ag (in.2) = ", SectionField("Ag"));
    text("");
    value("aw (in.2) = ", SectionField("aw"));
    value("Aw_shear (in.2) = ", SectionField("Aw_shear"));
    text("");
    text("");
    text("Elastic Section Properties");
    text(rule23);
    text("");
    text("         ***** Major Axis *****");
    text("");
    value("yt (in.) = ", SectionField("yt"));
    value("yc (in.) = ", SectionField("yc"));
    text("");
    value("Ix (in.4) = ", SectionField("Ix"));
    value("Ixfc (in.4) = ", SectionField("Ixfc"));
    value("Ixw (in.4) = ", SectionField("Ixw"));
    value("Ixft (in.4) = ", SectionField("Ixft"));
    text("");
    value("Sxc (in.3) = ", SectionField("Sxc"));
    value("Sxt (in.3) = ", SectionField("Sxt"));
    text("");
    value("Ixy (in.4) = ", SectionField("Ixy"));
    text("");
    value("Qxc (in.3) = ", SectionField("Qxc"));
    value("Qxt (in.3) = ", SectionField("Qxt"));
    value("Qxfc (in.3) = ", SectionField("Qxfc"));
    value("Qxft (in.3) = ", SectionField("Qxft"));
    text("");
    text("         ***** Minor Axis *****");
    text("");
    value("Iy (in.4) = ", SectionField("Iy"));
    value("Iyfc (in.4) = ", SectionField("Iyfc"));
    value("Iyw (in.4) = ", SectionField("Iyw"));
    value("Iyft (in.4) = ", SectionField("Iyft"));
    text("");
    value("Syc (in.3) = ", SectionField("Syc"));
    value("Syt (in.3) = ", SectionField("Syt"));
    text("");
    text("");
    text("Torsional Section Properties");
    text(rule23);
    value("yo (in.) = ", SectionField("yo"));
    text("");
    value("Ip (in.4) = ", SectionField("Ip"));
    text("");
    value("rp (in.) = ", SectionField("rp"));
    value("rx (in.) = ", SectionField("rx"));
    value("ry (in.) = ", SectionField("ry"));
    text("");
    value("rt (in.) = ", SectionField("rt"));
    value("rts (in.) = ", SectionField("rts"));
    text("");
    value("J (in.4) = ", SectionField("J"));
    value("Cw (in.6) = ", SectionField("Cw"));
    text("");
    text("");
    text("Plastic Section Properties");
    text(rule23);
    // Each PNA location adds exactly one line; a value outside these three cases adds none and
    // shortens the report by one entry.
    switch (S.PNA_location) {
    case TPNALocation::Web: text("PNA in Web"); break;
    case TPNALocation::CompressionFlange: text("PNA in Compression Flange"); break;
    case TPNALocation::TensionFlange: text("PNA in Tension Flange"); break;
    }
    text("");
    // Either branch adds one line, so the entry count holds whether hp is shown or not.
    if (S.hp >= 0) // false for a negative value and for NaN
        value("hp (in.) = ", SectionField("hp"));
    else
        text("hp is not defined for PNA in Flange");
    text("");
    value("PNA yc (in.) = ", SectionField("PNA_yc"));
    value("PNA yt (in.) = ", SectionField("PNA_yt"));
    value("PNA Afc (in.2) = ", SectionField("PNA_Afc"));
    value("PNA Awc (in.2) = ", SectionField("PNA_Awc"));
    value("PNA Awt (in.2) = ", SectionField("PNA_Awt"));
    value("PNA Aft  (in.2) = ", SectionField("PNA_Aft"));
    text("");
    value("Zx (in.3) = ", SectionField("Zx"));
    value("Zy (in.3) = ", SectionField("Zy"));
    return lines;
}

std::vector<std::string> SplitLines(std::string_view text)
{
    std::vector<std::string> lines;
    std::size_t start = 0;
    // CR, LF and CR LF each end a line. For example, "a\r\nb\n" gives "a", then "b", then a final
    // "".
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r' || text[i] == '\n') {
            lines.emplace_back(text.substr(start, i - start));
            // A CR followed by LF counts as one break, but "a\r\rb" still yields "a", "", "b".
            if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
                ++i;
            start = i + 1;
        }
    }
    // The last piece is always added, so an empty text gives one empty line and a trailing break
    // gives an empty last line.
    lines.emplace_back(text.substr(start));
    return lines;
}

std::vector<std::string> ReportPaneLines(const std::vector<std::string> &entries)
{
    std::vector<std::string> lines;
    lines.reserve(entries.size() + 8);
    for (const std::string &entry : entries) {
        // An entry without CR or LF is copied as it is, and an empty entry stays one empty line.
        if (entry.find_first_of("\r\n") == std::string::npos) {
            lines.push_back(entry);
        } else {
            for (std::string &line : SplitLines(entry))
                lines.push_back(std::move(line));
        }
    }
    return lines;
}

} // namespace sp
