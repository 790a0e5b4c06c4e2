// A grid type of the tests: reads nothing, records the steps it loads.
#pragma once

#include <zqgrid/DetachedGridController.h>
#include <zqgrid/OpGrid.h>

#include <cmath>
#include <vector>

namespace gridtest {

// The reader operations of a grid type that reads nothing, over any base.
template <typename Base>
class ReadsNothing : public Base {
public:
    int loadGrid(const vantrexzq::GridLoadOptions&) override { return 0; }
    int readStaticValues(int, int, int, std::vector<float>&) override { return 0; }
    int readDynamicValues(int, int, int, int, std::vector<float>&) override { return 0; }
    int readValues35(int, int, std::vector<float>&) override { return 0; }
    bool loadWellStates(int, const std::shared_ptr<vantrexzq::WellStates>&) override { return false; }
    float getCellValue(int, int, int, int, int, int, int) override { return 0.0f; }
    float getCellValue2(int, int, int, int, int) override { return 0.0f; }
    void loadTimeStep(int) override {}
};

class TestGrid : public ReadsNothing<vantrexzq::OpGrid> {
public:
    std::vector<int> loadedSteps;

    void loadTimeStep(int index) override { loadedSteps.push_back(index); }

    // Test access to the members the grid types set while loading.
    void setRadial(bool on) { isRadial = on; }
    void setDualPorosity(bool on) { dualPorosity = on; }
    void setGridKind(int kind) { gridKind = kind; }
    void setInactiveLoaded(bool on) { inactiveLoaded = on; }
    void setWellSelection(std::vector<bool> bits)
    {
        wellSelected = std::move(bits);
        wellCount = static_cast<int>(wellSelected.size());
    }
    // The settings of the grid's own controller (no controller set).
    vantrexzq::DetachedGridController& detached()
    {
        return static_cast<vantrexzq::DetachedGridController&>(getController());
    }
    void setZoneKinds(std::vector<vantrexzq::ZoneTag> tags) { zoneKinds = std::move(tags); }
    void setVariables(std::vector<std::string> dynamic, std::vector<std::string> statics,
                      std::vector<std::string> derived = {})
    {
        dynamicVariableNames = std::move(dynamic);
        staticVariableNames = std::move(statics);
        derivedVariableNames = std::move(derived);
        dynamicVariableCount = static_cast<int>(dynamicVariableNames.size());
        staticVariableCount = static_cast<int>(staticVariableNames.size());
        gridVariableCount = dynamicVariableCount + staticVariableCount;
        derivedVariableCount = static_cast<int>(derivedVariableNames.size());
    }
    void setTimes(std::vector<double> values)
    {
        times = std::move(values);
        timeStepCount = static_cast<int>(times.size());
        timeDecimals = -1;
    }
    // Julian day numbers of the steps.
    void setDates(std::vector<double> values) { dates = std::move(values); }
    void setExtents(double x0, double x1, double y0, double y1, double z0, double z1)
    {
        xMin = x0;
        xMax = x1;
        yMin = y0;
        yMax = y1;
        zMin = z0;
        zMax = z1;
    }
    void setZIsDepth(bool on) { zIsDepth = on ? 1 : 0; }
    void setSimWellCount(int count)
    {
        simWellCount = count;
        wellCount = simWellCount + surveyWellCount;
        wellShown.resize(static_cast<std::size_t>(wellCount), true);
        wellSelected.resize(static_cast<std::size_t>(wellCount), true);
    }
    void setWellBitsForTest(std::size_t index, bool shown, bool selected)
    {
        wellShown.at(index) = shown;
        wellSelected.at(index) = selected;
    }
    const std::vector<bool>& shownBits() const { return wellShown; }
    const std::vector<bool>& selectedBits() const { return wellSelected; }
    void setFileName(int entry, const std::string& name) { fileNames.at(entry) = name; }
    // Scale, translation, rotation origin and angle (degrees).
    void setTransform(double sx, double sy, double sz, double tx, double ty, double tz, double ox, double oy,
                      double degrees)
    {
        scaleX = sx;
        scaleY = sy;
        scaleZ = sz;
        translateX = tx;
        translateY = ty;
        translateZ = tz;
        rotationOriginX = ox;
        rotationOriginY = oy;
        rotationAngle = degrees;
        rotationSin = std::sin(degrees * M_PI / 180.0);
        rotationCos = std::cos(degrees * M_PI / 180.0);
    }
};

} // namespace gridtest
