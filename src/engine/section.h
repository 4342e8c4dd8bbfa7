// Section properties engine.
//
// One TSection holds one welded I-section made of three plates stacked on a common
// vertical axis: the tension flange at the bottom, the web, the compression flange on top.
// The caller stores the six plate dimensions, then runs CalcProperties once and
// CalcSlenderness once. Every step stores exactly one field and returns it; the engine
// checks nothing and reports nothing (the calculation run validates the inputs).
//
// Heights are measured upward from the bottom face of the tension flange. Units: in.,
// in.^2, in.^3, in.^4, in.^6, lb/ft.
#pragma once

#include <cstdint>

namespace sp {

/// Where the plastic neutral axis lies.
enum class TPNALocation : std::uint8_t { Web, CompressionFlange, TensionFlange };

/// Words for a PNA location: "web", "compression flange", "tension flange".
const char *PNALocationName(TPNALocation location);

class TSection {
public:
    double bfc = 0;          ///< width of the compression flange [in.]
    double tfc = 0;          ///< thickness of the compression flange [in.]
    double bft = 0;          ///< width of the tension flange [in.]
    double tft = 0;          ///< thickness of the tension flange [in.]
    double hw = 0;           ///< clear height of the web between the flanges [in.]
    double tw = 0;           ///< thickness of the web [in.]
    double d = 0;            ///< overall depth [in.]
    double Afc = 0;          ///< area of the compression flange [in.^2]
    double Aft = 0;          ///< area of the tension flange [in.^2]
    double Aw = 0;           ///< area of the web [in.^2]
    double Aw_shear = 0;     ///< shear area of the web, d * tw [in.^2]
    double Ag = 0;           ///< gross area [in.^2]
    double aw = 0;           ///< 2 x web area in compression / compression flange area, at most 10 [-]
    double Ix = 0;           ///< moment of inertia about the major axis [in.^4]
    double Iy = 0;           ///< moment of inertia about the minor axis [in.^4]
    double Ixft = 0;         ///< tension flange about its own horizontal axis [in.^4]
    double Ixfc = 0;         ///< compression flange about its own horizontal axis [in.^4]
    double Ixw = 0;          ///< web about its own horizontal axis [in.^4]
    double Iyft = 0;         ///< tension flange about the y axis [in.^4]
    double Iyfc = 0;         ///< compression flange about the y axis [in.^4]
    double Iyw = 0;          ///< web about the y axis [in.^4]
    double yt = 0;           ///< bottom face up to the elastic centroid [in.]
    double yc = 0;           ///< elastic centroid up to the top face [in.]
    double Sxt = 0;          ///< elastic section modulus about x, tension face [in.^3]
    double Sxc = 0;          ///< elastic section modulus about x, compression face [in.^3]
    double Syc = 0;          ///< elastic section modulus about y, compression flange tips [in.^3]
    double Syt = 0;          ///< elastic section modulus about y, tension flange tips [in.^3]
    double ho = 0;           ///< distance between the flange centroids [in.]
    double hc = 0;           ///< 2 x centroid to inside face of the compression flange [in.]
    double yft = 0;          ///< centroid down to the tension flange centroid [in.]
    double yfc = 0;          ///< centroid up to the compression flange centroid [in.]
    double yw = 0;           ///< centroid above the web's mid-height, signed [in.]
    double rx = 0;           ///< radius of gyration about x [in.]
    double ry = 0;           ///< radius of gyration about y [in.]
    double rt = 0;           ///< effective radius of gyration from bfc, aw, ho, d, hw [in.]
    double rts = 0;          ///< effective radius of gyration from Iy, Cw, Sxt [in.]
    double J = 0;            ///< torsional constant [in.^4]
    double alpha = 0;        ///< tension flange share of the flanges' Iy [-]
    double Cw = 0;           ///< warping constant [in.^6]
    double yo = 0;           ///< centroid up to the shear centre, signed [in.]
    double Ip = 0;           ///< polar moment of inertia about the shear centre [in.^4]
    double rp = 0;           ///< polar radius of gyration about the shear centre [in.]
    bool PNA_in_web = false; ///< plastic neutral axis lies in the web
    TPNALocation PNA_location = TPNALocation::Web; ///< plate holding the plastic neutral axis
    double PNA_yt = 0;                             ///< bottom face up to the PNA [in.]
    double PNA_yc = 0;                             ///< PNA up to the top face [in.]
    double PNA_yft = 0;                            ///< lever arm, PNA down to the tension flange (part) centroid [in.]
    double PNA_yfc = 0;                            ///< lever arm, PNA up to the centroid of PNA_Afc [in.]
    double PNA_Afc = 0;                            ///< flange area above the PNA [in.^2]
    double PNA_Aft = 0;                            ///< flange area below the PNA [in.^2]
    double PNA_Awc = 0;                            ///< web area above the PNA [in.^2]
    double PNA_Awt = 0;                            ///< web area below the PNA [in.^2]
    double Zx = 0;                                 ///< plastic section modulus about x [in.^3]
    double Zy = 0;                                 ///< plastic section modulus about y [in.^3]
    double hp = 0;                                 ///< 2 x PNA to inside face of the compression flange [in.]
    double weight = 0;                             ///< nominal weight, steel at 490 lb/ft^3 [lb/ft]
    double Ixy = 0;                                ///< the product Ix * Iy [in.^8]
    double Qxc = 0;                                ///< first moment of area above the centroid [in.^3]
    double Qxt = 0;                                ///< first moment of area below the centroid [in.^3]
    double Qxfc = 0;                               ///< first moment of the compression flange [in.^3]
    double Qxft = 0;                               ///< first moment of the tension flange [in.^3]
    double lamda_fc = 0;                           ///< compression flange slenderness bfc / (2 tfc) [-]
    double lamda_web = 0;                          ///< web slenderness hc / tw [-]

    // Every step takes the section it works on, and the caller hands in the object itself
    // (S.CalcProperties(S)): the designed pass signature, in which each step reads and
    // writes the section handed to it. The steps use S, never this.

    /// First pass: every property but the two slenderness ratios, in a fixed order.
    void CalcProperties(TSection &S);
    /// Second pass: lamda_fc, then lamda_web. Runs after CalcProperties.
    void CalcSlenderness(TSection &S);

    // Steps of the first pass, in the order CalcProperties runs them.
    double Calc_d(TSection &S);
    double Calc_Afc(TSection &S);
    double Calc_Aft(TSection &S);
    double Calc_Aw(TSection &S);
    double Calc_Aw_shear(TSection &S);
    double Calc_Ag(TSection &S);
    double Calc_weight(TSection &S);
    double Calc_yt(TSection &S);
    double Calc_yft(TSection &S);
    double Calc_yc(TSection &S);
    double Calc_yfc(TSection &S);
    double Calc_yw(TSection &S);
    double Calc_hc(TSection &S);
    double Calc_ho(TSection &S);
    double Calc_Ixft(TSection &S);
    double Calc_Ixfc(TSection &S);
    double Calc_Ixw(TSection &S);
    double Calc_Ix(TSection &S);
    double Calc_Iyft(TSection &S);
    double Calc_Iyfc(TSection &S);
    double Calc_Iyw(TSection &S);
    double Calc_Iy(TSection &S);
    double Calc_Sxc(TSection &S);
    double Calc_Sxt(TSection &S);
    double Calc_Syc(TSection &S);
    double Calc_Syt(TSection &S);
    double Calc_rx(TSection &S);
    double Calc_ry(TSection &S);
    double Calc_J(TSection &S);
    double Calc_alpha(TSection &S);
    double Calc_Cw(TSection &S);
    double Calc_yo(TSection &S);
    double Calc_Ip(TSection &S);
    double Calc_rp(TSection &S);
    double Calc_aw(TSection &S);
    double Calc_rts(TSection &S);
    double Calc_rt(TSection &S);
    /// Step 38: locates the PNA, then the areas, lever arms, Zx, Zy and hp.
    void CalcPlastic(TSection &S);
    double Calc_Qxc(TSection &S);
    double Calc_Qxt(TSection &S);
    double Calc_Qxfc(TSection &S);
    double Calc_Qxft(TSection &S);
    double Calc_Ixy(TSection &S);

    // Sub-steps of CalcPlastic.
    /// Decides where the PNA lies; stores PNA_location and PNA_in_web, returns PNA_in_web.
    bool LocatePNA(TSection &S);
    double Calc_PNA_yt(TSection &S);
    double Calc_PNA_yc(TSection &S);
    double Calc_PNA_yft(TSection &S);
    double Calc_PNA_yfc(TSection &S);
    double Calc_PNA_Afc(TSection &S);
    double Calc_PNA_Aft(TSection &S);
    double Calc_PNA_Awc(TSection &S);
    double Calc_PNA_Awt(TSection &S);
    double Calc_Zx(TSection &S);
    double Calc_Zy(TSection &S);
    double Calc_hp(TSection &S);

    // Second pass.
    double Calc_lamda_fc(TSection &S);
    double Calc_lamda_web(TSection &S);
};

/// The six plate dimensions of a section [in.], in the window's order.
struct TPlates {
    double bfc = 0, tfc = 0, hw = 0, tw = 0, bft = 0, tft = 0;

    friend bool operator==(const TPlates &, const TPlates &) = default;
};

/// The plates a section is made of.
TPlates PlatesOf(const TSection &S);

/// Stores the six plates in S, computing nothing.
void PlacePlates(TSection &S, const TPlates &plates);

/// The section of six plates, run through both passes.
TSection ComputeSection(const TPlates &plates);

} // namespace sp
