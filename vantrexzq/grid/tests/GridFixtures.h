// Grids of the tests that reach the engine: lattices of cells built straight
// into geometries, a reader whose values follow a formula, a controller
// with loaded grids and plot options registered for the test's lifetime.
#pragma once

#include "GeometryFixtures.h"

#include <zqgrid_testsupport/TestGrid.h>

#include <zqgrid/CompanionVariableRegistry.h>
#include <zqgrid/DetachedGridController.h>
#include <zqgrid/GridDataRecord.h>
#include <zqgrid/GridGeometry.h>
#include <zqgrid/GridPlotOptionsInterface.h>

#include <zqcore/EngineLock.h>
#include <zqcore_testsupport/EngineFixture.h>

#include <vxsdkbase/VexUtil.h>

#include <functional>
#include <memory>
#include <ostream>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace gridtest {

// A grid whose reader gives, per cell slot, 1000 x step + 100 x variable +
// slot (static: 100 x variable + slot), plus 0.5 for the fracture; the
// variables listed in `unreadable` read nothing.
class ValueGrid : public TestGrid {
public:
    std::set<int> unreadable;
    // (step, geometry, variable, porosity) of every dynamic read, in order.
    std::vector<std::vector<int>> dynamicReads;
    int staticReads = 0;
    // Extra values a reader appends (a reader that disagrees on the count).
    int extraValues = 0;
    // Added to every value read (a second case of the same grid).
    float bias = 0.0f;

    static float dynamicValue(int step, int variable, int porosity, int slot)
    {
        return float(1000 * step + 100 * variable + slot) + (porosity == 2 ? 0.5f : 0.0f);
    }
    static float staticValue(int variable, int porosity, int slot)
    {
        return float(100 * variable + slot) + (porosity == 2 ? 0.5f : 0.0f);
    }

    int readDynamicValues(int step, int g, int variable, int porosity, std::vector<float>& values) override
    {
        dynamicReads.push_back({step, g, variable, porosity});
        if (unreadable.count(variable))
            return 0;
        values.resize(values.size() + std::size_t(extraValues));
        for (std::size_t slot = 0; slot < values.size(); ++slot)
            values[slot] = dynamicValue(step, variable, porosity, int(slot)) + bias;
        return int(values.size());
    }
    int readStaticValues(int, int variable, int porosity, std::vector<float>& values) override
    {
        ++staticReads;
        if (unreadable.count(100 + variable))
            return 0;
        for (std::size_t slot = 0; slot < values.size(); ++slot)
            values[slot] = staticValue(variable, porosity, int(slot)) + bias;
        return int(values.size());
    }
    float getCellValue(int step, int, int i, int, int, int variable, int porosity) override
    {
        return dynamicValue(step, variable, porosity, i - 1);
    }

    // A geometry built as a lattice (see buildGeometryLattice).
    vantrexzq::GridGeometry& lattice(int index, int ni, int nj, int nk, double x0 = 0, double y0 = 0,
                                     double z0 = 0, double dx = 1, double dy = 1, double dz = 1)
    {
        vantrexzq::GridGeometry* geometry = getOrCreateGeometry(index);
        buildGeometryLattice(*geometry, ni, nj, nk, x0, y0, z0, dx, dy, dz);
        return *geometry;
    }
    // The inactive-cell geometry of index (cells of activity -1).
    vantrexzq::GridGeometry& inactiveLattice(int index, int ni, int nj, int nk, double x0 = 0)
    {
        if (inactiveGeometries.size() < std::size_t(geometryCapacity))
            inactiveGeometries.resize(std::size_t(geometryCapacity));
        auto geometry = std::make_unique<vantrexzq::GridGeometry>();
        geometry->setOwner(this);
        geometry->setInactive(true);
        geometry->setName(geometryNames[std::size_t(index)]);
        buildGeometryLattice(*geometry, ni, nj, nk, x0);
        vantrexzq::HexCellPool& pool = geometry->cells();
        for (std::uint32_t n = 0; n < pool.cellCount(); ++n)
            pool.cell(n).setActivity(-1);
        geometry->countCells();
        inactiveGeometries[std::size_t(index)] = std::move(geometry);
        inactiveLoaded = 1;
        return *inactiveGeometries[std::size_t(index)];
    }
    void setPorosityMaskDirect(int mask) { porosityMask = mask; }
    void setNncData(bool on) { dataRecord->hasNncData = on ? 1 : 0; }
    void setDerivedNames(std::vector<std::string> names)
    {
        derivedVariableNames = std::move(names);
        derivedVariableCount = int(derivedVariableNames.size());
    }
    void setWells(std::vector<std::string> names, std::vector<std::int32_t> heads)
    {
        simWellNames = std::move(names);
        simWellHeads = std::move(heads);
        simWellCount = int(simWellNames.size());
    }
    void setSurveyWells(std::vector<std::string> names, std::vector<std::int32_t> heads)
    {
        surveyWellNames = std::move(names);
        surveyWellHeads = std::move(heads);
        surveyWellCount = int(surveyWellNames.size());
    }
    void setStep(int step) { currentStep = step; }
    void setReferenceAxes(float x2, float y2, float x3, float y3)
    {
        referenceAxes.present = true;
        referenceAxes.points[1] = {x2, y2};
        referenceAxes.points[2] = {x3, y3};
    }
    void setFlaggedCells(bool on) { hasFlaggedCells = on; }
    void setEquationApplies(int entry) { equationApplies[std::size_t(entry)] = 1; }
    std::vector<vantrexzq::ZoneTag>& zoneList() { return zoneKinds; }
    void setCompanionRegistry()
    {
        companionVariables = std::make_unique<vantrexzq::CompanionVariableRegistry>(13, 1, 0, 0, 0);
    }
    void setCompanionRegistry(int fixed, int dynamic, int statics, int derived, int further)
    {
        companionVariables =
            std::make_unique<vantrexzq::CompanionVariableRegistry>(fixed, dynamic, statics, derived, further);
    }
};

// A controller of the tests: its loaded grids and active grid are set by
// the test.
class TestController : public vantrexzq::DetachedGridController {
public:
    std::vector<vantrexzq::OpGrid*> loaded;
    vantrexzq::OpGrid* active = nullptr;
    int equationRebuilds = 0;
    std::function<bool(double, double)> polygon;
    int porosityDisplay = 1;
    int comparedCount = 0;

    vantrexzq::OpGrid* getActiveGrid() const override { return active; }
    std::vector<vantrexzq::OpGrid*> getLoadedGrids() const override { return loaded; }
    void createTimeStepEquationVariables(vantrexzq::OpGrid&) override { ++equationRebuilds; }
    int getPorosityDisplay() const override { return porosityDisplay; }
    int getComparedDataSetCount() const override { return comparedCount; }
    std::function<bool(double, double)> readPolygon(int geometryId) const override
    {
        return geometryId == 7 ? polygon : std::function<bool(double, double)>();
    }
};

// Plot options of the tests, registered while the object lives.
class FakePlotOptions : public vantrexzq::GridPlotOptionsInterface {
public:
    FakePlotOptions() { vantrexzq::Service<vantrexzq::GridPlotOptionsInterface>::setInstance(this); }
    ~FakePlotOptions() override { vantrexzq::Service<vantrexzq::GridPlotOptionsInterface>::setInstance(nullptr); }

    std::vector<int> selectedFrames;
    int mainFrameActivations = 0;
    int currentFrame = 1;
    bool multiFrame = false;
    std::vector<std::string> centred;
    bool timeLabels = false;
    int symbolMode = 1;
    int symbolModeLimit = 4;
    int symbolOffset = 0;
    // Variable table: name -> (range mode, user min, user max, aliases).
    struct Entry {
        int rangeMode = 0;
        double minimum = 0.0;
        double maximum = 0.0;
        std::vector<std::string> aliases;
    };
    std::vector<std::pair<std::string, Entry>> table;
    double fixedMinimum = 0.0;
    double fixedMaximum = 1.0;
    // Every setContourLevels call as "group name sat global fixed min max".
    std::vector<std::string> levelCalls;
    std::vector<std::string> styleCalls;
    int levelCount = 10;

    void selectPlotFrame(int index) override { selectedFrames.push_back(index); }
    void activateMainFrame() override { ++mainFrameActivations; }
    int getCurrentFrameIndex() const override { return currentFrame; }
    bool isMultiFrame() const override { return multiFrame; }
    void centre2DAxisRange(char axis, double minimum, double maximum) override
    {
        centred.push_back(std::string(1, axis) + " " + std::to_string(minimum) + " " + std::to_string(maximum));
    }
    bool useTimeLabels() const override { return timeLabels; }
    int getWellSymbolMode() const override { return symbolMode; }
    int getWellSymbolModeLimit() const override { return symbolModeLimit; }
    int getWellSymbolOffset() const override { return symbolOffset; }
    int findVariable(const std::string& name) const override
    {
        for (std::size_t n = 0; n < table.size(); ++n)
            if (table[n].first == name)
                return int(n) + 1;
        return 0;
    }
    int getVariableRangeMode(int index) const override { return entry(index).rangeMode; }
    void getVariableUserRange(int index, double& minimum, double& maximum) const override
    {
        minimum = entry(index).minimum;
        maximum = entry(index).maximum;
    }
    std::string getVariableAlias(int list, int index) const override
    {
        const Entry& e = entry(index);
        return std::size_t(list) < e.aliases.size() ? e.aliases[std::size_t(list)] : std::string();
    }
    void getFixedContourRange(double& minimum, double& maximum) const override
    {
        minimum = fixedMinimum;
        maximum = fixedMaximum;
    }
    int setContourLevels(int group, const std::string& name, bool isSaturation, bool globalRange, bool fixed,
                         double& minimum, double& maximum) override
    {
        levelCalls.push_back(std::to_string(group) + " " + name + " " + std::to_string(isSaturation) + " "
                             + std::to_string(globalRange) + " " + std::to_string(fixed) + " "
                             + std::to_string(minimum) + " " + std::to_string(maximum));
        return levelCount;
    }
    void setContourGroupStyle(int group, const std::string& name, bool water, int levels, bool final) override
    {
        styleCalls.push_back(std::to_string(group) + " " + name + " " + std::to_string(water) + " "
                             + std::to_string(levels) + " " + std::to_string(final));
    }

private:
    const Entry& entry(int index) const
    {
        static const Entry none;
        return index >= 1 && std::size_t(index) <= table.size() ? table[std::size_t(index - 1)].second : none;
    }
};

// A fresh engine with a 3D frame.
class GridEngineTest : public zqcoretest::EngineTest {
protected:
    void SetUp() override
    {
        zqcoretest::EngineTest::SetUp();
        initWithFrame();
        setPlotType(PlotType_Cartesian3D);
    }

    static std::string zoneName(VexEntIndex_t zone)
    {
        vantrexzq::ZQAppLock lock;
        return vantrexzq::zoneName(zone);
    }
    static std::vector<std::string> zoneNames()
    {
        vantrexzq::ZQAppLock lock;
        std::vector<std::string> names;
        for (VexEntIndex_t z = 1; z <= VexUtilDataSetGetNumZones(); ++z)
            names.push_back(vantrexzq::zoneName(z));
        return names;
    }
    static std::vector<double> values(VexEntIndex_t zone, VexEntIndex_t variable)
    {
        vantrexzq::ZQAppLock lock;
        std::vector<double> out;
        const FieldData_s* ref = VexUtilDataValueGetReadableNativeRef(zone, variable);
        if (!ref)
            return out;
        for (LgIndex_t n = 1; n <= VexUtilDataValueGetCountByRef(ref); ++n)
            out.push_back(VexUtilDataValueGetByRef(ref, n));
        return out;
    }
    static std::vector<LgIndex_t> nodeMap(VexEntIndex_t zone)
    {
        vantrexzq::ZQAppLock lock;
        std::vector<LgIndex_t> out;
        LgIndex_t nodes = 0, elements = 0, perElement = 0;
        VexUtilZoneGetInfo(zone, &nodes, &elements, &perElement, nullptr, nullptr, nullptr, nullptr);
        const NodeMap_s* map = VexUtilDataNodeGetReadableRef(zone);
        for (LgIndex_t e = 1; e <= elements && map; ++e)
            for (int c = 1; c <= perElement; ++c)
                out.push_back(VexUtilDataNodeGetByRef(map, e, c));
        return out;
    }
    static void zoneSize(VexEntIndex_t zone, LgIndex_t& iMax, LgIndex_t& jMax)
    {
        vantrexzq::ZQAppLock lock;
        LgIndex_t kMax = 0;
        VexUtilZoneGetIJK(zone, &iMax, &jMax, &kMax);
    }
    static vantrexzq::ZoneTag tagOf(VexEntIndex_t zone)
    {
        vantrexzq::ZoneTag tag;
        vantrexzq::readZoneTagRecord(zone, tag);
        return tag;
    }
};

} // namespace gridtest

namespace vantrexzq {

// Tags compare field by field in the tests.
inline bool operator==(const ZoneTag& a, const ZoneTag& b)
{
    return a.zoneType == b.zoneType && a.gridNumber == b.gridNumber && a.inactive == b.inactive
        && a.dualPorosity == b.dualPorosity && a.dataId == b.dataId;
}

inline std::ostream& operator<<(std::ostream& out, const ZoneTag& t)
{
    return out << "(" << t.zoneType << ", " << t.gridNumber << ", " << t.inactive << ", " << t.dualPorosity << ", "
               << t.dataId << ")";
}

} // namespace vantrexzq
