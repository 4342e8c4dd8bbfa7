/*
 * Drives the shared TDocument through its own Open, Save and Save As, with this object standing in
 * for both the window's fields and its dialogs. Open and Save first store what the document will
 * ask for (the path, the inputs, the report, the save name) and then call into the document, which
 * calls back into the overrides. SetInputs marks an open as successful, and ChooseFileToSave turns
 * the --save name into the answer a save dialog would give.
 */
#include "cli/clidocument.h"

#include "cli/messages.h"
#include "formats/outputformat.h"
#include "run/calculation.h"

namespace sp {

// FDocument is the last member, so every other member is initialized before it is handed this
// object as its fields and dialogs.
TCliDocument::TCliDocument(bool force, std::FILE *err)
    : FForce(force), FErr(err), FDocument(static_cast<IDocumentFields &>(*this), static_cast<IDocumentDialogs &>(*this))
{}

std::optional<TInputFileData> TCliDocument::Open(const QString &path, const std::string &shown)
{
    FOpenPath = path;
    FShownPath = shown;
    // Reset before each open: only the document calling SetInputs sets it again, so a failed or
    // refused open returns none.
    FOpened = false;
    FDocument.Open();
    if (!FOpened)
        return std::nullopt;
    return FInputs;
}

bool TCliDocument::Save(const TInputFileData &inputs, const std::string &reportText, const std::optional<QString> &name)
{
    FInputs = inputs;
    // The design inputs are the document's own: the fields hand over only the rest.
    FDocument.SetDesignTexts(inputs.Design);
    // The girder's texts are handed over only when the inputs use the girder.
    if (inputs.GirderUsed)
        FDocument.SetGirderTexts(inputs.Girder);
    FReport = QString::fromStdString(reportText);
    FSaveName = name;
    return name ? FDocument.SaveAs() : FDocument.Save();
}

void TCliDocument::SetInputs(const TInputFileData &data)
{
    FInputs = data;
    FOpened = true;
}

void TCliDocument::EmptyFields()
{
    FInputs = TInputFileData();
    FReport.clear();
}

bool TCliDocument::AskOpenAnyway(const QString &)
{
    // Refusing prints why and returns false; the document takes the false as a refused open.
    if (!FForce)
        PrintMessage(FErr, std::string(kWarningOpening) + "\n\n" + FShownPath
                               + " doesn't seem to be a valid input file.\nGive --force to read it anyway.");
    return FForce;
}

std::optional<QString> TCliDocument::ChooseFileToSave(const QString &, const QString &)
{
    if (!FSaveName) {
        // Save of a file that its own report would replace: the window asks for a name here.
        PrintMessage(FErr, "sectionprops-cli: the report beside " + FShownPath
                               + " would replace it; give the report's name: --save NAME.txt or --save NAME.rtf");
        return std::nullopt;
    }
    // A name without an extension gets the report format's extension appended, so --save out
    // becomes out plus that extension.
    if (ExtractFileExt(*FSaveName).isEmpty())
        return *FSaveName + QLatin1String(OutputFormat(TOutputFormatId::Report).Extension);
    return FSaveName;
}

void TCliDocument::ShowError(const QString &message)
{
    const QByteArray text = message.toLocal8Bit();
    PrintMessage(FErr, ForTerminal(std::string(text.constData(), static_cast<std::size_t>(text.size()))));
}

} // namespace sp
