// The dialogs of the document commands: the questions, the file dialogs, error boxes, and
// printing the report pane on the printer that Print Setup and Quick Print share.
#pragma once

#include "document/document.h"

#include <QPrinter>

#include <functional>
#include <memory>

class QTextEdit;
class QWidget;

namespace sp {

class TDocumentDialogs : public IDocumentDialogs {
public:
    /// `parent` owns the dialogs; `pane` is the report pane that Quick Print prints.
    TDocumentDialogs(QWidget *parent, QTextEdit *pane);

    TSaveChangesAnswer AskSaveChanges(const QString &text) override;
    bool AskOpenAnyway(const QString &text) override;
    std::optional<QString> ChooseFileToOpen() override;
    std::optional<QString> ChooseFileToSave(const QString &presetName, const QString &folder) override;
    void ShowError(const QString &message) override;
    void PrintReport(const QString &jobName) override;
    void PrintSetup() override;

    std::optional<QString> ChooseDrawingFile(const QString &presetPath) override;
    /// The print dialog for the shared printer, then `print` on it.
    void PrintWith(const QString &jobName, const std::function<void(QPrinter &)> &print);
    /// Shows the print dialog for the printer; true to print. Replaceable for tests.
    std::function<bool(QPrinter &)> RunPrintDialog;

private:
    /// The shared printer, made at the first print command: making it loads the system's
    /// print support and asks it for the printers, which start-up does not need.
    QPrinter &Printer();

    QWidget *FParent;
    QTextEdit *FPane;
    std::unique_ptr<QPrinter> FPrinter;
};

/// Message texts separate their lines with carriage returns; on screen they are line breaks.
QString ScreenText(QString text);

} // namespace sp
