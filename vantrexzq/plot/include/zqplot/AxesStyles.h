#pragma once
// The program's copy of the ten axes of an XY frame (index 0..4 X1..X5,
// 5..9 Y1..Y5): range, reversal and coordinate scale, each with an in-use
// flag, and whether the held values are written and applied (keepStored).
// Saved as the "AxisStyle" element. Engine calls take the engine lock.

#include <zqplot/zqplot_export.h>

#include <array>
#include <cstdint>

namespace vantrexzq {

class FileAbstract;
class XMLFile;

class ZQPLOT_EXPORT AxesStyles {
public:
    static constexpr int kAxisCount = 10;

    AxesStyles() = default;
    virtual ~AxesStyles();
    AxesStyles(const AxesStyles&) = default;
    AxesStyles& operator=(const AxesStyles&) = default;

    // Reads the axes in use (all ten with force) from the current frame; each
    // read axis becomes in use, and keepStored is set when any was read.
    void captureFromEngine(bool force);
    // With keepStored: range, reversal and scale of every axis in use.
    void applyToEngine() const;
    void clearInUse();
    // Letter 'Y' for a Y axis, anything else X; number 1..5.
    void markInUse(char letter, int number);

    // The "AxisStyle" element, only when keepStored.
    void writeXML(FileAbstract& file) const;
    // After the opening tag; false after a tag mismatch.
    bool readXML(XMLFile& file);

    // The index of an axis (0..9); -1 for a number outside 1..5.
    static int indexOf(char letter, int number);

    std::array<std::int32_t, kAxisCount> coordScale{};
    std::array<double, kAxisCount> rangeMin{};
    std::array<double, kAxisCount> rangeMax{};
    std::array<bool, kAxisCount> isReversed{};
    std::array<bool, kAxisCount> inUse{};
    bool keepStored = false;
};

} // namespace vantrexzq
