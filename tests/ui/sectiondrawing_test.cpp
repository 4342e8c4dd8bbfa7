// The Section Drawing window: live drawing, the greyed last drawing with its note, resizing
// at one scale, the buttons, export, print, and the SVG export in Qt's SVG renderer.
#include "ui/tools/sectiondrawing.h"

#include "document/drawingpaint.h"
#include "pixelcount.h"
#include "examplegirder.h"

#include <QApplication>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace sp {
namespace {

// The canvas's layout in fractional units against whole pixels of the grab.
constexpr double kRatioTol = 1e-9;

// Both sections are computed once, when the test program starts.
const TSection kExample = ComputeSection(test::kExampleGirder);
// Deep narrow plate girder.
const TSection kDeep = ComputeSection({16, 1.5, 60, 0.3125, 16, 1.5});

// Adds full alpha so the value compares with QImage::pixel of an opaque image: 0x123456 becomes
// 0xFF123456.
QRgb Rgb(std::uint32_t rgb) { return 0xFF000000u | rgb; }

// Rounds the rectangle's centre to the nearest whole pixel.
QPoint Centre(const TDrawingRect &r) { return QPointF(r.X + r.Width / 2, r.Y + r.Height / 2).toPoint(); }

class SectionDrawingTest : public ::testing::Test {
protected:
    // The window is shown and exposed before any test grabs it, so grabs contain painted pixels.
    SectionDrawingTest()
    {
        window.resize(500, 640);
        window.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
    }

    TSectionDrawingCanvas *Canvas() const { return window.findChild<TSectionDrawingCanvas *>("drawingCanvas"); }
    QImage Shot() const { return Canvas()->grab().toImage(); }
    QPushButton *Button(const char *name) const { return window.findChild<QPushButton *>(name); }

    TSectionDrawingWindow window;
};

TEST_F(SectionDrawingTest, NamedAndTitledWithButtonsOffUntilADrawing)
{
    EXPECT_EQ(window.objectName(), QStringLiteral("SectionDrawingWindow"));
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Section Drawing"));
    ASSERT_NE(Canvas(), nullptr);
    ASSERT_NE(Button("exportButton"), nullptr);
    ASSERT_NE(Button("printButton"), nullptr);
    EXPECT_EQ(Button("exportButton")->text(), QStringLiteral("&Export\u2026"));
    EXPECT_EQ(Button("printButton")->text(), QStringLiteral("&Print\u2026"));
    EXPECT_FALSE(Button("exportButton")->isEnabled());
    EXPECT_FALSE(Button("printButton")->isEnabled());
    // Before any section is shown, the canvas has no drawn pixels and Export refuses with a
    // message.
    EXPECT_EQ(test::CountPixels(Shot()).Drawn, 0);

    const TFileResult result = window.Export(QStringLiteral("/tmp/never-written.png"));
    EXPECT_FALSE(result.Ok);
    EXPECT_EQ(result.Error, QStringLiteral("There is no drawing to export yet."));
}

TEST_F(SectionDrawingTest, BadFieldKeepsTheLastDrawingGreyedWithANote)
{
    // The second argument is false here; with true, as for kDeep, the title lists the overall
    // depth d instead of hw.
    window.ShowSection(kExample, false);
    EXPECT_FALSE(window.IsGreyed());
    EXPECT_EQ(window.Note(), QString());
    EXPECT_TRUE(Button("exportButton")->isEnabled());
    const test::TPixelCount live = test::CountPixels(Shot());
    EXPECT_GT(live.Coloured, 1000);

    window.ShowInvalid(QStringLiteral("tw"));
    EXPECT_TRUE(window.IsGreyed());
    EXPECT_EQ(window.Note(), QStringLiteral("tw is not a valid number yet"));
    EXPECT_EQ(window.findChild<QLabel *>("noteLabel")->text(), window.Note());
    ASSERT_TRUE(window.Drawing().has_value());
    // The greyed drawing keeps the last valid section, including its title.
    EXPECT_EQ(window.Drawing()->Title, "Welded I-section: bfc 14.7, tfc 1.03, hw 14.7, tw 0.645, bft 12, tft 0.75");
    // The same picture in greys: as much drawn, nothing coloured.
    const test::TPixelCount greyed = test::CountPixels(Shot());
    EXPECT_EQ(greyed.Coloured, 0);
    // A greyed picture has no coloured pixels, but more than half as many drawn pixels as the live
    // one, so the picture is still there.
    EXPECT_GT(greyed.Drawn, live.Drawn / 2);

    // Typing goes on: the next valid section draws live and the note goes.
    window.ShowSection(kDeep, true);
    EXPECT_FALSE(window.IsGreyed());
    EXPECT_EQ(window.Note(), QString());
    // kDeep's depth d is 1.5 + 60 + 1.5 = 63.
    EXPECT_EQ(window.Drawing()->Title, "Welded I-section: bfc 16, tfc 1.5, tw 0.3125, bft 16, tft 1.5, d 63");
    EXPECT_GT(test::CountPixels(Shot()).Coloured, 1000);
}

TEST_F(SectionDrawingTest, ResizingRedrawsAtOneScale)
{
    window.ShowSection(kExample, false);
    const QSize sizes[] = {{400, 700}, {900, 500}, {500, 640}};
    double lastScale = 0;
    for (const QSize &size : sizes) {
        SCOPED_TRACE(size.width());
        window.resize(size);
        QApplication::processEvents();
        const std::optional<TDrawingLayout> layout = Canvas()->Layout();
        ASSERT_TRUE(layout.has_value());
        // lastScale starts at 0, so the first size always differs; each later size must change the
        // scale.
        EXPECT_NE(layout->Scale, lastScale);
        lastScale = layout->Scale;
        // Across and down alike: the flanges keep the section's proportions.
        const TDrawingRect &top = layout->Plates[0];
        const TDrawingRect &bottom = layout->Plates[2];
        // The top flange keeps 14.7 wide by 1.03 thick, about 14.27 to 1, so across and down share
        // one scale.
        EXPECT_NEAR(top.Width / top.Height, 14.7 / 1.03, kRatioTol);
        // Bottom flange width over web height, 12 / 14.7, compares sizes on the two axes.
        EXPECT_NEAR(bottom.Width / layout->Plates[1].Height, 12 / 14.7, kRatioTol);
        EXPECT_GE(layout->Bounds.X, 0);
        EXPECT_LE(layout->Bounds.Right(), Canvas()->width());
        EXPECT_LE(layout->Bounds.Bottom(), Canvas()->height());
        // The painted picture is the layout: plate colour in the web, white beside it.
        const QImage shot = Shot();
        const TDrawingRect &web = layout->Plates[1];
        EXPECT_EQ(shot.pixel(Centre(web)), Rgb(DrawingColours(false).PlateFill));
        // Starting from the web's centre, a step of the web's full width plus 4 px lands beyond
        // the web's right edge, where the canvas is white.
        EXPECT_EQ(shot.pixel(Centre(web) + QPoint(static_cast<int>(web.Width) + 4, 0)), qRgb(255, 255, 255));
    }
}

TEST_F(SectionDrawingTest, ButtonsRaiseTheirSignals)
{
    window.ShowSection(kExample, false);
    QSignalSpy exportSpy(&window, &TSectionDrawingWindow::exportRequested);
    QSignalSpy printSpy(&window, &TSectionDrawingWindow::printRequested);
    QTest::mouseClick(Button("exportButton"), Qt::LeftButton);
    // The Export button raises only exportRequested.
    EXPECT_EQ(exportSpy.count(), 1);
    EXPECT_EQ(printSpy.count(), 0);
    QTest::mouseClick(Button("printButton"), Qt::LeftButton);
    EXPECT_EQ(printSpy.count(), 1);
}

TEST_F(SectionDrawingTest, NoteAndButtonsFitAtTheLeastSize)
{
    // An invalid field shows the note, and the window is then shrunk to its least size.
    window.ShowInvalid(QStringLiteral("tfc"));
    window.resize(window.minimumSizeHint());
    QApplication::processEvents();
    const QLabel *note = window.findChild<QLabel *>("noteLabel");
    // The note's whole text must fit its label, and each button must be at least as wide as its
    // size hint.
    EXPECT_GE(note->contentsRect().width(), note->fontMetrics().horizontalAdvance(note->text()));
    for (const char *name : {"exportButton", "printButton"}) {
        const QPushButton *button = Button(name);
        EXPECT_GE(button->width(), button->sizeHint().width()) << name;
    }
}

TEST_F(SectionDrawingTest, ExportWritesThePictureAtTheCanvasSize)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    window.ShowSection(kExample, false);
    const QString path = dir.filePath(QStringLiteral("girder.png"));
    const TFileResult result = window.Export(path);
    ASSERT_TRUE(result.Ok) << result.Error.toStdString();
    const QImage image(path);
    // The PNG has twice the canvas's pixels on each side: a W by H canvas writes 2W by 2H.
    EXPECT_EQ(image.size(), Canvas()->size() * 2);
}

TEST(SectionDrawingSvg, QtRendersTheExportWithoutWarnings)
{
    const TSectionDrawing drawing = BuildSectionDrawing(kExample, false, TNumberFormat{});
    // The handler is a lambda without captures so it can become a function pointer, which is why
    // the list is static; clear() empties what a previous run left.
    static QStringList warnings;
    warnings.clear();
    const QtMessageHandler previous =
        qInstallMessageHandler([](QtMsgType type, const QMessageLogContext &, const QString &message) {
            if (type != QtDebugMsg && type != QtInfoMsg)
                warnings << message;
        });
    QSvgRenderer renderer(DrawingSvgBytes(drawing));
    QImage image(renderer.defaultSize(), QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        renderer.render(&painter);
    }
    // The previous handler is restored before the assertions, so a failing ASSERT does not return
    // with this handler still installed.
    qInstallMessageHandler(previous);
    ASSERT_TRUE(renderer.isValid());
    EXPECT_TRUE(warnings.isEmpty()) << warnings.join(u'\n').toStdString();

    // The web's middle, mapped from section units through the view box, is plate colour.
    const QRectF box = renderer.viewBoxF();
    // Section x 0 and the web's middle depth tfc + hw/2 (1.03 + 7.35 = 8.38 for the example) are
    // mapped through the view box to image pixels.
    const double x = (0 - box.left()) / box.width() * image.width();
    const double y = (kExample.tfc + kExample.hw / 2 - box.top()) / box.height() * image.height();
    EXPECT_EQ(image.pixel(QPointF(x, y).toPoint()), Rgb(DrawingColours(false).PlateFill));
    EXPECT_GT(test::CountPixels(image).Coloured, 1000);
}

TEST_F(SectionDrawingTest, PrintPutsTheTitleAndDimensionsOnThePage)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    window.ShowSection(kExample, false);
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    const QString path = dir.filePath(QStringLiteral("print.pdf"));
    printer.setOutputFileName(path);
    window.Print(printer);
    // The PDF must exist even when pdftotext is missing and the text check is skipped.
    ASSERT_TRUE(QFile::exists(path));

    const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    if (pdftotext.isEmpty())
        GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
    QProcess process;
    process.start(pdftotext, {QStringLiteral("-raw"), path, QStringLiteral("-")});
    // A 30-second timeout applies to reading back the PDF text.
    ASSERT_TRUE(process.waitForFinished(30000));
    const QString text = QString::fromUtf8(process.readAllStandardOutput());
    // The page starts with the title line and then the units line.
    EXPECT_TRUE(
        text.startsWith(QStringLiteral("Welded I-section: bfc 14.7, tfc 1.03, hw 14.7, tw 0.645, bft 12, tft 0.75\n"
                                       "Dimensions in inches\n")))
        << text.toStdString();
    // The text of each dimension in the drawing must appear on the page.
    for (const TDrawingDimension &dim : window.Drawing()->Dimensions)
        EXPECT_TRUE(text.contains(QString::fromStdString(dim.Text))) << dim.Symbol;
}

// Alt+E and Alt+P press the buttons; Escape and Ctrl+W close the window.
TEST_F(SectionDrawingTest, AccessKeysPressTheButtonsAndCloseKeysClose)
{
    window.ShowSection(kExample, false);
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    QSignalSpy exportRequested(&window, &TSectionDrawingWindow::exportRequested);
    QSignalSpy printRequested(&window, &TSectionDrawingWindow::printRequested);
    // A button's access key clicks it after a short press shown on screen.
    QTest::keySequence(&window, QKeySequence(Qt::ALT | Qt::Key_E));
    // The access key clicks the button after a delay, so the test either finds the signal already
    // raised or waits up to a second for it.
    EXPECT_TRUE(exportRequested.count() == 1 || exportRequested.wait(1000));
    QTest::keySequence(&window, QKeySequence(Qt::ALT | Qt::Key_P));
    EXPECT_TRUE(printRequested.count() == 1 || printRequested.wait(1000));
    // Alt+P must not raise the export signal a second time.
    EXPECT_EQ(exportRequested.count(), 1);

    for (const QKeySequence &keys : {QKeySequence(Qt::Key_Escape), QKeySequence(Qt::CTRL | Qt::Key_W)}) {
        SCOPED_TRACE(keys.toString().toStdString());
        // The window is shown again on each pass, because the previous key closed it.
        window.show();
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        QTest::keySequence(&window, keys);
        EXPECT_FALSE(window.isVisible());
    }
}

// Sets environment variables for one test and puts the old values back.
class TScopedEnvironment {
public:
    // The name, whether it was set and its old value are saved before the change; a null value
    // unsets the variable. Names are kept as raw pointers, so they must outlive the object, as
    // string literals do.
    void Set(const char *name, const char *value)
    {
        FSaved.push_back({name, qEnvironmentVariableIsSet(name), qgetenv(name)});
        if (value)
            qputenv(name, value);
        else
            qunsetenv(name);
    }

    // Values are restored in reverse order, so if one name was set twice, its first saved value is
    // put back last.
    ~TScopedEnvironment()
    {
        for (auto it = FSaved.rbegin(); it != FSaved.rend(); ++it) {
            if (it->WasSet)
                qputenv(it->Name, it->Value);
            else
                qunsetenv(it->Name);
        }
    }

private:
    struct TSaved {
        const char *Name;
        bool WasSet;
        QByteArray Value;
    };
    std::vector<TSaved> FSaved;
};

// LC_ALL counts only when it is non-empty, then LC_PAPER, then LANG: an en_CA LC_PAPER gives
// Letter under a de_DE LANG, and nothing set gives A4.
TEST(SectionDrawingExport, OptionsTakeThePaperOfTheUsersLocale)
{
    struct TCase {
        const char *lcAll, *lcPaper, *lang;
        QPageSize::PageSizeId paper;
    };
    const TCase cases[] = {
        {nullptr, nullptr, "en_US.UTF-8", QPageSize::Letter},
        {nullptr, nullptr, "de_DE.UTF-8", QPageSize::A4},
        {nullptr, "en_CA.UTF-8", "de_DE.UTF-8", QPageSize::Letter}, // the paper's own category
        {"", "de_DE.UTF-8", "en_US.UTF-8", QPageSize::A4},          // an empty LC_ALL does not count
        {"de_DE.UTF-8", "en_US.UTF-8", "en_US.UTF-8", QPageSize::A4},
        {nullptr, nullptr, nullptr, QPageSize::A4},
    };
    for (const TCase &c : cases) {
        SCOPED_TRACE(std::string(c.lcAll ? c.lcAll : "-") + " " + (c.lcPaper ? c.lcPaper : "-") + " "
                     + (c.lang ? c.lang : "-"));
        // Each case gets its own TScopedEnvironment, so the three variables are reset before the
        // next case.
        TScopedEnvironment environment;
        environment.Set("LC_ALL", c.lcAll);
        environment.Set("LC_PAPER", c.lcPaper);
        environment.Set("LANG", c.lang);
        const TDrawingExportOptions options = DrawingExportOptions(QSizeF(300, 400));
        EXPECT_EQ(options.Paper, c.paper);
        // The given size passes through unchanged, whatever the locale.
        EXPECT_EQ(options.Size, QSizeF(300, 400));
    }
    // Without a size: the canvas's first size, the window's drawing font.
    const TDrawingExportOptions options = DrawingExportOptions();
    // Without a size, the options take 480 by 560, the canvas's size hint, and the canvas's font.
    EXPECT_EQ(options.Size, QSizeF(480, 560));
    TSectionDrawingCanvas canvas;
    EXPECT_EQ(options.Size, QSizeF(canvas.sizeHint()));
    EXPECT_EQ(options.Font, canvas.font());
}

// A long note takes a second line: the window keeps its width.
TEST_F(SectionDrawingTest, ALongNoteDoesNotWidenTheWindow)
{
    window.ShowSection(kExample, false);
    // The least width is taken with no note, then compared after a long note; the note must wrap
    // to a second line instead of widening the window.
    const int least = window.minimumSizeHint().width();
    window.ShowNote(QStringLiteral("The web height hw must be a finite number greater than zero, and so must the "
                                   "web thickness tw and both flanges"));
    QCoreApplication::processEvents();
    EXPECT_EQ(window.minimumSizeHint().width(), least);
}

} // namespace
} // namespace sp
