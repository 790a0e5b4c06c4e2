#include "render/Axes.h"

#include "model/FrameStyle.h"
#include "model/Model.h"
#include "render/DynamicLabels.h"
#include "render/NumberFormat.h"
#include "render/TextRenderer.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace vx {
namespace {

constexpr size_t kMaxTicks = 400;
constexpr double kSlotPercent = 8.0; // distance between stacked axes, percent of the frame
// "AxisLine" "AxisAlignment" values that put an axis on a side of its own.
constexpr int kAlignLowSide = 2;
constexpr int kAlignHighSide = 3;

double along(const AxisScale &s, double v)
{
    if (!s.log)
        return v;
    return v > 0.0 ? std::log10(v) : std::numeric_limits<double>::quiet_NaN();
}

double niceStep(double span, int divisions)
{
    if (!(span > 0.0) || !std::isfinite(span))
        return 1.0;
    const double raw = span / divisions;
    const double magnitude = std::pow(10.0, std::floor(std::log10(raw)));
    const double f = raw / magnitude;
    return (f <= 1.0 ? 1.0 : f <= 2.0 ? 2.0 : f <= 5.0 ? 5.0 : 10.0) * magnitude;
}

void linearTicks(double lo, double hi, double step, double anchor, int minorCount, std::vector<AxisTick> &out)
{
    if (!(step > 0.0) || !std::isfinite(step) || (hi - lo) / step > kMaxTicks)
        return;
    const double eps = 1e-9 * step;
    const double first = anchor + std::ceil((lo - anchor) / step - 1e-9) * step;
    const int minors = std::max(0, std::min(minorCount, 20));
    // The minor ticks of the division before the first major tick too.
    for (double v = first - step; v <= hi + eps && out.size() < 4 * kMaxTicks; v += step) {
        const double major = std::abs(v) < eps ? 0.0 : v;
        if (major >= lo - eps)
            out.push_back({major, true});
        for (int k = 1; k <= minors; ++k) {
            const double m = major + k * step / (minors + 1);
            if (m >= lo - eps && m <= hi + eps)
                out.push_back({m, false});
        }
    }
}

std::string detailOf(const std::string &group, char letter)
{
    return group + (letter == 'X' ? "/XDetail/" : "/YDetail/");
}

double axisNumber(const FrameDrawContext &c, const XYAxis &a, const std::string &leaf, double fallback)
{
    return frameNumber(c.frame, detailOf(a.group, a.letter) + leaf, a.number, fallback);
}

bool axisFlag(const FrameDrawContext &c, const XYAxis &a, const std::string &leaf, bool fallback)
{
    return axisNumber(c, a, leaf, fallback ? 1.0 : 0.0) != 0.0;
}

double tickLength(const FrameDrawContext &c)
{
    return std::max(3.0, c.heightPercent(1.5));
}

} // namespace

double AxisScale::toPixel(double value) const
{
    const double lo = along(*this, min), hi = along(*this, max), v = along(*this, value);
    if (!std::isfinite(v) || !std::isfinite(lo) || !std::isfinite(hi) || hi == lo)
        return std::numeric_limits<double>::quiet_NaN();
    const double p = pixelMin + (v - lo) / (hi - lo) * (pixelMax - pixelMin);
    // Far outside the picture the exact place no longer matters.
    return std::max(-1e7, std::min(1e7, p));
}

bool AxisScale::valid() const
{
    const double lo = along(*this, min), hi = along(*this, max);
    return std::isfinite(lo) && std::isfinite(hi) && hi != lo;
}

std::vector<AxisTick> axisTicks(const AxisScale &s, bool autoGrid, double spacing, double anchor, int minorCount)
{
    std::vector<AxisTick> ticks;
    if (!s.valid())
        return ticks;
    const double lo = std::min(s.min, s.max), hi = std::max(s.min, s.max);
    if (s.log) {
        const double dlo = std::log10(lo), dhi = std::log10(hi);
        const double first = std::ceil(dlo - 1e-9), last = std::floor(dhi + 1e-9);
        if (last >= first) {
            const double every = std::max(1.0, std::ceil((last - first + 1) / 12.0));
            for (double d = std::floor(dlo); d <= last && ticks.size() < kMaxTicks; d += 1.0) {
                const double decade = std::pow(10.0, d);
                const bool onStep = std::fmod(d - first, every) == 0.0;
                if (d >= first && onStep)
                    ticks.push_back({decade, true});
                if (minorCount > 0 && every == 1.0)
                    for (int k = 2; k <= 9; ++k) {
                        const double m = k * decade;
                        if (m >= lo && m <= hi)
                            ticks.push_back({m, false});
                    }
            }
            return ticks;
        }
        // Less than a decade: plain values.
    }
    double step = niceStep(hi - lo, 5);
    double from = 0.0;
    if (!autoGrid && spacing > 0.0 && (hi - lo) / spacing <= kMaxTicks) {
        step = spacing;
        from = std::isfinite(anchor) ? anchor : 0.0;
    }
    linearTicks(lo, hi, step, from, minorCount, ticks);
    return ticks;
}

double textShapePixels(const FrameDrawContext &c, const std::string &prefix, LgIndex_t offset, double defaultPercent)
{
    const double height = frameNumber(c.frame, prefix + "TextShape/Height", offset, defaultPercent);
    const int units = static_cast<int>(frameNumber(c.frame, prefix + "TextShape/SizeUnits", offset, Units_Frame));
    if (units == Units_Point)
        return height / 72.0 * c.pixelsPerInch;
    return c.heightPercent(height);
}

XYAxis makeXYAxis(const FrameDrawContext &c, char letter, int number, const PixelRect &grid, int slot,
                  const std::string &variableName)
{
    return makeAxis(c, "XYLineAxis", letter, number, grid, slot, variableName);
}

XYAxis makeAxis(const FrameDrawContext &c, const std::string &group, char letter, int number, const PixelRect &grid,
                int slot, const std::string &variableName)
{
    XYAxis a;
    a.group = group;
    a.letter = letter;
    a.number = number;
    const std::string d = detailOf(group, letter);
    a.scale.min = frameNumber(c.frame, d + "RangeMin", number, 0.0);
    a.scale.max = frameNumber(c.frame, d + "RangeMax", number, 1.0);
    a.scale.log = frameNumber(c.frame, d + "CoordScale", number, 0.0) == 1.0;
    const bool reversed = frameFlag(c.frame, d + "IsReversed", number);
    const double offset = frameNumber(c.frame, d + "AxisLine/Offset", number, 0.0);
    // The side of the grid area the line stands on: axis 1 low, the others
    // high, unless the axis names its side.
    const int alignment = group == "XYLineAxis" ? static_cast<int>(frameNumber(c.frame, d + "AxisLine/AxisAlignment", number, 0)) : 0;
    const bool aligned = alignment == kAlignLowSide || alignment == kAlignHighSide;
    const bool lowSide = aligned ? alignment == kAlignLowSide : slot == 0;
    const int stacked = aligned ? 0 : slot;
    if (letter == 'X') {
        a.scale.pixelMin = reversed ? grid.right() : grid.x;
        a.scale.pixelMax = reversed ? grid.x : grid.right();
        const double shift = offset != 0.0 ? c.heightPercent(offset) : (stacked > 1 ? c.heightPercent(kSlotPercent) * (stacked - 1) : 0.0);
        a.outward = lowSide ? 1 : -1;
        a.linePosition = lowSide ? grid.bottom() + shift : grid.y - shift;
    } else {
        a.scale.pixelMin = reversed ? grid.y : grid.bottom();
        a.scale.pixelMax = reversed ? grid.bottom() : grid.y;
        const double shift = offset != 0.0 ? c.widthPercent(offset) : (stacked > 1 ? c.widthPercent(kSlotPercent) * (stacked - 1) : 0.0);
        a.outward = lowSide ? -1 : 1;
        a.linePosition = lowSide ? grid.x - shift : grid.right() + shift;
    }
    const int mode = static_cast<int>(frameNumber(c.frame, d + "Title/TitleMode", number, 1));
    if (mode == 2)
        a.title = frameText(c.frame, d + "Title/Text", number);
    else if (mode == 1)
        a.title = variableName;
    a.ticks = axisTicks(a.scale, frameFlag(c.frame, d + "AutoGrid", number, true),
                        frameNumber(c.frame, d + "GRSpacing", number, 0.0),
                        frameNumber(c.frame, d + "GRAnchor", number, 0.0),
                        static_cast<int>(frameNumber(c.frame, d + "Ticks/NumMinOrTicks", number, 0)));
    return a;
}

void drawGridLines(FrameDrawContext &c, const XYAxis &a, const PixelRect &grid)
{
    Canvas &canvas = c.canvas;
    for (const bool major : {false, true}) {
        const std::string kind = major ? "Gridlines/" : "MinorGridlines/";
        if (!axisFlag(c, a, kind + "Show", false))
            continue;
        canvas.color(static_cast<VexColorIndex_t>(axisNumber(c, a, kind + "Color", 0)));
        canvas.lineWidth(c.heightPercent(axisNumber(c, a, kind + "LineThickness", 0.1)));
        canvas.linePattern(static_cast<LinePattern_e>(static_cast<int>(axisNumber(c, a, kind + "LinePattern", 0))),
                           c.heightPercent(axisNumber(c, a, kind + "PatternLength", 2.0)));
        for (const AxisTick &t : a.ticks) {
            if (t.major != major)
                continue;
            const double p = a.scale.toPixel(t.value);
            if (!std::isfinite(p))
                continue;
            if (a.letter == 'X')
                canvas.line(p, grid.y, p, grid.bottom());
            else
                canvas.line(grid.x, p, grid.right(), p);
        }
        canvas.linePattern(LinePattern_Solid, 0.0);
        canvas.lineWidth(1.0);
    }
}

void drawAxis(FrameDrawContext &c, const XYAxis &a)
{
    Canvas &canvas = c.canvas;
    const bool isX = a.letter == 'X';
    const double lo = std::min(a.scale.pixelMin, a.scale.pixelMax);
    const double hi = std::max(a.scale.pixelMin, a.scale.pixelMax);
    const Rgb lineColor = basicColor(static_cast<VexColorIndex_t>(axisNumber(c, a, "AxisLine/Color", 0)));
    const double thickness = std::max(1.0, c.heightPercent(axisNumber(c, a, "AxisLine/LineThickness", 0.1)));
    if (axisFlag(c, a, "AxisLine/Show", true)) {
        canvas.color(lineColor);
        canvas.lineWidth(thickness);
        if (isX)
            canvas.line(lo, a.linePosition, hi, a.linePosition);
        else
            canvas.line(a.linePosition, lo, a.linePosition, hi);
    }

    // Ticks.
    const double length = tickLength(c);
    const int direction = static_cast<int>(axisNumber(c, a, "Ticks/TickDirection", 0));
    double from = 0.0, to = a.outward * length; // outward from the line
    if (direction == 1)
        to = -a.outward * length;
    else if (direction == 2)
        from = -a.outward * length / 2, to = a.outward * length / 2;
    if (axisFlag(c, a, "Ticks/ShowOnAxisLine", true)) {
        canvas.color(lineColor);
        canvas.lineWidth(thickness);
        for (const AxisTick &t : a.ticks) {
            const double p = a.scale.toPixel(t.value);
            if (!std::isfinite(p) || p < lo - 0.5 || p > hi + 0.5)
                continue;
            const double k = t.major ? 1.0 : 0.5;
            if (isX)
                canvas.line(p, a.linePosition + from * k, p, a.linePosition + to * k);
            else
                canvas.line(a.linePosition + from * k, p, a.linePosition + to * k, p);
        }
    }
    canvas.lineWidth(1.0);

    // Tick labels, outside the ticks.
    const std::string d = detailOf(a.group, a.letter);
    double labelExtent = 0.0;
    const double outside = std::max(0.0, a.outward * to);
    if (axisFlag(c, a, "TickLabel/Show", true)) {
        NumberFormat format;
        format.formatting = static_cast<int>(axisNumber(c, a, "TickLabel/NumFormat/Formatting", NumberFormat_BestFloat));
        format.precision = static_cast<int>(axisNumber(c, a, "TickLabel/NumFormat/Precision", 6));
        format.timeDateFormat = frameText(c.frame, d + "TickLabel/NumFormat/TimeDateFormat", a.number, "mm/dd/yyyy");
        TextStyle style;
        style.font = static_cast<Font_e>(static_cast<int>(axisNumber(c, a, "TickLabel/TextShape/Font", Font_Helvetica)));
        style.pixelHeight = textShapePixels(c, d + "TickLabel/", a.number, 2.5);
        style.color = basicColor(static_cast<VexColorIndex_t>(axisNumber(c, a, "TickLabel/Color", 0)));
        style.angle = axisNumber(c, a, "TickLabel/Angle", 0.0);
        if (isX)
            style.anchor = a.outward > 0 ? TextAnchor_HeadCenter : TextAnchor_Center;
        else
            style.anchor = a.outward < 0 ? TextAnchor_MidRight : TextAnchor_MidLeft;
        const std::string dynamicName = format.formatting == NumberFormat_DynamicLabel
                                            ? frameText(c.frame, d + "TickLabel/NumFormat/DynamicLabelName", a.number)
                                            : std::string();
        const double gap = outside + c.heightPercent(axisNumber(c, a, "TickLabel/Offset", 1.0));
        const int skip = std::max(1, static_cast<int>(axisNumber(c, a, "TickLabel/Skip", 1)));
        int index = 0;
        for (const AxisTick &t : a.ticks) {
            if (!t.major)
                continue;
            const double p = a.scale.toPixel(t.value);
            if (!std::isfinite(p) || p < lo - 0.5 || p > hi + 0.5)
                continue;
            if (index++ % skip != 0)
                continue;
            std::string label;
            const DynamicLabel dynamic =
                dynamicName.empty() ? DynamicLabel::Unnamed : dynamicLabel(dynamicName, t.value, label);
            if (dynamic == DynamicLabel::None)
                continue;
            if (dynamic == DynamicLabel::Unnamed)
                label = formatNumber(t.value, format);
            const TextExtent e = canvas.text().measure(label, style);
            if (isX) {
                canvas.text().draw(p, a.linePosition + a.outward * gap, label, style);
                labelExtent = std::max(labelExtent, e.ascent + e.descent);
            } else {
                canvas.text().draw(a.linePosition + a.outward * gap, p, label, style);
                labelExtent = std::max(labelExtent, e.width);
            }
        }
        labelExtent += gap;
    } else {
        labelExtent = outside;
    }

    // Title, beyond the labels (or at its own offset).
    if (a.title.empty())
        return;
    TextStyle title;
    title.font = static_cast<Font_e>(static_cast<int>(axisNumber(c, a, "Title/TextShape/Font", Font_Helvetica)));
    title.pixelHeight = textShapePixels(c, d + "Title/", a.number, 3.0);
    title.color = basicColor(static_cast<VexColorIndex_t>(axisNumber(c, a, "Title/Color", 0)));
    const double set = axisNumber(c, a, "Title/Offset", 0.0);
    const double distance = set > 0.0 ? c.heightPercent(set) : labelExtent + 0.4 * title.pixelHeight;
    const double middle = 0.5 * (lo + hi);
    if (isX) {
        title.anchor = a.outward > 0 ? TextAnchor_HeadCenter : TextAnchor_Center;
        canvas.text().draw(middle, a.linePosition + a.outward * distance, a.title, title);
    } else {
        // Turned to read upwards; its top faces away from the grid on the
        // left, towards it on the right.
        title.angle = 90.0;
        title.anchor = a.outward < 0 ? TextAnchor_Center : TextAnchor_HeadCenter;
        canvas.text().draw(a.linePosition + a.outward * distance, middle, a.title, title);
    }
}

} // namespace vx
