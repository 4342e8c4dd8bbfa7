/*
 * Turns a report's inputs into its output in one pass. The plate texts become a section, then the
 * report lines, then the design check's and the girder's optional blocks are appended in that
 * order, then the lines are joined into the pane's text. SetDesignCheck and SetGirderRun fill the
 * optional parts of TReportInputs beforehand, and PlainBytes and RichBytes turn the finished text
 * into file bytes.
 */
#include "document/calculationrun.h"

#include "check/checkreport.h"
#include "girder/girderreport.h"
#include "formats/outputformat.h"
#include "run/report.h"

namespace sp {

void SetDesignCheck(TReportInputs &inputs, const TDesignTexts &texts)
{
    // DesignCheck is set even when a text cannot be read, so that RunReport still writes a check
    // block, one that gives the reason.
    inputs.DesignCheckUnread = ReadDesignTexts(texts, inputs.DesignCheck.emplace());
}

void SetGirderRun(TReportInputs &inputs, const TGirderTexts &girder, const TDesignTexts &design)
{
    TReportInputs::TGirderRun &run = inputs.Girder.emplace();
    run.Unread = ReadGirderTexts(girder, run.Girder);
    const std::string designUnread = ReadDesignTexts(design, run.Design);
    // The girder's own reason wins. The design texts' reason shows only when every girder text was
    // read, so at most one message reaches the block.
    if (run.Unread.empty())
        run.Unread = designUnread;
}

TNumberFormat NumberFormatOf(const QLocale &locale)
{
    return {locale.decimalPoint().toStdString(), locale.groupSeparator().toStdString()};
}

TReportOutput RunReport(const TReportInputs &inputs, const QLocale &locale, QDate runDate)
{
    TReportOutput out;
    out.NumberFormat = NumberFormatOf(locale);
    out.Calculation = SectionFromTexts(inputs.Plates, out.NumberFormat);
    // A failed conversion returns before any report line is built, leaving ReportLines and
    // ReportText empty and only the warning set.
    if (!out.Ok()) {
        out.Warning = BuildConversionWarning(out.Calculation.Error);
        return out;
    }
    const TReportHeader header{.AddDesignBy = inputs.AddDesignBy,
                               .DesignBy = inputs.DesignBy,
                               .Comments = inputs.Comments,
                               .RunDate = locale.toString(runDate, QLocale::ShortFormat).toStdString()};
    const TSection &S = *out.Calculation.Section;
    out.ReportLines = ReportPaneLines(BuildReportLines(S, header, out.NumberFormat));
    if (inputs.DesignCheck) {
        out.CheckError = inputs.DesignCheckUnread;
        if (out.CheckError.empty()) {
            TDesignCheckOutcome outcome = RunDesignCheck(S, *inputs.DesignCheck, out.NumberFormat);
            out.Check = std::move(outcome.Check);
            out.CheckError = std::move(outcome.Error);
        }
        // Demands are validated only after the check itself succeeded, so the first reason found
        // (unread text, check error, refused demand) is the one reported.
        if (out.CheckError.empty())
            out.CheckError = ValidateDemands(*inputs.DesignCheck, out.NumberFormat);
        std::vector<std::string> block;
        if (out.CheckError.empty()) {
            // Reached only with an empty CheckError, which here means RunDesignCheck gave a check.
            out.Demands = CheckDemands(*out.Check, *inputs.DesignCheck);
            block = BuildDesignCheckLines(*out.Check, *inputs.DesignCheck, out.NumberFormat);
        } else {
            out.Check.reset(); // a demand refused: no check, as for any other input
            block = BuildDesignCheckErrorLines(out.CheckError);
        }
        out.ReportLines.insert(out.ReportLines.end(), block.begin(), block.end());
    }
    if (inputs.Girder) {
        out.GirderError = inputs.Girder->Unread;
        if (out.GirderError.empty()) {
            TGirderOutcome outcome = RunGirder(S, inputs.Girder->Girder, inputs.Girder->Design, out.NumberFormat);
            out.Girder = std::move(outcome.Result);
            out.GirderError = std::move(outcome.Error);
        }
        // The block is chosen by whether a girder result exists, not by the error text.
        const std::vector<std::string> block =
            out.Girder
                ? BuildGirderReportLines(*out.Girder, inputs.Girder->Girder, inputs.Girder->Design, out.NumberFormat)
                : BuildGirderErrorLines(out.GirderError);
        out.ReportLines.insert(out.ReportLines.end(), block.begin(), block.end());
    }
    for (const std::string &line : out.ReportLines) {
        out.ReportText += line;
        out.ReportText += '\n';
    }
    out.ReportText.pop_back(); // the pane holds no line break after its last line
    return out;
}

QByteArray TReportOutput::PlainBytes() const
{
    return ReportFileBytes(QString::fromStdString(ReportText), TOutputFormatId::Report);
}

QByteArray TReportOutput::RichBytes() const
{
    // A failed run gives no RTF bytes, while PlainBytes always encodes whatever text there is.
    return Ok() ? ReportFileBytes(QString::fromStdString(ReportText), TOutputFormatId::Rtf) : QByteArray();
}

} // namespace sp
