// The section drawing painted and exported: PNG, PDF and SVG read back.
#include "document/drawingpaint.h"

#include "filehelpers.h"
#include "pixelcount.h"
#include "examplegirder.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

#include <map>

namespace sp {
namespace {

// Written numbers read back to the same doubles; sums of plate sizes may round in the last place.
constexpr double kExact = 1e-12;

// The section every drawing test draws, computed from the shared example plate sizes.
TSection ExampleGirder() { return ComputeSection(test::kExampleGirder); }

// One font at a fixed pixel size, used both by the export options and by the layout the PNG test
// compares against. If the two differed, the heading boxes sampled there would not line up with
// the exported image.
QFont TextFont()
{
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(11);
    return font;
}

// A 480 by 560 drawing area with the test font, so the PNG test expects twice that: 960 by 1120
// pixels. Paper is left at the options' default, which the PDF page test expects to be A4.
TDrawingExportOptions Options() { return {QSizeF(480, 560), TextFont()}; }

// Adds a full alpha byte to a 0xRRGGBB colour so that it compares equal to the opaque values
// QImage::pixel returns.
QRgb Rgb(std::uint32_t rgb) { return 0xFF000000u | rgb; }

// Scales a layout rectangle's centre by the image's pixel ratio and rounds it to a pixel. For
// example, a rectangle at x 10 with width 20 and ratio 2 gives x (10 + 10) * 2 = 40.
QPoint Centre(const TDrawingRect &r, double ratio)
{
    return QPointF((r.X + r.Width / 2) * ratio, (r.Y + r.Height / 2) * ratio).toPoint();
}

// Each test gets its own fixture: the example section, a drawing built from it, and a fresh
// temporary folder for the files it writes.
class DrawingExportTest : public ::testing::Test {
protected:
    // Stops the test before any export if the temporary folder could not be made, since every path
    // below lies inside it.
    void SetUp() override { ASSERT_TRUE(dir.isValid()); }
    // A file name inside the temporary folder, which is removed with the folder when the fixture
    // ends.
    QString Path(const char *name) const { return dir.filePath(QString::fromLatin1(name)); }

    // S is declared before drawing so that it is initialised first, because drawing is built from
    // it.
    const TSection S = ExampleGirder();
    const TSectionDrawing drawing = BuildSectionDrawing(S, false, TNumberFormat{});
    QTemporaryDir dir;
};

TEST_F(DrawingExportTest, PngIsTwiceTheSizeWithTheHeadingAndPlatesWhereTheLayoutPutsThem)
{
    // The PNG is checked against a separate LayoutDrawingSheet of the same drawing, so both the
    // size and the placement of what is painted are tested.
    const TFileResult result = ExportSectionDrawing(Path("girder.png"), drawing, Options());
    ASSERT_TRUE(result.Ok) << result.Error.toStdString();
    QImage image;
    // Reads the file's bytes and decodes them as PNG only, so a file in another format with a .png
    // name fails here.
    ASSERT_TRUE(image.loadFromData(test::Contents(Path("girder.png")), "PNG"));
    EXPECT_EQ(image.size(), QSize(960, 1120));
    EXPECT_EQ(image.dotsPerMeterX(), 7559); // 192 dpi

    // Sample the middle of each plate at the layout's place, in doubled pixels.
    const TDrawingSheet sheet = LayoutDrawingSheet(drawing, QSizeF(480, 560), TextFont());
    // Samples the first three plates. Each centre is scaled by 2 into the doubled image and must
    // hold exactly the plate fill colour.
    for (std::size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(drawing.Plates[i].Id);
        EXPECT_EQ(image.pixel(Centre(sheet.Drawing.Plates[i], 2)), Rgb(DrawingColours(false).PlateFill));
    }
    // A pixel near the corner must keep the white background.
    EXPECT_EQ(image.pixel(2, 2), qRgb(255, 255, 255));

    // The heading's lines are written where the layout puts them, above the drawing, in
    // the dimensions' colour: the title (bold, more ink) and the units line.
    ASSERT_EQ(sheet.Heading.size(), 2u);
    EXPECT_EQ(sheet.Heading[0].Text, drawing.Title);
    EXPECT_EQ(sheet.Heading[1].Text, "Dimensions in inches");
    // The units line's box ends above the drawing's bounds, so the heading and the drawing do not
    // overlap.
    EXPECT_LT(sheet.Heading[1].Box.Bottom(), sheet.Drawing.Bounds.Y);
    for (const THeadingLine &line : sheet.Heading) {
        SCOPED_TRACE(line.Text);
        // The line's box in sheet units is doubled into image pixels, and toAlignedRect widens it
        // outward to whole pixels so no edge of the text is cut off.
        const QRect box =
            QRectF(line.Box.X * 2, line.Box.Y * 2, line.Box.Width * 2, line.Box.Height * 2).toAlignedRect();
        const test::TPixelCount ink = test::CountPixels(image.copy(box));
        // Asks for more than 20 drawn pixels per character: a 20-character line needs over 400,
        // which an empty or misplaced box would not reach. No pixel of the text may count as
        // coloured.
        EXPECT_GT(ink.Drawn, 20 * static_cast<int>(line.Text.size()));
        EXPECT_EQ(ink.Coloured, 0);
    }
}

// Paints straight into an image through PaintSectionDrawing, once live and once greyed, without
// going through a file export.
TEST(PaintSectionDrawing, GreyedDrawingHasNoColour)
{
    const TSectionDrawing drawing = BuildSectionDrawing(ExampleGirder(), false, TNumberFormat{});
    for (const bool greyed : {false, true}) {
        SCOPED_TRACE(greyed ? "greyed" : "live");
        QImage image(480, 560, QImage::Format_RGB32);
        image.fill(Qt::white);
        {
            QPainter painter(&image);
            painter.setFont(TextFont());
            PaintSectionDrawing(painter, QRectF(0, 0, 480, 560), drawing, greyed);
        }
        const test::TPixelCount count = test::CountPixels(image);
        EXPECT_GT(count.Drawn, 10000); // the plates alone cover more
        // Greyed, not one pixel may carry colour. Live, the coloured plates must cover more than
        // 10000 pixels.
        if (greyed)
            EXPECT_EQ(count.Coloured, 0);
        else
            EXPECT_GT(count.Coloured, 10000);
    }
}

// Runs a poppler tool on `path`; skips the test where poppler-utils is missing.
#define POPPLER(output, tool, ...)                                                                                     \
    QString output;                                                                                                    \
    {                                                                                                                  \
        const QString program = QStandardPaths::findExecutable(QStringLiteral(tool));                                  \
        if (program.isEmpty())                                                                                         \
            GTEST_SKIP() << tool " (poppler-utils) is not installed";                                                  \
        QProcess process;                                                                                              \
        process.start(program, {__VA_ARGS__});                                                                         \
        ASSERT_TRUE(process.waitForFinished(30000));                                                                   \
        ASSERT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();                              \
        output = QString::fromUtf8(process.readAllStandardOutput());                                                   \
    }

// A field of pdfinfo's output, "Name:   value".
QString InfoField(const QString &info, const char *name)
{
    // The pattern is built on each call from the field name. MultilineOption makes ^ and $ match
    // at each line of pdfinfo's output, so only the field's own line matches. A missing field
    // gives an empty string.
    const QRegularExpression line(QStringLiteral("^%1:\\s+(.*)$").arg(QString::fromLatin1(name)),
                                  QRegularExpression::MultilineOption);
    return line.match(info).captured(1);
}

// pdfinfo's "Page size: W x H pts (name)", as W x H.
QSizeF PageSize(const QString &info)
{
    // Takes the two numbers before "pts" and drops the paper name in brackets: "Page size: 612 x
    // 792 pts (letter)" gives 612 by 792.
    static const QRegularExpression line(QStringLiteral(R"(Page size:\s+([0-9.]+) x ([0-9.]+) pts)"));
    const QRegularExpressionMatch match = line.match(info);
    // EXPECT rather than ASSERT, since this function returns a value. With no match both captures
    // are empty and read as 0, so the callers' size checks fail as well.
    EXPECT_TRUE(match.hasMatch()) << info.toStdString();
    return {match.captured(1).toDouble(), match.captured(2).toDouble()};
}

TEST_F(DrawingExportTest, PdfIsAStandardPageWithTheHeadingAndTheDimensionsAsText)
{
    struct TCase {
        QPageSize::PageSizeId paper;
        QSizeF points;
    };
    // Whole points, as PDF pages are written.
    const TCase cases[] = {{QPageSize::Letter, {612, 792}}, {QPageSize::A4, {595, 842}}};
    // The same file name is exported again for each paper, overwriting the previous case.
    for (const TCase &c : cases) {
        SCOPED_TRACE(c.points.width());
        TDrawingExportOptions options = Options();
        // Only the paper changes between cases; the drawing area and font stay those of Options.
        options.Paper = c.paper;
        const TFileResult result = ExportSectionDrawing(Path("girder.pdf"), drawing, options);
        ASSERT_TRUE(result.Ok) << result.Error.toStdString();
        // Checks the PDF signature at the very start of the file, whatever the paper.
        EXPECT_TRUE(test::Contents(Path("girder.pdf")).startsWith("%PDF-"));

        POPPLER(info, "pdfinfo", Path("girder.pdf"));
        EXPECT_EQ(InfoField(info, "Pages"), QStringLiteral("1"));
        // The drawing's title goes into the document's metadata, not only onto the page.
        EXPECT_EQ(InfoField(info, "Title").toStdString(), drawing.Title);
        const QSizeF page = PageSize(info);
        // The page size is compared to within a hundredth of a point.
        EXPECT_NEAR(page.width(), c.points.width(), 0.01);
        EXPECT_NEAR(page.height(), c.points.height(), 0.01);

        // The heading and the dimensions are text on the page, not outlines.
        POPPLER(text, "pdftotext", QStringLiteral("-raw"), Path("girder.pdf"), QStringLiteral("-"));
        const QStringList lines = text.split(u'\n');
        ASSERT_GE(lines.size(), 2);
        EXPECT_EQ(lines[0].toStdString(), drawing.Title);
        EXPECT_EQ(lines[1], QStringLiteral("Dimensions in inches"));
        // Every dimension's text must appear somewhere in the page's text; its Symbol names the
        // one that is missing.
        for (const TDrawingDimension &dim : drawing.Dimensions)
            EXPECT_TRUE(text.contains(QString::fromStdString(dim.Text))) << dim.Symbol;
    }
}

TEST_F(DrawingExportTest, PdfDrawingFillsItsPageWithNoTextBelowEightPoints)
{
    const TFileResult result = ExportSectionDrawing(Path("girder.pdf"), drawing, Options());
    ASSERT_TRUE(result.Ok) << result.Error.toStdString();

    // Every word's box: poppler makes it the font's ascent to descent, more than its size.
    POPPLER(words, "pdftotext", QStringLiteral("-bbox"), Path("girder.pdf"), QStringLiteral("-"));
    static const QRegularExpression word(QStringLiteral(
        R"re(<word xMin="([0-9.]+)" yMin="([0-9.]+)" xMax="([0-9.]+)" yMax="([0-9.]+)">([^<]*)</word>)re"));
    int count = 0;
    // Each word's box height, yMax minus yMin, must lie between kPdfTextPoints and one and a half
    // times it. With the constant at 8, for example, every box is 8 up to 12 points high.
    for (const QRegularExpressionMatch &match : word.globalMatch(words)) {
        SCOPED_TRACE(match.captured(5).toStdString());
        ++count;
        const double height = match.captured(4).toDouble() - match.captured(2).toDouble();
        EXPECT_GE(height, kPdfTextPoints);
        EXPECT_LT(height, 1.5 * kPdfTextPoints);
    }
    // The title's 14 words, the units line's 3, 7 dimensions and 3 axis labels.
    EXPECT_EQ(count, 27);
    // Checked after the loop because the height bounds above prove the claim of no text below
    // eight points only if the constant itself is at least eight.
    ASSERT_GE(kPdfTextPoints, 8);

    // The girder fills the page's width or height within its margins: the page at 72 dpi
    // holds the plates' colour near the margins' edges.
    POPPLER(none, "pdftoppm", QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("72"),
            QStringLiteral("-singlefile"), Path("girder.pdf"), Path("page"));
    // With -singlefile, pdftoppm writes the page to the given prefix plus ".png".
    const QImage page(Path("page.png"));
    ASSERT_FALSE(page.isNull());
    EXPECT_NEAR(page.width(), 595, 1); // A4 unless told
    EXPECT_NEAR(page.height(), 842, 1);
    // The bounds start inverted so that the first fill pixel sets all four. If no pixel holds the
    // fill, right stays at -1 and the assert below stops the test.
    int top = page.height(), bottom = -1, left = page.width(), right = -1;
    // Only pixels exactly in the plate fill colour count; anti-aliased edges are left out.
    const QRgb fill = Rgb(DrawingColours(false).PlateFill);
    for (int y = 0; y < page.height(); ++y)
        for (int x = 0; x < page.width(); ++x)
            if (page.pixel(x, y) == fill) {
                top = std::min(top, y);
                bottom = std::max(bottom, y);
                left = std::min(left, x);
                right = std::max(right, x);
            }
    ASSERT_GE(right, left);
    // Texts take room beside the girder; the plates still span most of the free width or height.
    const double freeWidth = page.width() - 2 * kPdfMarginPoints;
    const double freeHeight = page.height() - 2 * kPdfMarginPoints;
    // The larger of the two spans counts, since a girder fills either the free width or the free
    // height but need not fill both.
    EXPECT_GT(std::max((right - left) / freeWidth, (bottom - top) / freeHeight), 0.75)
        << left << " " << right << " " << top << " " << bottom;
    // The plates stay within the left and right margins.
    EXPECT_GE(left, kPdfMarginPoints);
    EXPECT_LE(right, page.width() - kPdfMarginPoints);
}

TEST_F(DrawingExportTest, PdfOfAWideShallowGirderTurnsThePage)
{
    struct TCase {
        const char *name;
        TPlates dims;
        QSizeF points;
    };
    // The first two sections must keep Letter portrait. The wide, shallow one must turn the page,
    // so its expected points are swapped to 792 by 612.
    const TCase cases[] = {{"example girder: portrait", test::kExampleGirder, {612, 792}},
                           {"deep plate girder: portrait", {16, 1.5, 60, 0.3125, 16, 1.5}, {612, 792}},
                           {"wide and shallow: landscape", {30, 0.5, 4, 0.25, 30, 0.5}, {792, 612}}};
    for (const TCase &c : cases) {
        SCOPED_TRACE(c.name);
        TDrawingExportOptions options = Options();
        options.Paper = QPageSize::Letter;
        const TSectionDrawing wide = BuildSectionDrawing(ComputeSection(c.dims), false, TNumberFormat{});
        // DrawingPdfPage is checked on its own as well: the paper stays Letter whatever the
        // orientation, with the same margin on all four sides.
        const QPageLayout layout = DrawingPdfPage(wide, options);
        EXPECT_EQ(layout.pageSize().id(), QPageSize::Letter);
        EXPECT_EQ(layout.margins(QPageLayout::Point),
                  QMarginsF(kPdfMarginPoints, kPdfMarginPoints, kPdfMarginPoints, kPdfMarginPoints));

        const TFileResult result = ExportSectionDrawing(Path("girder.pdf"), wide, options);
        ASSERT_TRUE(result.Ok) << result.Error.toStdString();
        POPPLER(info, "pdfinfo", Path("girder.pdf"));
        const QSizeF page = PageSize(info);
        // Only the written page shows the turn, since its width and height swap in the landscape
        // case.
        EXPECT_NEAR(page.width(), c.points.width(), 0.01);
        EXPECT_NEAR(page.height(), c.points.height(), 0.01);
    }
}

TEST(DrawingPaper, LetterWhereTheLocalesTerritoryUsesItA4Elsewhere)
{
    struct TCase {
        const char *name;
        QPageSize::PageSizeId paper;
    };
    const TCase cases[] = {
        {"en_US.UTF-8", QPageSize::Letter},
        {"en_US", QPageSize::Letter},
        {"es_US.UTF-8", QPageSize::Letter},
        {"en_CA.UTF-8", QPageSize::Letter},
        {"fr_CA", QPageSize::Letter},
        {"es_MX.UTF-8", QPageSize::Letter},
        {"en_PH", QPageSize::Letter},
        {"es_CL.UTF-8", QPageSize::Letter},
        {"es_CO", QPageSize::Letter},
        {"es_PR", QPageSize::Letter},
        {"en_us.utf8", QPageSize::Letter},
        {"de_DE.UTF-8", QPageSize::A4},
        {"de_DE@euro", QPageSize::A4},
        {"en_GB.UTF-8", QPageSize::A4},
        {"en_AU", QPageSize::A4},
        {"pt_BR.UTF-8", QPageSize::A4},
        {"es_ES", QPageSize::A4},
        {"en_IN", QPageSize::A4},
        {"C", QPageSize::A4},
        {"C.UTF-8", QPageSize::A4},
        {"POSIX", QPageSize::A4},
        {"", QPageSize::A4},
        {"en", QPageSize::A4},
        {"en_", QPageSize::A4},
        {"ca_ES@valencia", QPageSize::A4},
    };
    // Only the territories listed give Letter. "en_us.utf8" shows that the territory matches
    // regardless of case. Names with no territory, such as "C", "en" or "en_", fall to A4, and so
    // does the empty name.
    for (const TCase &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(PaperOfLocale(QString::fromLatin1(c.name)), c.paper);
    }
}

TEST(DrawingPaper, LocaleNameTakenAsTheCLibraryTakesThePaperCategory)
{
    struct TCase {
        const char *lcAll, *lcPaper, *lang, *name;
    };
    const TCase cases[] = {
        {"", "", "de_DE.UTF-8", "de_DE.UTF-8"},
        {"", "en_US.UTF-8", "de_DE.UTF-8", "en_US.UTF-8"},
        {"en_GB.UTF-8", "en_US.UTF-8", "de_DE.UTF-8", "en_GB.UTF-8"},
        {"", "", "", ""},
    };
    // PaperLocaleName takes the first non-empty of LC_ALL, LC_PAPER and LANG, in that order. When
    // all three are empty the name is empty, which PaperOfLocale maps to A4.
    for (const TCase &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(
            PaperLocaleName(QString::fromLatin1(c.lcAll), QString::fromLatin1(c.lcPaper), QString::fromLatin1(c.lang)),
            QString::fromLatin1(c.name));
    }
}

TEST_F(DrawingExportTest, SvgReadsBackWithItsPlatesTextsAndAxes)
{
    // The upper-case .SVG still chooses SVG, so the extension is matched regardless of case.
    const TFileResult result = ExportSectionDrawing(Path("girder.SVG"), drawing, Options());
    ASSERT_TRUE(result.Ok) << result.Error.toStdString();

    QXmlStreamReader xml(test::Contents(Path("girder.SVG")));
    std::map<QString, QXmlStreamAttributes> byId;
    QStringList dimensionTexts;
    QStringList headingTexts;
    QString title;
    QString root;
    // Visits every start element once. The first names the root, any element with a transform
    // fails, every id keeps its attributes, and text elements are sorted by their class.
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (root.isEmpty())
            root = xml.name().toString();
        const QXmlStreamAttributes attributes = xml.attributes();
        // No element may carry a transform, so the coordinates read below are in the document's
        // own units.
        if (attributes.hasAttribute(QStringLiteral("transform")))
            ADD_FAILURE() << "transformed " << xml.name().toString().toStdString();
        if (attributes.hasAttribute(QStringLiteral("id")))
            byId[attributes.value(QStringLiteral("id")).toString()] = attributes;
        // readElementText moves the reader to the element's end, so the loop continues after the
        // text.
        if (xml.name() == u"title")
            title = xml.readElementText();
        else if (xml.name() == u"text" && attributes.value(QStringLiteral("class")) == u"dimension")
            dimensionTexts << xml.readElementText();
        else if (xml.name() == u"text" && attributes.value(QStringLiteral("class")) != u"axis-label")
            headingTexts << xml.readElementText();
    }
    ASSERT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    EXPECT_EQ(root, QStringLiteral("svg"));
    EXPECT_EQ(title.toStdString(), drawing.Title);
    // The seven dimension texts must match exactly and in document order.
    EXPECT_EQ(dimensionTexts, QStringList({"14.7", "1.03", "14.7", "0.645", "12", "0.75", "16.48"}));
    EXPECT_EQ(headingTexts, QStringList({QString::fromStdString(drawing.Title), "Dimensions in inches"}));

    // Reads one numeric attribute of an element by id. A missing id records a failure and gives
    // NaN, which then fails every comparison it enters.
    auto number = [&](const char *id, const char *name) {
        const auto found = byId.find(QString::fromLatin1(id));
        EXPECT_NE(found, byId.end()) << id;
        return found == byId.end() ? qQNaN() : found->second.value(QString::fromLatin1(name)).toDouble();
    };
    // Width and height ratios are the section's: the written sizes are the typed ones.
    EXPECT_EQ(number("compression-flange", "width") / number("compression-flange", "height"), 14.7 / 1.03);
    EXPECT_EQ(number("web", "height") / number("web", "width"), 14.7 / 0.645);
    EXPECT_EQ(number("tension-flange", "width") / number("web", "height"), 12 / 14.7);
    // SVG y grows downward, so the bottom face is the flange's y plus its height. A height above
    // that face is the face's y minus the point's y.
    const double bottomFace = number("tension-flange", "y") + number("tension-flange", "height");
    EXPECT_NEAR(bottomFace - number("elastic-axis", "y1"), S.yt, kExact);
    EXPECT_NEAR(bottomFace - number("plastic-axis", "y2"), S.PNA_yt, kExact);
    // The shear centre lies yo from the elastic axis, so its height above the bottom face is yt +
    // yo.
    EXPECT_NEAR(bottomFace - number("shear-centre", "cy"), S.yt + S.yo, kExact);
}

TEST_F(DrawingExportTest, SvgRendersInRsvgConvertWithoutWarnings)
{
    const TFileResult result = ExportSectionDrawing(Path("girder.svg"), drawing, Options());
    ASSERT_TRUE(result.Ok) << result.Error.toStdString();
    const QString rsvg = QStandardPaths::findExecutable(QStringLiteral("rsvg-convert"));
    if (rsvg.isEmpty())
        GTEST_SKIP() << "rsvg-convert (librsvg2-bin) is not installed";
    QProcess process;
    process.start(rsvg, {QStringLiteral("-o"), Path("girder-rsvg.png"), Path("girder.svg")});
    ASSERT_TRUE(process.waitForFinished(30000));
    EXPECT_EQ(process.exitCode(), 0);
    // Standard error must be empty: rsvg-convert may print no warning at all, not merely exit with
    // 0.
    EXPECT_EQ(process.readAllStandardError().toStdString(), "");
    const QImage image(Path("girder-rsvg.png"));
    ASSERT_FALSE(image.isNull());
    // At the width and height the document asks for, with the plates' colour in the picture.
    QXmlStreamReader xml(test::Contents(Path("girder.svg")));
    // readNextStartElement stops on the root element, whose width and height attributes are read
    // as whole numbers.
    xml.readNextStartElement();
    EXPECT_EQ(image.width(), xml.attributes().value(QStringLiteral("width")).toInt());
    EXPECT_EQ(image.height(), xml.attributes().value(QStringLiteral("height")).toInt());
    // More than 1000 coloured pixels show that the plates were rendered, not just an empty sheet.
    EXPECT_GT(test::CountPixels(image).Coloured, 1000);
}

TEST_F(DrawingExportTest, ExtensionChoosesTheFormatAndUnknownOnesAreRefused)
{
    struct TCase {
        const char *name;
        QByteArray start; // each format's signature
    };
    // The mixed-case extensions still pick their formats, and each written file must begin with
    // its format's signature.
    const TCase cases[] = {{"a.svg", "<?xml"}, {"b.Png", "\x89PNG"}, {"c.PDF", "%PDF-"}};
    for (const TCase &c : cases) {
        SCOPED_TRACE(c.name);
        const TFileResult result = ExportSectionDrawing(Path(c.name), drawing, Options());
        ASSERT_TRUE(result.Ok) << result.Error.toStdString();
        EXPECT_TRUE(test::Contents(Path(c.name)).startsWith(c.start));
    }

    // A .jpg name and a name with no extension are both refused before anything is written. The
    // error quotes the path with native separators, and no file appears.
    for (const char *name : {"d.jpg", "noextension"}) {
        SCOPED_TRACE(name);
        const TFileResult result = ExportSectionDrawing(Path(name), drawing, Options());
        EXPECT_FALSE(result.Ok);
        EXPECT_EQ(result.Error, QStringLiteral("Cannot export \"%1\": the name must end in .svg, .png or .pdf")
                                    .arg(QDir::toNativeSeparators(Path(name))));
        EXPECT_FALSE(QFileInfo::exists(Path(name)));
    }
}

TEST_F(DrawingExportTest, WriteFailureNamesTheFile)
{
    // The folder is never created, so writing the file fails. Only the start of the message, with
    // the quoted path, is checked.
    const QString path = Path("missing-folder/girder.png");
    const TFileResult result = ExportSectionDrawing(path, drawing, Options());
    EXPECT_FALSE(result.Ok);
    EXPECT_TRUE(result.Error.startsWith(QStringLiteral("Cannot write \"%1\": ").arg(QDir::toNativeSeparators(path))))
        << result.Error.toStdString();
}

} // namespace
} // namespace sp
