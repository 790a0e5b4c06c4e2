// Grid plot creation: the 3D and 2D grid plots built from the controller's
// state, one frame per grid in play, with the follow-up refreshes in their
// fixed order; requests from the interface are collected and built once at
// the engine's next idle moment.
#include <zqgriddata/GridData.h>

#include <zqgriddata/GridFrameOptionsInterface.h>
#include <zqgriddata/GridInterfaceServices.h>

#include <zqgrid/OpGrid.h>

#include <zqcore/ApplicationOptions.h>
#include <zqcore/EngineLock.h>
#include <zqcore/RuntimeValues.h>
#include <zqcore/StyleSetters.h>

#include <vxsdkbase/VexUtil.h>

namespace vantrexzq {

namespace {

bool interrupted()
{
    return VexUtilInterruptIsSet() == TRUE;
}

// Marks a build in progress for its lifetime.
class BuildScope {
public:
    explicit BuildScope(bool& flag) : flag(flag), outer(flag) { flag = true; }
    ~BuildScope() { flag = outer; }
    BuildScope(const BuildScope&) = delete;
    BuildScope& operator=(const BuildScope&) = delete;

private:
    bool& flag;
    bool outer;
};

void recordCurrentPlotCommand()
{
    if (GridMacroInterface* macro = Service<GridMacroInterface>::find())
        macro->recordCurrentPlotCommand();
}

void createDeferred(VexArbParam_t clientData, bool threeD)
{
    ApplicationOptions& options = ApplicationOptions::getInstance();
    if (options.exerciserMode())
        return;
    GridData& data = *reinterpret_cast<GridData*>(clientData);
    (threeD ? options.pendingGridRefresh1 : options.pendingGridRefresh2) = false;
    ZQAppLock lock;
    if (threeD)
        data.create3DPlot();
    else
        data.create2DPlot();
    if (interrupted())
        threeD ? data.requestCreate3DPlot() : data.requestCreate2DPlot();
}

void create3DOnIdle(VexArbParam_t clientData)
{
    createDeferred(clientData, true);
}

void create2DOnIdle(VexArbParam_t clientData)
{
    createDeferred(clientData, false);
}

const char* const kPlaneWords[] = {"I", "J", "K", "X", "Y", "Z", "R", "THETA"};

} // namespace

void GridData::requestPlot(bool threeD)
{
    if (plotsBuildAtOnce()) {
        if (threeD)
            create3DPlot();
        else
            create2DPlot();
        return;
    }
    ApplicationOptions& options = ApplicationOptions::getInstance();
    bool& pending = threeD ? options.pendingGridRefresh1 : options.pendingGridRefresh2;
    if (pending)
        return;
    ZQAppLock lock;
    pending = true;
    VexUtilOnIdleQueueAddCallback(threeD ? &create3DOnIdle : &create2DOnIdle, reinterpret_cast<VexArbParam_t>(this));
}

void GridData::requestCreate3DPlot()
{
    requestPlot(true);
}

void GridData::requestCreate2DPlot()
{
    requestPlot(false);
}

void GridData::cancelPlotRequests()
{
    ApplicationOptions& options = ApplicationOptions::getInstance();
    const auto client = reinterpret_cast<VexArbParam_t>(this);
    if (options.pendingGridRefresh1 && VexUtilOnIdleQueueRemoveCallback(&create3DOnIdle, client) == TRUE)
        options.pendingGridRefresh1 = false;
    if (options.pendingGridRefresh2 && VexUtilOnIdleQueueRemoveCallback(&create2DOnIdle, client) == TRUE)
        options.pendingGridRefresh2 = false;
    cancelIjkSlicesRefresh();
    cancelIjkBlankingRequest();
}

void GridData::recreateGridPlot()
{
    const int kind = appPlotKind();
    if (kind == kPlotKind2D)
        create2DPlot();
    else if (kind == kPlotKind3D)
        create3DPlot();
}

void GridData::finishPlotBuild(bool updateLegend)
{
    {
        ZQAppLock lock;
        VexUtilWorkViewFitPaper();
        if (GridFrameOptionsInterface* frames = gridFrameOptions())
            frames->clearPendingChanges();
    }
    syncMouseMode();
    syncSidebar(false);
    if (updateLegend)
        updateLegendMode();
}

void GridData::create3DPlot()
{
    {
        BusyLock busy("Creating 3D plot...");
        BuildScope scope(building);
        GridFrameOptionsInterface* frames = gridFrameOptions();
        plotContext->plotDimension = 1;
        setCurrentPlotKind(kPlotKind3D);
        const bool comparing = isCompareActive();
        int porosity = effectivePorosityChoice();
        frameCount = 1;
        if (frames)
            frameCount = std::max(1, frames->layoutGridFrames(porosity, comparing ? getComparedDataSetCount() : 0,
                                                              sidePlotMask));
        if (activeGrid && frames && frames->activateFrame(1) && build3DFrame(*activeGrid, 1)) {
            plotComplete = false;
            syncSidebar(true);
            if (comparing) {
                switch (insideViewKind) {
                case 1:
                    copySlicesToComparisonGrids();
                    break;
                case 3:
                    copyArbitrarySlicesToComparisonGrids();
                    break;
                case 4:
                    copyIjkRangesToComparisonGrids();
                    break;
                case 5:
                    copyWellSelectionToComparisonGrids(1);
                    break;
                case 7:
                    copyLgrSelectionToComparisonGrids();
                    break;
                default:
                    break;
                }
                copyWellSelectionToComparisonGrids(0);
                porosity = effectivePorosityChoice();
                frames->activateFrame(1);
                frames->finishGridFrame3D();
                if (build3DComparisonFrames(porosity)) {
                    frames->activateFrame(1);
                    setVariable(frameVariables[0]);
                }
            } else {
                resetUnknownFrameVariables();
                build3DFrames(porosity);
            }
            refreshBlankingConstraint();
            refreshReferenceStep(false);
            updateStreamlines(false);
            setTimeStep(currentTimeStep);
            applyIsoSurfaces();
            applyXyzSlices();
            applyValueBlanking();
            updateAllTitles();
            updateContourLevels();
            updateRGBFlood();
            updateNncVariable();
            plotComplete = true;
            updateLinkedPlots(511);
            recordCurrentPlotCommand();
        }
    }
    finishPlotBuild(true);
}

bool GridData::buildComparisonFrames(bool threeD, int porosityChoice)
{
    GridFrameOptionsInterface* frames = gridFrameOptions();
    for (int frame = 2; frames && frame <= frameCount; ++frame) {
        if (!frames->activateFrame(frame))
            continue;
        OpGrid* grid = getGridForFrame(frame);
        if (!grid)
            continue;
        if (threeD)
            grid->setPorosityMask(grid->isDualPorosity() ? porosityChoice : 1);
        else if (activeGrid)
            grid->copyPlanesFrom(*activeGrid);
        if (interrupted())
            return false;
        if (!(threeD ? build3DFrame(*grid, frame) : build2DFrame(*grid, frame)))
            continue;
        if (threeD)
            frames->finishGridFrame3D();
        else
            frames->finishGridFrame2D();
    }
    return !interrupted();
}

bool GridData::build3DComparisonFrames(int porosityChoice)
{
    return buildComparisonFrames(true, porosityChoice);
}

bool GridData::build3DFrames(int porosityChoice)
{
    GridFrameOptionsInterface* frames = gridFrameOptions();
    if (!frames || !activeGrid)
        return false;
    const bool comparing = isCompareActive();
    const double zFactor = activeGrid->getEffectiveZScale();
    const bool viewsLinked = frames->getOption(147) != 0;
    frames->activateFrame(1);
    if (frameCount > 1) {
        frames->finishGridFrame3D();
        for (int frame = 2; frame <= frameCount; ++frame) {
            if (!frames->activateFrame(frame) || !frames->setFramePlotType3D(true) || interrupted())
                return false;
            frames->resetFrameContours();
            VexUtilReset3DAxes();
            if (!viewsLinked && !frames->restoreSavedView3D(frame, comparing))
                set3DViewPreset(0);
            if (VexUtilFrameGetPlotType() == PlotType_Cartesian3D)
                frames->saveView3D(frame);
            for (const int kind : {1, 5, 2, 3})
                frames->applyLegendStyles(kind);
            frames->applyFrameHeaderStyle();
            frames->finishGridFrame3D();
            frames->apply3DAxes(zFactor);
            frames->apply2DAxisOptions();
            if (interrupted())
                return false;
            frames->applyFrameLayers(frame, true);
            frames->setSliceObeyBlanking();
            frames->resetIsoSurfaceGroups();
            frames->restoreAnnotations(true);
            activeGrid->applyRgbChannels();
            if (porosityChoice == 3)
                frames->applyBubbleLegendStyle();
            else
                setVariable(frameVariables[static_cast<std::size_t>(frame)]);
        }
    }
    if (interrupted())
        return false;
    applyInactiveGridVariable();
    updateZoneVisibility();
    frames->activateFrame(1);
    setVariable(frameVariables[1]);
    return !interrupted();
}

void GridData::create2DPlot()
{
    {
        BusyLock busy("Creating 2D plot...");
        BuildScope scope(building);
        GridFrameOptionsInterface* frames = gridFrameOptions();
        showKSum = showKAvg = showRMap = false;
        plotContext->plotDimension = 2;
        setCurrentPlotKind(kPlotKind2D);
        const bool comparing = isCompareActive();
        int porosity = effectivePorosityChoice();
        frameCount = 1;
        if (frames)
            frameCount = std::max(1, frames->layoutGridFrames(porosity, comparing ? getComparedDataSetCount() : 0,
                                                              sidePlotMask & ~16));
        if (activeGrid && frames && frames->activateFrame(1) && build2DFrame(*activeGrid, 1)) {
            plotComplete = false;
            syncSidebar(true);
            if (comparing) {
                frames->activateFrame(1);
                frames->finishGridFrame2D();
                if (build2DComparisonFrames()) {
                    updateZoneVisibility2D();
                    frames->activateFrame(1);
                    setVariable(frameVariables[0]);
                }
            } else {
                resetUnknownFrameVariables();
                build2DFrames(porosity);
            }
            refreshBlankingConstraint();
            setTimeStep(currentTimeStep);
            applyPlaneAxisFlags();
            setInterfaceStyleValue(0, "UseApproximatePlots");
            applyValueBlanking();
            updateAllTitles();
            updateContourLevels();
            updateRGBFlood();
            plotComplete = true;
            updateLinkedPlots(511);
            if (showQuick3D) {
                showQuick3D = true;
                applyQuick3DToLastFrame();
                syncMouseMode();
            }
            syncMouseMode();
            recordCurrentPlotCommand();
            if (MacroEngineInterface* macro = Service<MacroEngineInterface>::find())
                if (viewPlane >= 1 && viewPlane <= 8)
                    macro->recordCommand("GRIDOPTIONS", "PLANES", kPlaneWords[viewPlane - 1]);
        }
    }
    finishPlotBuild(false);
}

bool GridData::build2DComparisonFrames()
{
    return buildComparisonFrames(false, 1);
}

bool GridData::build2DFrames(int porosityChoice)
{
    GridFrameOptionsInterface* frames = gridFrameOptions();
    if (!frames || !activeGrid)
        return false;
    const bool comparing = isCompareActive();
    const bool viewsLinked = frames->getOption(147) != 0;
    frames->activateFrame(1);
    if (frameCount > 1) {
        frames->finishGridFrame2D();
        for (int frame = 2; frame <= frameCount; ++frame) {
            if (!frames->activateFrame(frame) || !frames->setFramePlotType3D(false) || interrupted())
                return false;
            frames->resetFrameContours();
            if (viewsLinked || !frames->restoreSavedView2D(frame, comparing)) {
                if (frames->getCurrentFrameIndex() < 1)
                    VexUtilViewDataFit();
                else
                    activeGrid->fit2DAxesToView(viewPlane, showWells);
            }
            if (VexUtilFrameGetPlotType() == PlotType_Cartesian2D)
                frames->saveView2D(frame);
            for (const int kind : {1, 5, 2, 3})
                frames->applyLegendStyles(kind);
            frames->applyFrameHeaderStyle();
            frames->finishGridFrame2D();
            frames->apply2DAxesForView(viewPlane);
            if (interrupted())
                return false;
            frames->applyFrameLayers(frame, false);
            activeGrid->updateActiveZones(frame, true);
            frames->restoreAnnotations(true);
            if (porosityChoice == 3)
                frames->applyBubbleLegendStyle();
            else
                setVariable(frameVariables[static_cast<std::size_t>(frame)]);
        }
    }
    if (interrupted())
        return false;
    applyInactiveGridVariable();
    updateZoneVisibility2D();
    frames->activateFrame(1);
    setVariable(frameVariables[1]);
    return !interrupted();
}

} // namespace vantrexzq
