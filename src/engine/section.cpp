/*
 * Computes a plate girder's section properties from its six plates and stores them in a TSection.
 * ComputeSection copies the plates in, then runs CalcProperties and CalcSlenderness. Each Calc_
 * step writes its field into S and returns the same value, and most read fields set by earlier
 * steps, so the call order inside CalcProperties carries the dependencies. The plastic block first
 * classifies where the plastic neutral axis lies, and every later PNA step switches on that
 * location.
 */
#include "engine/section.h"

#include "engine/units.h"

#include <cmath>

namespace sp {

// A value outside the three enumerators falls out of the switch and is reported as the web.
const char *PNALocationName(TPNALocation location)
{
    switch (location) {
    case TPNALocation::Web: return "web";
    case TPNALocation::CompressionFlange: return "compression flange";
    case TPNALocation::TensionFlange: return "tension flange";
    }
    return "web";
}

// PlacePlates sets only the six plate dimensions and leaves every derived field as it was, so
// after changing plates a caller must run CalcProperties and CalcSlenderness again.
TPlates PlatesOf(const TSection &S) { return {S.bfc, S.tfc, S.hw, S.tw, S.bft, S.tft}; }

void PlacePlates(TSection &S, const TPlates &plates)
{
    S.bfc = plates.bfc;
    S.tfc = plates.tfc;
    S.hw = plates.hw;
    S.tw = plates.tw;
    S.bft = plates.bft;
    S.tft = plates.tft;
}

TSection ComputeSection(const TPlates &plates)
{
    TSection S;
    PlacePlates(S, plates);
    S.CalcProperties(S);
    S.CalcSlenderness(S);
    return S;
}

// Order matters: Ag needs Afc, Aft and Aw; yt needs Ag; Ix needs yfc, yft and yw; Cw needs ho and
// alpha; rts needs Cw and Sxt; rt needs aw and ho. Moving a step above its inputs makes it read
// stale values.
void TSection::CalcProperties(TSection &S)
{
    Calc_d(S);
    Calc_Afc(S);
    Calc_Aft(S);
    Calc_Aw(S);
    Calc_Aw_shear(S);
    Calc_Ag(S);
    Calc_weight(S);
    Calc_yt(S);
    Calc_yft(S);
    Calc_yc(S);
    Calc_yfc(S);
    Calc_yw(S);
    Calc_hc(S);
    Calc_ho(S);
    Calc_Ixft(S);
    Calc_Ixfc(S);
    Calc_Ixw(S);
    Calc_Ix(S);
    Calc_Iyft(S);
    Calc_Iyfc(S);
    Calc_Iyw(S);
    Calc_Iy(S);
    Calc_Sxc(S);
    Calc_Sxt(S);
    Calc_Syc(S);
    Calc_Syt(S);
    Calc_rx(S);
    Calc_ry(S);
    Calc_J(S);
    Calc_alpha(S);
    Calc_Cw(S);
    Calc_yo(S);
    Calc_Ip(S);
    Calc_rp(S);
    Calc_aw(S);
    Calc_rts(S);
    Calc_rt(S);
    CalcPlastic(S);
    Calc_Qxc(S);
    Calc_Qxt(S);
    Calc_Qxfc(S);
    Calc_Qxft(S);
    Calc_Ixy(S);
}

// Must follow CalcProperties, since the web ratio reads hc.
void TSection::CalcSlenderness(TSection &S)
{
    Calc_lamda_fc(S);
    Calc_lamda_web(S);
}

// Depth, areas and weight.
double TSection::Calc_d(TSection &S) { return S.d = S.hw + S.tft + S.tfc; }
double TSection::Calc_Afc(TSection &S) { return S.Afc = S.bfc * S.tfc; }
double TSection::Calc_Aft(TSection &S) { return S.Aft = S.bft * S.tft; }
double TSection::Calc_Aw(TSection &S) { return S.Aw = S.hw * S.tw; }
// Shear area over the full depth, not the clear web height.
double TSection::Calc_Aw_shear(TSection &S) { return S.Aw_shear = S.d * S.tw; }
double TSection::Calc_Ag(TSection &S) { return S.Ag = S.Afc + S.Aft + S.Aw; }
// Steel weighs 490 lb/ft^3, and Ag in in.^2 over 144 is in ft^2: their product is the weight
// of one foot of girder [lb/ft].
double TSection::Calc_weight(TSection &S) { return S.weight = S.Ag * kSteelDensity / kSquareInchesPerSquareFoot; }

// Elastic centroid and distances.
double TSection::Calc_yt(TSection &S)
{
    // yt is measured up from the bottom of the tension flange. Example: flanges 10 x 1, web 10 x
    // 0.5 gives Aft = Afc = 10, Aw = 5, Ag = 25, and yt = (30 + 5 + 115) / 25 = 6.
    return S.yt = (S.Aw * (S.hw / 2 + S.tft) + S.Aft * S.tft / 2 + S.Afc * (S.tft + S.hw + S.tfc / 2)) / S.Ag;
}
double TSection::Calc_yft(TSection &S) { return S.yft = S.yt - S.tft / 2; }
double TSection::Calc_yc(TSection &S) { return S.yc = S.d - S.yt; }
double TSection::Calc_yfc(TSection &S) { return S.yfc = S.yc - S.tfc / 2; }
double TSection::Calc_yw(TSection &S) { return S.yw = S.yt - S.tft - S.hw / 2; }
// Twice the web depth in compression; in the example yc = 6 and tfc = 1, so hc = 10.
double TSection::Calc_hc(TSection &S) { return S.hc = 2 * (S.yc - S.tfc); }
// The distance between the flange centroids; in the example 5.5 + 5.5 = 11.
double TSection::Calc_ho(TSection &S) { return S.ho = S.yfc + S.yft; }

// Major axis.
double TSection::Calc_Ixft(TSection &S) { return S.Ixft = S.bft * S.tft * S.tft * S.tft / 12; }
double TSection::Calc_Ixfc(TSection &S) { return S.Ixfc = S.bfc * S.tfc * S.tfc * S.tfc / 12; }
double TSection::Calc_Ixw(TSection &S) { return S.Ixw = S.tw * S.hw * S.hw * S.hw / 12; }
double TSection::Calc_Ix(TSection &S)
{
    // Parallel-axis sum: each plate's own inertia plus its area times its centroid's distance
    // squared.
    return S.Ix = S.Afc * S.yfc * S.yfc + S.Ixfc + S.Ixft + S.Aft * S.yft * S.yft + S.Ixw + S.Aw * S.yw * S.yw;
}

// Minor axis.
double TSection::Calc_Iyft(TSection &S) { return S.Iyft = S.tft * S.bft * S.bft * S.bft / 12; }
double TSection::Calc_Iyfc(TSection &S) { return S.Iyfc = S.tfc * S.bfc * S.bfc * S.bfc / 12; }
double TSection::Calc_Iyw(TSection &S) { return S.Iyw = S.hw * S.tw * S.tw * S.tw / 12; }
double TSection::Calc_Iy(TSection &S) { return S.Iy = S.Iyft + S.Iyfc + S.Iyw; }

// Elastic section moduli.
double TSection::Calc_Sxc(TSection &S) { return S.Sxc = S.Ix / S.yc; }
double TSection::Calc_Sxt(TSection &S) { return S.Sxt = S.Ix / S.yt; }
// Both minor-axis moduli divide the whole section's Iy by that flange's half-width.
double TSection::Calc_Syc(TSection &S) { return S.Syc = S.Iy / (S.bfc / 2); }
double TSection::Calc_Syt(TSection &S) { return S.Syt = S.Iy / (S.bft / 2); }

// Radii of gyration and torsion.
double TSection::Calc_rx(TSection &S) { return S.rx = std::sqrt(S.Ix / S.Ag); }
double TSection::Calc_ry(TSection &S) { return S.ry = std::sqrt(S.Iy / S.Ag); }
double TSection::Calc_J(TSection &S)
{
    // J of a thin rectangle, b t^3 / 3, with the end correction 1 - 0.63 t/b for the short
    // sides, where the shear flow turns. Each flange carries the correction; the web none.
    return S.J = (S.bfc * S.tfc * S.tfc * S.tfc / 3) * (1 - 0.63 * S.tfc / S.bfc) + S.hw * S.tw * S.tw * S.tw / 3
                 + (S.bft * S.tft * S.tft * S.tft / 3) * (1 - 0.63 * S.tft / S.bft);
}
// Equals Iyft / (Iyfc + Iyft), so equal flanges give 0.5.
double TSection::Calc_alpha(TSection &S) { return S.alpha = 1 / (S.Iyfc / S.Iyft + 1); }
double TSection::Calc_Cw(TSection &S) { return S.Cw = S.ho * S.ho * S.Iyfc * S.alpha; }
double TSection::Calc_yo(TSection &S) { return S.yo = (S.yc - S.tfc / 2) - S.alpha * S.ho; }
double TSection::Calc_Ip(TSection &S)
{
    // Each plate about the shear centre: own inertia plus area times distance squared.
    const double dfc = S.yfc - S.yo;
    const double dft = S.yft + S.yo;
    const double dw = S.yw + S.yo;
    return S.Ip = S.Afc * dfc * dfc + S.Ixfc + S.Ixft + S.Aft * dft * dft + S.Ixw + S.Aw * dw * dw + S.Iy;
}
double TSection::Calc_rp(TSection &S) { return S.rp = std::sqrt(S.Ip / S.Ag); }
double TSection::Calc_aw(TSection &S)
{
    // Capped at 10; in the example q = 10 x 0.5 / 10 = 0.5.
    const double q = S.hc * S.tw / (S.bfc * S.tfc);
    return S.aw = q <= 10 ? q : 10;
}
// Uses the tension-side modulus Sxt.
double TSection::Calc_rts(TSection &S) { return S.rts = std::sqrt(std::sqrt(S.Iy * S.Cw) / S.Sxt); }
double TSection::Calc_rt(TSection &S)
{
    return S.rt = S.bfc / std::sqrt(12 * (S.ho / S.d + S.aw * S.hw * S.hw / (6 * S.ho * S.d)));
}

// Plastic properties.
void TSection::CalcPlastic(TSection &S)
{
    LocatePNA(S);
    Calc_PNA_yt(S);
    Calc_PNA_yc(S);
    Calc_PNA_yft(S);
    Calc_PNA_yfc(S);
    Calc_PNA_Afc(S);
    Calc_PNA_Aft(S);
    Calc_PNA_Awc(S);
    Calc_PNA_Awt(S);
    Calc_Zx(S);
    Calc_Zy(S);
    Calc_hp(S);
}

// Returns PNA_in_web and also stores it. Example: the trial gives PNA_yt = (12 + 1 + 10 - 15/10) /
// 2 = 10.75 and PNA_yc = 1.25, which is not below tfc = 1. Then Afc + Aw = 15 is not below Aft =
// 10, so the axis is in the web.
bool TSection::LocatePNA(TSection &S)
{
    // Trial with the compression-flange formula: the PNA stays in the web while it lies at
    // or below the flange's inside face (equality counts as the web).
    S.PNA_yt = (S.d + S.tft + S.hw - (S.Aft + S.Aw) / S.bfc) / 2;
    S.PNA_yc = S.d - S.PNA_yt;
    if (S.PNA_yc < S.tfc)
        S.PNA_location = TPNALocation::CompressionFlange;
    else if (S.Afc + S.Aw < S.Aft)
        S.PNA_location = TPNALocation::TensionFlange;
    else
        S.PNA_location = TPNALocation::Web;
    return S.PNA_in_web = S.PNA_location == TPNALocation::Web;
}

double TSection::Calc_PNA_yt(TSection &S)
{
    switch (S.PNA_location) {
    // Equal areas on each side with the axis in the web; in the example (12 + 1 - 1 + 0) / 2 = 6.
    case TPNALocation::Web: return S.PNA_yt = (S.d + S.tft - S.tfc + (S.Afc - S.Aft) / S.tw) / 2;
    case TPNALocation::CompressionFlange: return S.PNA_yt = (S.d + S.tft + S.hw - (S.Aft + S.Aw) / S.bfc) / 2;
    // Half the gross area lies within the tension flange's width, measured from its bottom face.
    case TPNALocation::TensionFlange: return S.PNA_yt = S.Ag / (2 * S.bft);
    }
    // A location outside the enum leaves the field as it was; the later switches do the same.
    return S.PNA_yt;
}

double TSection::Calc_PNA_yc(TSection &S) { return S.PNA_yc = S.d - S.PNA_yt; }

double TSection::Calc_PNA_yft(TSection &S)
{
    // With the axis inside the tension flange, the tensioned part of that flange is PNA_yt thick,
    // so its centroid sits at half of that.
    if (S.PNA_location == TPNALocation::TensionFlange)
        return S.PNA_yft = S.PNA_yt / 2;
    return S.PNA_yft = S.PNA_yt - S.tft / 2;
}

double TSection::Calc_PNA_yfc(TSection &S)
{
    // The compression flange case mirrors this: the compressed slice is PNA_yc thick.
    if (S.PNA_location == TPNALocation::CompressionFlange)
        return S.PNA_yfc = S.PNA_yc / 2;
    return S.PNA_yfc = S.PNA_yc - S.tfc / 2;
}

double TSection::Calc_PNA_Afc(TSection &S)
{
    switch (S.PNA_location) {
    case TPNALocation::Web: return S.PNA_Afc = S.Afc;
    case TPNALocation::CompressionFlange: return S.PNA_Afc = S.bfc * S.PNA_yc;
    // The part of the tension flange above the axis counts as compression, so it is added to the
    // compression flange's area.
    case TPNALocation::TensionFlange: return S.PNA_Afc = S.Afc + S.bft * (S.tft - S.PNA_yt);
    }
    return S.PNA_Afc;
}

double TSection::Calc_PNA_Aft(TSection &S)
{
    switch (S.PNA_location) {
    case TPNALocation::Web: return S.PNA_Aft = S.Aft;
    case TPNALocation::CompressionFlange: return S.PNA_Aft = S.bfc * (S.tfc - S.PNA_yc) + S.Aft;
    case TPNALocation::TensionFlange: return S.PNA_Aft = S.bft * S.PNA_yt;
    }
    return S.PNA_Aft;
}

double TSection::Calc_PNA_Awc(TSection &S)
{
    switch (S.PNA_location) {
    // Web areas on each side of the axis; in the example 0.5 x (6 - 1) = 2.5 on each side.
    case TPNALocation::Web: return S.PNA_Awc = S.tw * (S.PNA_yc - S.tfc);
    case TPNALocation::CompressionFlange: return S.PNA_Awc = 0;
    case TPNALocation::TensionFlange: return S.PNA_Awc = S.Aw;
    }
    return S.PNA_Awc;
}

double TSection::Calc_PNA_Awt(TSection &S)
{
    switch (S.PNA_location) {
    case TPNALocation::Web: return S.PNA_Awt = S.tw * (S.PNA_yt - S.tft);
    case TPNALocation::CompressionFlange: return S.PNA_Awt = S.Aw;
    case TPNALocation::TensionFlange: return S.PNA_Awt = 0;
    }
    return S.PNA_Awt;
}

double TSection::Calc_Zx(TSection &S)
{
    switch (S.PNA_location) {
    case TPNALocation::Web:
        // Sums area times lever arm about the PNA. In the example 2.5 x 5 / 2 + 10 x 5.5 on each
        // side gives Zx = 122.5.
        return S.Zx = S.PNA_Awt * (S.PNA_yt - S.tft) / 2 + S.PNA_Aft * S.PNA_yft + S.PNA_Awc * (S.PNA_yc - S.tfc) / 2
                      + S.PNA_Afc * S.PNA_yfc;
    case TPNALocation::CompressionFlange: {
        const double below = S.tfc - S.PNA_yc; // part of the flange under the PNA
        // The slice of the compression flange below the axis adds b t^2 / 2 about the axis, and
        // the whole web sits in tension.
        return S.Zx = S.PNA_Afc * S.PNA_yfc + S.bfc * below * below / 2 + S.Aw * (S.PNA_yt - S.tft - S.hw / 2)
                      + S.Aft * S.PNA_yft;
    }
    case TPNALocation::TensionFlange: {
        const double above = S.tft - S.PNA_yt; // part of the flange over the PNA
        return S.Zx = S.Afc * (S.PNA_yc - S.tfc / 2) + S.Aw * (S.PNA_yc - S.tfc - S.hw / 2) + S.bft * above * above / 2
                      + S.bft * S.PNA_yt * S.PNA_yt / 2;
    }
    }
    return S.Zx;
}

// Each plate's area times a quarter of its width along the minor axis.
double TSection::Calc_Zy(TSection &S) { return S.Zy = (S.Afc * S.bfc + S.Aw * S.tw + S.Aft * S.bft) / 4; }

// Twice the web depth in compression at the plastic state; in the example 2 x (6 - 1) = 10.
double TSection::Calc_hp(TSection &S) { return S.hp = 2 * (S.PNA_yc - S.tfc); }

// First moments: the web is taken to the flanges' mid-thickness.
double TSection::Calc_Qxc(TSection &S) { return S.Qxc = S.Afc * S.yfc + S.tw * S.yfc * S.yfc / 2; }
double TSection::Calc_Qxt(TSection &S) { return S.Qxt = S.Aft * S.yft + S.tw * S.yft * S.yft / 2; }
double TSection::Calc_Qxfc(TSection &S) { return S.Qxfc = S.Afc * S.yfc; }
double TSection::Calc_Qxft(TSection &S) { return S.Qxft = S.Aft * S.yft; }
double TSection::Calc_Ixy(TSection &S) { return S.Ixy = S.Ix * S.Iy; }

// Slenderness; the web ratio uses hc, not hw.
double TSection::Calc_lamda_fc(TSection &S) { return S.lamda_fc = S.bfc / (2 * S.tfc); }
// Uses hc, so a section with unequal flanges gets a different ratio than one with hw / tw.
double TSection::Calc_lamda_web(TSection &S) { return S.lamda_web = S.hc / S.tw; }

} // namespace sp
