#include "render/ContourLegend.h"

#include "model/Blanking.h"
#include "model/DataSet.h"
#include "model/Model.h"
#include "render/FieldPlot.h"
#include "render/PickBuffer.h"

#include <vxsdkrendering_gl/OpenGLInterface.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace vx {
namespace {

using GL = vantrex::sdk::rendering::OpenGLInterface;

constexpr int kContinuousRows = 10;

LegendText &legendText()
{
    static LegendText *t = new LegendText;
    return *t;
}

double textWidth(const std::string &text, int font, double height)
{
    const LegendText &t = legendText();
    if (t.width)
        return t.width(text, font, height);
    return 0.6 * height * static_cast<double>(text.size()); // an estimate
}

double legendNumberOf(const Frame &f, const char *leaf, int group, double fallback)
{
    return frameStyleNumber(f, std::string("GlobalContour/Legend/") + leaf, group, fallback);
}

void setColor(GL &gl, Rgb8 c)
{
    const GLfloat v[4] = {c.r / 255.0f, c.g / 255.0f, c.b / 255.0f, 1.0f};
    gl.glColor4fv(v);
}

void rectangle(GL &gl, GLenum mode, double x0, double y0, double x1, double y1)
{
    gl.glBegin(mode);
    gl.glVertex2d(x0, y0);
    gl.glVertex2d(x1, y0);
    gl.glVertex2d(x1, y1);
    gl.glVertex2d(x0, y1);
    gl.glEnd();
}

} // namespace

void setLegendText(LegendText text)
{
    legendText() = std::move(text);
}

std::string legendNumber(double value, int precision)
{
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.*g", std::max(1, std::min(16, precision)), value);
    return buffer;
}

LegendLayout contourLegendLayout(const Frame &frame, const ContourColoring &c, int width, int height)
{
    LegendLayout L;
    const int g = c.group();
    if (g < 1 || g > 8 || !c.valid() || width <= 0 || height <= 0)
        return L;
    if (legendNumberOf(frame, "Show", g, 1) == 0)
        return L;
    L.shown = true;
    const bool vertical = legendNumberOf(frame, "IsVertical", g, 1) != 0;
    const int font = static_cast<int>(legendNumberOf(frame, "NumberTextShape/Font", g, 0));
    const int headerFont = static_cast<int>(legendNumberOf(frame, "HeaderTextShape/Font", g, 0));
    L.numberHeight = std::max(1.0, legendNumberOf(frame, "NumberTextShape/Height", g, 2.5) / 100.0 * height);
    L.headerHeight = std::max(1.0, legendNumberOf(frame, "HeaderTextShape/Height", g, 3.0) / 100.0 * height);
    const double rowSpacing = std::max(0.5, legendNumberOf(frame, "RowSpacing", g, 1.2));
    const double margin = std::max(0.0, legendNumberOf(frame, "Box/Margin", g, 1.0)) / 100.0 * height;
    const int skip = std::max(1, static_cast<int>(frameStyleNumber(frame, "GlobalContour/Labels/AutoLevelSkip", g, 1)));
    const int precision = static_cast<int>(frameStyleNumber(frame, "GlobalContour/Labels/NumFormat/Precision", g, 3));
    const bool header = legendNumberOf(frame, "ShowHeader", g, 1) != 0;
    std::string headerText;
    if (header)
        if (const DataSet *ds = frameDataSet(&frame))
            if (const std::string *name = ds->varName(c.variable()))
                headerText = *name;

    // The bar: one swatch per band, or rows of the continuous map.
    const int rows = c.banded() ? c.bandCount() : kContinuousRows;
    std::vector<std::pair<Rgb8, Rgb8>> colors;
    std::vector<std::pair<int, double>> marks; // boundary index (0..rows) and its value
    if (c.banded()) {
        for (int b = 0; b < rows; ++b)
            colors.push_back({c.bandColor(b), c.bandColor(b)});
        const auto &levels = c.levels();
        for (size_t k = 0; k < levels.size(); k += static_cast<size_t>(skip))
            marks.push_back({static_cast<int>(k) + 1, levels[k]});
    } else {
        const double lo = c.rangeMin(), hi = c.rangeMax();
        for (int r = 0; r < rows; ++r)
            colors.push_back({c.colorOf(lo + (hi - lo) * r / rows), c.colorOf(lo + (hi - lo) * (r + 1) / rows)});
        for (int r = 0; r <= rows; r += std::max(1, skip) * rows / 2)
            marks.push_back({r, lo + (hi - lo) * r / rows});
    }
    const double th = L.numberHeight;
    const double swatchW = 1.5 * th;
    const double row = rowSpacing * th;
    const double gap = 0.5 * th;
    double labelW = 0.0;
    std::vector<std::string> markTexts;
    for (const auto &m : marks) {
        markTexts.push_back(legendNumber(m.second, precision));
        labelW = std::max(labelW, textWidth(markTexts.back(), font, th));
    }
    const double headerW = headerText.empty() ? 0.0 : textWidth(headerText, headerFont, L.headerHeight);
    const double headerH = headerText.empty() ? 0.0 : rowSpacing * L.headerHeight;

    double w, h;
    if (vertical) {
        w = 2 * margin + std::max(swatchW + gap + labelW, headerW);
        h = 2 * margin + headerH + rows * row;
    } else {
        const double cell = std::max(swatchW, labelW + gap);
        w = 2 * margin + std::max(rows * cell, headerW);
        h = 2 * margin + headerH + row + th * rowSpacing;
    }
    const int anchor = std::max(0, std::min(8, static_cast<int>(legendNumberOf(frame, "AnchorAlignment", g, 2))));
    const double ax = legendNumberOf(frame, "XYPos/X", g, 95.0) / 100.0 * width;
    const double ay = legendNumberOf(frame, "XYPos/Y", g, 80.0) / 100.0 * height;
    const double left = ax - w * (anchor % 3) / 2.0;
    const double top = ay + h * (anchor / 3) / 2.0;
    L.x0 = left;
    L.x1 = left + w;
    L.y1 = top;
    L.y0 = top - h;

    double y = top - margin;
    if (!headerText.empty()) {
        L.labels.push_back({headerText, left + margin, y - 0.5 * headerH, true});
        y -= headerH;
    }
    if (vertical) {
        const double barTop = y, barBottom = y - rows * row;
        const double sx0 = left + margin, sx1 = sx0 + swatchW;
        for (int r = 0; r < rows; ++r)
            L.swatches.push_back({sx0, barBottom + r * row, sx1, barBottom + (r + 1) * row, colors[static_cast<size_t>(r)].first,
                                  colors[static_cast<size_t>(r)].second});
        for (size_t k = 0; k < marks.size(); ++k)
            L.labels.push_back({markTexts[k], sx1 + gap, barBottom + marks[k].first * row, false});
        (void)barTop;
    } else {
        const double cell = std::max(swatchW, labelW + gap);
        const double sy1 = y, sy0 = y - row;
        for (int r = 0; r < rows; ++r)
            L.swatches.push_back({left + margin + r * cell, sy0, left + margin + (r + 1) * cell, sy1,
                                  colors[static_cast<size_t>(r)].first, colors[static_cast<size_t>(r)].second});
        for (size_t k = 0; k < marks.size(); ++k) {
            const double x = left + margin + marks[k].first * cell;
            L.labels.push_back({markTexts[k], x - 0.5 * textWidth(markTexts[k], font, th), sy0 - 0.5 * th * rowSpacing, false});
        }
    }
    return L;
}

void drawContourLegend(GL &gl, const Frame &frame, const FieldTarget &target, const ContourColoring &c)
{
    const LegendLayout L = contourLegendLayout(frame, c, target.width, target.height);
    if (!L.shown)
        return;
    const int g = c.group();
    gl.glMatrixMode(GL_PROJECTION);
    gl.glLoadIdentity();
    gl.glOrtho(0.0, target.width, 0.0, target.height, -1.0, 1.0);
    gl.glMatrixMode(GL_MODELVIEW);
    gl.glLoadIdentity();
    gl.glDisable(GL_LINE_STIPPLE);
    if (target.pick) {
        const uint32_t id = target.pick->allocate(PickObject_ContourLegend, g, 1);
        if (id) {
            GLfloat v[4] = {0, 0, 0, 1};
            PickIds::color(id, v);
            gl.glColor4fv(v);
            rectangle(gl, GL_QUADS, L.x0, L.y0, L.x1, L.y1);
        }
        return;
    }
    const int boxType = static_cast<int>(legendNumberOf(frame, "Box/BoxType", g, 0));
    const float boxLine =
        std::max(1.0f, static_cast<float>(legendNumberOf(frame, "Box/LineThickness", g, 0.1) / 100.0 * target.height));
    if (boxType == TextBox_Filled) {
        setColor(gl, basicColorOr(static_cast<int>(legendNumberOf(frame, "Box/FillColor", g, 7)), {255, 255, 255}));
        rectangle(gl, GL_QUADS, L.x0, L.y0, L.x1, L.y1);
    }
    gl.glShadeModel(GL_SMOOTH);
    gl.glBegin(GL_QUADS);
    for (const auto &s : L.swatches) {
        setColor(gl, s.bottom);
        gl.glVertex2d(s.x0, s.y0);
        gl.glVertex2d(s.x1, s.y0);
        setColor(gl, s.top);
        gl.glVertex2d(s.x1, s.y1);
        gl.glVertex2d(s.x0, s.y1);
    }
    gl.glEnd();
    const Rgb8 textColor = basicColorOr(static_cast<int>(legendNumberOf(frame, "TextColor", g, 0)));
    if (legendNumberOf(frame, "OverlayBarGrid", g, 1) != 0 && !L.swatches.empty()) {
        setColor(gl, textColor);
        gl.glLineWidth(1.0f);
        for (const auto &s : L.swatches)
            rectangle(gl, GL_LINE_LOOP, s.x0, s.y0, s.x1, s.y1);
    }
    if (boxType == TextBox_Filled || boxType == TextBox_Hollow) {
        setColor(gl, basicColorOr(static_cast<int>(legendNumberOf(frame, "Box/Color", g, 0))));
        gl.glLineWidth(boxLine);
        rectangle(gl, GL_LINE_LOOP, L.x0, L.y0, L.x1, L.y1);
    }
    const LegendText &text = legendText();
    if (!text.draw)
        return;
    const int font = static_cast<int>(legendNumberOf(frame, "NumberTextShape/Font", g, 0));
    const int headerFont = static_cast<int>(legendNumberOf(frame, "HeaderTextShape/Font", g, 0));
    for (const auto &label : L.labels)
        text.draw(label.text, label.header ? headerFont : font, label.header ? L.headerHeight : L.numberHeight, label.x,
                  label.y, textColor);
}

} // namespace vx
