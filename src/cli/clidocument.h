// The command line's document: an input file opened, and the report and its input file
// saved (--save), by the document's own Open, Save and Save As as the window runs them, with
// the command line in the place of the window's fields and dialogs. Whatever the window's
// save guarantees (both files complete before either is replaced, every line of the input
// file it does not write kept) holds here by the same code.
#pragma once

#include "document/document.h"

#include <cstdio>
#include <optional>
#include <string>

namespace sp {

class TCliDocument : private IDocumentFields, private IDocumentDialogs {
public:
    /// `force`: open a file that fails the identity check; the document's messages go to `err`.
    TCliDocument(bool force, std::FILE *err);

    /// File > Open of `path` (`shown` as the user gave it): the file's inputs, or none when it
    /// could not be read or was refused (said on err).
    std::optional<TInputFileData> Open(const QString &path, const std::string &shown);

    /// The fields hold `inputs` and the report pane `reportText`, as after Calculate; then
    /// File > Save As `name` (a name without extension gets .txt, as the save dialog gives
    /// it), or without a name File > Save. True once both files are written; otherwise the
    /// reason was said on err and no file was changed.
    bool Save(const TInputFileData &inputs, const std::string &reportText, const std::optional<QString> &name);

private:
    // The window's fields: the inputs and the report pane, nothing shown.
    TInputFileData Inputs() const override { return FInputs; }
    void SetInputs(const TInputFileData &data) override;
    void EmptyFields() override;
    QString ReportText() const override { return FReport; }
    void SetStatusText(int, const QString &) override {}
    bool AnyInputModified() const override { return false; }
    void ClearInputModifiedMarks() override {}

    // The window's dialogs: the command line answers them.
    TSaveChangesAnswer AskSaveChanges(const QString &) override { return TSaveChangesAnswer::Cancel; }
    bool AskOpenAnyway(const QString &) override;
    std::optional<QString> ChooseFileToOpen() override { return FOpenPath; }
    std::optional<QString> ChooseFileToSave(const QString &, const QString &) override;
    std::optional<QString> ChooseDrawingFile(const QString &) override { return std::nullopt; }
    void ShowError(const QString &message) override;
    void PrintReport(const QString &) override {}
    void PrintSetup() override {}

    bool FForce;
    std::FILE *FErr;
    TInputFileData FInputs;
    QString FReport;
    bool FOpened = false;
    QString FOpenPath;
    std::string FShownPath;
    std::optional<QString> FSaveName;
    TDocument FDocument;
};

} // namespace sp
