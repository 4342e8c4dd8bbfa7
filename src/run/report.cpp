#include "run/report.h"

#include "sp_config.h"

namespace sp {

std::vector<std::string> BuildReportLines(const TSection &S, const TReportHeader &header,
                                          const TNumberFormat &format)
{
    std::vector<std::string> lines;
    lines.reserve(110);
    auto text = [&](std::string line) { lines.push_back(std::move(line)); };
    auto value = [&](const char *label, double v, int decimals) {
        lines.push_back(label + FormatNumber(v, decimals, format));
    };
    const std::string rule23(23, '=');

    text("Rivarez Idoduzizaz Adarazezav       Version 1.1");
    text(SP_COPYRIGHT_LINE);
    text(SP_RIGHTS_LINE);
    text(std::string(59, '='));
    text("");
    if (header.AddDesignBy) {
        text("Design By:  " + header.DesignBy + "                   Date:  " + header.RunDate);
        text("");
        text("Checked By: _________      Date: __________");
        text("");
    } else {
        text("Run Date:  " + header.RunDate);
        text("");
    }
    text(header.Comments);
    text("");
    text("Dimensions");
    text(rule23);
    value("bfc (in.) = ", S.bfc, 4);
    value("tfc (in.) = ", S.tfc, 4);
    text("");
    value("hw (in.) = ", S.hw, 4);
    value("tw (in.) = ", S.tw, 4);
    value("d (in.) = ", S.d, 4);
    text("");
    value("bft (in.) = ", S.bft, 4);
    value("tft (in.) = ", S.tft, 4);
    text("");
    value("ho (in.) = ", S.ho, 2);
    value("hc (in.) = ", S.hc, 2);
    text("");
    text("Slenderness Parameters:");
    text(std::string(33, '-'));
    value("lamda_fc (bfc/2tfc) = ", S.lamda_fc, 3);
    value("lamda_web (hw/tw) = ", S.lamda_web, 0);
    text("");
    value("Nominal Weight (lb/ft) = ", S.weight, 0);
    text("");
    text("Areas");
    text(rule23);
    value("Afc (in.2) = ", S.Afc, 2);
    value("Aw (in.2) = ", S.Aw, 2);
    value("Aft (in.2) = ", S.Aft, 2);
    value("Ag (in.2) = ", S.Ag, 2);
    text("");
    value("aw (in.2) = ", S.aw, 2);
    value("Aw_shear (in.2) = ", S.Aw_shear, 2);
    text("");
    text("");
    text("Elastic Section Properties");
    text(rule23);
    text("");
    text("         ***** Major Axis *****");
    text("");
    value("yt (in.) = ", S.yt, 2);
    value("yc (in.) = ", S.yc, 2);
    text("");
    value("Ix (in.4) = ", S.Ix, 0);
    value("Ixfc (in.4) = ", S.Ixfc, 0);
    value("Ixw (in.4) = ", S.Ixw, 0);
    value("Ixft (in.4) = ", S.Ixft, 0);
    text("");
    value("Sxc (in.3) = ", S.Sxc, 0);
    value("Sxt (in.3) = ", S.Sxt, 0);
    text("");
    value("Ixy (in.4) = ", S.Ixy, 0);
    text("");
    value("Qxc (in.3) = ", S.Qxc, 0);
    value("Qxt (in.3) = ", S.Qxt, 0);
    value("Qxfc (in.3) = ", S.Qxfc, 0);
    value("Qxft (in.3) = ", S.Qxft, 0);
    text("");
    text("         ***** Minor Axis *****");
    text("");
    value("Iy (in.4) = ", S.Iy, 0);
    value("Iyfc (in.4) = ", S.Iyfc, 0);
    value("Iyw (in.4) = ", S.Iyw, 0);
    value("Iyft (in.4) = ", S.Iyft, 0);
    text("");
    value("Syc (in.3) = ", S.Syc, 0);
    value("Syt (in.3) = ", S.Syt, 0);
    text("");
    text("");
    text("Torsional Section Properties");
    text(rule23);
    value("yo (in.) = ", S.yo, 2);
    text("");
    value("Ip (in.4) = ", S.Ip, 0);
    text("");
    value("rp (in.) = ", S.rp, 2);
    value("rx (in.) = ", S.rx, 2);
    value("ry (in.) = ", S.ry, 2);
    text("");
    value("rt (in.) = ", S.rt, 2);
    value("rts (in.) = ", S.rts, 2);
    text("");
    value("J (in.4) = ", S.J, 2);
    value("Cw (in.6) = ", S.Cw, 0);
    text("");
    text("");
    text("Plastic Section Properties");
    text(rule23);
    switch (S.PNA_location) {
    case TPNALocation::Web: text("PNA in Web"); break;
    case TPNALocation::CompressionFlange: text("PNA in Compression Flange"); break;
    case TPNALocation::TensionFlange: text("PNA in Tension Flange"); break;
    }
    text("");
    if (S.hp >= 0)  // false for a negative value and for NaN
        value("hp (in.) = ", S.hp, 2);
    else
        text("hp is not defined for PNA in Flange");
    text("");
    value("PNA yc (in.) = ", S.PNA_yc, 2);
    value("PNA yt (in.) = ", S.PNA_yt, 2);
    value("PNA Afc (in.2) = ", S.PNA_Afc, 2);
    value("PNA Awc (in.2) = ", S.PNA_Awc, 2);
    value("PNA Awt (in.2) = ", S.PNA_Awt, 2);
    value("PNA Aft  (in.2) = ", S.PNA_Aft, 2);
    text("");
    value("Zx (in.3) = ", S.Zx, 0);
    value("Zy (in.3) = ", S.Zy, 0);
    return lines;
}

std::vector<std::string> SplitLines(std::string_view text)
{
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r' || text[i] == '\n') {
            lines.emplace_back(text.substr(start, i - start));
            if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
                ++i;
            start = i + 1;
        }
    }
    lines.emplace_back(text.substr(start));
    return lines;
}

std::vector<std::string> ReportPaneLines(const std::vector<std::string> &entries)
{
    std::vector<std::string> lines;
    lines.reserve(entries.size() + 8);
    for (const std::string &entry : entries) {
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
