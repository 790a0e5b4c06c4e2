#pragma once
// What the grid model asks of the grid data controller that holds its grid.
// The controller library implements it and gives it to every grid it
// creates (OpGrid::setController); a grid without a controller (the console
// preprocessor, tests) answers through DetachedGridController.
//
// The settings are read when an operation needs them; the controller keeps
// them current. Main thread.

#include <zqgrid/zqgrid_export.h>

#include <zqgrid/GridControllerSettings.h>

#include <functional>
#include <string>
#include <vector>

namespace vantrex {
namespace toolbox {
class Set;
}
} // namespace vantrex

namespace vantrexzq {

class OpGrid;
struct EquationRecord;

class ZQGRID_EXPORT GridControllerInterface {
public:
    virtual ~GridControllerInterface();

    // --- grids --------------------------------------------------------------

    // The active grid (in a comparison the reference grid); null when none.
    virtual OpGrid* getActiveGrid() const = 0;
    // The grids of the loaded data sets, in list order.
    virtual std::vector<OpGrid*> getLoadedGrids() const = 0;
    // While data sets are compared, the grid shown in grid frame d (0: the
    // current frame); null otherwise or when none.
    virtual OpGrid* getFrameGrid(int frame) const = 0;
    // 10 while the 2D grid plot is built or shown, 11 for the 3D grid plot,
    // 0 before either.
    virtual int getCurrentPlotKind() const = 0;

    // --- settings -------------------------------------------------------------

    virtual const PreprocessSettings& getPreprocessSettings() const = 0;
    // Read, and written by the grid state file before a grid is finished.
    virtual PendingGridTransform& getPendingTransform() = 0;
    virtual const GridDisplaySettings& getDisplaySettings() const = 0;
    // Restored from a grid state file.
    virtual void setInvertIjkBlanking(bool invert) = 0;
    // The active grid's porosity view: 1 matrix, 2 fracture, 3 both,
    // 4 matrix minus fracture; 1 without an active dual-porosity grid.
    virtual int getPorosityDisplay() const = 0;
    virtual const DeltaSettings& getDeltaSettings() const = 0;
    virtual int getComparedDataSetCount() const = 0;
    virtual const GridFrameLayout& getFrameLayout() const = 0;
    // The saturation names when saturations are shown, then the plotted
    // variable of each grid frame as the engine names it.
    virtual void listVariablesInUse(std::vector<std::string>& names) const = 0;
    virtual const QuickCellSelection& getQuickCell() const = 0;
    virtual const ColumnStatisticSettings& getColumnStatistics() const = 0;
    virtual const ValueBlankingSettings& getValueBlanking() const = 0;
    // Hands the eight value-blanking conditions to the engine.
    virtual void applyValueBlanking() = 0;
    // The same for the current frame only (the frame whose slice zones are
    // being rebuilt stays current).
    virtual void applyValueBlankingToCurrentFrame() = 0;
    // Switches the eighth condition ("BLANK"), which clips the arbitrary
    // slices to their segments.
    virtual void setSliceBlankingCondition(bool on) = 0;
    virtual const SliceSettings& getSliceSettings() const = 0;
    // The 1-based grid-variable number of the current contour variable.
    virtual int getContourVariableNumber() const = 0;
    virtual const CompanionUseSettings& getCompanionUseSettings() const = 0;

    // --- equations ------------------------------------------------------------

    // The controller's grid equations in list order.
    virtual std::vector<const EquationRecord*> getGridEquations() const = 0;
    virtual const DerivedMapState& getDerivedMapState() const = 0;
    // Evaluates one engine data-alter equation over the zones; false on
    // failure.
    virtual bool evaluateEquation(const std::string& equation, const vantrex::toolbox::Set& zones,
                                  int options) = 0;
    // Adds the names as engine variables when a data set exists.
    virtual void addEquationVariables(const std::vector<std::string>& names) = 0;
    // Recreates the grid's time-step equation variables in the engine; the
    // controller reports its own failures.
    virtual void createTimeStepEquationVariables(OpGrid& grid) = 0;

    // --- plots ----------------------------------------------------------------

    // Redraws the well overlays in every frame when wells are shown.
    virtual void redrawWells() = 0;
    // The probe dialog is shown.
    virtual bool isProbeDialogVisible() const = 0;
    // The point-in-polygon test of the shape drawn in the frame with that
    // engine geometry id (grid X, Y in a 2D frame, 3D view coordinates in a
    // 3D frame); empty when it is no valid shape.
    virtual std::function<bool(double, double)> readPolygon(int geometryId) const = 0;
};

} // namespace vantrexzq
