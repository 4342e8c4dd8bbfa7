/*
 * Builds the text lines of the "Design Check" report block from a finished TDesignCheck and the
 * inputs it was made for. BuildDesignCheckLines appends lines in a fixed order: inputs, demands,
 * classification, flexure, shear and proportion limits. It does this through small local lambdas
 * that share one vector and one number format. The demand ratios come from CheckDemands, which
 * divides by the same DesignMoment and DesignShear that this block prints, so the shown strength
 * and ratio agree. The method picks the demand names, factor names and strength labels throughout.
 * BuildDesignCheckErrorLines gives the same heading when no check could be made.
 */
#include "check/checkreport.h"

#include "check/demands.h"

#include <utility>

namespace sp {

namespace {

// Under F4 and F5 the first limit state rates the compression flange, so the table's F4/F5 wording
// is used; F2 and F3 take the plain words.
const char *LimitStateWords(const TLimitStateInfo &state, TFlexureRules rules)
{
    const bool byFlange = rules == TFlexureRules::F4 || rules == TFlexureRules::F5;
    return byFlange ? state.ReportWordsF4F5 : state.ReportWords;
}

const char *CompressionFlangeWords(TCompressionFlange flange)
{
    // Only Bottom reads as negative moment; any other value is reported as the top flange.
    return flange == TCompressionFlange::Bottom ? "bottom (negative moment)" : "top (positive moment)";
}

std::string Met(bool ok) { return ok ? "met" : "NOT MET"; }

} // namespace

const char *DesignMethodName(TDesignMethod method) { return method == TDesignMethod::Asd ? "ASD" : "LRFD"; }

std::vector<std::string> BuildDesignCheckErrorLines(const std::string &reason)
{
    // Two blank lines, the heading and its rule of 23 '=' match the start of
    // BuildDesignCheckLines, so a failed check sits where the full block would.
    return {"", "", "Design Check", std::string(23, '='), "The check cannot be made: " + reason};
}

std::vector<std::string> BuildDesignCheckLines(const TDesignCheck &c, const TDesignInputs &in,
                                               const TNumberFormat &format)
{
    std::vector<std::string> lines;
    auto text = [&](std::string line) { lines.push_back(std::move(line)); };
    auto number = [&](double v, int decimals) { return FormatNumber(v, decimals, format); };
    // Moments are held in kip-in; kipft divides by kInchesPerFoot and keeps one decimal, e.g. 6000
    // kip-in prints as 500.0.
    auto kipft = [&](double kipin) { return number(kipin / kInchesPerFoot, 1); };
    const std::string rule23(23, '=');
    const std::string rule33(33, '-');
    const bool asd = in.Method == TDesignMethod::Asd;

    text("");
    text("");
    text("Design Check");
    text(rule23);
    text("Fy (ksi) = " + number(in.Fy, 2));
    text("Lb (ft) = " + number(in.Lb / kInchesPerFoot, 2));
    text("Cb = " + number(in.Cb, 2));
    text("Stiffener spacing a (in.) = "
         + (in.StiffenerSpacing ? number(*in.StiffenerSpacing, 2) : std::string("none")));
    text(std::string("Tension field action = ") + (in.TensionField ? "chosen (interior panel)" : "not chosen"));
    text(std::string("Method = ") + DesignMethodName(in.Method));
    text(std::string("Compression flange = ") + CompressionFlangeWords(in.CompressionFlange));
    // The demands, named as the method names them (Mu or Ma), only when given.
    const char demandSuffix = asd ? 'a' : 'u';
    // Under ASD these read "Ma" and "Va", under LRFD "Mu" and "Vu"; the same names label the ratio
    // lines below.
    const std::string momentDemand = std::string("M") + demandSuffix, shearDemand = std::string("V") + demandSuffix;
    // A demand not given leaves both its value and its ratio empty, so neither its input line nor
    // its ratio line is written.
    const TDemandCheck demands = CheckDemands(c, in);
    if (demands.mu)
        text(momentDemand + " (kip-ft) = " + number(*demands.mu / kInchesPerFoot, 2));
    if (demands.vu)
        text(shearDemand + " (kips) = " + number(*demands.vu, 2));
    // Prints nothing for an absent ratio; a ratio of exactly 1.00 reads OK because DemandMet
    // accepts ratio <= 1.
    auto ratio = [&](const std::string &name, const std::optional<double> &value) {
        if (value)
            text(name + " = " + number(*value, 2) + (DemandMet(*value) ? "  OK" : "  NOT OK"));
    };
    text("");
    text("Classification:");
    text(rule33);
    auto element = [&](const char *name, TElementClass cls, double l, double lp, double lr) {
        text(std::string(name) + ElementClassName(cls) + " (lamda = " + number(l, 2) + ", lamda_p = " + number(lp, 2)
             + ", lamda_r = " + number(lr, 2) + ")");
    };
    element("Compression flange: ", c.flange_class, c.lambda_f, c.lambda_pf, c.lambda_rf);
    element("Web: ", c.web_class, c.lambda_w, c.lambda_pw, c.lambda_rw);
    text(std::string("Flexure rules: ") + FlexureRulesName(c.section));
    text("");
    text("Flexure (kip-ft):");
    text(rule33);
    text("FL (ksi) = " + number(c.FL, 2));
    text("Lp (ft) = " + number(c.Lp / kInchesPerFoot, 2));
    text("Lr (ft) = " + number(c.Lr / kInchesPerFoot, 2));
    // Pointers to the optional factors let one loop skip those that are not set and print the rest
    // with three decimals.
    for (const auto &[name, factor] : {std::pair{"Rpc", &c.Rpc}, std::pair{"Rpt", &c.Rpt}, std::pair{"Rpg", &c.Rpg}}) {
        if (*factor)
            text(std::string(name) + " = " + number(**factor, 3));
    }
    // One line per limit state in table order, so the governing one is marked in place. A state
    // without Mn reads "does not apply", and the mark needs both a value and a match with
    // c.governs.
    for (const TLimitStateInfo &state : kLimitStates) {
        const std::optional<double> &mn = c.Mn_states[state.State];
        std::string line = std::string(LimitStateWords(state, c.section)) + " Mn = ";
        line += mn ? kipft(*mn) + " (" + c.equations[state.State] + ")" : std::string("does not apply");
        if (mn && state.State == c.governs)
            line += "  <-- governs";
        text(line);
    }
    text("Mn = " + kipft(c.Mn));
    text(asd ? "Omega_b = " + number(kOmegaB, 2) : "phi_b = " + number(kPhiB, 2));
    // DesignMoment yields phi_b Mn or Mn/Omega_b for the method, the same strength CheckDemands
    // divides by.
    text((asd ? "Mn/Omega_b = " : "phi_b Mn = ") + kipft(DesignMoment(c, in.Method)));
    ratio(momentDemand + (asd ? "/(Mn/Omega_b)" : "/phi_b Mn"), demands.moment_ratio);
    text("");
    text("Shear (kips):");
    text(rule33);
    text("h/tw = " + number(c.h_over_tw, 2));
    if (c.a_over_h)
        text("a/h = " + number(*c.a_over_h, 2));
    text("kv = " + number(c.kv, 2));
    text("Cv1 = " + number(c.Cv1, 3));
    // Cv2 is set only when tension field action was taken. The plain G2-1 strength is then shown
    // beside the Vn that replaces it.
    if (c.Cv2) {
        text("Vn without tension field = " + number(c.Vn_G21, 1) + " (G2-1)");
        text("Cv2 = " + number(*c.Cv2, 3));
    }
    text("Vn = " + number(c.Vn, 1)
         + (c.tfa_equation ? " (tension field action, interior panel, " + std::string(*c.tfa_equation) + ")"
                           : std::string(" (G2-1)")));
    text(asd ? "Omega_v = " + number(kOmegaV, 2) : "phi_v = " + number(kPhiV, 2));
    text((asd ? "Vn/Omega_v = " : "phi_v Vn = ") + number(DesignShear(c, in.Method), 1));
    ratio(shearDemand + (asd ? "/(Vn/Omega_v)" : "/phi_v Vn"), demands.shear_ratio);
    text("");
    text("Proportion Limits:");
    text(rule33);
    // An empty iyc_ratio_ok means the limit does not apply; a present one prints its verdict.
    text("Iyc/Iy = " + number(c.Iyc_over_Iy, 3) + ": "
         + (c.iyc_ratio_ok ? Met(*c.iyc_ratio_ok) : std::string("does not apply (doubly symmetric)")));
    text("Web slenderness: " + Met(c.web_slenderness_ok));
    text("Web to flange area: " + Met(c.web_to_flange_ok));
    return lines;
}

} // namespace sp
