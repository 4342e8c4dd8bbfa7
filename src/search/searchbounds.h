// Bounds the lightest-girder search prunes with: section quantities from the six plates
// alone, and an upper bound of the design check's Mn over a box of tension flanges. Each is
// proved where it is defined (searchbounds.cpp). Units in, kip, ksi.
#pragma once

#include "check/check.h"

#include <limits>

namespace sp {

/// Depth of the elastic centroid below the top face, yc [in.].
double CentroidDepth(const TPlates &p);

/// Ix about the elastic centroid [in.^4].
double SecondMoment(const TPlates &p);

/// The greatest moment of a stress field that lies between -sigmaT and sigmaC and has no
/// resultant [kip-in for ksi]: sigmaC on the top part of the area, -sigmaT on the rest.
/// PlasticMoment(p, 1, 1) is Zx [in.^3]. Never decreases as a plate grows or a stress rises.
double PlasticMoment(const TPlates &p, double sigmaC, double sigmaT);

/// A set of tension flanges: widths bLow ... bHigh, thicknesses tLow ... tHigh, areas b t at
/// most aHigh [in., in.^2].
struct TTensionFlanges {
    double bLow = 0, tLow = 0, bHigh = 0, tHigh = 0, aHigh = 0;
};

/// An upper bound of the check's Mn [kip-in] for every section that is not doubly symmetric
/// with the web and compression flange of `plates` (its tension flange is not used) and a
/// tension flange of the set. Sections rated by F4 or F5 (all that are not doubly
/// symmetric, and doubly symmetric ones whose web is not compact); inputs as CheckDesign
/// takes them. Stops once the bound is known to reach
/// `enough`, returning a value >= enough.
double MomentUpperBound(const TPlates &plates, const TTensionFlanges &tension, const TDesignInputs &inputs,
                        double enough = std::numeric_limits<double>::infinity());

/// An upper bound of the check's Mn [kip-in] for the doubly symmetric section of `plates`
/// (its tension flange is taken equal to the compression flange), under F2 to F5 as they
/// apply. Infinite when Lb is too short for lateral-torsional buckling to lower Mn under F2
/// or F3. Stops once the bound is known to reach `enough`, returning a value >= enough.
double DoublySymmetricMomentUpperBound(const TPlates &plates, const TDesignInputs &inputs,
                                       double enough = std::numeric_limits<double>::infinity());

} // namespace sp
