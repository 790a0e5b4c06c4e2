#include <zqapp/WorkareaActions.h>

#include <zqapp/AppServices.h>

#include <zqcore/EngineLock.h>
#include <zqcore/RuntimeValues.h>
#include <zqcore/Services.h>
#include <zqcore/Zones.h>

#include <vxsdkcommon/AppLock.h>
#include <vxsdkintegrationmanager/EventInterface.h>

#include <vxsdkbase/VexUtil.h>

#include <boost/make_shared.hpp>

#include <cstdlib>

namespace vantrexzq {

namespace {

bool isLeftDoubleClick(const MouseEventInterface& event, WorkAreaEvent_e kind)
{
    return kind == WorkAreaEvent_ButtonDoublePress && event.button() == MouseEventInterface::MouseButton_Left;
}

bool isFieldPlot()
{
    const PlotType_e type = VexUtilFrameGetPlotType();
    return type == 1 || type == 2;
}

int pickCount()
{
    return VexUtilPickListGetCount();
}

bool singlePickOfType(int type)
{
    return pickCount() == 1 && VexUtilPickListGetType(1) == type;
}

// The zone type of the first picked zone's tag (0 without a tag).
int firstPickedZoneType(int* dataId = nullptr)
{
    int zoneType = 0, grid = 0, dualPorosity = 1, id = 0;
    bool inactive = false;
    readZoneTags(VexUtilPickListGetZoneNumber(1), &zoneType, &grid, &inactive, &dualPorosity, &id);
    if (dataId)
        *dataId = id;
    return zoneType;
}

bool isBubbleZoneType(int type)
{
    switch (type) {
    case 3:
    case 4:
    case 7:
    case 11:
    case 12:
    case 13:
    case 14:
    case 15:
    case 16:
    case 17:
    case 18:
        return true;
    default:
        return false;
    }
}

std::string lineMapAuxItem(VexEntIndex_t lineMap, const char* name)
{
    AuxData_s* aux = VexUtilAuxDataLineMapGetRef(lineMap);
    if (!aux)
        return {};
    VexArbParam_t value = 0;
    AuxDataType_e type{};
    VexBoolean_t retain = FALSE;
    std::string result;
    // The text stays the engine's.
    if (VexUtilAuxDataGetItemByName(aux, name, &value, &type, &retain) == TRUE && value)
        result = reinterpret_cast<const char*>(value);
    return result;
}

void recordVariable(const char* command, const std::string& name)
{
    if (MacroEngineInterface* engine = Service<MacroEngineInterface>::find())
        engine->recordCommand(command, "VARIABLE", name);
}

} // namespace

// ---- shared queries -------------------------------------------------------

bool isUniformZoneOrLineMapPick()
{
    const int count = pickCount();
    if (count <= 0)
        return false;
    const PickObject_e first = VexUtilPickListGetType(1);
    if (first != 15 && first != 21)
        return false;
    for (int i = 2; i <= count; ++i) {
        if (VexUtilPickListGetType(i) != first)
            return false;
    }
    return true;
}

std::string getPickedAxisVariableName()
{
    const int32_t axis = VexUtilPickListGetAxisNumber(1);
    const bool xAxis = VexUtilPickListGetAxisKind(1) == 'X';
    const VexEntIndex_t count = VexUtilLineMapGetCount();
    for (VexEntIndex_t map = 1; map <= count; ++map) {
        VexEntIndex_t zone = 0, xVar = 0, yVar = 0;
        int32_t xAxisNumber = 0, yAxisNumber = 0;
        FunctionDependency_e dependency{};
        VexUtilLineMapGetAssignment(map, &zone, &xVar, &yVar, &xAxisNumber, &yAxisNumber, &dependency);
        if ((xAxis ? xAxisNumber : yAxisNumber) != axis)
            continue;
        char* name = nullptr;
        std::string result;
        if (VexUtilVarGetName(xAxis ? xVar : yVar, &name) == TRUE && name)
            result = name;
        VexUtilStringDealloc(&name);
        return result;
    }
    return {};
}

// ---- launch proxies -------------------------------------------------------

bool ZoneStyleDialogLaunchProxy::tryPerform(MouseEventInterface& event, WorkAreaEvent_e kind) const
{
    if (!isLeftDoubleClick(event, kind) || currentPlotKind() != 6 || !isUniformZoneOrLineMapPick())
        return false;
    plotDialogs().openZoneStyleDialog("mapping_style.html");
    return true;
}

bool WellsTabPlotOptionsDialogLaunchProxy::tryPerform(MouseEventInterface& event, WorkAreaEvent_e kind) const
{
    if (!isLeftDoubleClick(event, kind) || currentPlotKind() == 6 || !isFieldPlot() || gridData().showBubbles()
        || pickCount() <= 0)
        return false;
    if (isUniformZoneOrLineMapPick()) {
        int dataId = 0;
        const int type = firstPickedZoneType(&dataId);
        if (!(type == 3 || type == 4 || (type >= 11 && type <= 18)))
            return false;
        if (dataId >= 1 && dataId <= 8) {
            plotStyleOptions().setCurrentWellSymbolType(dataId);
            plotDialogs().refreshPlotOptionsPage(PlotDialogsInterface::WellsPage);
        }
    } else if (VexUtilPickListGetType(1) != 8) {
        return false;
    }
    plotDialogs().openPlotOptionsPage(PlotDialogsInterface::WellsPage);
    return true;
}

bool BubbleTabPlotOptionsDialogLaunchProxy::tryPerform(MouseEventInterface& event, WorkAreaEvent_e kind) const
{
    if (!isLeftDoubleClick(event, kind) || currentPlotKind() == 6 || !isFieldPlot() || !gridData().showBubbles()
        || pickCount() <= 0)
        return false;
    if (isUniformZoneOrLineMapPick() ? !isBubbleZoneType(firstPickedZoneType()) : VexUtilPickListGetType(1) != 8)
        return false;
    plotDialogs().openPieChartsDialog();
    return true;
}

bool GridTabPlotOptionsDialogLaunchProxy::tryPerform(MouseEventInterface& event, WorkAreaEvent_e kind) const
{
    if (!isLeftDoubleClick(event, kind) || currentPlotKind() == 6 || !isFieldPlot() || !isUniformZoneOrLineMapPick()
        || isBubbleZoneType(firstPickedZoneType()))
        return false;
    plotDialogs().openPlotOptionsPage(PlotDialogsInterface::GridPage);
    return true;
}

bool XYLinesTabPlotOptionsDialogLaunchProxy::tryPerform(MouseEventInterface& event, WorkAreaEvent_e kind) const
{
    if (!isLeftDoubleClick(event, kind) || currentPlotKind() == 6 || isFieldPlot() || !isUniformZoneOrLineMapPick())
        return false;
    plotDialogs().openPlotOptionsPage(PlotDialogsInterface::XYLinesPage);
    const VexEntIndex_t lineMap = VexUtilPickListGetLineMapNumber(1);
    bool refresh = false;
    const std::string styleSet = lineMapAuxItem(lineMap, "ZQStyleSet");
    if (!styleSet.empty()) {
        const int set = std::atoi(styleSet.c_str());
        if (set >= 1 && set <= 100) {
            plotStyleOptions().setCurrentXYStyleSet(set);
            refresh = true;
        }
    }
    const std::string variable = lineMapAuxItem(lineMap, "ZQStyleVar");
    if (!variable.empty()) {
        plotStyleOptions().setCurrentXYStyleVariable(variable);
        plotStyleOptions().setCurrentScalingVariable(variable);
        recordVariable("PLOTOPTIONS_XY", variable);
        recordVariable("PLOTOPTIONS_SCALING", variable);
        refresh = true;
    }
    if (refresh)
        plotDialogs().refreshPlotOptionsPage(PlotDialogsInterface::XYLinesPage);
    return true;
}

bool GridAxesTabPlotOptionsDialogLaunchProxy::tryPerform(MouseEventInterface& event, WorkAreaEvent_e kind) const
{
    if (!isLeftDoubleClick(event, kind) || !(isFieldPlot() || plotStyleOptions().currentFrameKind() == 5)
        || !singlePickOfType(2))
        return false;
    plotDialogs().openPlotOptionsPage(PlotDialogsInterface::GridAxesPage);
    return true;
}

bool XYAxesTabPlotOptionsDialogLaunchProxy::tryPerform(MouseEventInterface& event, WorkAreaEvent_e kind) const
{
    const int frameKind = plotStyleOptions().currentFrameKind();
    const bool xyFrame = !isFieldPlot() && frameKind != 5 && frameKind != 6;
    if (!isLeftDoubleClick(event, kind) || !xyFrame || !singlePickOfType(2))
        return false;
    plotDialogs().showXyAxesPage(getPickedAxisVariableName());
    return true;
}

bool GridLegendTabPlotOptionsDialogLaunchProxy::tryPerform(MouseEventInterface& event, WorkAreaEvent_e kind) const
{
    if (!isLeftDoubleClick(event, kind) || !isFieldPlot() || !singlePickOfType(6))
        return false;
    plotDialogs().openPlotOptionsPage(PlotDialogsInterface::GridLegendPage);
    std::string name = gridData().contourVariableName();
    if (!name.empty()) {
        if (gridData().isTimeOfFlightVariable())
            name = "TOF";
        plotStyleOptions().setCurrentScalingVariable(name);
        recordVariable("PLOTOPTIONS_SCALING", name);
        plotDialogs().refreshPlotOptionsPage(PlotDialogsInterface::GridLegendPage);
    }
    return true;
}

bool GeomDetailsDialogLaunchProxy::tryPerform(MouseEventInterface& event, WorkAreaEvent_e kind) const
{
    if (!isLeftDoubleClick(event, kind) || VexUtilMouseGetCurrentMode() != 1 || !singlePickOfType(4))
        return false;
    plotDialogs().openGeometryDetails(VexUtilPickListGetGeom(1));
    return true;
}

bool TextDetailsDialogLaunchProxy::tryPerform(MouseEventInterface& event, WorkAreaEvent_e kind) const
{
    if (kind == WorkAreaEvent_ButtonPress && VexUtilMouseGetCurrentMode() == 6) {
        plotDialogs().createTextAt(static_cast<double>(event.x()), static_cast<double>(event.y()));
        return true;
    }
    if (isLeftDoubleClick(event, kind) && singlePickOfType(5)) {
        plotDialogs().editText(VexUtilPickListGetText(1));
        return true;
    }
    return false;
}

bool ProbeActionProxy::tryPerform(MouseEventInterface& event, WorkAreaEvent_e kind) const
{
    vantrex::sdk::AppLock lock(vantrex::sdk::AppLock::ImplicitMacroRecording(0));
    if (kind != WorkAreaEvent_ButtonPress || event.button() != MouseEventInterface::MouseButton_Left
        || VexUtilMouseGetCurrentMode() != 5 || VexUtilDataSetIsAvailable() != TRUE
        || VexUtilProbeIsCallbackInstalled() == TRUE)
        return false;
    plotDialogs().openProbeDialog();
    return true;
}

std::vector<boost::shared_ptr<const WorkareaActionProxyInterface>> workareaActions(QWidget* mainWindow)
{
    return {boost::make_shared<ZoneStyleDialogLaunchProxy>(mainWindow),
            boost::make_shared<WellsTabPlotOptionsDialogLaunchProxy>(mainWindow),
            boost::make_shared<BubbleTabPlotOptionsDialogLaunchProxy>(mainWindow),
            boost::make_shared<GridTabPlotOptionsDialogLaunchProxy>(mainWindow),
            boost::make_shared<XYLinesTabPlotOptionsDialogLaunchProxy>(mainWindow),
            boost::make_shared<GridAxesTabPlotOptionsDialogLaunchProxy>(mainWindow),
            boost::make_shared<XYAxesTabPlotOptionsDialogLaunchProxy>(mainWindow),
            boost::make_shared<GridLegendTabPlotOptionsDialogLaunchProxy>(mainWindow),
            boost::make_shared<GeomDetailsDialogLaunchProxy>(mainWindow),
            boost::make_shared<TextDetailsDialogLaunchProxy>(mainWindow),
            boost::make_shared<ProbeActionProxy>(mainWindow)};
}

void registerWorkareaActions(WorkareaActionPerformer& performer, QWidget* mainWindow)
{
    for (auto& action : workareaActions(mainWindow))
        performer.registerAction(std::move(action));
}

} // namespace vantrexzq
