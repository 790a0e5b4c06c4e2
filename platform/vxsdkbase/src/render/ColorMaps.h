// Colours: the 64 basic colours, the built-in contour colour maps and the
// colouring of a contour group (variable, levels, colour map, cut-offs).
//
// Contour colour maps 1 to 4 ("GlobalColorMap" "ContourColorMap", object =
// map number) each take one built-in kind:
//   0 small rainbow  blue, cyan, green, yellow, red
//   1 large rainbow  purple, blue, cyan, green, yellow, orange, red, magenta
//   3 grey scale     black to white
//   6 two colour     blue to red
// A contour group ("GlobalContour", object = group 1 to 8) uses the map
// "ColorMapFilter" "Group" (1 to 4), reversed when "ReverseColorMap" is on.
// With levels the values fall into bands: below the first level band 0,
// between level k and k + 1 band k, above the last level band n; band b of
// n + 1 bands takes the map's colour at b / n ("ColorMapFilter"
// "ColorMapDistribution" 0, banded). With distribution 1 (continuous) the
// colour follows the value from the first level to the last, and without
// levels over the variable's range in the frame.
// "ColorCutoff" "IncludeMin"/"RangeMin" and "IncludeMax"/"RangeMax" leave
// values below or above them unflooded.
#pragma once

#include <vxsdkbase/VexTypes.h>

#include <cstdint>
#include <string>
#include <vector>

namespace vx {

struct Frame;

struct Rgb8 {
    uint8_t r = 0, g = 0, b = 0;
    bool operator==(const Rgb8 &o) const { return r == o.r && g == o.g && b == o.b; }
};

struct ColorF {
    float r = 0.0f, g = 0.0f, b = 0.0f, a = 1.0f;
};

inline ColorF toColorF(Rgb8 c, float alpha = 1.0f)
{
    return {c.r / 255.0f, c.g / 255.0f, c.b / 255.0f, alpha};
}

// Basic colour 0..63, with the "BasicColor" / name / "R", "G", "B"
// overrides; false for other indexes.
bool basicColor(int index, Rgb8 &out);
// Basic colour or black.
Rgb8 basicColorOr(int index, Rgb8 fallback = {});

// The built-in colour-map kinds, and the colour of a kind at f (0..1).
bool isColorMapKind(int kind);
Rgb8 colorMapKindColor(int kind, double f);
// The kind contour colour map number (1 to 4) is set to.
int contourColorMapKind(int mapNumber);

class ContourColoring {
public:
    // The colouring of contour group 1..8 of the frame (RGB colouring for 0,
    // from the "GlobalRGB" channel variables).
    ContourColoring(Frame &frame, int group);

    int group() const { return group_; }
    bool isRGB() const { return group_ == 0; }
    // A variable to colour by (all three channels for RGB).
    bool valid() const { return valid_; }
    VexEntIndex_t variable() const { return var_; }
    VexEntIndex_t channel(int c) const { return rgbVars_[c]; }
    const std::vector<double> &levels() const { return levels_; }
    bool banded() const { return !levels_.empty(); }
    // One colour per band (banded distribution with levels); otherwise the
    // colour follows the value continuously from rangeMin to rangeMax.
    bool stepped() const { return banded() && !continuous_; }
    int bandCount() const { return static_cast<int>(levels_.size()) + 1; }
    int bandOf(double value) const;
    Rgb8 bandColor(int band) const;
    // The colour of a value (banded or continuous).
    Rgb8 colorOf(double value) const;
    // The colour of the group's map at f (0 to 1), reversal included.
    Rgb8 mapColor(double f) const { return mapAt(f); }
    // The colour of RGB channel values.
    Rgb8 rgbOf(double r, double g, double b) const;
    // Values the cut-offs leave unflooded.
    bool cutOff(double value) const;
    double rangeMin() const { return min_; }
    double rangeMax() const { return max_; }
    int colorMapKind() const { return kind_; }
    bool reversed() const { return reverse_; }
    // Everything the colours depend on, for caches (made once).
    const std::string &signature() const;

private:
    Rgb8 mapAt(double f) const;

    int group_;
    bool valid_ = false;
    VexEntIndex_t var_ = 0;
    VexEntIndex_t rgbVars_[3] = {0, 0, 0};
    std::vector<double> levels_;
    int kind_ = 0;
    bool reverse_ = false;
    bool continuous_ = false;
    bool cutMin_ = false, cutMax_ = false;
    double cutMinValue_ = 0.0, cutMaxValue_ = 0.0;
    double min_ = 0.0, max_ = 1.0;
    mutable std::string signature_;
};

} // namespace vx
