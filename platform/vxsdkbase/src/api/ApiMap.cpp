// Plot types and layer switches, line maps, field maps, the zone style
// setters and the plot queries (front ends over the model and the style
// store).
#include "core/Api.h"
#include "core/ArgList.h"
#include "core/Enums.h"
#include "core/Messages.h"
#include "core/ParentLock.h"
#include "core/StateBus.h"
#include "core/Status.h"
#include "core/Values.h"
#include "io/Export.h"
#include "model/DataLinks.h"
#include "model/DataSet.h"
#include "model/Maps.h"
#include "model/ModelState.h"
#include "model/Streamtraces.h"
#include "model/StyleAccess.h"
#include "style/StyleState.h"
#include "style/StyleStore.h"

#include <cstring>

using namespace vx;

namespace {

PlotType_e plotTypeOf(VexUniqueID_t frameID)
{
    const auto d = styleGetPath({"PlotType"}, frameID);
    return d && d->kind == StyleDatum::Kind::Int ? static_cast<PlotType_e>(d->i) : PlotType_Invalid;
}

VexBoolean_t layerIsActive(const char *group, const char *layer, VexUniqueID_t frameID)
{
    if (!layer) {
        setLastError(std::string(group) + ": the layer name is null.");
        return FALSE;
    }
    const auto d = styleGetPath({group, layer}, frameID);
    return toBoolean(d && d->isNumber() && d->number() != 0.0);
}

SetValueReturnCode_e setLayer(const char *group, const char *layer, VexBoolean_t isActive)
{
    if (!layer) {
        styleState().lastError = "The layer name is null.";
        return SetValueReturnCode_InvalidValue;
    }
    StyleInput in;
    in.i = isActive ? 1 : 0;
    return styleSetPath({group, layer}, in);
}

} // namespace

PlotType_e VexUtilFrameGetPlotType(void)
{
    VX_GUARD_BEGIN
    return plotTypeOf(0);
    VX_GUARD_END(PlotType_Invalid)
}

PlotType_e VexUtilFrameGetPlotTypeForFrame(VexUniqueID_t frameID)
{
    VX_GUARD_BEGIN
    if (!model().findFrame(frameID)) {
        setLastError("There is no frame with unique id " + std::to_string(frameID) + ".");
        return PlotType_Invalid;
    }
    return plotTypeOf(frameID);
    VX_GUARD_END(PlotType_Invalid)
}

SetValueReturnCode_e VexUtilFrameSetPlotType(PlotType_e plotType)
{
    VX_GUARD_BEGIN
    checkParentLock(__func__);
    StyleInput in;
    in.i = enumInteger(plotType); // checked by the style schema
    return styleSetPath({"PlotType"}, in);
    VX_GUARD_END(SetValueReturnCode_ContextError)
}

VexBoolean_t VexUtilFieldLayerIsActive(const char *layerShowFlag)
{
    VX_GUARD_BEGIN
    return layerIsActive("FieldLayers", layerShowFlag, 0);
    VX_GUARD_END(FALSE)
}

VexBoolean_t VexUtilFieldLayerIsActiveForFrame(VexUniqueID_t frameID, const char *layerShowFlag)
{
    VX_GUARD_BEGIN
    if (!model().findFrame(frameID))
        return FALSE;
    return layerIsActive("FieldLayers", layerShowFlag, frameID);
    VX_GUARD_END(FALSE)
}

SetValueReturnCode_e VexUtilFieldLayerSetIsActive(const char *layerShowFlag, VexBoolean_t isActive)
{
    VX_GUARD_BEGIN
    checkParentLock(__func__);
    return setLayer("FieldLayers", layerShowFlag, isActive);
    VX_GUARD_END(SetValueReturnCode_ContextError)
}

VexBoolean_t VexUtilLinePlotLayerIsActive(const char *layerShowFlag)
{
    VX_GUARD_BEGIN
    return layerIsActive("LinePlotLayers", layerShowFlag, 0);
    VX_GUARD_END(FALSE)
}

VexBoolean_t VexUtilLinePlotLayerIsActiveForFrame(VexUniqueID_t frameID, const char *layerShowFlag)
{
    VX_GUARD_BEGIN
    if (!model().findFrame(frameID))
        return FALSE;
    return layerIsActive("LinePlotLayers", layerShowFlag, frameID);
    VX_GUARD_END(FALSE)
}

SetValueReturnCode_e VexUtilLinePlotLayerSetIsActive(const char *layerShowFlag, VexBoolean_t isActive)
{
    VX_GUARD_BEGIN
    checkParentLock(__func__);
    return setLayer("LinePlotLayers", layerShowFlag, isActive);
    VX_GUARD_END(SetValueReturnCode_ContextError)
}

// ---- line maps ---------------------------------------------------------------------

namespace {

// The frame a "ForFrame" call names, or the current frame.
Frame *mapFrame(VexUniqueID_t frameID, const char *functionName, bool current = false)
{
    Model &m = model();
    Frame *f = current ? m.currentFrame() : m.findFrame(frameID);
    if (!f)
        setLastError(std::string(functionName) + (current ? ": there is no frame."
                                                          : ": there is no frame with unique id " +
                                                                std::to_string(frameID) + "."));
    return f;
}

Frame *currentMapFrame(const char *functionName)
{
    return mapFrame(0, functionName, true);
}

// A line map of the frame named (0: the current frame).
LineMap *requireLineMap(VexUniqueID_t frameID, VexEntIndex_t map, const char *functionName, Frame **frame = nullptr,
                        bool current = false)
{
    Frame *f = mapFrame(frameID, functionName, current);
    if (!f)
        return nullptr;
    LineMap *m = lineMapOf(*f, map);
    if (!m)
        setLastError(std::string(functionName) + ": there is no line map " + std::to_string(map) + ".");
    if (frame)
        *frame = f;
    return m;
}

LineMap *requireLineMapHere(VexEntIndex_t map, const char *functionName, Frame **frame = nullptr)
{
    return requireLineMap(0, map, functionName, frame, true);
}

bool readSet(const Set_s *set, std::set<LgIndex_t> &members, const char *functionName)
{
    if (!checkSet(set, functionName))
        return false;
    members = set->members;
    return true;
}

SetValueReturnCode_e setOnMapSet(const std::vector<std::string> &path, const Set_s *maps, double dValue,
                                 VexArbParam_t iValue, const char *functionName)
{
    styleState().lastError.clear();
    if (!checkSet(maps, functionName)) {
        styleState().lastError = lastError();
        return SetValueReturnCode_InvalidVarOrZone;
    }
    StyleAddress a;
    a.path = path;
    a.hasObjects = true;
    a.objects = maps->members;
    return styleSet(a, lowLevelInput(path, dValue, iValue));
}

SetValueReturnCode_e setMapAttribute(const char *group, const char *attribute, const Set_s *maps, double dValue,
                                     VexArbParam_t iValue, const char *functionName)
{
    if (!attribute || !*attribute) {
        styleState().lastError = std::string(functionName) + ": the attribute is missing.";
        return SetValueReturnCode_InvalidCommandOption;
    }
    std::vector<std::string> path = splitStylePath(group);
    path.push_back(attribute);
    return setOnMapSet(path, maps, dValue, iValue, functionName);
}

// op as an integer: it becomes an operator once checked.
SetValueReturnCode_e setActiveSet(const char *group, const Set_s *maps, LgIndex_t op, const char *functionName)
{
    styleState().lastError.clear();
    StyleAddress a;
    if (!assignOpOf(op, a.assignOp)) {
        styleState().lastError = std::to_string(op) + " is not an assignment operator.";
        setLastError(std::string(functionName) + ": " + styleState().lastError);
        return SetValueReturnCode_InvalidCommandOption;
    }
    if (!checkSet(maps, functionName)) {
        styleState().lastError = lastError();
        return SetValueReturnCode_InvalidVarOrZone;
    }
    a.path = {group};
    StyleInput in;
    in.set = maps->members;
    return styleSet(a, in);
}

GetValueReturnCode_e arbValue(VexUniqueID_t frameID, bool current, VexEntIndex_t map, const char *s1,
                              const char *s2, const char *s3, VexArbParam_t *value, const char *functionName)
{
    if (!value) {
        setLastError(std::string(functionName) + ": the address of the result is null.");
        return GetValueReturnCode_SyntaxError;
    }
    if (!s1 || !*s1) {
        setLastError(std::string(functionName) + ": the style path is empty.");
        return GetValueReturnCode_SyntaxError;
    }
    Frame *f = mapFrame(frameID, functionName, current);
    if (!f)
        return GetValueReturnCode_ContextError;
    StyleAddress a;
    a.path = {"LineMap", s1};
    if (s2 && *s2) {
        a.path.push_back(s2);
        if (s3 && *s3)
            a.path.push_back(s3);
    }
    a.offset1 = map;
    a.uniqueID = f->id;
    StyleDatum d;
    const GetValueReturnCode_e code = styleGet(a, d);
    if (code != GetValueReturnCode_Ok)
        return code;
    switch (d.kind) {
    case StyleDatum::Kind::Int:
        *value = d.i;
        break;
    case StyleDatum::Kind::Double: {
        // A double travels as its bit pattern.
        static_assert(sizeof(double) == sizeof(VexArbParam_t), "64-bit values");
        std::memcpy(value, &d.d, sizeof d.d);
        break;
    }
    case StyleDatum::Kind::Text:
        *value = static_cast<VexArbParam_t>(reinterpret_cast<intptr_t>(allocString(d.s)));
        break;
    default:
        setLastError(std::string(functionName) + ": the value is not a number or a text.");
        return GetValueReturnCode_ResultTypeError;
    }
    return GetValueReturnCode_Ok;
}

} // namespace

VexBoolean_t VexUtilLineMapCreate(void)
{
    VX_GUARD_BEGIN
    checkParentLock(__func__);
    Frame *f = currentMapFrame(__func__);
    return toBoolean(f && createLineMap(*f));
    VX_GUARD_END(FALSE)
}

VexBoolean_t VexUtilLineMapCopy(VexEntIndex_t sourceMap, VexEntIndex_t destMap)
{
    VX_GUARD_BEGIN
    checkParentLock(__func__);
    Frame *f = currentMapFrame(__func__);
    return toBoolean(f && copyLineMap(*f, sourceMap, destMap));
    VX_GUARD_END(FALSE)
}

VexBoolean_t VexUtilLineMapDelete(Set_s *lineMaps)
{
    VX_GUARD_BEGIN
    checkParentLock(__func__);
    std::set<LgIndex_t> maps;
    Frame *f = currentMapFrame(__func__);
    return toBoolean(f && readSet(lineMaps, maps, __func__) && deleteLineMaps(*f, maps));
    VX_GUARD_END(FALSE)
}

VexBoolean_t VexUtilLineMapShiftToTop(Set_s *lineMaps)
{
    VX_GUARD_BEGIN
    checkParentLock(__func__);
    std::set<LgIndex_t> maps;
    Frame *f = currentMapFrame(__func__);
    return toBoolean(f && readSet(lineMaps, maps, __func__) && shiftLineMaps(*f, maps, true));
    VX_GUARD_END(FALSE)
}

VexBoolean_t VexUtilLineMapShiftToBottom(Set_s *lineMaps)
{
    VX_GUARD_BEGIN
    checkParentLock(__func__);
    std::set<LgIndex_t> maps;
    Frame *f = currentMapFrame(__func__);
    return toBoolean(f && readSet(lineMaps, maps, __func__) && shiftLineMaps(*f, maps, false));
    VX_GUARD_END(FALSE)
}

VexEntIndex_t VexUtilLineMapGetCount(void)
{
    VX_GUARD_BEGIN
    Frame *f = model().currentFrame();
    return f ? static_cast<VexEntIndex_t>(f->maps.lineMaps.size()) : 0;
    VX_GUARD_END(0)
}

VexEntIndex_t VexUtilLineMapGetCountForFrame(VexUniqueID_t frameID)
{
    VX_GUARD_BEGIN
    Frame *f = model().findFrame(frameID);
    return f ? static_cast<VexEntIndex_t>(f->maps.lineMaps.size()) : 0;
    VX_GUARD_END(0)
}

VexBoolean_t VexUtilLineMapGetActive(Set_s **activeLineMaps)
{
    VX_GUARD_BEGIN
    Frame *f = currentMapFrame(__func__);
    return toBoolean(f && storeNewSet(activeLineMaps, vx::activeLineMaps(*f), __func__));
    VX_GUARD_END(FALSE)
}

VexBoolean_t VexUtilLineMapIsActive(VexEntIndex_t lineMap)
{
    VX_GUARD_BEGIN
    const LineMap *m = requireLineMapHere(lineMap, __func__);
    return toBoolean(m && m->active);
    VX_GUARD_END(FALSE)
}

VexBoolean_t VexUtilLineMapIsActiveForFrame(VexUniqueID_t frameID, VexEntIndex_t lineMap)
{
    VX_GUARD_BEGIN
    const LineMap *m = requireLineMap(frameID, lineMap, __func__);
    return toBoolean(m && m->active);
    VX_GUARD_END(FALSE)
}

SetValueReturnCode_e VexUtilLineMapSetActive(Set_s *lineMaps, AssignOp_e assignModifier)
{
    VX_GUARD_BEGIN
    checkParentLock(__func__);
    return setActiveSet("ActiveLineMaps", lineMaps, enumInteger(assignModifier), __func__);
    VX_GUARD_END(SetValueReturnCode_ContextError)
}

void VexUtilLineMapGetAssignment(VexEntIndex_t lineMap, VexEntIndex_t *zone, VexEntIndex_t *xOrThetaVar,
                                 VexEntIndex_t *yOrRVar, int32_t *xAxis, int32_t *yAxis,
                                 FunctionDependency_e *functionDependency)
{
    VX_GUARD_BEGIN
    Frame *f = nullptr;
    const LineMap *m = requireLineMapHere(lineMap, __func__, &f);
    if (!m)
        return;
    const bool polar = static_cast<PlotType_e>(plotTypeOf(f->id)) == PlotType_PolarLine;
    if (zone)
        *zone = static_cast<VexEntIndex_t>(lineMapInt(*m, "LineMap/Assign/Zone", 1));
    if (xOrThetaVar)
        *xOrThetaVar = static_cast<VexEntIndex_t>(
            lineMapInt(*m, polar ? "LineMap/Assign/ThetaAxisVar" : "LineMap/Assign/XAxisVar", 1));
    if (yOrRVar)
        *yOrRVar = static_cast<VexEntIndex_t>(
            lineMapInt(*m, polar ? "LineMap/Assign/RAxisVar" : "LineMap/Assign/YAxisVar", 2));
    if (xAxis)
        *xAxis = static_cast<int32_t>(lineMapInt(*m, "LineMap/Assign/XAxis", 1));
    if (yAxis)
        *yAxis = static_cast<int32_t>(lineMapInt(*m, "LineMap/Assign/YAxis", 1));
    if (functionDependency)
        *functionDependency =
            static_cast<FunctionDependency_e>(lineMapInt(*m, "LineMap/Assign/FunctionDependency", 0));
    VX_GUARD_END_VOID
}

SetValueReturnCode_e VexUtilLineMapSetAssignment(const char *attribute, Set_s *lineMaps, double dValue,
                                                 VexArbParam_t iValue)
{
    VX_GUARD_BEGIN
    checkParentLock(__func__);
    return setMapAttribute("LineMap/Assign", attribute, lineMaps, dValue, iValue, __func__);
    VX_GUARD_END(SetValueReturnCode_ContextError)
}

SetValueReturnCode_e VexUtilLineMapSetLine(const char *attribute, Set_s *lineMaps, double dValue, VexArbParam_t iValue)
{
    VX_GUARD_BEGIN
    checkParentLock(__func__);
    return setMapAttribute("LineMap/Lines", attribute, lineMaps, dValue, iValue, __func__);
    VX_GUARD_END(SetValueReturnCode_ContextError)
}

SetValueReturnCode_e VexUtilLineMapSetSymbol(const char *attribute, Set_s *lineMaps, double dValue,
                                             VexArbParam_t iValue)
{
    VX_GUARD_BEGIN
    checkParentLock(__func__);
    return setMapAttribute("LineMap/Symbols", attribute, lineMaps, dValue, iValue, __func__);
    VX_GUARD_END(SetValueReturnCode_ContextError)
}

SetValueReturnCode_e VexUtilLineMapSetSymbolShape(const char *attribute, Set_s *lineMaps, double dValue,
                                                  VexArbParam_t iValue)
{
    VX_GUARD_BEGIN
    checkParentLock(__func__);
    // The character lives one level down, under "ASCIIShape".
    const bool character = attribute && std::strcmp(attribute, "ASCIIChar") == 0;
    return setMapAttribute(character ? "LineMap/Symbols/SymbolShape/ASCIIShape" : "LineMap/Symbols/SymbolShape",
                           attribute, lineMaps, dValue, iValue, __func__);
    VX_GUARD_END(SetValueReturnCode_ContextError)
}

SetValueReturnCode_e VexUtilLineMapSetName(Set_s *lineMaps, const char *name)
{
    VX_GUARD_BEGIN
    checkParentLock(__func__);
    if (!name) {
        styleState().lastError = "The line-map name is null.";
        return SetValueReturnCode_InvalidValue;
    }
    return setOnMapSet({"LineMap", "Name"}, lineMaps, 0.0,
                       static_cast<VexArbParam_t>(reinterpret_cast<intptr_t>(name)), __func__);
    VX_GUARD_END(SetValueReturnCode_ContextError)
}

VexBoolean_t VexUtilLineMapGetNameForFrame(VexUniqueID_t frameID, VexEntIndex_t lineMap, char **name)
{
    VX_GUARD_BEGIN
    if (!name) {
        setLastError("VexUtilLineMapGetNameForFrame: the address of the result is null.");
        return FALSE;
    }
    Frame *f = nullptr;
    const LineMap *m = requireLineMap(frameID, lineMap, __func__, &f);
    if (!m)
        return FALSE;
    *name = allocString(resolveLineMapName(*f, lineMap, lineMapRawName(*m)));
    return TRUE;
    VX_GUARD_END(FALSE)
}

GetValueReturnCode_e VexUtilLineMapStyleGetArbValue(VexEntIndex_t lineMap, const char *s1, const char *s2,
                                                    const char *s3, VexArbParam_t *value)
{
    VX_GUARD_BEGIN
    return arbValue(0, true, lineMap, s1, s2, s3, value, __func__);
    VX_GUARD_END(GetValueReturnCode_ContextError)
}

GetValueReturnCode_e VexUtilLineMapStyleGetArbValueForFrame(VexUniqueID_t frameID, VexEntIndex_t lineMap,
                                                            const char *s1, const char *s2, const char *s3,
                                                            VexArbParam_t *value)
{
    VX_GUARD_BEGIN
    return arbValue(frameID, false, lineMap, s1, s2, s3, value, __func__);
    VX_GUARD_END(GetValueReturnCode_ContextError)
}

AuxData_s *VexUtilAuxDataLineMapGetRef(VexEntIndex_t lineMap)
{
    VX_GUARD_BEGIN
    const LineMap *m = requireLineMapHere(lineMap, __func__);
    return m ? m->aux : nullptr;
    VX_GUARD_END(nullptr)
}

VexBoolean_t VexAppLineMapGetIntermediateName(VexEntIndex_t lineMap, const char *rawName, char **resolvedName)
{
    VX_GUARD_BEGIN
    if (!resolvedName) {
        setLastError("VexAppLineMapGetIntermediateName: the address of the result is null.");
        return FALSE;
    }
    Frame *f = nullptr;
    const LineMap *m = requireLineMapHere(lineMap, __func__, &f);
    if (!m)
        return FALSE;
    *resolvedName = allocString(resolveLineMapName(*f, lineMap, rawName ? rawName : lineMapRawName(*m)));
    return TRUE;
    VX_GUARD_END(FALSE)
}

VexBoolean_t VexUtilAnimateLineMapsX(ArgList_s *argList)
{
    VX_GUARD_BEGIN
    checkParentLock(__func__);
    if (!checkArgList(argList, __func__))
        return FALSE;
    ArgReader args(argList, __func__);
    Frame *f = currentMapFrame(__func__);
    if (!f)
        return FALSE;
    const LgIndex_t count = static_cast<LgIndex_t>(f->maps.lineMaps.size());
    const LgIndex_t start = args.integer("Start").value_or(1);
    const LgIndex_t end = args.integer("End").value_or(count);
    const LgIndex_t skip = args.integer("Skip").value_or(1);
    args.integer("LimitScreenSpeed");
    args.real("MaxScreenSpeed");
    // A movie: one frame per map shown, with the export setup's settings
    // unless the arguments name others.
    const bool movie = args.integer("CreateMovieFile").value_or(0) != 0;
    ExportSettings movieSetup = exportSettings();
    if (const auto format = args.integer("ExportFormat")) {
        // Formats the engine cannot write are refused when the movie starts.
        if (*format < ExportFormat_RasterMetafile || *format > ExportFormat_Invalid) {
            setLastError("VexUtilAnimateLineMapsX: " + std::to_string(*format) + " is not an export format.");
            return FALSE;
        }
        movieSetup.format = static_cast<ExportFormat_e>(*format);
    }
    if (const auto name = args.text("FName"))
        movieSetup.fileName = *name;
    if (const auto speed = args.real("AnimationSpeed"))
        movieSetup.framesPerSecond = *speed;
    if (count == 0 || start < 1 || end > count || start > end || skip < 1) {
        setLastError("VexUtilAnimateLineMapsX: the maps to show must lie within 1 to " + std::to_string(count) +
                     " with a step of at least 1.");
        return FALSE;
    }
    std::string error;
    if (movie && !exportStart(movieSetup, error)) {
        setLastError("VexUtilAnimateLineMapsX: " + error);
        return FALSE;
    }
    // Each map is shown alone in turn; the active set comes back at the end.
    const VexUniqueID_t frameID = f->id;
    const std::set<LgIndex_t> before = activeLineMaps(*f);
    StateEvent started = makeEvent(StateChange_AnimationStart, frameID);
    started.hasIntegerArgument = true;
    started.integerArgument = 0;
    emitStateChange(started);
    bool recorded = true;
    {
        BusyScope busy;
        for (LgIndex_t m = start; m <= end; m += skip) {
            Frame *frame = model().findFrame(frameID);
            if (!frame || pollInterrupt()) {
                if (movie)
                    error = frame ? "the animation was interrupted; no movie was written."
                                  : "the frame went away; no movie was written.";
                recorded = !movie;
                break;
            }
            setActiveLineMaps(*frame, {m}, AssignOp_SetAll);
            markDamaged(frame->page);
            if (movie && !exportNextFrame(error)) {
                recorded = false;
                break;
            }
            busyTick();
        }
    }
    // A movie stopped on the way leaves no file.
    if (movie && !recorded)
        exportCancel();
    else if (movie && !exportFinish(error))
        recorded = false;
    if (Frame *frame = model().findFrame(frameID)) {
        setActiveLineMaps(*frame, before, AssignOp_SetAll);
        markDamaged(frame->page);
    }
    StateEvent ended = makeEvent(StateChange_AnimationEnd, frameID);
    ended.hasIntegerArgument = true;
    ended.integerArgument = 0;
    emitStateChange(ended);
    if (!recorded) {
        setLastError("VexUtilAnimateLineMapsX: " + error);
        return FALSE;
    }
    return TRUE;
    VX_GUARD_END(FALSE)
}

// ---- field maps ---------------------------------------------------------------------

namespace {

template <typename F>
VexBoolean_t anyZoneOfMap(VexUniqueID_t frameID, bool current, VexEntIndex_t map, const char *functionName,
                          F &&test)
{
    Frame *f = mapFrame(frameID, functionName, current);
    if (!f)
        return FALSE;
    const DataSet *ds = frameDataSet(f);
    if (!ds || !fieldMapOf(*f, map)) {
        setLastError(std::string(functionName) + ": there is no field map " + std::to_string(map) + ".");
        return FALSE;
    }
    for (VexEntIndex_t z : zonesOfFieldMap(*f, map))
        if (const Zone *zone = ds->zone(z); zone && test(*zone))
            return TRUE;
    return FALSE;
}

bool isVolume(const Zone &z)
{
    return z.rank() == 3;
}

bool isOrdered(const Zone &z)
{
    return z.ordered();
}

bool isIJKOrdered(const Zone &z)
{
    return z.ordered() && z.iMax > 1 && z.jMax > 1 && z.kMax > 1;
}

// Whether the current field plot shows a zone of the given rank.
VexBoolean_t plotContainsRank(int32_t rank)
{
    Frame *f = model().currentFrame();
    if (!f)
        return FALSE;
    const PlotType_e t = plotTypeOf(f->id);
    if (t != PlotType_Cartesian2D && t != PlotType_Cartesian3D)
        return FALSE;
    const DataSet *ds = frameDataSet(f);
    if (!ds)
        return FALSE;
    for (LgIndex_t z : activeZones(*f))
        if (const Zone *zone = ds->zone(static_cast<VexEntIndex_t>(z)); zone && zone->rank() == rank)
            return TRUE;
    return FALSE;
}

} // namespace

VexBoolean_t VexUtilFieldMapGetActive(Set_s **activeFieldMaps)
{
    VX_GUARD_BEGIN
    Frame *f = currentMapFrame(__func__);
    return toBoolean(f && storeNewSet(activeFieldMaps, vx::activeFieldMaps(*f), __func__));
    VX_GUARD_END(FALSE)
}

SetValueReturnCode_e VexUtilFieldMapSetActive(Set_s *fieldMaps, AssignOp_e assignModifier)
{
    VX_GUARD_BEGIN
    checkParentLock(__func__);
    return setActiveSet("ActiveFieldMaps", fieldMaps, enumInteger(assignModifier), __func__);
    VX_GUARD_END(SetValueReturnCode_ContextError)
}

VexEntIndex_t VexUtilFieldMapGetCountForFrame(VexUniqueID_t frameID)
{
    VX_GUARD_BEGIN
    Frame *f = model().findFrame(frameID);
    return f ? fieldMapCount(*f) : 0;
    VX_GUARD_END(0)
}

VexBoolean_t VexUtilFieldMapIsActiveForFrame(VexUniqueID_t frameID, VexEntIndex_t fieldMap)
{
    VX_GUARD_BEGIN
    Frame *f = model().findFrame(frameID);
    const FieldMap *m = f ? fieldMapOf(*f, fieldMap) : nullptr;
    return toBoolean(m && m->active);
    VX_GUARD_END(FALSE)
}

VexEntIndex_t VexUtilFieldMapGetCandidateZoneForFrame(VexUniqueID_t frameID, VexEntIndex_t fieldMap)
{
    VX_GUARD_BEGIN
    Frame *f = model().findFrame(frameID);
    return f ? candidateZone(*f, fieldMap) : 0;
    VX_GUARD_END(0)
}

int32_t VexUtilFieldMapGetModeForFrame(VexUniqueID_t frameID, VexEntIndex_t fieldMap)
{
    VX_GUARD_BEGIN
    // Ours: 1 for a map of a strand (transient zones), 0 for a static map.
    Frame *f = model().findFrame(frameID);
    const FieldMap *m = f ? fieldMapOf(*f, fieldMap) : nullptr;
    return m && m->strand > 0 ? 1 : 0;
    VX_GUARD_END(0)
}

int32_t VexUtilFieldMapGetStrandID(VexUniqueID_t frameID, VexEntIndex_t fieldMap)
{
    VX_GUARD_BEGIN
    Frame *f = model().findFrame(frameID);
    const FieldMap *m = f ? fieldMapOf(*f, fieldMap) : nullptr;
    return m ? static_cast<int32_t>(m->strand) : 0;
    VX_GUARD_END(0)
}

VexBoolean_t VexUtilFieldMapHasVolumeZones(VexEntIndex_t fieldMap)
{
    VX_GUARD_BEGIN
    return anyZoneOfMap(0, true, fieldMap, __func__, isVolume);
    VX_GUARD_END(FALSE)
}

VexBoolean_t VexUtilFieldMapHasVolumeZonesForFrame(VexUniqueID_t frameID, VexEntIndex_t fieldMap)
{
    VX_GUARD_BEGIN
    return anyZoneOfMap(frameID, false, fieldMap, __func__, isVolume);
    VX_GUARD_END(FALSE)
}

VexBoolean_t VexUtilFieldMapHasOrderedZonesForFrame(VexUniqueID_t frameID, VexEntIndex_t fieldMap)
{
    VX_GUARD_BEGIN
    return anyZoneOfMap(frameID, false, fieldMap, __func__, isOrdered);
    VX_GUARD_END(FALSE)
}

VexBoolean_t VexUtilFieldMapHasIJKOrderedZonesForFrame(VexUniqueID_t frameID, VexEntIndex_t fieldMap)
{
    VX_GUARD_BEGIN
    return anyZoneOfMap(frameID, false, fieldMap, __func__, isIJKOrdered);
    VX_GUARD_END(FALSE)
}

VexBoolean_t VexUtilFieldMapIsRelevant(VexEntIndex_t fieldMap)
{
    VX_GUARD_BEGIN
    // A map is relevant when a zone of it stands for it at the current
    // solution time.
    Frame *f = model().currentFrame();
    return toBoolean(f && candidateZone(*f, fieldMap) != 0);
    VX_GUARD_END(FALSE)
}

// ---- zone style setters -----------------------------------------------------------------

namespace {

SetValueReturnCode_e setZoneLayer(const char *layer, const char *attribute, const Set_s *zones, double dValue,
                                  VexArbParam_t iValue, const char *functionName)
{
    styleState().lastError.clear();
    if (!attribute || !*attribute) {
        styleState().lastError = std::string(functionName) + ": the attribute is missing.";
        return SetValueReturnCode_InvalidCommandOption;
    }
    if (!checkSet(zones, functionName)) {
        styleState().lastError = lastError();
        return SetValueReturnCode_InvalidVarOrZone;
    }
    Frame *f = model().currentFrame();
    if (!f) {
        styleState().lastError = "There is no frame.";
        return SetValueReturnCode_NoAttachedFrameError;
    }
    // The zones' field maps carry the style.
    std::set<LgIndex_t> maps;
    for (LgIndex_t z : zones->members) {
        const VexEntIndex_t m = fieldMapOfZone(*f, static_cast<VexEntIndex_t>(z));
        if (m == 0) {
            styleState().lastError = "There is no zone " + std::to_string(z) + ".";
            return frameHasDataSet(*f) ? SetValueReturnCode_InvalidVarOrZone
                                       : SetValueReturnCode_NoAttachedDatasetError;
        }
        maps.insert(m);
    }
    StyleAddress a;
    a.path = {"FieldMap", layer, attribute};
    a.hasObjects = true;
    a.objects = maps;
    return styleSet(a, lowLevelInput(a.path, dValue, iValue));
}

} // namespace

#define VX_ZONE_SETTER(function, layer)                                                                  \
    SetValueReturnCode_e function(const char *attribute, Set_s *zones, double dValue, VexArbParam_t iValue) \
    {                                                                                                    \
        VX_GUARD_BEGIN                                                                                   \
        checkParentLock(__func__);                                                                       \
        return setZoneLayer(layer, attribute, zones, dValue, iValue, __func__);                          \
        VX_GUARD_END(SetValueReturnCode_ContextError)                                                    \
    }
VX_ZONE_SETTER(VexUtilZoneSetBoundary, "Boundary")
VX_ZONE_SETTER(VexUtilZoneSetContour, "Contour")
VX_ZONE_SETTER(VexUtilZoneSetMesh, "Mesh")
VX_ZONE_SETTER(VexUtilZoneSetScatter, "Scatter")
VX_ZONE_SETTER(VexUtilZoneSetShade, "Shade")
VX_ZONE_SETTER(VexUtilZoneSetVector, "Vector")
#undef VX_ZONE_SETTER

// ---- plot queries ---------------------------------------------------------------------------

VexBoolean_t VexUtilQueryPlotContainsSurfaceZones(void)
{
    VX_GUARD_BEGIN
    return plotContainsRank(2);
    VX_GUARD_END(FALSE)
}

VexBoolean_t VexUtilQueryPlotContainsVolumeZones(void)
{
    VX_GUARD_BEGIN
    return plotContainsRank(3);
    VX_GUARD_END(FALSE)
}

VexBoolean_t VexUtilQueryCanPlotVolumeStreamtraces(void)
{
    VX_GUARD_BEGIN
    const Frame *f = model().currentFrame();
    return toBoolean(f && canPlotVolumeStreamtraces(*f));
    VX_GUARD_END(FALSE)
}

VexBoolean_t VexUtilQueryZoneHasVisibleFieldStyle(VexEntIndex_t zone)
{
    VX_GUARD_BEGIN
    Frame *f = model().currentFrame();
    if (!f)
        return FALSE;
    const VexEntIndex_t map = fieldMapOfZone(*f, zone);
    const FieldMap *m = map ? fieldMapOf(*f, map) : nullptr;
    if (!m || !m->active)
        return FALSE;
    static const char *const layers[][2] = {{"ShowMesh", "Mesh"},       {"ShowContour", "Contour"},
                                            {"ShowVector", "Vector"},   {"ShowScatter", "Scatter"},
                                            {"ShowShade", "Shade"},     {"ShowEdge", "EdgeLayer"}};
    for (const auto &layer : layers) {
        const auto on = styleGetPath({"FieldLayers", layer[0]}, f->id);
        if (!on || !on->isNumber() || on->number() == 0.0)
            continue;
        StyleAddress a;
        a.path = {"FieldMap", layer[1], "Show"};
        a.offset1 = map;
        a.uniqueID = f->id;
        StyleDatum shown;
        if (styleGet(a, shown) == GetValueReturnCode_Ok && shown.isNumber() && shown.number() != 0.0)
            return TRUE;
    }
    return FALSE;
    VX_GUARD_END(FALSE)
}

VexBoolean_t VexUtilVectorCheckVariableAssignments(void)
{
    VX_GUARD_BEGIN
    Frame *f = model().currentFrame();
    if (!f)
        return FALSE;
    const PlotType_e t = plotTypeOf(f->id);
    if (t != PlotType_Cartesian2D && t != PlotType_Cartesian3D)
        return FALSE;
    const char *group = t == PlotType_Cartesian3D ? "GlobalThreeDVector" : "GlobalTwoDVector";
    std::vector<const char *> names = {"UVar", "VVar"};
    if (t == PlotType_Cartesian3D)
        names.push_back("WVar");
    const VexEntIndex_t vars = frameVarCount(*f);
    for (const char *name : names) {
        const auto d = styleGetPath({group, name}, f->id);
        const double v = d && d->isNumber() ? d->number() : 0.0;
        if (v < 1 || v > vars)
            return FALSE;
    }
    return TRUE;
    VX_GUARD_END(FALSE)
}

VexBoolean_t VexUtilQueryLayoutHasStyle(void)
{
    VX_GUARD_BEGIN
    // Anything a layout file would keep beyond one empty sketch frame.
    const Model &m = model();
    if (m.pages.size() > 1)
        return TRUE;
    for (const auto &page : m.pages) {
        if (page->frames.size() > 1 || !page->styles.empty())
            return TRUE;
        for (const auto &f : page->frames)
            if (!f->styles.empty() || !f->annotations.texts.empty() || !f->annotations.geoms.empty() ||
                !f->maps.lineMaps.empty() || f->dataSet)
                return TRUE;
    }
    return FALSE;
    VX_GUARD_END(FALSE)
}

// ---- frames and animation ------------------------------------------------------------------------

VexBoolean_t VexUtilFrameManagesTransientData(void)
{
    VX_GUARD_BEGIN
    const DataSet *ds = currentDataSet();
    if (!ds)
        return FALSE;
    for (const auto &z : ds->zones)
        if (z->strandID > 0)
            return TRUE;
    return FALSE;
    VX_GUARD_END(FALSE)
}

int32_t VexAppAnimationGetNumSteps(void)
{
    VX_GUARD_BEGIN
    const DataSet *ds = currentDataSet();
    if (!ds)
        return 0;
    std::set<double> times;
    for (const auto &z : ds->zones)
        if (z->strandID > 0)
            times.insert(z->solutionTime);
    return static_cast<int32_t>(times.size());
    VX_GUARD_END(0)
}

int32_t VexAppUISliceGroupGet(void)
{
    VX_GUARD_BEGIN
    // The engine's own interface shows no slice groups; the first (0) stands.
    return 0;
    VX_GUARD_END(0)
}
