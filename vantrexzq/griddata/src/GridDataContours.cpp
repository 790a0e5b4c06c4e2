// Contour levels of the grid frames and their linking through the engine's
// frame linking: each frame contours its own variable (linked only for a
// dual-porosity grid shown as matrix and fracture side by side); in a
// comparison every frame takes frame 1's levels, or symmetric levels of its
// own when the comparison shows differences. Also the flood colouring of
// the RGB (oil/water/gas) display and the legend mode.
#include <zqgriddata/GridData.h>

#include <zqgriddata/GridFrameOptionsInterface.h>

#include <zqgrid/OpGrid.h>

#include <zqcore/EngineLock.h>
#include <zqcore/StyleSetters.h>

#include <vxtoolbox/Set.h>

#include <vxsdkbase/VexUtil.h>

namespace vantrexzq {

using vantrex::toolbox::Set;

namespace {

constexpr int kInactiveColouring = 12;

// "BetweenFrames" "LinkGroup" 1 and "LinkContourLevels" of the current
// frame.
void linkContourLevels(bool linked)
{
    VexUtilLinkingSetValue("BetweenFrames", "LinkGroup", 0.0, 1);
    VexUtilLinkingSetValue("BetweenFrames", "LinkContourLevels", 0.0, linked ? 1 : 0);
}

void showContourLegend()
{
    setStyleValue({"GlobalContour", "Legend", "Show"}, true, 1);
}

} // namespace

int GridData::applyFrameContour(OpGrid& grid, int number, const std::string& name, int group, double& minimum,
                                double& maximum)
{
    const bool rMap3D = appPlotKind() == kPlotKind3D && showRMap;
    GridFrameOptionsInterface* frames = gridFrameOptions();
    if (number <= 0 || name.empty() || !frames)
        return 0;
    grid.getContourVariableRange(number, showDelta ? 1 : 0, &minimum, &maximum);
    const bool saturation = grid.getSaturation().isSaturationName(name) && !showKSum && !showRMap;
    const bool secondSaturation = name == grid.getSaturationName2();
    const int levels = frames->setContourLevels(group, name, saturation, showDelta, rMap3D, minimum, maximum);
    if (levels > 0)
        frames->setContourGroupStyle(group, name, secondSaturation, levels, group == 5);
    return levels;
}

void GridData::updateContourLevels()
{
    if (!activeGrid)
        return;
    BusyLock busy;
    if (isCompareActive()) {
        linkComparisonContours();
        return;
    }
    const bool linked =
        activeGrid->isDualPorosity() && activeGrid->getPorosityMask() == 3 && !activeGrid->isPorosityCombined();
    for (int frame = 1; frame <= frameCount; ++frame) {
        if (!activateFrame(frame))
            continue;
        double minimum = 0.0;
        double maximum = 0.0;
        applyFrameContour(*activeGrid, frameVariableShown[static_cast<std::size_t>(frame)],
                          frameVariables[static_cast<std::size_t>(frame)], 1, minimum, maximum);
        linkContourLevels(linked);
        if (frame == 1)
            activeGrid->setQuickRange(minimum, maximum);
    }
}

void GridData::linkComparisonContours()
{
    if (!activeGrid)
        return;
    GridFrameOptionsInterface* frames = gridFrameOptions();
    if (!frames)
        return;
    ZQAppLock lock;
    linkContourLevels(true);
    frames->activateFrame(1);
    double minimum = 0.0;
    double maximum = 0.0;
    const int levels = applyFrameContour(*activeGrid, frameVariableShown[1], frameVariables[0], 1, minimum, maximum);
    activeGrid->setQuickRange(minimum, maximum);
    const bool delta = isCompareActive() && compareDelta;
    double deltaMinimum = 0.0;
    double deltaMaximum = 0.0;
    if (delta) {
        const double half = (maximum - minimum) * 0.125;
        deltaMinimum = half == 0.0 ? 0.0 : -half;
        deltaMaximum = half == 0.0 ? 1.0 : half;
    }
    const std::string& name = frameVariables[0];
    const bool secondSaturation = name == activeGrid->getSaturationName2();
    const bool rMap3D = appPlotKind() == kPlotKind3D && showRMap;
    for (int frame = 2; frame <= frameCount; ++frame) {
        if (!frames->activateFrame(frame))
            continue;
        linkContourLevels(!delta);
        if (name.empty())
            continue;
        frames->setContourGroupStyle(1, name, secondSaturation, levels, false);
        if (delta) {
            const int frameLevels = frames->setContourLevels(1, name, false, true, rMap3D, deltaMinimum, deltaMaximum);
            if (frameLevels > 0) {
                frames->setContourGroupStyle(1, name, secondSaturation, frameLevels, false);
                showContourLegend();
            }
        } else {
            showContourLegend();
        }
    }
    frames->activateFrame(1);
}

void GridData::updateRGBFlood()
{
    GridFrameOptionsInterface* frames = gridFrameOptions();
    if (!activeGrid || !frames)
        return;
    BusyLock busy;
    const int inactiveGroup = plotOption(kInactiveColouring) >= 4 ? 5 : 1;
    const int framesInPlay = isCompareActive() ? frameCount : 1;
    for (int frame = 1; frame <= framesInPlay; ++frame) {
        if (!frames->activateFrame(frame))
            continue;
        OpGrid* grid = getGridForFrame(frame);
        if (!grid)
            continue;
        Set cells;
        grid->getGridZones(cells, false);
        Set inactive;
        grid->getInactiveZones(inactive, 3);
        Set slices;
        grid->getArbSliceZones(slices);
        const std::pair<const Set*, int> groups[] = {{&cells, 1}, {&inactive, inactiveGroup}, {&slices, 1}};
        for (const auto& [zones, group] : groups)
            if (!zones->isEmpty())
                frames->setFloodColoring(showOWG, *zones, group);
        if (frame > 1)
            setStyleValue({"GlobalRGB", "Legend", "Show"}, false);
    }
    frames->activateFrame(1);
}

bool GridData::updateLegendMode()
{
    return plotContext->updateLegendMode();
}

} // namespace vantrexzq
