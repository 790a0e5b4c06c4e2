// The grid frame builders: one frame filled with one grid in 3D or 2D, the
// check that a grid plot exists before an operation touches it, the saved
// view of every grid frame, and the mouse mode handed to the interface.
#include <zqgriddata/GridData.h>

#include <zqgriddata/GridFrameOptionsInterface.h>
#include <zqgriddata/GridInterfaceServices.h>

#include <zqgrid/GridDataRecord.h>
#include <zqgrid/OpGrid.h>

#include <zqcore/EngineLock.h>
#include <zqcore/StyleSetters.h>

#include <vxsdkbase/VexUtil.h>

namespace vantrexzq {

namespace {

bool interrupted()
{
    return VexUtilInterruptIsSet() == TRUE;
}

} // namespace

int GridData::plotOption(int number)
{
    const GridFrameOptionsInterface* frames = gridFrameOptions();
    return frames ? frames->getOption(number) : 0;
}

bool GridData::activateFrame(int n)
{
    GridFrameOptionsInterface* frames = gridFrameOptions();
    return frames && frames->activateFrame(n);
}

void GridData::syncSidebar(bool lockHeld)
{
    if (GridInterfaceManagerInterface* manager = Service<GridInterfaceManagerInterface>::find())
        manager->syncSidebarWithFrame(lockHeld);
}

bool GridData::hasGridZones(int frame, int mode)
{
    ZQAppLock lock;
    if (frame > 0 && !activateFrame(frame))
        return false;
    OpGrid* grid = getGridForFrame(frame > 0 ? frame : 0);
    return grid && grid->zoneMatchesGeometry(mode);
}

bool GridData::hasGridZones3D(int frame)
{
    return hasGridZones(frame, 1);
}

bool GridData::hasGridZones2D(int frame)
{
    return hasGridZones(frame, 0);
}

bool GridData::ensureGridPlot(int frame)
{
    ZQAppLock lock;
    const bool threeD = plotContext->plotDimension == 1;
    if (!(threeD ? hasGridZones3D(frame) : hasGridZones2D(frame))) {
        // A frame that a build in progress could not fill is not built
        // again from inside that build.
        if (building)
            return false;
        if (threeD)
            create3DPlot();
        else
            create2DPlot();
        return true;
    }
    const PlotType_e type = VexUtilFrameGetPlotType();
    if (type != PlotType_Cartesian3D && type != PlotType_Cartesian2D)
        if (GridFrameOptionsInterface* frames = gridFrameOptions())
            frames->setFramePlotType3D(appPlotKind() == kPlotKind3D);
    return true;
}

bool GridData::build3DFrame(OpGrid& grid, int frame)
{
    ZQAppLock lock;
    GridFrameOptionsInterface* frames = gridFrameOptions();
    if (!frames)
        return false;
    const bool comparing = isCompareActive();
    if (!grid.addVolumeZones())
        return false;
    grid.addBoundaryZones();
    if (insideViewMode > 0 && ((insideViewMode | persistentOverlays) & InsideFaults))
        grid.addFaultZones(nncOption1, nncOption2);
    grid.addConnectionZones(1);
    if (interrupted())
        return false;
    set3DAspectRatioLimits(1000.0);
    if (!frames->setFramePlotType3D(true))
        return false;
    grid.registerAllZoneLoads(false, false);

    grid.checkFeatureLimit();
    if (appPlotKind() == kPlotKind3D && !grid.getDataRecord().largeGridFeatures)
        grid.warnFeatureLimit();
    else
        grid.addColumnStatisticVariables();
    createTimeStepEquationVariables(grid);
    if (interrupted())
        return false;

    frames->resetContourAssignments();
    frames->applyFrameLayers(frame, true);
    frames->applyFrameHeaderStyle();
    frames->apply3DAxes(grid.getEffectiveZScale());
    frames->apply2DAxisOptions();
    frames->restoreAnnotations(true);
    refreshVectorVariables();
    if (grid.getGridVariableCount() == 0)
        VexUtilFieldLayerSetIsActive("ShowContour", FALSE);
    if (!frames->restoreSavedView3D(frame, comparing)) {
        VexUtilReset3DAxes();
        set3DViewPreset(0);
    }
    if (VexUtilFrameGetPlotType() == PlotType_Cartesian3D)
        frames->saveView3D(frame);
    for (const int kind : {1, 5, 2, 3})
        frames->applyLegendStyles(kind);
    frames->applyRgbLegendStyle();
    frames->applyBubbleLegendStyle();
    frames->setSliceObeyBlanking();
    frames->applyIsoSurfaceAttributes();
    applyInsideViewToGrid(grid);
    frames->applyDataLabelStyle();
    frames->applyMeshAndCellLabelStyle(showCellLabels);
    grid.applyRgbChannels();
    if (comparing || frame == 1)
        drawWellOverlays(grid, false);
    return !interrupted();
}

bool GridData::build2DFrame(OpGrid& grid, int frame)
{
    ZQAppLock lock;
    GridFrameOptionsInterface* frames = gridFrameOptions();
    if (!frames)
        return false;
    const bool comparing = isCompareActive();
    if (!grid.addPlaneZones())
        return false;
    grid.addConnectionZones(0);
    grid.fillPlaneZones(viewPlane);
    grid.registerAllZoneLoads(false, false);
    if (!frames->setFramePlotType3D(false))
        return false;
    createTimeStepEquationVariables(grid);
    if (interrupted())
        return false;

    frames->applyFrameLayers(frame, false);
    frames->applyFrameHeaderStyle();
    frames->apply2DAxesForView(viewPlane);
    frames->applyDataLabelStyle();
    frames->applyMeshAndCellLabelStyle(showCellLabels);
    frames->restoreAnnotations(true);
    refreshVectorVariables();
    frames->resetContourAssignments();
    if (grid.getGridVariableCount() == 0)
        VexUtilFieldLayerSetIsActive("ShowContour", FALSE);
    if (!frames->restoreSavedView2D(frame, comparing))
        grid.fit2DAxesToView(viewPlane, showWells);
    if (VexUtilFrameGetPlotType() == PlotType_Cartesian2D)
        frames->saveView2D(frame);
    for (const int kind : {1, 5, 2, 3})
        frames->applyLegendStyles(kind);
    frames->applyRgbLegendStyle();
    frames->applyBubbleLegendStyle();
    frames->applyDataLabelStyle();
    frames->applyMeshAndCellLabelStyle(showCellLabels);
    if (!comparing && frame != 1)
        return true;
    drawWellOverlays(grid, true);
    activateFrameZones(frame);
    return !interrupted();
}

void GridData::saveFrameViews()
{
    ZQAppLock lock;
    const PlotType_e type = VexUtilFrameGetPlotType();
    if (type == PlotType_Cartesian3D)
        saveFrameViews3D();
    else if (type == PlotType_Cartesian2D)
        saveFrameViews2D();
}

void GridData::saveFrameViewsOfType(int plotType)
{
    ZQAppLock lock;
    GridFrameOptionsInterface* frames = gridFrameOptions();
    for (int frame = 1; frames && frame <= frameCount; ++frame) {
        if (!frames->activateFrame(frame) || VexUtilFrameGetPlotType() != plotType)
            continue;
        if (plotType == PlotType_Cartesian3D)
            frames->saveView3D(frame);
        else
            frames->saveView2D(frame);
    }
}

void GridData::saveFrameViews3D()
{
    saveFrameViewsOfType(PlotType_Cartesian3D);
}

void GridData::saveFrameViews2D()
{
    saveFrameViewsOfType(PlotType_Cartesian2D);
}

} // namespace vantrexzq
