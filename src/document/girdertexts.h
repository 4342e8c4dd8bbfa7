// The girder's inputs as texts: as the input file's section "Girder" holds them, and as the
// document carries them between the file, the Girder Design window and the report. As with
// the design texts, a text that does not read as its value stays as it is, so a save writes
// back what was read or typed; whoever needs the values reads them here.
#pragma once

#include "document/designtexts.h"
#include "girder/girder.h"

#include <QString>

#include <string>
#include <vector>

namespace sp {

/// One text per girder input, numbers with a point as decimal separator: the span in ft,
/// the uniform loads in kip/ft, the point loads' x in ft and PD, PL in kips, the braces in ft,
/// the deflection limits as the n of L / n. Default-constructed: nothing given but the limits.
struct TGirderTexts {
    struct TPointLoadTexts {
        QString X, PD, PL;

        friend bool operator==(const TPointLoadTexts &, const TPointLoadTexts &) = default;
    };

    QString Span;
    QString Dead;
    QString Live;
    QString LiveLimit = QStringLiteral("360");
    QString TotalLimit = QStringLiteral("240");
    std::vector<TPointLoadTexts> Points;
    std::vector<QString> Braces;
    bool ContinuousBracing = false;

    friend bool operator==(const TGirderTexts &, const TGirderTexts &) = default;
};

/// Reads every text into `girder` (the defaults first), then judges the values by
/// ValidateGirderInputs. Returns the first failure as a message naming the input ("Span is
/// empty", "Point load 2: PD: 'x' is not a number", "Brace 1: '2,5' is not a number (the file
/// takes a point as decimal separator)"); empty when all read and are good. An empty uniform
/// load, PD or PL is 0. A number with a decimal comma is said to need a point by `pointNote`.
std::string ReadGirderTexts(const TGirderTexts &texts, TGirderInputs &girder, const char *pointNote = kFilePointNote);

/// Every input's text: the shortest number that reads back to it.
TGirderTexts GirderTextsOf(const TGirderInputs &girder);

} // namespace sp
