#include "document/document.h"

#include "document/calculationrun.h"

#include "document/atomicfile.h"

#include <QFileInfo>

namespace sp {

namespace {

// Folders are separated by '/' here; a dot before the last separator is part of a folder.
qsizetype ExtensionDot(const QString &path)
{
    const qsizetype dot = path.lastIndexOf(QLatin1Char('.'));
    const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
    return dot > slash ? dot : -1;
}

} // namespace

QString ExtractFileExt(const QString &path)
{
    const qsizetype dot = ExtensionDot(path);
    return dot < 0 ? QString() : path.mid(dot);
}

QString ChangeFileExt(const QString &path, const QString &ext)
{
    const qsizetype dot = ExtensionDot(path);
    return (dot < 0 ? path : path.left(dot)) + ext;
}

QString ExtractFilePath(const QString &path)
{
    const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
    return slash < 0 ? QString() : path.left(slash + 1);
}

TDocument::TDocument(IDocumentFields &fields, IDocumentDialogs &dialogs) : FFields(fields), FDialogs(dialogs) {}

void TDocument::Reset()
{
    ClearFields();
    FCurrentFile = QString::fromLatin1(kUntitled);
    MarkClean();
}

void TDocument::ClearFields()
{
    FFields.EmptyFields();
    // The report is gone, and with it the section the check rated: its inputs go back to
    // the defaults with the other fields.
    ReplaceDesignTexts(TDesignTexts());
    ReplaceGirderTexts(TGirderTexts(), false);
    FModified = false;
    FFields.SetStatusText(0, QString());
    FFields.SetStatusText(1, QString());
    FFields.ClearInputModifiedMarks();
}

void TDocument::InputChanged()
{
    if (!FFields.AnyInputModified())
        return;
    MarkModified();
    FFields.ClearInputModifiedMarks();
}

void TDocument::MarkModified()
{
    FModified = true;
    FFields.SetStatusText(1, QString::fromLatin1(kModifiedText));
}

void TDocument::SetDesignTexts(const TDesignTexts &texts)
{
    FDesignTexts = texts;
    MarkModified();
}

void TDocument::ReplaceDesignTexts(const TDesignTexts &texts)
{
    FDesignTexts = texts;
    if (FDesignTextsReplaced)
        FDesignTextsReplaced();
}

void TDocument::SetGirderTexts(const TGirderTexts &texts)
{
    FGirderTexts = texts;
    FGirderUsed = true;
    MarkModified();
}

void TDocument::ReplaceGirderTexts(const TGirderTexts &texts, bool used)
{
    FGirderTexts = texts;
    FGirderUsed = used;
    if (FGirderTextsReplaced)
        FGirderTextsReplaced();
}

void TDocument::Calculated() { FFields.SetStatusText(1, QString()); }

bool TDocument::ConfirmDiscardOrSave()
{
    // A change typed into the field that still has the focus counts as if the field had
    // just been left; otherwise it would be thrown away without a question.
    InputChanged();
    if (!FModified)
        return true;
    switch (FDialogs.AskSaveChanges(QString::fromLatin1(kSaveChangesPrompt))) {
    case TSaveChangesAnswer::Cancel: return false;
    case TSaveChangesAnswer::No: return true;
    case TSaveChangesAnswer::Yes: break;
    }
    // A save that does not complete stops the command that asked for it: the changes the
    // user just asked to keep are never thrown away.
    return Save();
}

void TDocument::New()
{
    if (!ConfirmDiscardOrSave())
        return;
    Reset();
}

void TDocument::Open()
{
    if (!ConfirmDiscardOrSave())
        return;
    const std::optional<QString> path = FDialogs.ChooseFileToOpen();
    if (!path)
        return;
    const TInputFileReadResult file = ReadInputFile(*path);
    if (!file.Ok) {
        FDialogs.ShowError(file.Error);
        return;
    }
    if (!file.IdentityOk && !FDialogs.AskOpenAnyway(InputFileIdentityPrompt()))
        return;
    ClearFields();
    FFields.SetInputs(file.Data);
    ReplaceDesignTexts(file.Data.Design);
    ReplaceGirderTexts(file.Data.Girder, file.Data.GirderUsed);
    MarkClean();

    // Name the report of the opened pair, so that a later Save writes beside the opened
    // file: its rich-text report when there is one, else a plain-text one; never the
    // opened file itself.
    const QString rtf = ChangeFileExt(*path, QLatin1String(OutputFormat(TOutputFormatId::Rtf).Extension));
    const QString txt = ChangeFileExt(*path, QLatin1String(OutputFormat(TOutputFormatId::Report).Extension));
    if (rtf != *path && QFileInfo(rtf).isFile()) {
        FCurrentFile = rtf;
        FReportFormat = TOutputFormatId::Rtf;
    } else if (txt != *path) {
        FCurrentFile = txt;
        FReportFormat = TOutputFormatId::Report;
    } else {
        FCurrentFile = QString::fromLatin1(kUntitled);
        FReportFormat = TOutputFormatId::Report;
    }
}

bool TDocument::Save()
{
    if (FCurrentFile == QLatin1String(kUntitled))
        return SaveAs();
    if (!WritePair(FCurrentFile, FReportFormat))
        return false;
    MarkClean();
    return true;
}

bool TDocument::SaveAs()
{
    const QString preset = ChangeFileExt(FCurrentFile, QString());
    const std::optional<QString> chosen = FDialogs.ChooseFileToSave(preset, ExtractFilePath(FCurrentFile));
    if (!chosen)
        return false;
    // The name decides, never the filter chosen in the dialog.
    const TOutputFormatId format = ReportFileFormat(*chosen).Id;
    if (!WritePair(*chosen, format))
        return false;
    FCurrentFile = *chosen;
    FReportFormat = format;
    MarkClean();
    return true;
}

void TDocument::MarkClean()
{
    // After a save too: the files hold the fields as they stand, an edit not yet left
    // included, so leaving that field later changes nothing.
    FModified = false;
    FFields.ClearInputModifiedMarks();
}

bool TDocument::WritePair(const QString &reportPath, TOutputFormatId reportFormat)
{
    const QString inputPath = ChangeFileExt(reportPath, QStringLiteral(".input"));
    if (inputPath == reportPath) {
        // The inputs would overwrite the report just written: refuse before writing either.
        FDialogs.ShowError(QStringLiteral("Cannot save the report as \"%1\": the inputs are saved beside the "
                                          "report under the same name with the extension .input. Choose "
                                          "another extension for the report, such as .txt or .rtf.")
                               .arg(reportPath));
        return false;
    }
    TInputFileData data = FFields.Inputs();
    data.Design = FDesignTexts;
    data.Girder = FGirderTexts;
    data.GirderUsed = FGirderUsed;
    const TPreparedInputFile inputs = PrepareInputFile(inputPath, data);
    if (!inputs.Ok) {
        FDialogs.ShowError(inputs.Error);
        return false;
    }
    // Both files are complete before either is replaced: a failure leaves the old pair.
    const TFileResult written = WriteFilesAtomically(
        {{reportPath, ReportFileBytes(FFields.ReportText(), reportFormat)}, {inputPath, inputs.Data}});
    if (!written.Ok) {
        FDialogs.ShowError(written.Error);
        return false;
    }
    return true;
}

void TDocument::Print() { FDialogs.PrintReport(FCurrentFile); }

void TDocument::PrintSetup() { FDialogs.PrintSetup(); }

bool TDocument::CloseQuery() { return ConfirmDiscardOrSave(); }

} // namespace sp
