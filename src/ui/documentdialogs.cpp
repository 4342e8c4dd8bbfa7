/*
 * Runs the dialogs for a document on behalf of a parent window: confirmations, open and save file
 * choosers, drawing export, errors, printing and page setup. One QPrinter, created on first use,
 * is shared by PrintSetup and PrintWith, so the paper and orientation chosen in setup carry into
 * the next print. RunPrintDialog is a callable member that PrintWith calls instead of building a
 * print dialog itself; the constructor sets it to the system print dialog. Message texts pass
 * through ScreenText before they are shown.
 */
#include "ui/documentdialogs.h"

#include "ui/application.h"

#include "formats/outputformat.h"

#include <QComboBox>
#include <QLabel>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFormLayout>
#include <QMessageBox>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QRadioButton>
#include <QTextDocument>
#include <QTextEdit>
#include <QVBoxLayout>

namespace sp {

namespace {

const QString kConfirm = QStringLiteral("Confirm");

// Paper size and orientation for the PDF printer, which the system's page setup dialog
// refuses (it is the only printer on a machine without print queues).
void RunOwnPageSetup(QWidget *parent, QPrinter &printer)
{
    QDialog dialog(parent);
    dialog.setWindowTitle(QStringLiteral("Print Setup"));
    auto *paper = new QComboBox(&dialog);
    // When the printer's page size is none of these, the combo box stays on its first item,
    // Letter.
    const QPageSize::PageSizeId sizes[] = {QPageSize::Letter, QPageSize::Legal, QPageSize::Tabloid, QPageSize::A4,
                                           QPageSize::A3};
    for (QPageSize::PageSizeId id : sizes) {
        paper->addItem(QPageSize::name(id), static_cast<int>(id));
        if (printer.pageLayout().pageSize().id() == id)
            paper->setCurrentIndex(paper->count() - 1);
    }
    auto *portrait = new QRadioButton(QStringLiteral("&Portrait"), &dialog);
    auto *landscape = new QRadioButton(QStringLiteral("&Landscape"), &dialog);
    (printer.pageLayout().orientation() == QPageLayout::Landscape ? landscape : portrait)->setChecked(true);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    auto *form = new QFormLayout;
    form->addRow(
        QStringLiteral("Printer:"),
        new QLabel(printer.outputFormat() == QPrinter::PdfFormat ? QStringLiteral("PDF file") : printer.printerName(),
                   &dialog));
    form->addRow(QStringLiteral("Paper &size:"), paper);
    form->addRow(QStringLiteral("Orientation:"), portrait);
    form->addRow(QString(), landscape);
    auto *layout = new QVBoxLayout(&dialog);
    layout->addLayout(form);
    layout->addWidget(buttons);
    // On Cancel the printer is left exactly as it was.
    if (dialog.exec() != QDialog::Accepted)
        return;
    printer.setPageSize(QPageSize(static_cast<QPageSize::PageSizeId>(paper->currentData().toInt())));
    printer.setPageOrientation(landscape->isChecked() ? QPageLayout::Landscape : QPageLayout::Portrait);
}

// The file type list shows the filters as written: Qt folds runs of blanks in them, and
// the rich-text entry has two blanks before its pattern.
void SetNameFilters(QFileDialog &dialog, const QStringList &filters)
{
    dialog.setNameFilters(filters);
    // The combo box is looked up by object name. When it is not found, the filters stay as
    // setNameFilters left them.
    if (auto *types = dialog.findChild<QComboBox *>(QStringLiteral("fileTypeCombo")))
        for (int i = 0; i < types->count() && i < filters.size(); ++i)
            types->setItemText(i, filters.at(i));
}

} // namespace

QString ScreenText(QString text)
{
    // A carriage return becomes a line feed, so "a\r\nb" turns into "a\n\nb".
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return text;
}

TDocumentDialogs::TDocumentDialogs(QWidget *parent, QTextEdit *pane) : FParent(parent), FPane(pane)
{
    RunPrintDialog = [this](QPrinter &printer) {
        QPrintDialog dialog(&printer, FParent);
        return dialog.exec() == QDialog::Accepted;
    };
}

TSaveChangesAnswer TDocumentDialogs::AskSaveChanges(const QString &text)
{
    const auto answer =
        QMessageBox::question(FParent, kConfirm, ScreenText(text),
                              QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::Yes);
    // Any answer other than Yes or No, Cancel included, is treated as Cancel.
    return answer == QMessageBox::Yes  ? TSaveChangesAnswer::Yes
           : answer == QMessageBox::No ? TSaveChangesAnswer::No
                                       : TSaveChangesAnswer::Cancel;
}

bool TDocumentDialogs::AskOpenAnyway(const QString &text)
{
    // Only an explicit No returns false.
    return QMessageBox::question(FParent, kConfirm, ScreenText(text), QMessageBox::Yes | QMessageBox::No,
                                 QMessageBox::Yes)
           != QMessageBox::No;
}

std::optional<QString> TDocumentDialogs::ChooseFileToOpen()
{
    QFileDialog dialog(FParent);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    SetNameFilters(dialog, {QStringLiteral("Section Properties Input (*.input)"), QStringLiteral("Any File (*)")});
    dialog.setDefaultSuffix(QStringLiteral("input"));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return dialog.selectedFiles().constFirst();
}

std::optional<QString> TDocumentDialogs::ChooseFileToSave(const QString &presetName, const QString &folder)
{
    QFileDialog dialog(FParent, QStringLiteral("Save Output As..."));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    SetNameFilters(dialog, ReportFileFilters() << QStringLiteral("Any File (*)"));
    // For a name typed without extension; the suffix goes without its dot.
    dialog.setDefaultSuffix(QString::fromLatin1(OutputFormat(TOutputFormatId::Report).Extension + 1));
    if (!folder.isEmpty())
        dialog.setDirectory(folder);
    // The first folder.size() characters of presetName are dropped, so a preset that begins with
    // folder leaves only the part after it.
    dialog.selectFile(presetName.mid(folder.size()));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return dialog.selectedFiles().constFirst();
}

std::optional<QString> TDocumentDialogs::ChooseDrawingFile(const QString &presetPath)
{
    QFileDialog dialog(FParent, QStringLiteral("Export Drawing"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    SetNameFilters(dialog, {QStringLiteral("SVG Drawing (*.svg)"), QStringLiteral("PNG Picture (*.png)"),
                            QStringLiteral("PDF Document (*.pdf)")});
    dialog.setDefaultSuffix(QStringLiteral("svg"));
    dialog.selectFile(presetPath);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return dialog.selectedFiles().constFirst();
}

QPrinter &TDocumentDialogs::Printer()
{
    // Created on first use and then kept, so the page settings survive between calls.
    if (!FPrinter)
        FPrinter = std::make_unique<QPrinter>();
    return *FPrinter;
}

void TDocumentDialogs::PrintWith(const QString &jobName, const std::function<void(QPrinter &)> &print)
{
    QPrinter &printer = Printer();
    if (!RunPrintDialog(printer))
        return;
    // The job name is set only after the dialog is accepted; a cancelled dialog prints nothing and
    // leaves the name as it was.
    printer.setDocName(jobName);
    print(printer);
}

void TDocumentDialogs::ShowError(const QString &message)
{
    // Like any other failure of a command: the application's error display.
    Application::ShowError(FParent, ScreenText(message));
}

void TDocumentDialogs::PrintReport(const QString &jobName)
{
    PrintWith(jobName, [this](QPrinter &printer) { FPane->document()->print(&printer); });
}

void TDocumentDialogs::PrintSetup()
{
    QPrinter &printer = Printer();
    // The system's page setup dialog serves only native printers. Every other output format, PDF
    // among them, gets RunOwnPageSetup.
    if (printer.outputFormat() == QPrinter::NativeFormat) {
        QPageSetupDialog dialog(&printer, FParent);
        dialog.exec();
    } else {
        RunOwnPageSetup(FParent, printer);
    }
}

} // namespace sp
