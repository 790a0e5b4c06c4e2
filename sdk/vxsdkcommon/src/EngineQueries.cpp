#include <vxsdkcommon/AppLock.h>
#include <vxsdkcommon/EngineQueries.h>

#include <vxtoolbox/StyleValue.h>

#include <vxsdkbase/VexUtil.h>

#include <boost/bind/bind.hpp>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <new>

namespace vantrex {
namespace sdk {

namespace {

using Recording = AppLock::ImplicitMacroRecording;
using boost::placeholders::_1;

bool isTrue(VexBoolean_t value)
{
    return value == TRUE;
}

// A frame, a data set and at least one zone (or variable).
bool guardA(bool countVariables = false)
{
    if (VexUtilFrameGetCount() <= 0)
        return false;
    if (!isTrue(VexUtilDataSetIsAvailable()))
        return false;
    return (countVariables ? VexUtilDataSetGetNumVars() : VexUtilDataSetGetNumZones()) > 0;
}

// The frame's data set is available and has at least one zone (or
// variable).
bool guardB(VexUniqueID_t frameID, bool countVariables = false)
{
    if (!isTrue(VexUtilDataSetIsAvailableForFrame(frameID)))
        return false;
    return (countVariables ? VexUtilDataSetGetNumVarsForFrame(frameID) : VexUtilDataSetGetNumZonesForFrame(frameID)) >
           0;
}

// The members of source for which keep is true.
template <typename Keep>
Set select(const Set& source, Keep keep)
{
    Set result;
    for (LgIndex_t m = source.getNext(0); m != 0; m = source.getNext(m))
        if (keep(static_cast<VexEntIndex_t>(m)))
            result.add(m);
    return result;
}

bool isField(PlotType_e plotType)
{
    return plotType == PlotType_Cartesian3D || plotType == PlotType_Cartesian2D;
}

bool isLinePlot(PlotType_e plotType)
{
    return plotType == PlotType_XYLine || plotType == PlotType_PolarLine;
}

// The axis number that line map M uses for the axis letter.
int lineMapAxis(char axis, VexEntIndex_t lineMap)
{
    const vantrex::toolbox::StyleValue value("LineMap", "Assign", (axis == 'X' || axis == 'T') ? "XAxis" : "YAxis");
    int number = 0;
    value.getValue(number, lineMap);
    return number;
}

std::string takeEngineText(char*& text)
{
    std::string result = text ? text : "";
    VexUtilStringDealloc(&text);
    return result;
}

std::string withSemicolons(std::string text)
{
    std::replace(text.begin(), text.end(), '\n', ';');
    return text;
}

std::string numbered(VexEntIndex_t number)
{
    char prefix[32];
    std::snprintf(prefix, sizeof prefix, "%d: ", static_cast<int>(number));
    return prefix;
}

} // namespace

// ---- sets ----

Set getSet(const SetQueryFunction& query, const SetMemberFilter& filter)
{
    AppLock lock(Recording::Suppress);
    Set result;
    if (query.empty())
        throw boost::bad_function_call();
    Set_s* raw = nullptr;
    if (query(&raw) != FALSE) {
        result.Take(raw);
    } else if (raw) {
        VexUtilSetDealloc(&raw); // nothing the engine leaves behind is lost
    }
    if (!filter)
        return result;
    Set filtered;
    for (LgIndex_t m = result.getNext(0); m != 0; m = result.getNext(m))
        if (filter(m))
            filtered.add(m);
    return filtered;
}

Set getEnabledZones()
{
    return guardA() ? getSet(&VexUtilZoneGetEnabled) : Set();
}

Set getEnabledVars()
{
    return guardA(true) ? getSet(&VexUtilVarGetEnabled) : Set();
}

Set getActiveZones()
{
    return guardA() ? getSet(&VexUtilZoneGetActive) : Set();
}

Set getActiveFieldMaps()
{
    return guardA() ? getSet(&VexUtilFieldMapGetActive) : Set();
}

Set getActiveLineMaps()
{
    return guardA() ? getSet(&VexUtilLineMapGetActive) : Set();
}

Set getEnabledZonesForFrame(VexUniqueID_t frameID)
{
    return guardB(frameID) ? getSet(boost::bind(&VexUtilZoneGetEnabledForFrame, frameID, _1)) : Set();
}

Set getEnabledVarsForFrame(VexUniqueID_t frameID)
{
    return guardB(frameID, true) ? getSet(boost::bind(&VexUtilVarGetEnabledForFrame, frameID, _1)) : Set();
}

Set getActiveZonesForFrame(VexUniqueID_t frameID)
{
    return guardB(frameID) ? getSet(boost::bind(&VexUtilZoneGetActiveForFrame, frameID, _1)) : Set();
}

Set getEnabledLineMapsForFrame(VexUniqueID_t frameID)
{
    Set result;
    if (VexUtilFrameGetCount() > 0 && guardB(frameID)) {
        const VexEntIndex_t count = VexUtilLineMapGetCountForFrame(frameID);
        for (VexEntIndex_t m = 1; m <= count; ++m)
            result.add(m);
    }
    return result;
}

Set getEnabledLineMaps()
{
    if (VexUtilFrameGetCount() <= 0)
        return Set();
    return getEnabledLineMapsForFrame(VexUtilFrameGetUniqueID());
}

Set getActiveFieldVolumeZones()
{
    return select(getActiveZones(), [](VexEntIndex_t zone) { return VexUtilQueryGetZoneRank(zone) == 3; });
}

Set getActiveFieldZonesWithVisibleStyle()
{
    return select(getActiveZones(),
                  [](VexEntIndex_t zone) { return isTrue(VexUtilQueryZoneHasVisibleFieldStyle(zone)); });
}

Set getZonesFromActiveLineMaps()
{
    AppLock lock(Recording::Allow);
    const Set lineMaps = getActiveLineMaps();
    Set zones;
    for (LgIndex_t m = lineMaps.getNext(0); m != 0; m = lineMaps.getNext(m)) {
        VexEntIndex_t zone = 0, xVar = 0, yVar = 0;
        int32_t xAxis = 0, yAxis = 0;
        FunctionDependency_e dependency = FunctionDependency_XIndependent;
        VexUtilLineMapGetAssignment(static_cast<VexEntIndex_t>(m), &zone, &xVar, &yVar, &xAxis, &yAxis, &dependency);
        if (zone > 0)
            zones.add(zone);
    }
    return zones;
}

Set getNonSpatialEnabledVarsForFrame(VexUniqueID_t frameID)
{
    AppLock lock(Recording::Allow);
    if (!isField(VexUtilFrameGetPlotTypeForFrame(frameID)))
        return Set();
    return select(getEnabledVarsForFrame(frameID),
                  [frameID](VexEntIndex_t var) { return !isTrue(VexUtilVarIsSpatialForFrame(frameID, var)); });
}

Set getNonSpatialEnabledVars()
{
    AppLock lock(Recording::Allow);
    if (VexUtilFrameGetCount() <= 0 || !isField(VexUtilFrameGetPlotType()))
        return Set();
    return getNonSpatialEnabledVarsForFrame(VexUtilFrameGetUniqueID());
}

Set getNonLinearEnabledZonesForFrame(VexUniqueID_t frameID)
{
    AppLock lock(Recording::Allow);
    return select(getEnabledZonesForFrame(frameID),
                  [frameID](VexEntIndex_t zone) { return !isTrue(VexUtilZoneIsLinearForFrame(frameID, zone)); });
}

Set getNonLinearEnabledZones()
{
    return getNonLinearEnabledZonesForFrame(VexUtilFrameGetUniqueID());
}

Set getOrderedLinearZonesForFrame(VexUniqueID_t frameID)
{
    if (!guardB(frameID))
        return Set();
    return select(getEnabledZonesForFrame(frameID), [](VexEntIndex_t zone) {
        return isTrue(VexUtilZoneIsOrdered(zone)) && isTrue(VexUtilZoneIsLinear(zone));
    });
}

Set getNotLoadedVariablesForZone(VexEntIndex_t zone)
{
    AppLock lock(Recording::Allow);
    return select(getEnabledVars(), [zone](VexEntIndex_t var) { return !isTrue(VexUtilDataValueIsLoaded(zone, var)); });
}

Set getRelevantZones(const Set& zones)
{
    AppLock lock(Recording::Allow);
    return select(zones,
                  [](VexEntIndex_t zone) { return isTrue(VexUtilFieldMapIsRelevant(VexUtilZoneGetFieldMap(zone))); });
}

Set getOrderedZones(VexUniqueID_t dataSetID, const Set& zones)
{
    return select(zones,
                  [dataSetID](VexEntIndex_t zone) { return isTrue(VexUtilZoneIsOrderedByDataSetID(dataSetID, zone)); });
}

// ---- zones, frames, variables ----

bool isSurfaceZone(VexEntIndex_t zone)
{
    return VexUtilQueryGetZoneRank(zone) == 2;
}

bool isVolumeZone(VexEntIndex_t zone)
{
    return VexUtilQueryGetZoneRank(zone) == 3;
}

bool isOrderedVolumeZone(VexEntIndex_t zone)
{
    return isTrue(VexUtilZoneIsOrdered(zone)) && VexUtilQueryGetZoneRank(zone) == 3;
}

bool anyZoneIsVolume(const Set& zones)
{
    for (LgIndex_t m = zones.getNext(0); m != 0; m = zones.getNext(m))
        if (VexUtilQueryGetZoneRank(static_cast<VexEntIndex_t>(m)) == 3)
            return true;
    return false;
}

bool isProblematicZoneForXYPlotting(VexEntIndex_t zone)
{
    const ZoneType_e type = VexUtilZoneGetType(zone);
    return type != ZoneType_Ordered && type != ZoneType_FELineSeg;
}

bool zoneVariablesAreNotLoaded(VexEntIndex_t zone)
{
    const Set vars = getEnabledVars();
    for (LgIndex_t v = vars.getNext(0); v != 0; v = vars.getNext(v))
        if (!isTrue(VexUtilDataValueIsLoaded(zone, static_cast<VexEntIndex_t>(v))))
            return true;
    return false;
}

ZoneOrder_e getZoneOrder(VexEntIndex_t zone)
{
    LgIndex_t i = 0, j = 0, k = 0;
    VexUtilZoneGetIJK(zone, &i, &j, &k);
    if (j == 1 && k == 1)
        return ZoneOrder_I;
    if (i == 1 && k == 1)
        return ZoneOrder_J;
    if (i == 1 && j == 1)
        return ZoneOrder_K;
    if (k == 1)
        return ZoneOrder_IJ;
    if (j == 1)
        return ZoneOrder_IK;
    if (i == 1)
        return ZoneOrder_JK;
    return ZoneOrder_IJK;
}

void getZoneSetIJK(const Set& zones, LgIndex_t& iMax, LgIndex_t& jMax, LgIndex_t& kMax)
{
    iMax = jMax = kMax = 1;
    AppLock lock(Recording::Allow);
    for (LgIndex_t m = zones.getNext(0); m != 0; m = zones.getNext(m)) {
        const auto zone = static_cast<VexEntIndex_t>(m);
        LgIndex_t i = 0, j = 0, k = 0;
        VexUtilZoneGetIJK(zone, &i, &j, &k);
        iMax = std::max(iMax, i);
        jMax = std::max(jMax, j);
        if (VexUtilZoneGetType(zone) == ZoneType_Ordered)
            kMax = std::max(kMax, k);
    }
}

void getDataSetIJK(LgIndex_t& iMax, LgIndex_t& jMax, LgIndex_t& kMax)
{
    getZoneSetIJK(getEnabledZones(), iMax, jMax, kMax);
}

VexEntIndex_t GetFirstEnabledZone()
{
    const VexEntIndex_t count = VexUtilDataSetGetNumZones();
    for (VexEntIndex_t zone = 1; zone <= count; ++zone)
        if (isTrue(VexUtilZoneIsEnabled(zone)))
            return zone;
    return count + 1;
}

void GetActiveZoneDataExtents(double& xMin, double& yMin, double& zMin, double& xMax, double& yMax, double& zMax)
{
    AppLock lock(Recording::Allow);
    const bool threeD = VexUtilFrameGetPlotType() == PlotType_Cartesian3D;
    const VexEntIndex_t xVar = VexUtilVarGetNumByAssignment('X');
    const VexEntIndex_t yVar = VexUtilVarGetNumByAssignment('Y');
    const VexEntIndex_t zVar = threeD ? VexUtilVarGetNumByAssignment('Z') : 0;

    const Set active = getActiveZones();
    if (active.isEmpty()) {
        const VexEntIndex_t zone = GetFirstEnabledZone();
        VexUtilDataValueGetMinMaxByZoneVar(zone, xVar, &xMin, &xMax);
        VexUtilDataValueGetMinMaxByZoneVar(zone, yVar, &yMin, &yMax);
        if (threeD)
            VexUtilDataValueGetMinMaxByZoneVar(zone, zVar, &zMin, &zMax);
        return;
    }
    bool first = true;
    for (LgIndex_t m = active.getNext(0); m != 0; m = active.getNext(m)) {
        const auto zone = static_cast<VexEntIndex_t>(m);
        if (first) {
            VexUtilDataValueGetMinMaxByZoneVar(zone, xVar, &xMin, &xMax);
            VexUtilDataValueGetMinMaxByZoneVar(zone, yVar, &yMin, &yMax);
            if (threeD)
                VexUtilDataValueGetMinMaxByZoneVar(zone, zVar, &zMin, &zMax);
            first = false;
            continue;
        }
        // A failed query leaves the range as it was.
        double lo[3] = {xMin, yMin, zMin}, hi[3] = {xMax, yMax, zMax};
        VexUtilDataValueGetMinMaxByZoneVar(zone, xVar, &lo[0], &hi[0]);
        VexUtilDataValueGetMinMaxByZoneVar(zone, yVar, &lo[1], &hi[1]);
        xMin = std::min(xMin, lo[0]), xMax = std::max(xMax, hi[0]);
        yMin = std::min(yMin, lo[1]), yMax = std::max(yMax, hi[1]);
        if (threeD) {
            VexUtilDataValueGetMinMaxByZoneVar(zone, zVar, &lo[2], &hi[2]);
            zMin = std::min(zMin, lo[2]), zMax = std::max(zMax, hi[2]);
        }
    }
}

void GetDataExtents(double& xMin, double& yMin, double& zMin, double& xMax, double& yMax, double& zMax)
{
    const PlotType_e plotType = VexUtilFrameGetPlotType();
    if (isField(plotType)) {
        zMin = zMax = 0.0;
        GetActiveZoneDataExtents(xMin, yMin, zMin, xMax, yMax, zMax);
    } else if (plotType == PlotType_Sketch) {
        xMin = yMin = zMin = 0.0;
        xMax = yMax = zMax = 1.0;
    }
}

bool getVarMinMaxForZone(VexEntIndex_t zone, VexEntIndex_t var, bool askStatus4, double& minValue, double& maxValue)
{
    AppLock lock(Recording::Allow);
    if (!isTrue(VexUtilVarIsSZLData(zone, var)) && !isTrue(VexUtilDataValueIsMinMaxValidByZoneVar(zone, var)) &&
        VexUtilVarGetStatus(zone, var) == 4 && !askStatus4) {
        minValue = maxValue = 0.0;
        return true;
    }
    return VexUtilDataValueGetMinMaxByZoneVar(zone, var, &minValue, &maxValue) == TRUE;
}

bool getVarMinMaxForZoneSet(VexEntIndex_t var, const Set& zones, bool askStatus4, double& minValue, double& maxValue)
{
    AppLock lock(Recording::Allow);
    minValue = 1e150;
    maxValue = -1e150;
    bool ok = true;
    for (LgIndex_t m = zones.getNext(0); m != 0; m = zones.getNext(m)) {
        const auto zone = static_cast<VexEntIndex_t>(m);
        if (isTrue(VexUtilDataValueIsPassive(zone, var)))
            continue;
        double lo = 0.0, hi = 0.0;
        if (!getVarMinMaxForZone(zone, var, askStatus4, lo, hi)) {
            ok = false;
            break;
        }
        minValue = std::min(minValue, lo);
        maxValue = std::max(maxValue, hi);
    }
    if (minValue == 1e150 && maxValue == -1e150)
        minValue = maxValue = 0.0;
    return ok;
}

bool isVarRangeEstimatedForAnyActiveZones(VexEntIndex_t var)
{
    AppLock lock(Recording::Allow);
    const Set zones = isLinePlot(VexUtilFrameGetPlotType()) ? getZonesFromActiveLineMaps() : getActiveZones();
    for (LgIndex_t m = zones.getNext(0); m != 0; m = zones.getNext(m))
        if (isTrue(VexUtilVarRangeIsEstimated(static_cast<VexEntIndex_t>(m), var)))
            return true;
    return false;
}

bool okToQueryForVarInfo(VexEntIndex_t var)
{
    AppLock lock(Recording::Allow);
    return VexUtilPageGetCount() > 0 && VexUtilFrameGetCount() > 0 && isTrue(VexUtilDataSetIsAvailable()) &&
           isTrue(VexUtilVarIsEnabled(var));
}

bool okToProbe()
{
    AppLock lock(Recording::Allow);
    if (VexUtilPageGetCount() <= 0 || VexUtilFrameGetCount() <= 0)
        return false;
    const PlotType_e plotType = VexUtilFrameGetPlotType();
    if (!isTrue(VexUtilDataSetIsAvailable()) || plotType == PlotType_Sketch)
        return false;
    if (isField(plotType))
        return !getActiveFieldMaps().isEmpty();
    if (isLinePlot(plotType))
        return !getActiveLineMaps().isEmpty();
    return true;
}

bool isOkToInterpolate()
{
    if (!isTrue(VexUtilDataSetIsAvailable()) || !isField(VexUtilFrameGetPlotType()))
        return false;
    AppLock lock(Recording::Suppress);
    return !getNonSpatialEnabledVars().isEmpty() && getEnabledZones().size() > 1;
}

bool IsOkToMake3DZone()
{
    if (!isTrue(VexUtilDataSetIsAvailable()))
        return true;
    return VexUtilFrameGetPlotType() == PlotType_Cartesian3D && VexUtilDataSetGetNumVars() > 2;
}

bool frameIsAvailable()
{
    return VexUtilFrameGetCount() > 0;
}

bool dataSetAndFrameAreAvailable()
{
    return isTrue(VexUtilDataSetIsAvailable());
}

bool frameHasGeom()
{
    AppLock lock(Recording::Allow);
    return VexUtilGeomGetBase() != 0;
}

bool frameHasText()
{
    AppLock lock(Recording::Allow);
    return VexUtilTextGetBase() != 0;
}

bool frameHasNonImageGeom()
{
    AppLock lock(Recording::Allow);
    for (VexGeomID_t geom = VexUtilGeomGetBase(); geom != 0; geom = VexUtilGeomGetNext(geom))
        if (VexUtilGeomGetType(geom) != GeomType_Image)
            return true;
    return false;
}

bool isValidLinePlotType(PlotType_e plotType)
{
    return isLinePlot(plotType);
}

std::string getFileNameExtension(const std::string& fileName)
{
    const size_t dot = fileName.rfind('.');
    if (dot == std::string::npos)
        return std::string();
    std::string extension = fileName.substr(dot + 1);
    for (char& c : extension)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return extension;
}

// ---- line maps ----

int16_t getLowestNumberedActiveAxis(char axis)
{
    if (VexUtilFrameGetPlotType() != PlotType_XYLine)
        return 1;
    for (int16_t n = 1; n <= 4; ++n) {
        AppLock lock(Recording::Allow);
        const Set lineMaps = getActiveLineMaps();
        for (LgIndex_t m = lineMaps.getNext(0); m != 0; m = lineMaps.getNext(m))
            if (lineMapAxis(axis, static_cast<VexEntIndex_t>(m)) == n)
                return n;
    }
    return 5;
}

bool lineMapAxisIsActive(char axis, int16_t axisNumber)
{
    AppLock lock(Recording::Allow);
    const Set lineMaps = getActiveLineMaps();
    for (LgIndex_t m = lineMaps.getNext(0); m != 0; m = lineMaps.getNext(m)) {
        if (VexUtilFrameGetPlotType() == PlotType_PolarLine)
            return true;
        if (lineMapAxis(axis, static_cast<VexEntIndex_t>(m)) == axisNumber)
            return true;
    }
    return false;
}

bool copyLineMaps(Set lineMaps)
{
    UndoState undo(UndoStateCategory_LineMapDelete, false, true, Recording::Allow);
    bool ok = false;
    for (LgIndex_t m = lineMaps.getNext(0); m != 0; m = lineMaps.getNext(m)) {
        ok = VexUtilLineMapCreate() == TRUE;
        if (!ok)
            break;
        const VexEntIndex_t created = VexUtilLineMapGetCount();
        ok = VexUtilLineMapCopy(static_cast<VexEntIndex_t>(m), created) == TRUE;
        if (!ok) {
            Set remove(created);
            VexUtilLineMapDelete(remove.getRef());
            break;
        }
    }
    return ok;
}

bool confirmLineMapZoneSelection(VexEntIndex_t zone)
{
    const ZoneType_e type = VexUtilZoneGetType(zone);
    if (type == ZoneType_Ordered || type == ZoneType_FELineSeg)
        return true;
    return VexUtilDialogMessageBox("The zone selected is not linear or ordered and could take a long time to plot.  "
                                   "Are you sure you want to use this zone in the line plot?",
                                   MessageBoxType_YesNo) == TRUE;
}

// ---- names ----

std::string nameFromVexUtil(VexEntIndex_t number, const NameFunction& nameFunction)
{
    char* text = nullptr;
    if (nameFunction(number, &text) == FALSE) {
        VexUtilStringDealloc(&text);
        throw std::bad_alloc();
    }
    return takeEngineText(text);
}

std::string nameFromVexUtilForFrame(VexUniqueID_t frameID, VexEntIndex_t number,
                                    const NameForFrameFunction& nameFunction)
{
    char* text = nullptr;
    if (nameFunction(frameID, number, &text) == FALSE) {
        VexUtilStringDealloc(&text);
        throw std::bad_alloc();
    }
    return takeEngineText(text);
}

std::string variableNameFormattedForAliases(VexEntIndex_t var)
{
    return withSemicolons(nameFromVexUtil(var, &VexUtilVarGetName));
}

std::string variableNameFormattedForAliasesForFrame(VexUniqueID_t frameID, VexEntIndex_t var)
{
    return withSemicolons(nameFromVexUtilForFrame(frameID, var, &VexUtilVarGetNameForFrame));
}

std::string variableNameWithIndexFormattedForAliasesForFrame(VexUniqueID_t frameID, VexEntIndex_t var)
{
    return numbered(var) + variableNameFormattedForAliasesForFrame(frameID, var);
}

std::string zoneNameWithIndexFormattedForFrame(VexUniqueID_t frameID, VexEntIndex_t zone)
{
    return numbered(zone) + nameFromVexUtilForFrame(frameID, zone, &VexUtilZoneGetNameForFrame);
}

} // namespace sdk
} // namespace vantrex
