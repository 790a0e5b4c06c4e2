// The legend of an XY frame: one row per active line map shown in the
// legend ("Assign" "ShowInLegend"), with a sample of its line and symbol and
// its name, placeholders resolved. Style values under "GlobalLinePlot"
// "Legend": "Show", "ShowText", "XYPos" "X" and "Y" (percent of the frame),
// "AnchorAlignment" (AnchorAlignment_e: which corner or side of the legend
// box lies at that position), "TextShape" ("Font", "Height", "SizeUnits"),
// "TextColor", "RowSpacing", and the box "Box" "BoxType", "Color",
// "FillColor", "LineThickness", "Margin" (percent of the text height).
#include "model/FrameStyle.h"
#include "model/Model.h"
#include "render/Axes.h"
#include "render/LegendBox.h"
#include "render/TextRenderer.h"
#include "render/XYPlot.h"

#include <algorithm>
#include <cmath>

namespace vx {
namespace {

const std::string kLegend = "GlobalLinePlot/Legend/";

double legendNumber(const Frame &f, const std::string &leaf, double fallback)
{
    return frameNumber(f, kLegend + leaf, -1, fallback);
}

struct Row {
    LineMapLook look;
    std::string name;
};

} // namespace

void drawLineLegend(FrameDrawContext &c)
{
    const Frame &f = c.frame;
    if (legendNumber(f, "Show", 1) == 0.0)
        return;
    std::vector<Row> rows;
    for (size_t k = 0; k < f.maps.lineMaps.size(); ++k) {
        const LineMap &m = *f.maps.lineMaps[k];
        if (!m.active || bagNumber(m.styles, "LineMap/Assign/ShowInLegend", -1, 1) == 0.0)
            continue;
        rows.push_back({lineMapLook(c, m), resolveLineMapName(f, static_cast<VexEntIndex_t>(k + 1), lineMapRawName(m))});
    }
    if (rows.empty())
        return;

    Canvas &canvas = c.canvas;
    const bool showText = legendNumber(f, "ShowText", 1) != 0.0;
    TextStyle style;
    style.font = static_cast<Font_e>(static_cast<int>(legendNumber(f, "TextShape/Font", Font_Helvetica)));
    style.pixelHeight = textShapePixels(c, kLegend, -1, 2.5);
    style.color = basicColor(static_cast<VexColorIndex_t>(legendNumber(f, "TextColor", 0)));
    style.anchor = TextAnchor_MidLeft;
    const double rowHeight = std::max(1.0, style.pixelHeight * std::max(0.5, legendNumber(f, "RowSpacing", 1.2)));
    const double sample = 3.0 * style.pixelHeight;
    const double gap = 0.5 * style.pixelHeight;
    double textWidth = 0.0;
    if (showText)
        for (const Row &r : rows)
            textWidth = std::max(textWidth, canvas.text().measure(r.name, style).width);
    const double margin = std::max(2.0, legendNumber(f, "Box/Margin", 20.0) / 100.0 * style.pixelHeight);
    const double width = 2 * margin + sample + (showText ? gap + textWidth : 0.0);
    const double height = 2 * margin + rows.size() * rowHeight;

    const PixelRect box = drawLegendBox(c, kLegend, width, height);
    double y = box.y + margin + 0.5 * rowHeight;
    for (const Row &r : rows) {
        const double x0 = box.x + margin, x1 = x0 + sample;
        if (r.look.showLines) {
            canvas.color(r.look.lineColor);
            canvas.lineWidth(r.look.lineWidth);
            canvas.linePattern(r.look.pattern, r.look.patternPixels);
            canvas.line(x0, y, x1, y);
            canvas.linePattern(LinePattern_Solid, 0.0);
            canvas.lineWidth(1.0);
        }
        if (r.look.showSymbols) {
            LineMapLook look = r.look;
            look.symbolPixels = std::min(look.symbolPixels, 0.9 * rowHeight);
            drawSymbol(canvas, look, 0.5 * (x0 + x1), y);
        }
        if (showText)
            canvas.text().draw(x1 + gap, y, r.name, style);
        y += rowHeight;
    }
}

} // namespace vx
