// The input file reader on arbitrary bytes. Besides not crashing, it checks that what was
// read, written into those same bytes (as Save does into an existing file), reads back
// unchanged, and that the text layer gives back every text it decoded. What was read then
// goes where the command line sends it: the calculation with the design check of the
// file's [Design] inputs, and the section drawing.
#include "drawing/drawing.h"
#include "document/calculationrun.h"
#include "document/inputfile.h"
#include "document/textencoding.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>

namespace {

void Check(bool ok)
{
    if (!ok)
        std::abort();
}

// The run of the file's data: a check that was made holds finite strengths, one that could
// not be made says why, and the drawing of a computed section is written.
void RunData(const sp::TInputFileData &d)
{
    sp::TReportInputs inputs;
    for (std::size_t k = 0; k < sp::kPlateCount; ++k)
        inputs.Plates.Texts.Items[k] = d.PlateTexts.Items[k].toStdString();
    inputs.Plates.UseBeamDepth = d.UseBeamDepth;
    inputs.DesignBy = d.DesignBy.toStdString();
    inputs.Comments = d.Comments.join(QLatin1Char('\n')).toStdString();
    sp::SetDesignCheck(inputs, d.Design);
    const sp::TReportOutput run = sp::RunReport(inputs, QLocale::c(), QDate(2026, 1, 2));
    if (!run.Ok())
        return;
    Check(!run.ReportText.empty());
    Check(run.Check.has_value() == run.CheckError.empty());
    if (run.Check) {
        for (double strength : {run.Check->Mn, run.Check->phiMn, run.Check->Mn_over_omega, run.Check->Vn,
                                run.Check->phiVn, run.Check->Vn_over_omega})
            Check(std::isfinite(strength));
    }
    const std::string svg = sp::SectionDrawingSvg(
        sp::BuildSectionDrawing(*run.Calculation.Section, inputs.Plates.UseBeamDepth, run.NumberFormat));
    Check(svg.starts_with("<?xml") || svg.starts_with("<svg"));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    const sp::TInputFileReadResult read = sp::ReadInputFileBytes(bytes);
    if (!read.Ok || read.Data.Comments.size() > sp::kMaxCommentLines)
        std::abort();

    const QByteArray written = sp::WriteInputFileBytes(bytes, read.Data);
    const sp::TInputFileReadResult reread = sp::ReadInputFileBytes(written);
    if (!reread.IdentityOk || !(reread.Data == read.Data))
        std::abort();

    const QString text = sp::DecodeText(bytes);
    if (sp::DecodeText(sp::EncodeText(text)) != text)
        std::abort();

    RunData(read.Data);
    return 0;
}
