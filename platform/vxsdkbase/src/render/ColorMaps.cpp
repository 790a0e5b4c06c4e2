#include "render/ColorMaps.h"

#include "model/Blanking.h"
#include "model/DataSet.h"
#include "model/FrameStyle.h"
#include "model/Maps.h"
#include "model/Model.h"
#include "style/StyleState.h"

#include <algorithm>
#include <cmath>
#include <sstream>

namespace vx {
namespace {

// 0 black, 1 red, 2 green, 3 blue, 4 cyan, 5 yellow, 6 purple, 7 white; 8 to
// 63 ("Custom1" to "Custom56") are seven rows of eight hues (red, orange,
// yellow, green, cyan, blue, purple, magenta), from dark to light.
const Rgb8 kPrimary[8] = {{0, 0, 0},     {255, 0, 0},   {0, 255, 0},   {0, 0, 255},
                          {0, 255, 255}, {255, 255, 0}, {255, 0, 255}, {255, 255, 255}};
const Rgb8 kHues[8] = {{255, 0, 0},   {255, 128, 0}, {255, 255, 0}, {0, 192, 0},
                       {0, 224, 224}, {0, 64, 255},  {128, 0, 224}, {224, 0, 160}};
const char *const kPrimaryNames[8] = {"Black", "Red", "Green", "Blue", "Cyan", "Yellow", "Purple", "White"};

Rgb8 defaultColor(int index)
{
    if (index < 8)
        return kPrimary[index];
    const int k = index - 8;
    const Rgb8 hue = kHues[k % 8];
    const int row = k / 8; // 0 darkest .. 6 lightest
    auto channel = [row](uint8_t c) {
        // Rows 0-2 darken the hue, row 3 is the hue, rows 4-6 mix in white.
        if (row < 3)
            return static_cast<uint8_t>(c * (row + 1) / 4);
        if (row == 3)
            return c;
        return static_cast<uint8_t>(c + (255 - c) * (row - 3) / 4);
    };
    return {channel(hue.r), channel(hue.g), channel(hue.b)};
}

std::string colorName(int index)
{
    return index < 8 ? kPrimaryNames[index] : "Custom" + std::to_string(index - 7);
}

// A channel written for a basic colour replaces the palette's.
void overrideChannel(const std::string &name, const char *channel, uint8_t &value)
{
    const StyleBag &bag = styleState().globalStyles;
    const std::string path = "BasicColor/" + name + "/" + channel;
    if (!bagHolds(bag, path))
        return;
    const double v = bagNumber(bag, path, -1, -1.0);
    if (v >= 0.0)
        value = static_cast<uint8_t>(std::min(255.0, v));
}

struct Stop {
    double at;
    Rgb8 c;
};

const std::vector<Stop> &stopsOf(int kind)
{
    static const std::vector<Stop> small = {
        {0.0, {0, 0, 255}}, {0.25, {0, 255, 255}}, {0.5, {0, 255, 0}}, {0.75, {255, 255, 0}}, {1.0, {255, 0, 0}}};
    static const std::vector<Stop> large = {{0.0, {128, 0, 192}},  {1.0 / 7, {0, 0, 255}},   {2.0 / 7, {0, 255, 255}},
                                            {3.0 / 7, {0, 255, 0}}, {4.0 / 7, {255, 255, 0}}, {5.0 / 7, {255, 128, 0}},
                                            {6.0 / 7, {255, 0, 0}}, {1.0, {255, 0, 160}}};
    static const std::vector<Stop> grey = {{0.0, {0, 0, 0}}, {1.0, {255, 255, 255}}};
    static const std::vector<Stop> two = {{0.0, {0, 0, 255}}, {1.0, {255, 0, 0}}};
    switch (kind) {
    case 1:
        return large;
    case 3:
        return grey;
    case 6:
        return two;
    default:
        return small;
    }
}

uint8_t mix(uint8_t a, uint8_t b, double t)
{
    return static_cast<uint8_t>(std::lround(a + (b - a) * t));
}

} // namespace

bool basicColor(int index, Rgb8 &out)
{
    if (index < 0 || index > 63)
        return false;
    Rgb8 c = defaultColor(index);
    const std::string name = colorName(index);
    overrideChannel(name, "R", c.r);
    overrideChannel(name, "G", c.g);
    overrideChannel(name, "B", c.b);
    out = c;
    return true;
}

Rgb8 basicColorOr(int index, Rgb8 fallback)
{
    Rgb8 c;
    return basicColor(index, c) ? c : fallback;
}

bool isColorMapKind(int kind)
{
    return kind == 0 || kind == 1 || kind == 3 || kind == 6;
}

Rgb8 colorMapKindColor(int kind, double f)
{
    const auto &stops = stopsOf(kind);
    if (!(f > 0.0))
        return stops.front().c;
    if (f >= 1.0)
        return stops.back().c;
    for (size_t k = 1; k < stops.size(); ++k) {
        if (f <= stops[k].at) {
            const Stop &a = stops[k - 1], &b = stops[k];
            const double t = (f - a.at) / (b.at - a.at);
            return {mix(a.c.r, b.c.r, t), mix(a.c.g, b.c.g, t), mix(a.c.b, b.c.b, t)};
        }
    }
    return stops.back().c;
}

int contourColorMapKind(int mapNumber)
{
    const int kind = static_cast<int>(bagNumber(styleState().globalStyles, "GlobalColorMap/ContourColorMap", mapNumber, 0));
    return isColorMapKind(kind) ? kind : 0;
}

ContourColoring::ContourColoring(Frame &frame, int group) : group_(group)
{
    const DataSet *ds = frameDataSet(&frame);
    const VexEntIndex_t vars = ds ? ds->varCount() : 0;
    if (group == 0) {
        static const char *const channels[3] = {"GlobalRGB/RedChannelVar", "GlobalRGB/GreenChannelVar",
                                                "GlobalRGB/BlueChannelVar"};
        valid_ = true;
        for (int c = 0; c < 3; ++c) {
            rgbVars_[c] = static_cast<VexEntIndex_t>(frameNumber(frame, channels[c], -1, 0));
            if (rgbVars_[c] < 1 || rgbVars_[c] > vars)
                valid_ = false;
        }
        min_ = frameNumber(frame, "GlobalRGB/RangeMin", -1, 0.0);
        max_ = frameNumber(frame, "GlobalRGB/RangeMax", -1, 1.0);
        return;
    }
    if (group < 1 || group > 8)
        return;
    var_ = static_cast<VexEntIndex_t>(frameNumber(frame, "GlobalContour/Var", group, 0));
    valid_ = var_ >= 1 && var_ <= vars;
    levels_ = frame.maps.contourLevels[group - 1];
    const int map = static_cast<int>(frameNumber(frame, "GlobalContour/ColorMapFilter/Group", group, 1));
    kind_ = contourColorMapKind(std::max(1, std::min(4, map)));
    reverse_ = frameNumber(frame, "GlobalContour/ColorMapFilter/ReverseColorMap", group, 0) != 0;
    continuous_ = frameNumber(frame, "GlobalContour/ColorMapFilter/ColorMapDistribution", group, 0) == 1;
    cutMin_ = frameNumber(frame, "GlobalContour/ColorCutoff/IncludeMin", group, 0) != 0;
    cutMax_ = frameNumber(frame, "GlobalContour/ColorCutoff/IncludeMax", group, 0) != 0;
    cutMinValue_ = frameNumber(frame, "GlobalContour/ColorCutoff/RangeMin", group, 0.0);
    cutMaxValue_ = frameNumber(frame, "GlobalContour/ColorCutoff/RangeMax", group, 1.0);
    if (valid_ && !banded()) {
        double lo = 0.0, hi = 0.0;
        if (fieldDataRange(frame, var_, lo, hi)) {
            min_ = lo;
            max_ = hi;
        }
    } else if (banded()) {
        min_ = levels_.front();
        max_ = levels_.back();
    }
}

Rgb8 ContourColoring::mapAt(double f) const
{
    return colorMapKindColor(kind_, reverse_ ? 1.0 - f : f);
}

int ContourColoring::bandOf(double value) const
{
    return static_cast<int>(std::upper_bound(levels_.begin(), levels_.end(), value) - levels_.begin());
}

Rgb8 ContourColoring::bandColor(int band) const
{
    const int last = bandCount() - 1;
    if (last <= 0)
        return mapAt(0.5);
    return mapAt(static_cast<double>(std::max(0, std::min(band, last))) / last);
}

Rgb8 ContourColoring::colorOf(double value) const
{
    if (stepped())
        return bandColor(bandOf(value));
    const double span = max_ - min_;
    return mapAt(span > 0.0 ? (value - min_) / span : 0.5);
}

Rgb8 ContourColoring::rgbOf(double r, double g, double b) const
{
    const double span = max_ - min_;
    auto channel = [&](double v) {
        const double f = span > 0.0 ? (v - min_) / span : 0.0;
        return static_cast<uint8_t>(std::lround(255.0 * std::max(0.0, std::min(1.0, f))));
    };
    return {channel(r), channel(g), channel(b)};
}

bool ContourColoring::cutOff(double value) const
{
    return (cutMin_ && value < cutMinValue_) || (cutMax_ && value > cutMaxValue_) || std::isnan(value);
}

const std::string &ContourColoring::signature() const
{
    if (!signature_.empty())
        return signature_;
    std::ostringstream s;
    s.precision(17);
    s << group_ << ':' << valid_ << ':' << var_ << ':' << rgbVars_[0] << ',' << rgbVars_[1] << ',' << rgbVars_[2]
      << ':' << kind_ << ':' << reverse_ << continuous_ << ':' << cutMin_ << cutMax_ << ':' << cutMinValue_ << ',' << cutMaxValue_
      << ':' << min_ << ',' << max_ << ':';
    for (double l : levels_)
        s << l << ',';
    // The basic colours the maps do not use cannot change the picture; the
    // map kind is enough.
    signature_ = s.str();
    return signature_;
}

} // namespace vx
