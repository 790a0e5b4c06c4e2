#pragma once
// The plot style options (PlotOptionsXY) as the grid model asks for them
// (GridPlotOptionsInterface), so that one options object serves the grid
// and the XY plots. The program registers one with
// Service<GridPlotOptionsInterface>. The multi-frame test and the
// matrix-minus-fracture view of the contour levels come from the grid data
// controller given (none: no comparison, no active grid). Main thread.

#include <zqgrid/zqgrid_export.h>

#include <zqgrid/GridPlotOptionsInterface.h>

namespace vantrexzq {

class GridControllerInterface;
class PlotOptionsXY;

class ZQGRID_EXPORT PlotOptionsGridAdapter : public GridPlotOptionsInterface {
public:
    // The alias lists of a variable-table entry, in the order the alias
    // search tries them.
    enum AliasList { AliasShortName = 0, AliasLongName = 1, AliasCount = 5 };

    PlotOptionsGridAdapter(PlotOptionsXY& options, GridControllerInterface* controller);
    ~PlotOptionsGridAdapter() override;

    void setController(GridControllerInterface* controller) { m_controller = controller; }

    void selectPlotFrame(int index) override;
    void activateMainFrame() override;
    int getCurrentFrameIndex() const override;
    bool isMultiFrame() const override;
    void centre2DAxisRange(char axis, double minimum, double maximum) override;

    bool useTimeLabels() const override;
    int getWellSymbolMode() const override;
    int getWellSymbolModeLimit() const override;
    int getWellSymbolOffset() const override;

    // The entry of the name, long names tried first.
    int findVariable(const std::string& name) const override;
    int getVariableRangeMode(int index) const override;
    void getVariableUserRange(int index, double& minimum, double& maximum) const override;
    // Lists 0 the short name, 1 the long name, 2 to 4 aliases 1 to 3.
    std::string getVariableAlias(int list, int index) const override;
    void getFixedContourRange(double& minimum, double& maximum) const override;

    int setContourLevels(int group, const std::string& name, bool isSaturation, bool globalRange, bool fixed,
                         double& minimum, double& maximum) override;
    void setContourGroupStyle(int group, const std::string& name, bool waterSaturation, int levelCount,
                              bool final) override;

private:
    PlotOptionsXY& m_options;
    GridControllerInterface* m_controller;
};

} // namespace vantrexzq
