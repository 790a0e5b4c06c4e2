#pragma once
// The controller of a grid that no grid data controller holds (the console
// preprocessor, tests): the controller's default settings, no other grids,
// no plots; equations are not evaluated.

#include <zqgrid/zqgrid_export.h>

#include <zqgrid/GridControllerInterface.h>

namespace vantrexzq {

class ZQGRID_EXPORT DetachedGridController : public GridControllerInterface {
public:
    OpGrid* getActiveGrid() const override { return nullptr; }
    std::vector<OpGrid*> getLoadedGrids() const override { return {}; }
    OpGrid* getFrameGrid(int) const override { return nullptr; }
    int getCurrentPlotKind() const override { return plotKind; }

    const PreprocessSettings& getPreprocessSettings() const override { return preprocess; }
    PendingGridTransform& getPendingTransform() override { return transform; }
    const GridDisplaySettings& getDisplaySettings() const override { return display; }
    void setInvertIjkBlanking(bool invert) override { display.invertIjkBlanking = invert; }
    int getPorosityDisplay() const override { return 1; }
    const DeltaSettings& getDeltaSettings() const override { return delta; }
    int getComparedDataSetCount() const override { return 0; }
    const GridFrameLayout& getFrameLayout() const override { return frames; }
    void listVariablesInUse(std::vector<std::string>& names) const override { names.clear(); }
    const QuickCellSelection& getQuickCell() const override { return quickCell; }
    const ColumnStatisticSettings& getColumnStatistics() const override { return columns; }
    const ValueBlankingSettings& getValueBlanking() const override { return blanking; }
    void applyValueBlanking() override {}
    void applyValueBlankingToCurrentFrame() override {}
    void setSliceBlankingCondition(bool on) override { blanking.conditions[7].on = on; }
    const SliceSettings& getSliceSettings() const override { return slices; }
    int getContourVariableNumber() const override { return 0; }
    const CompanionUseSettings& getCompanionUseSettings() const override { return companionUse; }

    std::vector<const EquationRecord*> getGridEquations() const override { return {}; }
    const DerivedMapState& getDerivedMapState() const override { return derivedMaps; }
    bool evaluateEquation(const std::string&, const vantrex::toolbox::Set&, int) override { return false; }
    void addEquationVariables(const std::vector<std::string>&) override {}
    void createTimeStepEquationVariables(OpGrid&) override {}

    void redrawWells() override {}
    bool isProbeDialogVisible() const override { return false; }
    std::function<bool(double, double)> readPolygon(int) const override { return {}; }

    // The settings, for whoever runs the grid without a controller.
    int plotKind = 0;
    PreprocessSettings preprocess;
    PendingGridTransform transform;
    GridDisplaySettings display;
    DeltaSettings delta;
    GridFrameLayout frames;
    QuickCellSelection quickCell;
    ColumnStatisticSettings columns;
    ValueBlankingSettings blanking;
    SliceSettings slices;
    DerivedMapState derivedMaps;
    CompanionUseSettings companionUse;
};

} // namespace vantrexzq
