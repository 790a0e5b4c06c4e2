#pragma once
// How a variable is shown when it colours a plot: its contour range and
// range kind, legend layout, colour map, cut-offs and a few flags. The plot
// style options keep one entry per variable of their variable table (entry
// 0 is "GLOBAL"), in the same numbering. Main thread.

#include <zqplotoptions/zqplotoptions_export.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace vantrexzq {

// The time-of-flight variable of streamlines: "TOF" ignoring case.
ZQPLOTOPTIONS_EXPORT bool isTofVariableName(const std::string& name);

class ZQPLOTOPTIONS_EXPORT VarRangeStyleItem {
public:
    explicit VarRangeStyleItem(const std::string& name);
    ~VarRangeStyleItem();

    VarRangeStyleItem(const VarRangeStyleItem&) = delete;
    VarRangeStyleItem& operator=(const VarRangeStyleItem&) = delete;

    // Every field but the name back to its default; the time-of-flight
    // variable gets 25 legend levels.
    void reset();

    const std::string& getName() const { return name; }
    // "TOF" ignoring case.
    bool isTimeOfFlight() const;

    // The setters of range kind, scale, minimum, maximum and the reverse
    // flag answer 1 and change nothing when the value is already stored
    // (doubles compared exactly), else store it and answer 0.
    int setRangeType(std::int32_t value);
    int setScale(double value);
    int setMin(double value);
    int setMax(double value);
    int setReverseAxis(std::int32_t value);
    // Scale 0 (logarithmic) for true, 1 for false.
    int setScaleFromFlag(bool logarithmic);
    bool isScaleZero() const { return scale == 0.0; }
    void setLegendLevels(std::int32_t value) { legendLevels = value; }

    void setText(const std::string& value)
    {
        text = value;
        hasText = 1;
    }
    void setCutoffBelow(double value, bool on)
    {
        cutoffBelow = value;
        cutoffBelowSet = on ? 1 : 0;
    }
    void setCutoffAbove(double value, bool on)
    {
        cutoffAbove = value;
        cutoffAboveSet = on ? 1 : 0;
    }
    void setLegendLabels(std::int32_t value) { legendLabels = value; }
    void setColorMap(std::int32_t value) { colorMap = value; }
    void setInvert(std::int32_t value) { invert = value; }
    void setLegendOrient(std::int32_t value) { legendOrient = value; }
    void setNumTicks(std::int32_t value) { numTicks = value; }
    void setSpacing(double value) { spacing = value; }

    const std::string& getText() const { return text; }
    bool getHasText() const { return hasText != 0; }
    bool isCutoffBelowSet() const { return cutoffBelowSet != 0; }
    bool isCutoffAboveSet() const { return cutoffAboveSet != 0; }
    std::int32_t getLegendLabels() const { return legendLabels; }
    // 1 "SMALL RAINBOW", 2 "LARGE RAINBOW", 3 "TWO COLOR", 4 "GRAY SCALE".
    std::int32_t getColorMap() const { return colorMap; }
    // 1 "AUTO", 2 "NEVER", 3 "ALWAYS".
    std::int32_t getInvert() const { return invert; }
    // 1 horizontal, 2 vertical.
    std::int32_t getLegendOrient() const { return legendOrient; }
    std::int32_t getNumTicks() const { return numTicks; }
    double getCutoffBelow() const { return cutoffBelow; }
    double getCutoffAbove() const { return cutoffAbove; }
    double getSpacing() const { return spacing; }
    double getScale() const { return scale; }
    double getMin() const { return min; }
    double getMax() const { return max; }
    std::int32_t getLegendLevels() const { return legendLevels; }
    // 1 frame, 2 data, 3 manual.
    std::int32_t getRangeType() const { return rangeType; }
    std::int32_t getReverseAxis() const { return *reverseAxis; }

private:
    std::string name;
    std::string text;
    std::uint8_t hasText = 0;
    std::uint8_t cutoffBelowSet = 0;
    std::uint8_t cutoffAboveSet = 0;
    std::int32_t legendLabels = 5;
    std::int32_t colorMap = 1;
    std::int32_t invert = 1;
    std::int32_t legendOrient = 1;
    std::int32_t numTicks = 1;
    double cutoffBelow = 0.0;
    double cutoffAbove = 1000.0;
    double spacing = 0.0;
    double scale = 1.0;
    double min = 0.0;
    double max = 1000.0;
    std::int32_t legendLevels = 20;
    std::int32_t rangeType = 1;
    std::unique_ptr<std::int32_t> reverseAxis;
};

// The entries, one per variable entry number (0 "GLOBAL").
class ZQPLOTOPTIONS_EXPORT VarRangeStyle {
public:
    VarRangeStyle() = default;

    VarRangeStyle(const VarRangeStyle&) = delete;
    VarRangeStyle& operator=(const VarRangeStyle&) = delete;

    // One entry per name, in order.
    void rebuild(const std::vector<std::string>& names);
    // Appends an entry for the name; returns its number.
    int append(const std::string& name);
    int size() const { return static_cast<int>(items.size()); }
    // Null outside the entries.
    VarRangeStyleItem* at(int number);
    const VarRangeStyleItem* at(int number) const;

private:
    std::vector<std::unique_ptr<VarRangeStyleItem>> items;
};

} // namespace vantrexzq
