// The report run, the one pipeline below the window and the command-line tool: the inputs as
// a value in; the section (SectionFromTexts, or the noted error), the report lines with the
// design check's and the girder's blocks, the report text and its file bytes out. Neither caller builds a number
// format, a run date or report bytes itself.
#pragma once

#include "check/check.h"
#include "check/demands.h"
#include "document/designtexts.h"
#include "document/girdertexts.h"
#include "girder/girder.h"
#include "run/calculation.h"

#include <QByteArray>
#include <QDate>
#include <QLocale>
#include <QString>

#include <optional>
#include <string>
#include <vector>

namespace sp {

/// What one report run needs, as the window's fields hold it or the command line gives it.
struct TReportInputs {
    TPlateTexts Plates;      ///< the six texts and "Use beam depth for height"
    std::string DesignBy;    ///< the designer, as typed
    std::string Comments;    ///< the comments; line breaks separate lines
    bool AddDesignBy = true; ///< the option "Add Design and Checked by to Output Header"
    /// The design check, made and its block added after the report when given.
    std::optional<TDesignInputs> DesignCheck;
    /// Why the design check's inputs could not be read (a text that is no value): with
    /// DesignCheck given, the block says the check cannot be made, and why.
    std::string DesignCheckUnread;
    /// The girder, rated and its block added after the report (and the check's) when given.
    struct TGirderRun {
        TGirderInputs Girder;
        TDesignInputs Design; ///< Lb, Cb, the demands and the compression flange not used
        std::string Unread;   ///< why an input could not be read: the block says so
    };
    std::optional<TGirderRun> Girder;
};

struct TReportOutput {
    TNumberFormat NumberFormat;           ///< the separators the run used (the quick output uses them too)
    TSectionResult Calculation;           ///< the section, or the noted error
    std::string Warning;                  ///< the warning dialog's text when the run failed
    std::optional<TDesignCheck> Check;    ///< the design check, when asked for and possible
    std::optional<TDemandCheck> Demands;  ///< the demands against it, with Check
    std::string CheckError;               ///< why the asked-for check could not be made
    std::optional<TGirderResult> Girder;  ///< the girder rated, when asked for and possible
    std::string GirderError;              ///< why the asked-for girder could not be rated
    std::vector<std::string> ReportLines; ///< the report as the pane shows it, line by line
    std::string ReportText;               ///< those lines joined by '\n', as the pane holds them
    bool Ok() const { return Calculation.Ok(); }
    /// The report as a text file, and as an RTF document: made when asked for (Calculate
    /// needs neither; saving reads the pane's text).
    QByteArray PlainBytes() const;
    QByteArray RichBytes() const;
};

/// Asks `inputs` for the design check of `texts`: their values, or why a text is none.
void SetDesignCheck(TReportInputs &inputs, const TDesignTexts &texts);

/// Asks `inputs` for the girder of `girder` with the design inputs `design`: their values, or
/// why a text is none.
void SetGirderRun(TReportInputs &inputs, const TGirderTexts &girder, const TDesignTexts &design);

/// The number separators of a locale (the thousands separator may be empty).
TNumberFormat NumberFormatOf(const QLocale &locale);

/// Runs the calculation and writes the report; the run date is shown in the locale's short
/// date format.
TReportOutput RunReport(const TReportInputs &inputs, const QLocale &locale, QDate runDate);

} // namespace sp
