#pragma once
// VantrexGrid: the grid type of the plotting engine's own files, data files
// (".plt") and layouts (".lay", ".lpk"). It builds no cells: the engine
// reads the file, and the grid takes its finite-element zones, variables
// (1, 2, 3 the axes) and solution times from the engine's data set. The load
// reads the file once in a temporary frame; the zones of a plot come from
// reading it again into the current frame.
//
// Load codes: 0; 1 no such file or the engine could not read it; 5 another
// extension; 25 no data set afterwards, or one without finite-element zones.
// Solution times are years from 2000-01-01; times within 5e-6 of the one
// kept before are one step. Values come from the engine, never from the
// grid's reader slots (which answer none). Engine thread.

#include <zqgridreaders/zqgridreaders_export.h>

#include <zqgrid/OpGrid.h>

#include <cstdint>
#include <string>
#include <vector>

namespace vantrexzq {

class GridLoaderFactory;

class ZQGRIDREADERS_EXPORT VantrexGrid : public OpGrid {
public:
    VantrexGrid();
    ~VantrexGrid() override;

    int loadGrid(const GridLoadOptions& options) override;
    // The engine's variables 1, 2 and 3 are the axes.
    int getFixedVariableCount() const override { return 3; }
    int getGeometryVariableCount() const override { return 3; }
    bool flag15() const override { return false; }
    // Ranges of the engine's variables 1, 2 and 3.
    void computeExtents() override;
    bool setZScale(double factor) override;
    bool scale(double sx, double sy, double sz) override;
    bool rotate(double degrees) override;
    bool translate(double x, double y, double z) override;
    // The zones of a plot: the file read again into the current frame.
    bool addVolumeZones() override;
    bool addPlaneZones() override;
    void addBoundaryZones() override;
    // The engine's solution time of the step; std::out_of_range (after the
    // step was stored) for a step outside the time list.
    void setTimeStep(int step) override;
    void setTimeStepIndex(int index) override;
    // The engine's data set is the one this grid read last.
    bool zoneMatchesGeometry(int mode) override;
    // 1, 2, 3: the names of the axis variables; "ERROR" otherwise.
    std::string getFixedVariableName(int number) const override;
    // "ARBSLICE_" zones are slices, "BND_" zones boundaries, other volume
    // zones grid zones.
    void addZoneToSets(int zone, ZoneSets& sets) override;

    int readStaticValues(int geometry, int fileVariable, int porosity, std::vector<float>& values) override;
    int readDynamicValues(int step, int geometry, int fileVariable, int porosity,
                          std::vector<float>& values) override;
    int readValues35(int geometry, int entry, std::vector<float>& values) override;
    bool loadWellStates(int step, const std::shared_ptr<WellStates>& states) override;
    // No cell values of its own: missing.
    float getCellValue(int step, int geometry, int i, int j, int k, int fileVariable, int porosity) override;
    float getCellValue2(int geometry, int i, int j, int k, int fileVariable) override;
    void loadTimeStep(int index) override;

    // Reads the file into the current frame (collapsed to its first zone
    // without texts, geometries and custom labels when asked): 0, 1, 5 or 25.
    int readDataFile(const std::string& path, bool collapse);
    // 0, or 25 when the axes are not variables 1, 2 and 3 (nothing
    // registered then).
    int setupVariables(bool hasTimeSteps);
    // True when the data set has solution times (kept as the time steps).
    bool collectTimeSteps();
    // The Julian day of a solution time.
    double timeToDate(double time) const;

    const std::vector<double>& getTimeList() const { return m_times; }
    const std::vector<std::int32_t>& getFiniteElementZones() const { return m_finiteElementZones; }

private:
    int loadFile(const std::string& path);

    std::vector<double> m_times;
    std::int32_t m_timeMode = 255;
    double m_referenceDay = 0.0;
    std::vector<std::int32_t> m_finiteElementZones;
    std::int64_t m_dataSetId = 0;
    std::string m_axisNames[3];
};

// Registers the engine data-file grid (kind 7) with the factory.
ZQGRIDREADERS_EXPORT void registerEngineDataFileGridType(GridLoaderFactory& factory);

} // namespace vantrexzq
