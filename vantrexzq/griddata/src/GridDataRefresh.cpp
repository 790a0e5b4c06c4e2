// Changes of an existing grid plot that load nothing: pending plot-option
// changes applied, views reset and turned to presets, the quick 3D view of
// a 2D plot, stepping the 2D plane, and animation over the time steps.
#include <zqgriddata/GridData.h>

#include <zqgriddata/GridFrameOptionsInterface.h>
#include <zqgriddata/GridInterfaceServices.h>

#include <zqgrid/OpGrid.h>

#include <zqcore/EngineLock.h>
#include <zqcore/Frames.h>
#include <zqcore/Messages.h>
#include <zqcore/StyleSetters.h>

#include <vxsdkbase/VexUtil.h>

#include <algorithm>

namespace vantrexzq {

namespace {

struct Preset {
    int number;
    double psi;
    double theta;
};

// The viewer angles of the presets; any other preset is (0, 0).
constexpr Preset kPresets[] = {{0, 60, 315}, {1, 60, 45}, {2, 60, 135}, {3, 60, 225},
                               {5, 90, 180}, {6, 90, 270}, {7, 90, 0},   {8, 90, 90}};

Preset presetAngles(int preset)
{
    for (const Preset& entry : kPresets)
        if (entry.number == preset)
            return entry;
    return {preset, 0, 0};
}

// A message text in grid frame 1.
void addTextToFrameOne(const std::string& text)
{
    if (Service<PlotOptionsInterface>::find()) {
        addTextToPlotFrame(1, text);
        return;
    }
    BusyLock lock;
    if (GridFrameOptionsInterface* frames = gridFrameOptions())
        frames->activateFrame(1);
    VexUtilTextCreate(CoordSys_Frame, 5.0, 50.0, Units_Frame, 5.0, text.c_str());
}

} // namespace

void GridData::applyPlotOptionChanges()
{
    BusyLock busy("Updating plot...");
    GridFrameOptionsInterface* frames = gridFrameOptions();
    const unsigned bits = frames ? frames->getPendingChanges() : 0u;
    if (activeGrid && frames) {
        frames->activateFrame(1);
        const int kind = appPlotKind();
        bool quickWasShown = false;
        if (kind == kPlotKind2D && showQuick3D) {
            setShowQuick3D(false, true);
            quickWasShown = true;
        }
        const bool comparing = isCompareActive();
        const int framesInPlay = comparing ? frameCount : 1;
        if (bits & 0x4000)
            updateComparisonCompatibility();
        if (bits & 0x200) {
            for (int frame = 1; frame <= framesInPlay; ++frame)
                if (OpGrid* grid = getGridForFrame(frame))
                    grid->computeLabelRange();
            redrawWells();
        }
        if (bits & 0xC00)
            for (int frame = 1; frame <= frameCount; ++frame)
                if (frames->activateFrame(frame))
                    activateFrameZones(frame);
        if (bits & 0x70)
            updateZoneVisibilityForPlot();
        for (int frame = 1; frame <= frameCount; ++frame) {
            if (!frames->activateFrame(frame) || VexUtilDataSetIsAvailable() != TRUE)
                continue;
            const PlotType_e type = VexUtilFrameGetPlotType();
            if (type == PlotType_Cartesian3D) {
                if (const OpGrid* grid = getGridForFrame(frame))
                    frames->apply3DAxes(grid->getEffectiveZScale());
                frames->apply2DAxisOptions();
                frames->applyDataLabelStyle();
            } else if (type == PlotType_Cartesian2D) {
                frames->apply2DAxesForView(viewPlane);
                frames->applyDataLabelStyle();
            }
        }
        if (bits & 0x80) {
            updateContourLevels();
            frames->activateFrame(1);
            activeGrid->applyNncPropertyContour();
            updateStreamlines(false);
            updateLinkedPlots(128);
        }
        if (bits & 0xC)
            updateLinkedPlots(64);
        if (quickWasShown)
            setShowQuick3D(true, true);
        if (bits & 0x1)
            refreshStepTitles();
        if (MacroEngineInterface* macro = Service<MacroEngineInterface>::find())
            macro->recordCommandWithLists("UPDATEOPTIONS", {});
    }
    syncMouseMode();
    if (frames)
        frames->clearPendingChanges();
}

void GridData::refreshAfterTransform()
{
    updateComparisonCompatibility();
    if (GridFrameOptionsInterface* frames = gridFrameOptions()) {
        ZQAppLock lock;
        for (int frame = 1; frame <= frameCount; ++frame)
            if (activeGrid && getGridForFrame(frame) == activeGrid)
                frames->releaseFrameViews(frame);
    }
    changePlotType(appPlotKind(), true);
    activateFrame(1);
}

void GridData::resetView()
{
    ZQAppLock lock;
    const PlotType_e type = VexUtilFrameGetPlotType();
    if (!activeGrid || (type != PlotType_Cartesian3D && type != PlotType_Cartesian2D))
        return;
    BusyLock busy("Resetting the view...");
    if (type == PlotType_Cartesian2D) {
        VexUtilViewFit();
        VexUtilViewCenter();
    } else if (hasCustomView) {
        apply3DView(customView);
    } else {
        set3DViewPreset(0);
    }
}

bool GridData::set3DViewPreset(int preset)
{
    ZQAppLock lock;
    if (VexUtilFrameGetPlotType() != PlotType_Cartesian3D)
        return false;
    Preset angles = presetAngles(preset);
    double alpha = 0.0;
    const OpGrid* grid = getGridForFrame(0);
    if (grid && grid->isZDepth()) {
        angles.theta -= 180.0;
        angles.psi = 180.0 - angles.psi;
        alpha = 180.0;
    }
    rotate3DViewTo(angles.psi, angles.theta, alpha);
    VexUtilViewFit();
    return true;
}

void GridData::setShowQuick3D(bool on, bool redraw)
{
    showQuick3D = on;
    if (!redraw)
        return;
    {
        ZQAppLock lock;
        if (appPlotKind() == kPlotKind2D && activateFrame(frameCount)) {
            if (VexUtilDataSetIsAvailable() == TRUE)
                applyQuick3DToLastFrame();
            syncSidebar(true);
        }
    }
    syncMouseMode();
}

void GridData::applyQuick3DToLastFrame()
{
    ZQAppLock lock;
    GridFrameOptionsInterface* frames = gridFrameOptions();
    if (appPlotKind() != kPlotKind2D || !frames || !frames->activateFrame(frameCount))
        return;
    if (VexUtilDataSetIsAvailable() == TRUE) {
        if (showQuick3D) {
            frames->setFramePlotType3D(true);
            createQuick3DPlot();
            set3DViewPreset(0);
        } else {
            frames->setFramePlotType3D(false);
            frames->apply2DAxesForView(viewPlane);
        }
        if (showWells && frameCount == 1)
            redrawWells();
    }
    syncSidebar(true);
}

void GridData::createQuick3DPlot()
{
    BusyLock busy("Creating quick plot...");
    GridFrameOptionsInterface* frames = gridFrameOptions();
    if (appPlotKind() != kPlotKind2D || !frames || !frames->activateFrame(frameCount))
        return;
    if (VexUtilDataSetIsAvailable() != TRUE || !activeGrid)
        return;
    frames->setFramePlotType3D(true);
    for (const char axis : {'X', 'Y', 'Z'})
        set3DAxisShow(axis, true);
    VexUtilFieldLayerSetIsActive("UseLightingEffect", FALSE);
    VexUtilFieldLayerSetIsActive("UseTranslucency", FALSE);
    const double zFactor = viewPlane >= 4 && viewPlane <= 6 ? 1.0 : activeGrid->getEffectiveZScale();
    frames->apply3DAxes(zFactor);
    setStyleValue({"GlobalThreeD", "LightSource", "IncludeSpecular"}, false);
    VexUtilReset3DAxes();
    VexUtilViewFit();
}

int GridData::stepPlaneForward(int geometry)
{
    if (!activeGrid)
        return 0;
    int current = 0;
    const int count = activeGrid->getPlaneAndCount(planeAxis, geometry, &current);
    if (count == 0)
        return current;
    const int plane = std::min(count, current + 1);
    setPlane(geometry, plane);
    return plane;
}

int GridData::stepPlaneBackward(int geometry)
{
    if (!activeGrid)
        return 0;
    int current = 0;
    const int count = activeGrid->getPlaneAndCount(planeAxis, geometry, &current);
    if (count == 0)
        return current;
    const int plane = std::max(current - 1, 1);
    setPlane(geometry, plane);
    return plane;
}

void GridData::set2DViewByMacro(int view)
{
    set2DView(std::clamp(view, 1, 8), true);
}

void GridData::setGlobalPlane(int plane)
{
    if (plane <= 0 || !activeGrid)
        return;
    int counts[3] = {0, 0, 0};
    activeGrid->getDimensions(0, &counts[0], &counts[1], &counts[2]);
    if (plane <= counts[planeAxis - 1])
        setPlane(0, plane);
}

void GridData::setPlaneOfGeometry(const std::string& name, int plane)
{
    BusyLock busy("Creating plot...");
    activateFrame(1);
    if (!activeGrid || appPlotKind() != kPlotKind2D)
        return;
    const int geometry = activeGrid->indexOfName(name);
    if (geometry < 0)
        return;
    if (viewPlane >= 4 && viewPlane <= 6)
        activeGrid->showOnlyGeometry(planeAxis, geometry);
    setPlane(geometry, plane);
}

void GridData::setShowGhost(bool on, bool redraw)
{
    showGhost = on;
    if (!redraw || appPlotKind() != kPlotKind3D)
        return;
    {
        BusyLock busy("Updating view...");
        if (activeGrid && ensureGridPlot(1))
            updateZoneVisibility();
    }
    syncMouseMode();
}

double GridData::viewExtent(int view) const
{
    return activeGrid ? activeGrid->getViewExtent(view) : 0.0;
}

void GridData::animateTimeSteps(int direction, int startPercent, int endPercent, bool exportFrames)
{
    if (!activeGrid) {
        addTextToFrameOne("No grid has been loaded");
        return;
    }
    if (exportFrames) {
        showMessageBox(std::string("Exporting animations is not available in this version."), MessageInformation);
        return;
    }
    const int count = timeStepCount;
    const int start = timeStepOfPercent(startPercent);
    currentTimeStep = start;
    const int end = timeStepOfPercent(endPercent);
    activeGrid->setTimeStep(start);
    stepWrap(direction);
    const int sign = direction == 1 ? 1 : -1;
    for (;;) {
        const int current = currentTimeStep;
        const int next = direction == 1 ? std::min(current + timeStepIncrement, count)
                                        : std::max(current - timeStepIncrement, 1);
        if (next == current)
            break;
        setTimeStep(next);
        redrawForMacro();
        if (currentTimeStep * sign >= end * sign)
            break;
    }
}

void GridData::animateKeyFrames()
{
    if (!activeGrid) {
        addTextToFrameOne("No 3D grid has been loaded.");
        return;
    }
    showMessageBox(std::string("Key-frame animation is not available in this version."), MessageInformation);
}

} // namespace vantrexzq
