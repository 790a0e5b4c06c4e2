#include "render/ContourLegend.h"

#include "model/DataSet.h"
#include "model/FrameStyle.h"
#include "model/Model.h"
#include "render/Axes.h"
#include "render/NumberFormat.h"
#include "render/PickBuffer.h"
#include "render/TextRenderer.h"

#include <algorithm>
#include <cmath>

namespace vx {
namespace {

constexpr int kContinuousRows = 10;
const std::string kLegend = "GlobalContour/Legend/";

double legendNumber(const Frame &f, const std::string &leaf, int group, double fallback)
{
    return frameNumber(f, kLegend + leaf, group, fallback);
}

Rgb toRgb(Rgb8 c)
{
    return {c.r / 255.0f, c.g / 255.0f, c.b / 255.0f};
}

TextStyle textStyle(FrameDrawContext &c, int group, const char *shape, double defaultPercent)
{
    TextStyle s;
    s.font = static_cast<Font_e>(static_cast<int>(legendNumber(c.frame, std::string(shape) + "TextShape/Font", group, 0)));
    s.pixelHeight = std::max(1.0, textShapePixels(c, kLegend + shape, group, defaultPercent));
    s.color = basicColor(static_cast<VexColorIndex_t>(legendNumber(c.frame, "TextColor", group, 0)));
    s.anchor = TextAnchor_MidLeft;
    return s;
}

} // namespace

LegendLayout contourLegendLayout(FrameDrawContext &c, const ContourColoring &coloring)
{
    LegendLayout L;
    const Frame &f = c.frame;
    const int g = coloring.group();
    if (g < 1 || g > 8 || !coloring.valid() || legendNumber(f, "Show", g, 1) == 0.0)
        return L;
    L.shown = true;
    L.vertical = legendNumber(f, "IsVertical", g, 1) != 0.0;
    Canvas &canvas = c.canvas;
    const TextStyle number = textStyle(c, g, "Number", 2.5);
    const TextStyle headerStyle = textStyle(c, g, "Header", 3.0);
    std::string header;
    if (legendNumber(f, "ShowHeader", g, 1) != 0.0)
        if (const DataSet *ds = frameDataSet(&f))
            if (const std::string *name = ds->varName(coloring.variable()))
                header = *name;
    NumberFormat format;
    format.formatting = static_cast<int>(frameNumber(f, "GlobalContour/Labels/NumFormat/Formatting", g, 3));
    format.precision = static_cast<int>(frameNumber(f, "GlobalContour/Labels/NumFormat/Precision", g, 3));
    const int skip = std::max(1, static_cast<int>(frameNumber(f, "GlobalContour/Labels/AutoLevelSkip", g, 1)));

    // The bar: one swatch per band, or rows of the continuous map; the
    // marks are boundaries between rows (0 to rows) with their values.
    std::vector<std::pair<Rgb8, Rgb8>> colors;
    std::vector<std::pair<int, double>> marks;
    if (coloring.banded()) {
        const auto &levels = coloring.levels();
        for (int b = 0; b < coloring.bandCount(); ++b) {
            if (coloring.stepped()) {
                colors.push_back({coloring.bandColor(b), coloring.bandColor(b)});
                continue;
            }
            // Continuous: each band from the colour of its lower level to
            // that of its upper one.
            const double lo = levels[static_cast<size_t>(std::max(0, b - 1))];
            const double hi = levels[std::min(levels.size() - 1, static_cast<size_t>(b))];
            colors.push_back({coloring.colorOf(lo), coloring.colorOf(hi)});
        }
        for (size_t k = 0; k < levels.size(); k += static_cast<size_t>(skip))
            marks.push_back({static_cast<int>(k) + 1, levels[k]});
    } else {
        const double lo = coloring.rangeMin(), hi = coloring.rangeMax();
        for (int r = 0; r < kContinuousRows; ++r)
            colors.push_back({coloring.colorOf(lo + (hi - lo) * r / kContinuousRows),
                              coloring.colorOf(lo + (hi - lo) * (r + 1) / kContinuousRows)});
        for (int r = 0; r <= kContinuousRows; r += kContinuousRows / 2)
            marks.push_back({r, lo + (hi - lo) * r / kContinuousRows});
    }
    const int rows = static_cast<int>(colors.size());
    const double th = number.pixelHeight;
    const double row = th * std::max(0.5, legendNumber(f, "RowSpacing", g, 1.2));
    const double swatch = 1.5 * th;
    const double gap = 0.5 * th;
    const double margin = std::max(2.0, legendNumber(f, "Box/Margin", g, 20.0) / 100.0 * th);
    std::vector<std::string> texts;
    double labelWidth = 0.0;
    for (const auto &m : marks) {
        texts.push_back(formatNumber(m.second, format));
        labelWidth = std::max(labelWidth, canvas.text().measure(texts.back(), number).width);
    }
    const double headerWidth = header.empty() ? 0.0 : canvas.text().measure(header, headerStyle).width;
    const double headerRow = header.empty() ? 0.0 : headerStyle.pixelHeight * 1.4;
    const double cell = std::max(swatch, labelWidth + gap);
    double w, h;
    if (L.vertical) {
        w = 2 * margin + std::max(swatch + gap + labelWidth, headerWidth);
        h = 2 * margin + headerRow + rows * row;
    } else {
        w = 2 * margin + std::max(rows * cell, headerWidth);
        h = 2 * margin + headerRow + row + 1.4 * th;
    }
    const double ax = c.toPixelX(legendNumber(f, "XYPos/X", g, 95.0));
    const double ay = c.toPixelY(legendNumber(f, "XYPos/Y", g, 80.0));
    const int alignment = static_cast<int>(legendNumber(f, "AnchorAlignment", g, AnchorAlignment_TopRight));
    const int col = std::max(0, std::min(2, alignment % 3)), line = std::max(0, std::min(2, alignment / 3));
    L.box = {ax - 0.5 * col * w, ay - 0.5 * line * h, w, h};

    double top = L.box.y + margin;
    if (!header.empty()) {
        L.labels.push_back({header, L.box.x + margin, top + 0.5 * headerRow, true});
        top += headerRow;
    }
    if (L.vertical) {
        // Lowest values at the bottom.
        const double x0 = L.box.x + margin, bottom = top + rows * row;
        for (int r = 0; r < rows; ++r)
            L.swatches.push_back({{x0, bottom - (r + 1) * row, swatch, row}, colors[static_cast<size_t>(r)].first,
                                  colors[static_cast<size_t>(r)].second});
        for (size_t k = 0; k < marks.size(); ++k)
            L.labels.push_back({texts[k], x0 + swatch + gap, bottom - marks[k].first * row, false});
    } else {
        const double x0 = L.box.x + margin;
        for (int r = 0; r < rows; ++r)
            L.swatches.push_back({{x0 + r * cell, top, cell, row}, colors[static_cast<size_t>(r)].first,
                                  colors[static_cast<size_t>(r)].second});
        for (size_t k = 0; k < marks.size(); ++k) {
            const double width = canvas.text().measure(texts[k], number).width;
            L.labels.push_back({texts[k], x0 + marks[k].first * cell - 0.5 * width, top + row + 0.7 * th, false});
        }
    }
    return L;
}

void drawContourLegend(FrameDrawContext &c, const ContourColoring &coloring)
{
    const LegendLayout L = contourLegendLayout(c, coloring);
    if (!L.shown)
        return;
    const Frame &f = c.frame;
    const int g = coloring.group();
    Canvas &canvas = c.canvas;
    OpenGLInterface &gl = canvas.gl();
    canvas.linePattern(LinePattern_Solid, 0.0);
    if (c.pickPass) {
        if (!c.pickIds)
            return;
        if (const uint32_t id = c.pickIds->allocate(PickObject_ContourLegend, g, 1)) {
            float rgb[3];
            PickIds::color(id, rgb);
            canvas.color(Rgb{rgb[0], rgb[1], rgb[2]});
            canvas.fillRect(L.box);
        }
        return;
    }
    const int boxType = static_cast<int>(legendNumber(f, "Box/BoxType", g, TextBox_None));
    if (boxType == TextBox_Filled) {
        canvas.color(static_cast<VexColorIndex_t>(legendNumber(f, "Box/FillColor", g, 7)));
        canvas.fillRect(L.box);
    }
    gl.glShadeModel(GL_SMOOTH);
    gl.glBegin(GL_QUADS);
    for (const auto &s : L.swatches) {
        const Rgb low = toRgb(s.low), high = toRgb(s.high);
        const GLfloat a[4] = {low.r, low.g, low.b, 1.0f}, b[4] = {high.r, high.g, high.b, 1.0f};
        const PixelRect &r = s.rect;
        if (L.vertical) {
            gl.glColor4fv(a);
            gl.glVertex2d(r.x, r.bottom());
            gl.glVertex2d(r.right(), r.bottom());
            gl.glColor4fv(b);
            gl.glVertex2d(r.right(), r.y);
            gl.glVertex2d(r.x, r.y);
        } else {
            gl.glColor4fv(a);
            gl.glVertex2d(r.x, r.y);
            gl.glVertex2d(r.x, r.bottom());
            gl.glColor4fv(b);
            gl.glVertex2d(r.right(), r.bottom());
            gl.glVertex2d(r.right(), r.y);
        }
    }
    gl.glEnd();
    gl.glShadeModel(GL_FLAT);
    const VexColorIndex_t textColor = static_cast<VexColorIndex_t>(legendNumber(f, "TextColor", g, 0));
    if (legendNumber(f, "OverlayBarGrid", g, 1) != 0.0) {
        canvas.color(textColor);
        canvas.lineWidth(1.0);
        for (const auto &s : L.swatches)
            canvas.strokeRect(s.rect);
    }
    if (boxType != TextBox_None) {
        canvas.color(static_cast<VexColorIndex_t>(legendNumber(f, "Box/Color", g, 0)));
        canvas.lineWidth(c.heightPercent(legendNumber(f, "Box/LineThickness", g, 0.1)));
        canvas.strokeRect(L.box);
        canvas.lineWidth(1.0);
    }
    const TextStyle number = textStyle(c, g, "Number", 2.5);
    const TextStyle header = textStyle(c, g, "Header", 3.0);
    for (const auto &label : L.labels)
        canvas.text().draw(label.x, label.y, label.text, label.header ? header : number);
}

} // namespace vx
