#pragma once
// A cross plot of grid cells: for every counted cell of the shown zones the
// values of up to four grid variables (slot 0 X, 1 Y, 2 Z in 3D, 3 the
// colour), gathered as floats, and the engine data set "CrossPlot" of one
// ordered zone of all points in a 2D or 3D Cartesian frame. The caller holds
// the engine lock.

#include <zqplot/zqplot_export.h>

#include <zqplot/StatData.h>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace vantrex {
namespace toolbox {
class Set;
}
} // namespace vantrex

namespace vantrexzq {

class ZQPLOT_EXPORT CrossPlot : public StatData {
public:
    CrossPlot() = default;
    ~CrossPlot() override;

    void setup(int expectedCount, bool threeD, bool colourBy, const std::array<int, 4>& slotVariables,
               const std::array<double, 4>& low, const std::array<double, 4>& high);
    bool usesSlot(int slot) const;
    bool is3D() const { return (slotMask & 4) != 0; }
    void getVariableRange(int slot, double& low, double& high) const;
    // Appends the values of every counted cell of the listed zones; the
    // cells counted (0 without a data set or with a slot variable beyond
    // its variables).
    int gatherFromZones(const vantrex::toolbox::Set& zones);
    // The data set of the used slots' names and the frame; the number of
    // points, 0 when nothing was gathered.
    int createDataSet(const std::array<std::string, 4>& names);
    // Writes each used slot's values into the next data-set variable; the
    // set receives those variables.
    void writeValues(vantrex::toolbox::Set& written) const;
    void setup2DFrame() const;
    void setup3DFrame() const;
    void applyAxisStyle() const;

    int numSlots = 4;
    std::int16_t slotMask = 3;
    std::array<std::int16_t, 4> slotBits{1, 2, 4, 8};
    std::array<int, 4> variables{};
    std::array<double, 4> rangeLow{};
    std::array<double, 4> rangeHigh{};
    std::array<std::vector<float>, 4> values;
};

} // namespace vantrexzq
