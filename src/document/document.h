// The document of the main window: the current file name, the unsaved-changes flag, the
// design check's and the girder's inputs (saved beside the window's fields, edited in the
// Tools windows) and
// the commands New, Open, Save, Save As, Clear Fields, Quick Print, Print Setup and the close
// prompt. Written against two small interfaces that the window implements, so that the
// algorithms run in tests with scripted fakes.
#pragma once

#include "document/inputfile.h"
#include "formats/outputformat.h"

#include <QString>

#include <functional>
#include <optional>

namespace sp {

/// The window's fields as the document commands see them.
class IDocumentFields {
public:
    virtual ~IDocumentFields() = default;
    /// The eight tracked inputs and the two plate check boxes, as they stand (the design
    /// inputs are the document's own: their texts here are not read).
    virtual TInputFileData Inputs() const = 0;
    /// Fills the fields from an input file, in the reader's order (compression flange,
    /// web with its box, tension flange with its box without running the copy, designer,
    /// then the comment lines appended one by one). `data.Design` is the document's.
    virtual void SetInputs(const TInputFileData &data) = 0;
    /// Empties, in order: the report pane, the memo, the designer, bfc, tfc; unchecks cbWeb;
    /// empties web and tw; unchecks cbTensionFlange; empties bft and tft; then the thirteen
    /// quick-output values.
    virtual void EmptyFields() = 0;
    /// The report pane's plain text, lines separated by '\n'.
    virtual QString ReportText() const = 0;
    /// Status panel 0 (hints) or 1 ("Modified").
    virtual void SetStatusText(int panel, const QString &text) = 0;
    virtual bool AnyInputModified() const = 0;
    virtual void ClearInputModifiedMarks() = 0;
};

enum class TSaveChangesAnswer { Yes, No, Cancel };

/// The dialogs the document commands show.
class IDocumentDialogs {
public:
    virtual ~IDocumentDialogs() = default;
    /// Yes / No / Cancel question (question icon); "\r" breaks the line.
    virtual TSaveChangesAnswer AskSaveChanges(const QString &text) = 0;
    /// Yes / No question for a file that fails the identity check; true goes on.
    virtual bool AskOpenAnyway(const QString &text) = 0;
    /// The open dialog; nothing when cancelled.
    virtual std::optional<QString> ChooseFileToOpen() = 0;
    /// The save dialog preset with a file name (no extension) and a folder (may be empty).
    virtual std::optional<QString> ChooseFileToSave(const QString &presetName, const QString &folder) = 0;
    /// The save dialog for a drawing (SVG, PNG or PDF), preset with a path without extension.
    virtual std::optional<QString> ChooseDrawingFile(const QString &presetPath) = 0;
    virtual void ShowError(const QString &message) = 0;
    /// The print dialog, then the report pane printed with `jobName` as the job's title.
    virtual void PrintReport(const QString &jobName) = 0;
    /// The printer-setup dialog; its choice serves later printing.
    virtual void PrintSetup() = 0;
};

inline constexpr char kUntitled[] = "untitled";
inline constexpr char kSaveChangesPrompt[] = "Data has changed...\rSave Changes?";
inline constexpr char kModifiedText[] = "Modified";

/// The extension of a path: from the last dot after the last folder separator ("" if none).
QString ExtractFileExt(const QString &path);
/// The path with its extension replaced by `ext` (appended when there is none).
QString ChangeFileExt(const QString &path, const QString &ext);
/// The folder part of a path, ending with its separator ("" if none).
QString ExtractFilePath(const QString &path);

class TDocument {
public:
    TDocument(IDocumentFields &fields, IDocumentDialogs &dialogs);

    const QString &CurrentFile() const { return FCurrentFile; }
    bool Modified() const { return FModified; }
    /// How the report is saved: rich text (after Save As to a ".rtf" name) or plain text.
    bool SavesRichText() const { return FReportFormat == TOutputFormatId::Rtf; }

    /// The reset of the window at start-up and by New: Clear Fields, "untitled", clean.
    void Reset();
    /// Edit > Clear Fields, without a prompt: the document stays named but becomes clean.
    void ClearFields();
    /// The focus left a tracked input: a change made there marks the document modified.
    /// The save-changes prompt runs it first, for a change still in the focused input.
    void InputChanged();
    /// Something changed the inputs from code on the user's behalf (the tension flange copy).
    void MarkModified();

    /// The design check's inputs as they are saved: as read by Open, the defaults after New
    /// and Clear Fields.
    const TDesignTexts &DesignTexts() const { return FDesignTexts; }
    /// The user changed the design inputs: they are the document's, and it is modified.
    void SetDesignTexts(const TDesignTexts &texts);
    /// Called after Open, New and Clear Fields have replaced the design inputs.
    void SetDesignTextsReplaced(std::function<void()> replaced) { FDesignTextsReplaced = std::move(replaced); }
    /// The girder's inputs as they are saved: as read by Open, the defaults after New and
    /// Clear Fields.
    const TGirderTexts &GirderTexts() const { return FGirderTexts; }
    /// Whether the girder was used, so that its inputs are saved: the opened file had them,
    /// or the user (or the command line's girder run) set them.
    bool GirderUsed() const { return FGirderUsed; }
    /// The user changed the girder's inputs: they are the document's, it is modified, and
    /// the girder is used.
    void SetGirderTexts(const TGirderTexts &texts);
    /// Called after Open, New and Clear Fields have replaced the girder's inputs.
    void SetGirderTextsReplaced(std::function<void()> replaced) { FGirderTextsReplaced = std::move(replaced); }
    /// A calculation ran: the "Modified" display empties; the flag stays.
    void Calculated();

    void New();
    void Open();
    /// True once both files were written; false when cancelled or failed (already reported).
    bool Save();
    bool SaveAs();
    void Print();
    void PrintSetup();
    /// Whether the window may close; asks about unsaved changes.
    bool CloseQuery();

private:
    /// Asks about unsaved changes; true when the command may go on (saved, or not wanted).
    bool ConfirmDiscardOrSave();
    /// Unsaved changes: none, and no modified mark left in the inputs to count later.
    void MarkClean();
    bool WritePair(const QString &reportPath, TOutputFormatId reportFormat);

    IDocumentFields &FFields;
    IDocumentDialogs &FDialogs;
    void ReplaceDesignTexts(const TDesignTexts &texts);
    void ReplaceGirderTexts(const TGirderTexts &texts, bool used);

    TDesignTexts FDesignTexts;
    std::function<void()> FDesignTextsReplaced;
    TGirderTexts FGirderTexts;
    bool FGirderUsed = false;
    std::function<void()> FGirderTextsReplaced;
    QString FCurrentFile = kUntitled;
    bool FModified = false;
    TOutputFormatId FReportFormat = TOutputFormatId::Report;
};

} // namespace sp
