// Quick Print prints the report pane as formatted text on the shared printer, the job
// named after the current file.
#include "ui/documentdialogs.h"

#include <QPageLayout>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextEdit>

#include <gtest/gtest.h>

#include <vector>

namespace {

// Runs a program, waits up to 20 seconds and returns its standard output as UTF-8; standard error
// is dropped, and a program that fails to start yields an empty string.
QString RunTool(const QString &program, const QStringList &args)
{
    QProcess process;
    process.start(program, args);
    process.waitForFinished(20000);
    return QString::fromUtf8(process.readAllStandardOutput());
}

} // namespace

// The print dialog hook is replaced so the job goes to a PDF; pdftotext then reads back the pane's
// text, and pdfinfo shows the job name, which is the file path.
TEST(QuickPrint, PrintsThePaneToTheChosenPrinterWithTheJobName)
{
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("report.pdf"));
    QTextEdit pane;
    pane.setPlainText(
        QStringLiteral("Rivarez Idoduzizaz Adarazezav       Version 1.1\nIx (in.4) = 1,573\nZx (in.3) = 209"));
    sp::TDocumentDialogs dialogs(nullptr, &pane);
    int dialogsShown = 0;
    // Returning true stands for the user accepting the dialog; the hook is called once per print.
    dialogs.RunPrintDialog = [&](QPrinter &printer) {
        ++dialogsShown;
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        return true;
    };
    dialogs.PrintReport(QStringLiteral("/home/eng/girder.rtf"));
    EXPECT_EQ(dialogsShown, 1);

    const QString text = RunTool(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    EXPECT_TRUE(text.contains(QStringLiteral("Ix (in.4) = 1,573"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Zx (in.3) = 209")));
    const QString info = RunTool(QStringLiteral("pdfinfo"), {pdf});
    EXPECT_TRUE(info.contains(QStringLiteral("/home/eng/girder.rtf"))) << info.toStdString();

    // A cancelled print dialog prints nothing.
    QFile::remove(pdf);
    // Returning false stands for a cancelled dialog, after which no PDF may appear.
    dialogs.RunPrintDialog = [](QPrinter &) { return false; };
    dialogs.PrintReport(QStringLiteral("untitled"));
    EXPECT_FALSE(QFile::exists(pdf));
}

// All print commands must get the same QPrinter, and settings changed in the dialog carry over to
// the next print.
TEST(QuickPrint, ThePrintCommandsShareOnePrinterAndItsSettings)
{
    QTextEdit pane;
    sp::TDocumentDialogs dialogs(nullptr, &pane);
    std::vector<const QPrinter *> shown;
    std::vector<QPageLayout::Orientation> found;
    dialogs.RunPrintDialog = [&](QPrinter &printer) {
        shown.push_back(&printer);
        found.push_back(printer.pageLayout().orientation());
        // The orientation is changed before cancelling; the later prints still see Landscape, so
        // changes made in a cancelled dialog are kept.
        printer.setPageOrientation(QPageLayout::Landscape); // as the user chose it
        return false;
    };
    dialogs.PrintReport(QStringLiteral("untitled"));
    // The callback must not run, because the dialog was cancelled.
    dialogs.PrintWith(QStringLiteral("drawing"), [](QPrinter &) { ADD_FAILURE() << "cancelled"; });
    dialogs.PrintReport(QStringLiteral("untitled"));
    // Three calls to the dialog, all with the first call's printer.
    ASSERT_EQ(shown.size(), 3u);
    EXPECT_EQ(shown[1], shown[0]);
    EXPECT_EQ(shown[2], shown[0]);
    // Qt's own default first; then what the user chose the time before.
    EXPECT_EQ(found[0], QPageLayout::Portrait);
    EXPECT_EQ(found[1], QPageLayout::Landscape);
    EXPECT_EQ(found[2], QPageLayout::Landscape);
}
