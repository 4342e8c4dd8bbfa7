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
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

#include <map>

namespace sp {
namespace {

// Written numbers read back to the same doubles; sums of plate sizes may round in the last place.
constexpr double kExact = 1e-12;

TSection ExampleGirder()
{
    return test::Compute(test::kExampleGirder);
}

QFont TextFont()
{
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(11);
    return font;
}

TDrawingExportOptions Options()
{
    return {QSizeF(480, 560), TextFont()};
}

QRgb Rgb(std::uint32_t rgb)
{
    return 0xFF000000u | rgb;
}

QPoint Centre(const TDrawingRect &r, double ratio)
{
    return QPointF((r.X + r.Width / 2) * ratio, (r.Y + r.Height / 2) * ratio).toPoint();
}

class DrawingExportTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(dir.isValid()); }
    QString Path(const char *name) const { return dir.filePath(QString::fromLatin1(name)); }

    const TSection S = ExampleGirder();
    const TSectionDrawing drawing = BuildSectionDrawing(S, false, TNumberFormat{});
    QTemporaryDir dir;
};

TEST_F(DrawingExportTest, PngIsTwiceTheSizeWithThePlatesWhereTheLayoutPutsThem)
{
    const TFileResult result = ExportSectionDrawing(Path("girder.png"), drawing, Options());
    ASSERT_TRUE(result.Ok) << result.Error.toStdString();
    QImage image;
    ASSERT_TRUE(image.loadFromData(test::Contents(Path("girder.png")), "PNG"));
    EXPECT_EQ(image.size(), QSize(960, 1120));
    EXPECT_EQ(image.dotsPerMeterX(), 7559);  // 192 dpi

    // Sample the middle of each plate at the layout's place, in doubled pixels.
    const TDrawingLayout layout = LayoutSectionDrawing(drawing, QSizeF(480, 560), TextFont());
    for (std::size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(drawing.Plates[i].Id);
        EXPECT_EQ(image.pixel(Centre(layout.Plates[i], 2)), Rgb(DrawingColours(false).PlateFill));
    }
    EXPECT_EQ(image.pixel(2, 2), qRgb(255, 255, 255));
}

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
        EXPECT_GT(count.Drawn, 10000);  // the plates alone cover more
        if (greyed)
            EXPECT_EQ(count.Coloured, 0);
        else
            EXPECT_GT(count.Coloured, 10000);
    }
}

TEST_F(DrawingExportTest, PdfOpensInPdftoppmAtItsSize)
{
    const TFileResult result = ExportSectionDrawing(Path("girder.pdf"), drawing, Options());
    ASSERT_TRUE(result.Ok) << result.Error.toStdString();
    EXPECT_TRUE(test::Contents(Path("girder.pdf")).startsWith("%PDF-"));

    const QString pdftoppm = QStandardPaths::findExecutable(QStringLiteral("pdftoppm"));
    if (pdftoppm.isEmpty())
        GTEST_SKIP() << "pdftoppm (poppler-utils) is not installed";
    QProcess process;
    process.start(pdftoppm, {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("96"),
                             QStringLiteral("-singlefile"), Path("girder.pdf"), Path("page")});
    ASSERT_TRUE(process.waitForFinished(30000));
    EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
    EXPECT_TRUE(process.readAllStandardError().isEmpty());
    const QImage page(Path("page.png"));
    ASSERT_FALSE(page.isNull());
    // One unit a 96th of an inch: the page is the export's size.
    EXPECT_NEAR(page.width(), 480, 1);
    EXPECT_NEAR(page.height(), 560, 1);
    const TDrawingLayout layout = LayoutSectionDrawing(drawing, QSizeF(480, 560), TextFont());
    EXPECT_EQ(page.pixel(Centre(layout.Plates[2], 1)), Rgb(DrawingColours(false).PlateFill));

    // The dimensions are text in the PDF, not outlines.
    const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    if (pdftotext.isEmpty())
        return;
    process.start(pdftotext, {Path("girder.pdf"), QStringLiteral("-")});
    ASSERT_TRUE(process.waitForFinished(30000));
    const QString text = QString::fromUtf8(process.readAllStandardOutput());
    for (const TDrawingDimension &dim : drawing.Dimensions)
        EXPECT_TRUE(text.contains(QString::fromStdString(dim.Text))) << dim.Symbol;
}

TEST_F(DrawingExportTest, SvgReadsBackWithItsPlatesTextsAndAxes)
{
    const TFileResult result = ExportSectionDrawing(Path("girder.SVG"), drawing, Options());
    ASSERT_TRUE(result.Ok) << result.Error.toStdString();

    QXmlStreamReader xml(test::Contents(Path("girder.SVG")));
    std::map<QString, QXmlStreamAttributes> byId;
    QStringList dimensionTexts;
    QString title;
    QString root;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (root.isEmpty())
            root = xml.name().toString();
        const QXmlStreamAttributes attributes = xml.attributes();
        if (attributes.hasAttribute(QStringLiteral("transform")))
            ADD_FAILURE() << "transformed " << xml.name().toString().toStdString();
        if (attributes.hasAttribute(QStringLiteral("id")))
            byId[attributes.value(QStringLiteral("id")).toString()] = attributes;
        if (xml.name() == u"title")
            title = xml.readElementText();
        else if (xml.name() == u"text" && attributes.value(QStringLiteral("class")) == u"dimension")
            dimensionTexts << xml.readElementText();
    }
    ASSERT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    EXPECT_EQ(root, QStringLiteral("svg"));
    EXPECT_EQ(title.toStdString(), drawing.Title);
    EXPECT_EQ(dimensionTexts, QStringList({"14.7000", "1.0300", "14.7000", "0.6450", "12.0000", "0.7500", "16.4800"}));

    auto number = [&](const char *id, const char *name) {
        const auto found = byId.find(QString::fromLatin1(id));
        EXPECT_NE(found, byId.end()) << id;
        return found == byId.end() ? qQNaN() : found->second.value(QString::fromLatin1(name)).toDouble();
    };
    // Width and height ratios are the section's: the written sizes are the typed ones.
    EXPECT_EQ(number("compression-flange", "width") / number("compression-flange", "height"), 14.7 / 1.03);
    EXPECT_EQ(number("web", "height") / number("web", "width"), 14.7 / 0.645);
    EXPECT_EQ(number("tension-flange", "width") / number("web", "height"), 12 / 14.7);
    const double bottomFace = number("tension-flange", "y") + number("tension-flange", "height");
    EXPECT_NEAR(bottomFace - number("elastic-axis", "y1"), S.yt, kExact);
    EXPECT_NEAR(bottomFace - number("plastic-axis", "y2"), S.PNA_yt, kExact);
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
    EXPECT_EQ(process.readAllStandardError().toStdString(), "");
    const QImage image(Path("girder-rsvg.png"));
    ASSERT_FALSE(image.isNull());
    // At the width and height the document asks for, with the plates' colour in the picture.
    QXmlStreamReader xml(test::Contents(Path("girder.svg")));
    xml.readNextStartElement();
    EXPECT_EQ(image.width(), xml.attributes().value(QStringLiteral("width")).toInt());
    EXPECT_EQ(image.height(), xml.attributes().value(QStringLiteral("height")).toInt());
    EXPECT_GT(test::CountPixels(image).Coloured, 1000);
}

TEST_F(DrawingExportTest, ExtensionChoosesTheFormatAndUnknownOnesAreRefused)
{
    struct TCase {
        const char *name;
        QByteArray start;   // each format's signature
    };
    const TCase cases[] = {{"a.svg", "<?xml"}, {"b.Png", "\x89PNG"}, {"c.PDF", "%PDF-"}};
    for (const TCase &c : cases) {
        SCOPED_TRACE(c.name);
        const TFileResult result = ExportSectionDrawing(Path(c.name), drawing, Options());
        ASSERT_TRUE(result.Ok) << result.Error.toStdString();
        EXPECT_TRUE(test::Contents(Path(c.name)).startsWith(c.start));
    }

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
    const QString path = Path("missing-folder/girder.png");
    const TFileResult result = ExportSectionDrawing(path, drawing, Options());
    EXPECT_FALSE(result.Ok);
    EXPECT_TRUE(result.Error.startsWith(QStringLiteral("Cannot write \"%1\": ").arg(QDir::toNativeSeparators(path))))
        << result.Error.toStdString();
}

} // namespace
} // namespace sp
