// The section drawing as a standalone SVG document, in section units.
#include "drawing/drawing.h"

#include "run/shortest.h"

#include <algorithm>
#include <cmath>

namespace sp {

namespace {

// Texts are laid out as if the document were shown at this size; the reader's viewer scales
// the whole, so the texts keep their share of the picture.
constexpr double kFontPixels = 13;
// The square device area the sheet is fitted into. Together with kFontPixels it sets how large the
// texts are against the girder, and the pixel width and height written on the root element follow
// from the layout's scale within it.
constexpr double kFitPixels = 560;
constexpr char kFontFamily[] = "Liberation Sans, Arial, Helvetica, sans-serif";

// Advance widths of a Helvetica-metric sans serif [em], a little generous, since the
// viewer's font is not known here.
double EstimatedWidthEm(std::string_view text)
{
    // Sums an estimate of each byte's advance in em and then adds five percent. For example,
    // "14.7" gives 3 × 0.556 + 0.278 = 1.946 em, times 1.05 is about 2.043 em, which is about 26.6
    // device units at 13 pixels.
    double em = 0;
    for (const char c : text) {
        if (c >= '0' && c <= '9')
            em += 0.556;
        else if (c == '.' || c == ',' || c == ' ' || c == '\'')
            em += 0.278;
        else if (c == '-' || c == '(' || c == ')')
            em += 0.333;
        else if (c >= 'A' && c <= 'Z')
            em += 0.722;
        else if (static_cast<unsigned char>(c) >= 0x80)
            em += 0.3; // a byte of a multi-byte character; separators are narrow
        else
            em += 0.6;
    }
    return em * 1.05;
}

// Every text is one line of 1.2 em, which is 15.6 device units at 13 pixels, whatever its
// characters.
TTextSize EstimatedSize(std::string_view text) { return {EstimatedWidthEm(text) * kFontPixels, 1.2 * kFontPixels}; }

// Bold letters run about a tenth wider.
TTextSize EstimatedBoldSize(std::string_view text)
{
    // Only the width grows; the line height stays that of the plain text, so bold heading lines
    // stack like plain ones.
    const TTextSize plain = EstimatedSize(text);
    return {1.1 * plain.Width, plain.Height};
}

// Escapes the characters that would end a text node or a double-quoted attribute. An apostrophe
// passes through unchanged, since every attribute here is written in double quotes.
void AppendEscaped(std::string &out, std::string_view text)
{
    for (const char c : text) {
        switch (c) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '"': out += "&quot;"; break;
        default: out += c;
        }
    }
}

// Writes six hex digits from bits 23 down to 0, so any top byte is ignored. For example, 0x1a2b3c
// gives "#1a2b3c".
std::string Hex(std::uint32_t rgb)
{
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string text = "#";
    for (int shift = 20; shift >= 0; shift -= 4)
        text += kDigits[(rgb >> shift) & 0xF];
    return text;
}

// Writes elements with coordinates turned from layout device units into section units,
// the top face at y = 0.
class TSvgWriter {
public:
    TSvgWriter(const TSectionDrawing &drawing, const TDrawingLayout &layout) : FDrawing(drawing), FLayout(layout)
    {
        FOut.reserve(8192);
    }

    std::string &Out() { return FOut; }

    // Undoes the layout's mapping: a device x of Origin.X + u × Scale comes back as u, measured
    // from the web's centre line.
    double U(double x) const { return (x - FLayout.Origin.X) / FLayout.Scale; }
    // Device y grows downward from the bottom face, so (y − Origin.Y) / Scale is minus the section
    // height. Adding Depth puts the top face at 0: the top face's device y, Origin.Y − Depth ×
    // Scale, gives −Depth + Depth = 0.
    double V(double y) const { return (y - FLayout.Origin.Y) / FLayout.Scale + FDrawing.Depth; }
    double Length(double deviceLength) const { return deviceLength / FLayout.Scale; }

    void Text(std::string_view text) { FOut += text; }
    void Escaped(std::string_view text) { AppendEscaped(FOut, text); }
    void Number(double value) { AppendShortest(FOut, value); }

    void Attribute(const char *name, double value)
    {
        FOut += ' ';
        FOut += name;
        FOut += "=\"";
        Number(value);
        FOut += '"';
    }

    void Attribute(const char *name, std::string_view value)
    {
        FOut += ' ';
        FOut += name;
        FOut += "=\"";
        Escaped(value);
        FOut += '"';
    }

    /// A list of numbers, each times `factor`.
    void Attributes(const char *name, std::span<const double> values, double factor)
    {
        FOut += ' ';
        FOut += name;
        FOut += "=\"";
        const char *separator = "";
        for (const double value : values) {
            FOut += separator;
            Number(value * factor);
            separator = " ";
        }
        FOut += '"';
    }

    void Line(const TLayoutLine &line, const char *id = nullptr)
    {
        FOut += "<line";
        if (id)
            Attribute("id", id);
        Attribute("x1", U(line.A.X));
        Attribute("y1", V(line.A.Y));
        Attribute("x2", U(line.B.X));
        Attribute("y2", V(line.B.Y));
        FOut += "/>\n";
    }

    // Writes the three points as "x,y x,y x,y"; the fill comes from the enclosing group.
    void Arrow(const TArrowHead &arrow)
    {
        FOut += "<polygon points=\"";
        const char *separator = "";
        for (const TDrawingPoint &p : arrow) {
            FOut += separator;
            Number(U(p.X));
            FOut += ',';
            Number(V(p.Y));
            separator = " ";
        }
        FOut += "\"/>\n";
    }

    void Label(const TLayoutText &text, std::string_view content, const char *cssClass, const char *symbol = nullptr)
    {
        // The leader is written before the text so that the text is painted over the leader's end.
        if (text.HasLeader)
            Line(text.Leader);
        CentredText(text.Box, content, cssClass, symbol);
    }

    /// A text centred in `box`; `symbol` names a dimension's, `bold` is a heading's weight.
    void CentredText(const TDrawingRect &box, std::string_view content, const char *cssClass,
                     const char *symbol = nullptr, bool bold = false)
    {
        FOut += "<text stroke=\"none\"";
        Attribute("class", cssClass);
        if (symbol)
            Attribute("data-symbol", symbol);
        if (bold)
            FOut += " font-weight=\"bold\"";
        // Horizontal centring is done by the group's text-anchor="middle", so x is the box's
        // centre.
        Attribute("x", U(box.X + box.Width / 2));
        // The baseline that centres the digits' height in the box.
        Attribute("y", V(box.Y + box.Height / 2 + 0.35 * kFontPixels));
        FOut += '>';
        Escaped(content);
        FOut += "</text>\n";
    }

private:
    const TSectionDrawing &FDrawing;
    const TDrawingLayout &FLayout;
    std::string FOut;
};

} // namespace

std::string SectionDrawingSvg(const TSectionDrawing &drawing)
{
    // The layout runs in a 560 × 560 area with estimated metrics. Every coordinate below is
    // converted back to section units through this layout's Origin and Scale.
    const TDrawingSheet sheet = LayoutDrawingSheet(drawing, kFitPixels, kFitPixels, EstimatedSize, EstimatedBoldSize);
    const TDrawingLayout &layout = sheet.Drawing;
    const TDrawingColours &colours = DrawingColours(false);
    TSvgWriter svg(drawing, layout);
    const double line = svg.Length(layout.LineWidth);

    // Half a font size of padding around the sheet's bounds, converted to section units, so that
    // the background and viewBox are not tight against the outermost text.
    const double margin = svg.Length(kFontPixels / 2);
    const double left = svg.U(sheet.Bounds.X) - margin;
    const double top = svg.V(sheet.Bounds.Y) - margin;
    const double width = svg.Length(sheet.Bounds.Width) + 2 * margin;
    const double height = svg.Length(sheet.Bounds.Height) + 2 * margin;

    svg.Text("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
             "<svg xmlns=\"http://www.w3.org/2000/svg\" version=\"1.1\"");
    // The pixel size is the padded extent at the layout's scale, rounded up. For example, a width
    // of 20 section units at a scale of 25 gives width="500".
    svg.Attribute("width", std::ceil(width * layout.Scale));
    svg.Attribute("height", std::ceil(height * layout.Scale));
    svg.Text(" viewBox=\"");
    svg.Number(left);
    svg.Text(" ");
    svg.Number(top);
    svg.Text(" ");
    svg.Number(width);
    svg.Text(" ");
    svg.Number(height);
    svg.Text("\">\n<title>");
    svg.Escaped(drawing.Title);
    svg.Text("</title>\n");

    // The white rectangle spans exactly the viewBox, so the picture is opaque wherever it is
    // shown.
    svg.Text("<rect class=\"background\" fill=\"#ffffff\"");
    svg.Attribute("x", left);
    svg.Attribute("y", top);
    svg.Attribute("width", width);
    svg.Attribute("height", height);
    svg.Text("/>\n");

    svg.Text("<g id=\"heading\"");
    svg.Attribute("fill", Hex(colours.Dimension));
    svg.Attribute("font-family", kFontFamily);
    svg.Attribute("font-size", svg.Length(kFontPixels));
    svg.Text(" text-anchor=\"middle\">\n");
    for (const THeadingLine &heading : sheet.Heading)
        svg.CentredText(heading.Box, heading.Text, heading.Bold ? "title" : "units", nullptr, heading.Bold);
    svg.Text("</g>\n");

    // The plates straight from the section: untransformed, one scale.
    svg.Text("<g id=\"plates\"");
    svg.Attribute("fill", Hex(colours.PlateFill));
    svg.Attribute("stroke", Hex(colours.PlateOutline));
    svg.Attribute("stroke-width", line);
    svg.Text(">\n");
    // The section rectangles' own Y is ignored, and each plate's y comes from the heights of the
    // plates listed before it. Because the list is compression flange, web, tension flange, the
    // stack runs from the top face at 0 down to Depth. X and sizes are written unscaled, so a thin
    // plate is not widened as it is in the layout.
    double above = 0; // the plates lie top to bottom: each starts where the one above ends
    for (const TDrawingPlate &plate : drawing.Plates) {
        svg.Text("<rect class=\"plate\"");
        svg.Attribute("id", plate.Id);
        svg.Attribute("x", plate.Rect.X);
        svg.Attribute("y", above);
        above += plate.Rect.Height;
        svg.Attribute("width", plate.Rect.Width);
        svg.Attribute("height", plate.Rect.Height);
        svg.Text("/>\n");
    }
    svg.Text("</g>\n");

    const std::string dimensionColour = Hex(colours.Dimension);
    svg.Text("<g id=\"dimensions\"");
    svg.Attribute("stroke", dimensionColour);
    svg.Attribute("stroke-width", line);
    svg.Attribute("fill", dimensionColour);
    svg.Attribute("font-family", kFontFamily);
    svg.Attribute("font-size", svg.Length(kFontPixels));
    svg.Text(" text-anchor=\"middle\">\n");
    // Layout and source dimensions share indices, so index i pairs each placed line with its text
    // and symbol.
    for (std::size_t i = 0; i < kDrawingDimensions; ++i) {
        const TLayoutDimension &dim = layout.Dimensions[i];
        svg.Line(dim.Line);
        // Only the first ExtensionCount extensions are drawn; the others are left to the neighbour
        // in the chain that already drew them.
        for (int e = 0; e < dim.ExtensionCount; ++e)
            svg.Line(dim.Extensions[e]);
        // Tails exist only for arrows pointing in from outside; otherwise their contents are not
        // drawn.
        if (dim.ArrowsOutside)
            for (const TLayoutLine &t : dim.Tails)
                svg.Line(t);
        for (const TArrowHead &arrow : dim.Arrows)
            svg.Arrow(arrow);
        svg.Label(dim.Label, drawing.Dimensions[i].Text, "dimension", drawing.Dimensions[i].Symbol);
    }
    svg.Text("</g>\n");

    svg.Text("<g id=\"axes\"");
    svg.Attribute("stroke-width", line);
    svg.Attribute("font-family", kFontFamily);
    svg.Attribute("font-size", svg.Length(kFontPixels));
    svg.Text(" text-anchor=\"middle\">\n");
    for (std::size_t i = 0; i < drawing.Axes.size(); ++i) {
        const TDrawingAxis &source = drawing.Axes[i];
        const TLayoutAxis &axis = layout.Axes[i];
        const std::string colour = Hex(AxisColour(colours, source.Kind));
        svg.Text("<g");
        svg.Attribute("stroke", colour);
        svg.Attribute("fill", colour);
        svg.Text(">\n");
        // The inner group carries the dash pattern and fill="none", so only the axis line or mark
        // is dashed and unfilled. The label is written after this group closes, so it is neither
        // dashed nor left unfilled.
        svg.Text("<g fill=\"none\"");
        svg.Attributes("stroke-dasharray", AxisDashes(source.Kind), svg.Length(layout.TextHeight));
        svg.Text(">");
        // The shear centre has no axis line of its own. Its id goes on the circle, which overrides
        // the dash pattern to stay solid, and its line is the leader to the label, written without
        // an id.
        if (source.Kind == TAxisKind::ShearCentre) {
            svg.Text("<circle");
            svg.Attribute("id", source.Id);
            svg.Attribute("cx", svg.U(axis.Mark.X));
            svg.Attribute("cy", svg.V(axis.Mark.Y));
            svg.Attribute("r", svg.Length(layout.MarkRadius));
            svg.Text(" stroke-dasharray=\"none\"/>\n");
            svg.Line(axis.Line);
        } else {
            svg.Line(axis.Line, source.Id);
        }
        svg.Text("</g>\n");
        svg.Label(axis.Label, source.Label, "axis-label");
        svg.Text("</g>\n");
    }
    svg.Text("</g>\n</svg>\n");
    // Moving the buffer out avoids copying the whole document on return.
    return std::move(svg.Out());
}

} // namespace sp
