#pragma once
// What the grid model asks of the plot style options (the singleton of plot
// styles of grid and XY frames). The plot-options library implements it and
// registers it with Service<GridPlotOptionsInterface>; without a registered
// provider (the console preprocessor, grids outside the program) the grid
// model answers as the options would without frames, variable table or
// styles: nothing is activated, no variable is known, no levels are made.
// Main thread; the caller holds the engine lock.

#include <zqgrid/zqgrid_export.h>

#include <zqcore/Services.h>

#include <string>

namespace vantrexzq {

class ZQGRID_EXPORT GridPlotOptionsInterface {
public:
    static constexpr const char* serviceName = "The plot style options of the grid plots";
    virtual ~GridPlotOptionsInterface();

    // --- frames ---------------------------------------------------------------

    // Brings plot frame index forward (0: the current frame's index).
    virtual void selectPlotFrame(int index) = 0;
    // Makes XY frame 1 current when a grid or special frame is.
    virtual void activateMainFrame() = 0;
    // The current frame among the plot frames; negative for special
    // frames, 0 when unknown.
    virtual int getCurrentFrameIndex() const = 0;
    // Data sets are compared, the active grid shows both porosity kinds, or
    // several frames are asked for.
    virtual bool isMultiFrame() const = 0;
    // Keeps the 2D axis's width and centres the range in it.
    virtual void centre2DAxisRange(char axis, double minimum, double maximum) = 0;

    // --- integer options ------------------------------------------------------

    // Option 11: time labels (non-zero) or date labels (0).
    virtual bool useTimeLabels() const = 0;
    // Options 74 and 75: the well-symbol position mode (1 ... the mode
    // limit) and offset; the limit of the mode.
    virtual int getWellSymbolMode() const = 0;
    virtual int getWellSymbolModeLimit() const = 0;
    virtual int getWellSymbolOffset() const = 0;

    // --- variable table -------------------------------------------------------

    // Index of the trimmed name in the variable table; 0 or less when absent.
    virtual int findVariable(const std::string& name) const = 0;
    // The range mode of entry index (3: a user range is set) and its user
    // range.
    virtual int getVariableRangeMode(int index) const = 0;
    virtual void getVariableUserRange(int index, double& minimum, double& maximum) const = 0;
    // The alias of entry index in alias list 0 ... 4 (the order the alias
    // search uses); empty when none.
    virtual std::string getVariableAlias(int list, int index) const = 0;
    // The fixed contour range.
    virtual void getFixedContourRange(double& minimum, double& maximum) const = 0;

    // --- contour levels -------------------------------------------------------

    // Builds and applies the levels of the group for the range; the level
    // count.
    virtual int setContourLevels(int group, const std::string& name, bool isSaturation, bool globalRange,
                                 bool fixed, double& minimum, double& maximum) = 0;
    virtual void setContourGroupStyle(int group, const std::string& name, bool waterSaturation, int levelCount,
                                      bool final) = 0;
};

// The registered options, or null.
inline GridPlotOptionsInterface* gridPlotOptions()
{
    return Service<GridPlotOptionsInterface>::find();
}

} // namespace vantrexzq
