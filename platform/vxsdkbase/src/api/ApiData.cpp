// Data sets, zones and variables of the current frame (or of the frame given
// by unique id): creation, deletion, queries, copies, slices, data
// alteration, value blanking, solution times and the engine's own data
// files. Zones and variables count from 1; a bad number, a missing frame or
// data set answers the function's failure value with the last error set.
#include "core/Api.h"
#include "core/ArgList.h"
#include "core/Enums.h"
#include "core/Messages.h"
#include "core/ParentLock.h"
#include "core/StateBus.h"
#include "core/Values.h"
#include "model/Blanking.h"
#include "model/DataAlter.h"
#include "model/DataFile.h"
#include "model/DataLinks.h"
#include "model/DataOps.h"
#include "model/DataSet.h"
#include "model/ModelState.h"
#include "model/Slice.h"
#include "model/StyleAccess.h"
#include "style/StyleStore.h"

#include <cmath>

using namespace vx;

namespace {

bool fail(const char *functionName, const std::string &text)
{
    setLastError(std::string(functionName) + ": " + text);
    return false;
}

Zone *currentZone(VexEntIndex_t zone, const char *functionName)
{
    return requireZone(requireCurrentDataSet(functionName), zone, functionName);
}

Zone *frameZone(VexUniqueID_t frameID, VexEntIndex_t zone, const char *functionName)
{
    return requireZone(requireDataSet(requireFrameByID(frameID, functionName), functionName), zone, functionName);
}

// An int32 array argument (ArgListAppendArray) of n entries, or one integer
// for every entry. Empty when the argument is absent.
std::vector<LgIndex_t> intArray(ArgReader &args, const ArgList_s *list, const char *name, size_t n)
{
    std::vector<LgIndex_t> out;
    for (const auto &e : list->entries) {
        if (e.name != name)
            continue;
        if (e.kind == ArgList_s::Entry::Kind::Array) {
            const auto *p = static_cast<const int32_t *>(*args.pointer(name));
            out.assign(p, p + n);
        } else if (auto v = args.integer(name)) {
            out.assign(n, *v);
        }
        break;
    }
    return out;
}

std::optional<std::set<LgIndex_t>> setArgument(ArgReader &args, const char *name, const char *functionName,
                                               bool &bad)
{
    bad = false;
    auto p = args.pointer(name);
    if (!p)
        return std::nullopt;
    const auto *set = static_cast<const Set_s *>(*p);
    if (!set)
        return std::nullopt;
    if (!checkSet(set, functionName)) {
        bad = true;
        return std::nullopt;
    }
    return set->members;
}

VexBoolean_t storeSet(Set_s **out, const std::set<LgIndex_t> &members, const char *functionName)
{
    return toBoolean(storeNewSet(out, members, functionName));
}

std::set<LgIndex_t> oneToN(LgIndex_t n)
{
    std::set<LgIndex_t> s;
    for (LgIndex_t k = 1; k <= n; ++k)
        s.insert(k);
    return s;
}

VexBoolean_t nameOut(const std::string *text, char **name, const char *functionName)
{
    if (!name)
        return toBoolean(fail(functionName, "the address of the result is null."));
    if (!text)
        return FALSE;
    *name = allocString(*text);
    return TRUE;
}

bool linear(const Zone &z)
{
    return z.type == ZoneType_FELineSeg || (z.ordered() && z.rank() <= 1);
}

void zoneInfo(Frame *frame, Zone *z, LgIndex_t *iMax, LgIndex_t *jMax, LgIndex_t *kMax, FieldData_s **xVar,
              FieldData_s **yVar, FieldData_s **zVar, NodeMap_s **nodeMap)
{
    if (iMax)
        *iMax = z ? z->iMax : -1;
    if (jMax)
        *jMax = z ? z->jMax : -1;
    if (kMax)
        *kMax = z ? (z->finiteElement() ? z->nodesPerElement() : z->kMax) : -1;
    FieldData_s **refs[3] = {xVar, yVar, zVar};
    const char axes[3] = {'X', 'Y', 'Z'};
    for (int a = 0; a < 3; ++a) {
        if (!refs[a])
            continue;
        *refs[a] = nullptr;
        FieldSlot *slot = z && frame ? z->slot(axisVariable(*frame, axes[a])) : nullptr;
        if (slot && ensureValues(slot->store()))
            *refs[a] = slot->ref(FieldData_s::Kind::Readable);
    }
    if (nodeMap)
        *nodeMap = z && z->nodeMap ? z->nodeMapRef(false) : nullptr;
}

} // namespace

// ---- data sets ----

VexBoolean_t VexUtilDataSetCreate(const char *title, StringList_s *varNames, VexBoolean_t resetStyles)
{
    VX_GUARD_BEGIN
    checkParentLock(__func__);
    Frame *frame = requireCurrentFrame(__func__);
    if (!frame)
        return FALSE;
    std::vector<std::string> names;
    if (varNames) {
        if (!checkStringList(varNames, __func__))
            return FALSE;
        names = varNames->items;
    }
    return toBoolean(createDataSet(*frame, title ? title : "", std::move(names), resetStyles != FALSE) != nullptr);
    VX_GUARD_END(FALSE)
}

VexBoolean_t VexUtilDataSetSetTitle(const char *title)
{
    VX_GUARD_BEGIN
    checkParentLock(__func__);
    DataSet *ds = requireCurrentDataSet(__func__);
    if (!ds)
        return FALSE;
    if (!title)
        return toBoolean(fail(__func__, "the title is null."));
    ds->title = title;
    ds->markChanged();
    return TRUE;
    VX_GUARD_END(FALSE)
}

VexBoolean_t VexUtilDataSetGetInfo(char **title, VexEntIndex_t *numZones, VexEntIndex_t *numVars)
{
    VX_GUARD_BEGIN
    DataSet *ds = requireCurrentDataSet(__func__);
    if (!ds)
        return FALSE;
    if (title)
        *title = allocString(ds->title);
    if (numZones)
        *numZones = ds->zoneCount();
    if (numVars)
        *numVars = ds->varCount();
    return TRUE;
    VX_GUARD_END(FALSE)
}

VexEntIndex_t VexUtilDataSetGetNumVars(void)
{
    VX_GUARD_BEGIN
    const DataSet *ds = currentDataSet();
    return ds ? ds->varCount() : 0;
    VX_GUARD_END(0)
}

VexEntIndex_t VexUtilDataSetGetNumVarsForFrame(VexUniqueID_t frameID)
{
    VX_GUARD_BEGIN
    const DataSet *ds = frameDataSet(requireFrameByID(frameID, __func__));
    return ds ? ds->varCount() : 0;
    VX_GUARD_END(0)
}

VexEntIndex_t VexUtilDataSetGetNumZones(void)
{
    VX_GUARD_BEGIN
    const DataSet *ds = currentDataSet();
    return ds ? ds->zoneCount() : 0;
    VX_GUARD_END(0)
}

VexEntIndex_t VexUtilDataSetGetNumZonesForFrame(VexUniqueID_t frameID)
{
    VX_GUARD_BEGIN
    const DataSet *ds = frameDataSet(requireFrameByID(frameID, __func__));
    return ds ? ds->zoneCount() : 0;
    VX_GUARD_END(0)
}

VexUniqueID_t VexUtilDataSetGetUniqueID(void)
{
    VX_GUARD_BEGIN
    const DataSet *ds = currentDataSet();
    return ds ? ds->id : 0;
    VX_GUARD_END(0)
}

VexBoolean_t VexUtilDataSetIsAvailable(void)
{
    VX_GUARD_BEGIN
    return toBoolean(currentDataSet() != nullptr);
    VX_GUARD_END(FALSE)
}

VexBoolean_t VexUtilDataSetIsAvailableForFrame(VexUniqueID_t frameID)
{
    VX_GUARD_BEGIN
    return toBoolean(frameDataSet(model().findFrame(frameID)) != nullptr);
    VX_GUARD_END(FALSE)
}

VexBoolean_t VexUtilDataSetIsUsedInLayout(void)
{
    VX_GUARD_BEGIN
    for (const auto &page : model().pages)
        for (const auto &frame : page->frames)
            if (frame->dataSet)
                return TRUE;
    return FALSE;
    VX_GUARD_END(FALSE)
}

VexBoolean_t VexUtilDataSetJournalIsValid(void)
{
    VX_GUARD_BEGIN
    const DataSet *ds = currentDataSet();
    return toBoolean(ds && ds->journalValid);
    VX_GUARD_END(FALSE)
}

void VexUtilDataSetSuspendMarking(VexBoolean_t doSuspend)
{
    VX_GUARD_BEGIN
    int &depth = modelState().data.markingSuspended;
    if (doSuspend)
        ++depth;
    else if (depth > 0)
        --depth;
    else
        fail(__func__, "marking was not suspended.");
    VX_GUARD_END_VOID
}

VexBoolean_t VexUtilDataSetDeleteZone(Set_s *zones)
{
    VX_GUARD_BEGIN
    checkParentLock(__func__);
    DataSet *ds = requireCurrentDataSet(__func__);
    if (!ds || !checkSet(zones, __func__))
        return FALSE;
    return toBoolean(deleteZones(*ds, zones->members, __func__));
    VX_GUARD_END(FALSE)
}

VexBoolean_t VexUtilDataSetDeleteVar(Set_s *vars)
{
    VX_GUARD_BEGIN
    checkParentLock(__func__);
    DataSet *ds = requireCurrentDataSet(__func__);
    if (!ds || !checkSet(vars, __func__))
        return FALSE;
    return toBoolean(deleteVariables(*ds, vars->members, __func__));
    VX_GUARD_END(FALSE)
}

VexBoolean_t VexUtilDataSetAddZone(const char *name, LgIndex_t iMax, LgIndex_t jMax, LgIndex_t kMax,
                                   ZoneType_e zoneType, const FieldDataType_e *varDataTypes)
{
    VX_GUARD_BEGIN
    checkParentLock(__func__);
    DataSet *ds = requireCurrentDataSet(__func__);
    if (!ds)
        return FALSE;
    ZoneSpec spec;
    spec.name = name ? name : "";
    spec.type = enumInteger(zoneType);
    spec.iMax = iMax;
    spec.jMax = jMax;
    spec.kMax = kMax;
    if (varDataTypes) {
        for (VexEntIndex_t v = 0; v < ds->varCount(); ++v)
            spec.types.push_back(enumInteger(varDataTypes[v]));
    }
    return toBoolean(addZone(*ds, spec, __func__) != nullptr);
    VX_GUARD_END(FALSE)
}

VexBoolean_t VexUtilDataSetAddZoneX(ArgList_s *argList)
{
    VX_GUARD_BEGIN
    checkParentLock(__func__);
    if (!checkArgList(argList, __func__))
        return FALSE;
    DataSet *ds = requireCurrentDataSet(__func__);
    if (!ds)
        return FALSE;
    ArgReader args(argList, __func__);
    const size_t nVars = ds->vars.size();
    ZoneSpec spec;
    spec.name = args.text("Name").value_or("");
    spec.type = args.integer("ZoneType").value_or(ZoneType_Ordered);
    spec.iMax = args.integer("IMax").value_or(1);
    spec.jMax = args.integer("JMax").value_or(1);
    spec.kMax = args.integer("KMax").value_or(1);
    spec.types = intArray(args, argList, "VarDataType", nVars);
    spec.locations = intArray(args, argList, "ValueLocation", nVars);
    spec.shareFrom = intArray(args, argList, "VarShareZoneList", nVars);
    spec.defer = args.integer("DeferVarCreation").value_or(0) != 0;
    spec.connectShareZone = static_cast<VexEntIndex_t>(args.integer("ConnectShareZone").value_or(0));
    spec.faceNeighborMode = static_cast<int32_t>(args.integer("FaceNeighborMode").value_or(0));
    spec.strandID = static_cast<int32_t>(args.integer("StrandID").value_or(0));
    spec.solutionTime = args.real("SolutionTime").value_or(0.0);
    spec.zone = static_cast<VexEntIndex_t>(args.integer("Zone").value_or(0));
    // Face neighbours are found from the node map unless assigned, and the
    // engine keeps no optimisation data: both switches are accepted as given.
    args.integer("AutoAssignFN");
    args.integer("BuildZoneOptInfo");
    return toBoolean(addZone(*ds, spec, __func__) != nullptr);
    VX_GUARD_END(FALSE)
}

VexBoolean_t VexUtilDataSetAddVarX(ArgList_s *argList)
{
    VX_GUARD_BEGIN
    checkParentLock(__func__);
    if (!checkArgList(argList, __func__))
        return FALSE;
    DataSet *ds = requireCurrentDataSet(__func__);
    if (!ds)
        return FALSE;
    ArgReader args(argList, __func__);
    const auto name = args.text("Name");
    if (!name)
        return toBoolean(fail(__func__, "\"Name\" is missing."));
    const size_t nZones = ds->zones.size();
    const auto types = intArray(args, argList, "VarDataType", nZones);
    const auto locations = intArray(args, argList, "ValueLocation", nZones);
    const bool defer = args.integer("DeferVarCreation").value_or(0) != 0;
    return toBoolean(addVariable(*ds, *name, types, locations, defer, __func__));
    VX_GUARD_END(FALSE)
}

VexBoolean_t VexUtilDataSetReadX(ArgList_s *argList)
{
    VX_GUARD_BEGIN
    checkParentLock(__func__);
    if (!checkArgList(argList, __func__))
        return FALSE;
    Frame *frame = requireCurrentFrame(__func__);
    if (!frame)
        return FALSE;
    ArgReader args(argList, __func__);
    const auto files = args.stringList("FileNamesOrInstructions");
    if (!files || files->empty())
        return toBoolean(fail(__func__, "\"FileNamesOrInstructions\" names no file."));
    DataReadOptions options;
    options.resetStyle = args.integer("ResetStyle").value_or(1) != 0;
    options.includeData = args.integer("IncludeData").value_or(1) != 0;
    const auto plotType = args.integer("InitialPlotType");
    // Our files hold neither texts, geometries nor custom labels, and every
    // zone and variable of a file is read.
    for (const char *ignored : {"InitialPlotFirstZoneOnly", "IncludeText", "IncludeGeom", "IncludeCustomLabels",
                                "CollapseZonesAndVars"})
        args.integer(ignored);
    std::string error;
    if (!loadDataFiles(*frame, *files, options, plotType.value_or(0), error))
        return toBoolean(fail(__func__, error));
    return TRUE;
    VX_GUARD_END(FALSE)
}

VexBoolean_t VexUtilDataSetWriteX(ArgList_s *argList)
{
    VX_GUARD_BEGIN
    if (!checkArgList(argList, __func__))
        return FALSE;
    DataSet *ds = requireCurrentDataSet(__func__);
    if (!ds)
        return FALSE;
    ArgReader args(argList, __func__);
    const auto file = args.text("FName");
    if (!file || file->empty())
        return toBoolean(fail(__func__, "\"FName\" is missing."));
    for (const char *ignored : {"IncludeData", "IncludePreview", "UseRelativePaths"})
        args.integer(ignored);
    std::string error;
    if (!writeDataFile(*ds, *file, error))
        return toBoolean(fail(__func__, error));
    return TRUE;
    VX_GUARD_END(FALSE)
}

// ---- variables ----

VexBoolean_t VexUtilVarGetName(VexEntIndex_t var, char **name)
{
    VX_GUARD_BEGIN
    const DataSet *ds = requireCurrentDataSet(__func__);
    if (!ds || !requireVar(ds, var, __func__))
        return FALSE;
    return nameOut(ds->varName(var), name, __func__);
    VX_GUARD_END(FALSE)
}

VexBoolean_t VexUtilVarGetNameForFrame(VexUniqueID_t frameID, VexEntIndex_t var, char **name)
{
    VX_GUARD_BEGIN
    const DataSet *ds = requireDataSet(requireFrameByID(frameID, __func__), __func__);
    if (!ds || !requireVar(ds, var, __func__))
        return FALSE;
    return nameOut(ds->varName(var), name, __func__);
    VX_GUARD_END(FALSE)
}

VexEntIndex_t VexUtilVarGetNumByName(const char *name)
{
    VX_GUARD_BEGIN
    const DataSet *ds = currentDataSet();
    return ds && name ? ds->varByName(name) : 0;
    VX_GUARD_END(0)
}

VexEntIndex_t VexUtilVarGetNumByAssignment(char axis)
{
    VX_GUARD_BEGIN
    const Frame *frame = model().currentFrame();
    return frame ? axisVariable(*frame, axis) : 0;
    VX_GUARD_END(0)
}

VexBoolean_t VexUtilVarIsEnabled(VexEntIndex_t var)
{
    VX_GUARD_BEGIN
    const DataSet *ds = currentDataSet();
    return toBoolean(ds && var >= 1 && var <= ds->varCount());
    VX_GUARD_END(FALSE)
}

VexBoolean_t VexUtilVarGetEnabled(Set_s **enabledVars)
{
    VX_GUARD_BEGIN
    const DataSet *ds = requireCurrentDataSet(__func__);
    return ds ? storeSet(enabledVars, oneToN(ds->varCount()), __func__) : FALSE;
    VX_GUARD_END(FALSE)
}

VexBoolean_t VexUtilVarGetEnabledForFrame(VexUniqueID_t frameID, Set_s **enabledVars)
{
    VX_GUARD_BEGIN
    const DataSet *ds = requireDataSet(requireFrameByID(frameID, __func__), __func__);
    return ds ? storeSet(enabledVars, oneToN(ds->varCount()), __func__) : FALSE;
    VX_GUARD_END(FALSE)
}

namespace {

bool isSpatial(const Frame *frame, VexEntIndex_t var)
{
    if (!frame || var < 1)
        return false;
    return var == axisVariable(*frame, 'X') || var == axisVariable(*frame, 'Y') || var == axisVariable(*frame, 'Z');
}

} // namespace

VexBoolean_t VexUtilVarIsSpatial(VexEntIndex_t var)
{
    VX_GUARD_BEGIN
    return toBoolean(isSpatial(model().currentFrame(), var));
    VX_GUARD_END(FALSE)
}

VexBoolean_t VexUtilVarIsSpatialForFrame(VexUniqueID_t frameID, VexEntIndex_t var)
{
    VX_GUARD_BEGIN
    return toBoolean(isSpatial(model().findFrame(frameID), var));
    VX_GUARD_END(FALSE)
}

VexBoolean_t VexUtilVarIsSZLData(VexEntIndex_t zone, VexEntIndex_t var)
{
    VX_GUARD_BEGIN
    // This engine keeps no sub-zone loaded data.
    requireSlot(requireCurrentDataSet(__func__), zone, var, __func__);
    return FALSE;
    VX_GUARD_END(FALSE)
}

VexBoolean_t VexUtilVarRangeIsEstimated(VexEntIndex_t zone, VexEntIndex_t var)
{
    VX_GUARD_BEGIN
    // Ranges are computed from the values or set by the caller, never estimated.
    requireSlot(requireCurrentDataSet(__func__), zone, var, __func__);
    return FALSE;
    VX_GUARD_END(FALSE)
}

VexBoolean_t VexUtilVarGetMinMax(VexEntIndex_t var, double *minValue, double *maxValue)
{
    VX_GUARD_BEGIN
    DataSet *ds = requireCurrentDataSet(__func__);
    if (!ds || !requireVar(ds, var, __func__))
        return FALSE;
    double lo = 0.0, hi = 0.0;
    if (!varRange(*ds, var, lo, hi))
        return toBoolean(fail(__func__, lastError()));
    if (minValue)
        *minValue = lo;
    if (maxValue)
        *maxValue = hi;
    return TRUE;
    VX_GUARD_END(FALSE)
}

// ---- zones ----

VexBoolean_t VexUtilZoneGetName(VexEntIndex_t zone, char **name)
{
    VX_GUARD_BEGIN
    Zone *z = currentZone(zone, __func__);
    return z ? nameOut(&z->name, name, __func__) : FALSE;
    VX_GUARD_END(FALSE)
}

VexBoolean_t VexUtilZoneGetNameForFrame(VexUniqueID_t frameID, VexEntIndex_t zone, char **name)
{
    VX_GUARD_BEGIN
    Zone *z = frameZone(frameID, zone, __func__);
    return z ? nameOut(&z->name, name, __func__) : FALSE;
    VX_GUARD_END(FALSE)
}

VexBoolean_t VexUtilZoneRename(VexEntIndex_t zone, const char *name)
{
    VX_GUARD_BEGIN
    checkParentLock(__func__);
    Zone *z = currentZone(zone, __func__);
    if (!z)
        return FALSE;
    if (!name)
        return toBoolean(fail(__func__, "the name is null."));
    z->name = name;
    z->dataSet->markChanged();
    return TRUE;
    VX_GUARD_END(FALSE)
}

ZoneType_e VexUtilZoneGetType(VexEntIndex_t zone)
{
    VX_GUARD_BEGIN
    Zone *z = currentZone(zone, __func__);
    return z ? z->type : ZoneType_Invalid;
    VX_GUARD_END(ZoneType_Invalid)
}

int32_t VexUtilQueryGetZoneRank(VexEntIndex_t zone)
{
    VX_GUARD_BEGIN
    Zone *z = currentZone(zone, __func__);
    return z ? z->rank() : 0;
    VX_GUARD_END(0)
}

void VexUtilZoneGetIJK(VexEntIndex_t zone, LgIndex_t *iMax, LgIndex_t *jMax, LgIndex_t *kMax)
{
    VX_GUARD_BEGIN
    Zone *z = currentZone(zone, __func__);
    if (!z)
        return;
    zoneInfo(nullptr, z, iMax, jMax, kMax, nullptr, nullptr, nullptr, nullptr);
    VX_GUARD_END_VOID
}

void VexUtilZoneGetInfo(VexEntIndex_t zone, LgIndex_t *iMax, LgIndex_t *jMax, LgIndex_t *kMax, FieldData_s **xVar,
                        FieldData_s **yVar, FieldData_s **zVar, NodeMap_s **nodeMap)
{
    VX_GUARD_BEGIN
    zoneInfo(model().currentFrame(), currentZone(zone, __func__), iMax, jMax, kMax, xVar, yVar, zVar,
             nodeMap);
    VX_GUARD_END_VOID
}

void VexUtilZoneGetInfoForFrame(VexUniqueID_t frameID, VexEntIndex_t zone, LgIndex_t *iMax, LgIndex_t *jMax,
                                LgIndex_t *kMax, FieldData_s **xVar, FieldData_s **yVar, FieldData_s **zVar,
                                NodeMap_s **nodeMap)
{
    VX_GUARD_BEGIN
    zoneInfo(model().findFrame(frameID), frameZone(frameID, zone, __func__), iMax, jMax, kMax, xVar, yVar,
             zVar, nodeMap);
    VX_GUARD_END_VOID
}

double VexUtilZoneGetSolutionTime(VexEntIndex_t zone)
{
    VX_GUARD_BEGIN
    Zone *z = currentZone(zone, __func__);
    return z ? z->solutionTime : 0.0;
    VX_GUARD_END(0.0)
}

int32_t VexUtilZoneGetStrandID(VexEntIndex_t zone)
{
    VX_GUARD_BEGIN
    Zone *z = currentZone(zone, __func__);
    return z ? z->strandID : 0;
    VX_GUARD_END(0)
}

VexBoolean_t VexUtilZoneIsOrdered(VexEntIndex_t zone)
{
    VX_GUARD_BEGIN
    Zone *z = currentZone(zone, __func__);
    return toBoolean(z && z->ordered());
    VX_GUARD_END(FALSE)
}

VexBoolean_t VexUtilZoneIsOrderedForFrame(VexUniqueID_t frameID, VexEntIndex_t zone)
{
    VX_GUARD_BEGIN
    Zone *z = frameZone(frameID, zone, __func__);
    return toBoolean(z && z->ordered());
    VX_GUARD_END(FALSE)
}

VexBoolean_t VexUtilZoneIsOrderedByDataSetID(VexUniqueID_t dataSetID, VexEntIndex_t zone)
{
    VX_GUARD_BEGIN
    DataSet *ds = findDataSet(dataSetID);
    if (!ds)
        return toBoolean(fail(__func__, "there is no data set with unique id " + std::to_string(dataSetID) + "."));
    Zone *z = requireZone(ds, zone, __func__);
    return toBoolean(z && z->ordered());
    VX_GUARD_END(FALSE)
}

VexBoolean_t VexUtilZoneIsFiniteElement(VexEntIndex_t zone)
{
    VX_GUARD_BEGIN
    Zone *z = currentZone(zone, __func__);
    return toBoolean(z && z->finiteElement());
    VX_GUARD_END(FALSE)
}

VexBoolean_t VexUtilZoneIsLinear(VexEntIndex_t zone)
{
    VX_GUARD_BEGIN
    Zone *z = currentZone(zone, __func__);
    return toBoolean(z && linear(*z));
    VX_GUARD_END(FALSE)
}

VexBoolean_t VexUtilZoneIsLinearForFrame(VexUniqueID_t frameID, VexEntIndex_t zone)
{
    VX_GUARD_BEGIN
    Zone *z = frameZone(frameID, zone, __func__);
    return toBoolean(z && linear(*z));
    VX_GUARD_END(FALSE)
}

VexBoolean_t VexUtilZoneIsEnabled(VexEntIndex_t zone)
{
    VX_GUARD_BEGIN
    const DataSet *ds = currentDataSet();
    return toBoolean(ds && ds->zone(zone));
    VX_GUARD_END(FALSE)
}

VexBoolean_t VexUtilZoneGetEnabled(Set_s **enabledZones)
{
    VX_GUARD_BEGIN
    const DataSet *ds = requireCurrentDataSet(__func__);
    return ds ? storeSet(enabledZones, oneToN(ds->zoneCount()), __func__) : FALSE;
    VX_GUARD_END(FALSE)
}

VexBoolean_t VexUtilZoneGetEnabledForFrame(VexUniqueID_t frameID, Set_s **enabledZones)
{
    VX_GUARD_BEGIN
    const DataSet *ds = requireDataSet(requireFrameByID(frameID, __func__), __func__);
    return ds ? storeSet(enabledZones, oneToN(ds->zoneCount()), __func__) : FALSE;
    VX_GUARD_END(FALSE)
}

VexBoolean_t VexUtilZoneIsActive(VexEntIndex_t zone)
{
    VX_GUARD_BEGIN
    Frame *frame = model().currentFrame();
    if (!frame || !frameDataSet(frame) || !frameDataSet(frame)->zone(zone))
        return FALSE;
    return toBoolean(activeZones(*frame).count(zone) > 0);
    VX_GUARD_END(FALSE)
}

VexBoolean_t VexUtilZoneGetActive(Set_s **activeZoneSet)
{
    VX_GUARD_BEGIN
    Frame *frame = requireCurrentFrame(__func__);
    if (!requireDataSet(frame, __func__))
        return FALSE;
    return storeSet(activeZoneSet, activeZones(*frame), __func__);
    VX_GUARD_END(FALSE)
}

VexBoolean_t VexUtilZoneGetActiveForFrame(VexUniqueID_t frameID, Set_s **activeZoneSet)
{
    VX_GUARD_BEGIN
    Frame *frame = requireFrameByID(frameID, __func__);
    if (!requireDataSet(frame, __func__))
        return FALSE;
    return storeSet(activeZoneSet, activeZones(*frame), __func__);
    VX_GUARD_END(FALSE)
}

VexEntIndex_t VexUtilZoneGetFieldMap(VexEntIndex_t zone)
{
    VX_GUARD_BEGIN
    Frame *frame = model().currentFrame();
    if (!currentZone(zone, __func__))
        return 0;
    return fieldMapOfZone(*frame, zone);
    VX_GUARD_END(0)
}

VexBoolean_t VexUtilZoneCopy(VexEntIndex_t zone, LgIndex_t iMin, LgIndex_t iMax, LgIndex_t iSkip, LgIndex_t jMin,
                             LgIndex_t jMax, LgIndex_t jSkip, LgIndex_t kMin, LgIndex_t kMax, LgIndex_t kSkip)
{
    VX_GUARD_BEGIN
    checkParentLock(__func__);
    DataSet *ds = requireCurrentDataSet(__func__);
    if (!ds)
        return FALSE;
    const LgIndex_t range[9] = {iMin, iMax, iSkip, jMin, jMax, jSkip, kMin, kMax, kSkip};
    return toBoolean(copyZone(*ds, zone, range, __func__));
    VX_GUARD_END(FALSE)
}

VexBoolean_t VexUtilZoneRealloc(VexEntIndex_t zone, LgIndex_t iMax, LgIndex_t jMax, LgIndex_t kMax)
{
    VX_GUARD_BEGIN
    checkParentLock(__func__);
    DataSet *ds = requireCurrentDataSet(__func__);
    if (!ds || !requireZone(ds, zone, __func__))
        return FALSE;
    return toBoolean(reallocZone(*ds, zone, iMax, jMax, kMax, __func__));
    VX_GUARD_END(FALSE)
}

AuxData_s *VexUtilAuxDataDataSetGetRef(void)
{
    VX_GUARD_BEGIN
    DataSet *ds = currentDataSet();
    if (!ds) {
        fail(__func__, "the current frame has no data set.");
        return nullptr;
    }
    return ds->aux;
    VX_GUARD_END(nullptr)
}

AuxData_s *VexUtilAuxDataZoneGetRef(VexEntIndex_t zone)
{
    VX_GUARD_BEGIN
    Zone *z = currentZone(zone, __func__);
    return z ? z->aux : nullptr;
    VX_GUARD_END(nullptr)
}

VexBoolean_t VexUtilCreateRectangularZone(LgIndex_t iMax, LgIndex_t jMax, LgIndex_t kMax, double xMin, double yMin,
                                          double zMin, double xMax, double yMax, double zMax,
                                          FieldDataType_e fieldDataType)
{
    VX_GUARD_BEGIN
    checkParentLock(__func__);
    Frame *frame = requireCurrentFrame(__func__);
    if (!frame)
        return FALSE;
    if (!validFieldDataType(enumInteger(fieldDataType)))
        return toBoolean(fail(__func__, "field data type " + std::to_string(enumInteger(fieldDataType)) +
                                            " is not 1 to 6."));
    DataSet *ds = frameDataSet(frame);
    if (!ds)
        ds = createDataSet(*frame, "Rectangular Zone", {"X", "Y", "Z"}, true);
    if (!ds)
        return FALSE;
    ZoneSpec spec;
    spec.name = "Rectangular Zone";
    spec.iMax = iMax;
    spec.jMax = jMax;
    spec.kMax = kMax;
    spec.types.assign(ds->vars.size(), fieldDataType);
    Zone *z = addZone(*ds, spec, __func__);
    if (!z)
        return FALSE;
    const double lo[3] = {xMin, yMin, zMin}, hi[3] = {xMax, yMax, zMax};
    const LgIndex_t dims[3] = {iMax, jMax, kMax};
    for (int axis = 0; axis < 3 && static_cast<size_t>(axis) < z->slots.size(); ++axis) {
        FieldStore &s = *z->slots[static_cast<size_t>(axis)]->store();
        s.allocate();
        for (LgIndex_t k = 0; k < kMax; ++k)
            for (LgIndex_t j = 0; j < jMax; ++j)
                for (LgIndex_t i = 0; i < iMax; ++i) {
                    const LgIndex_t at[3] = {i, j, k};
                    const double f = dims[axis] > 1 ? static_cast<double>(at[axis]) / (dims[axis] - 1) : 0.0;
                    s.setValue(nullptr, i + j * iMax + k * iMax * jMax, lo[axis] + f * (hi[axis] - lo[axis]));
                }
        s.changed();
    }
    return TRUE;
    VX_GUARD_END(FALSE)
}

VexBoolean_t VexUtilCreateSliceZoneFromPlneX(ArgList_s *argList)
{
    VX_GUARD_BEGIN
    checkParentLock(__func__);
    if (!checkArgList(argList, __func__))
        return FALSE;
    Frame *frame = requireCurrentFrame(__func__);
    if (!frame)
        return FALSE;
    ArgReader args(argList, __func__);
    SlicePlane plane;
    plane.copyCellCentred = args.integer("CopyCellCenteredValues").value_or(1) != 0;
    const char *origin[3] = {"OriginX", "OriginY", "OriginZ"};
    const char *normal[3] = {"NormalX", "NormalY", "NormalZ"};
    double o[3], n[3];
    for (int k = 0; k < 3; ++k) {
        o[k] = args.real(origin[k]).value_or(0.0);
        n[k] = args.real(normal[k]).value_or(k == 0 ? 1.0 : 0.0);
    }
    plane.plane.origin = {o[0], o[1], o[2]};
    plane.plane.normal = {n[0], n[1], n[2]};
    return toBoolean(cutSliceZone(*frame, plane, __func__) != nullptr);
    VX_GUARD_END(FALSE)
}

// ---- solution times ----

double VexUtilSolutionTimeGetMin(void)
{
    VX_GUARD_BEGIN
    const DataSet *ds = requireCurrentDataSet(__func__);
    if (!ds || ds->zones.empty())
        return 0.0;
    double lo = ds->zones.front()->solutionTime;
    for (const auto &z : ds->zones)
        lo = std::min(lo, z->solutionTime);
    return lo;
    VX_GUARD_END(0.0)
}

SetValueReturnCode_e VexUtilSolutionTimeSetCurrent(double solutionTime)
{
    VX_GUARD_BEGIN
    checkParentLock(__func__);
    Frame *frame = requireCurrentFrame(__func__);
    if (!frame)
        return SetValueReturnCode_NoAttachedFrameError;
    if (!requireDataSet(frame, __func__))
        return SetValueReturnCode_NoAttachedDatasetError;
    if (!std::isfinite(solutionTime)) {
        fail(__func__, "the solution time is not a finite number.");
        return SetValueReturnCode_InvalidValue;
    }
    if (frame->solutionTime == solutionTime)
        return SetValueReturnCode_DuplicateValue;
    frame->solutionTime = solutionTime;
    markDamaged(frame->page);
    const VexUniqueID_t frameID = frame->id;
    solutionTimeChanged(*frame);
    emitStateChange(StateChange_SolutionTime, frameID);
    return SetValueReturnCode_Ok;
    VX_GUARD_END(SetValueReturnCode_ContextError)
}

// ---- data alteration ----

VexBoolean_t VexUtilDataAlterX(ArgList_s *argList)
{
    VX_GUARD_BEGIN
    checkParentLock(__func__);
    if (!checkArgList(argList, __func__))
        return FALSE;
    ArgReader args(argList, __func__);
    LgIndex_t *returnCode = args.integerResult("ReturnCode");
    LgIndex_t *errorPosition = args.integerResult("ErrorPosition");
    AlterResult result;
    auto finish = [&](bool ok) {
        if (returnCode)
            *returnCode = result.code;
        if (errorPosition)
            *errorPosition = result.errorPosition;
        if (!ok)
            setLastError(std::string("VexUtilDataAlterX: ") + result.message);
        return toBoolean(ok);
    };
    AlterRequest request;
    const auto equation = args.text("Equation");
    if (!equation) {
        result.code = AlterCode_SyntaxError;
        result.message = "\"Equation\" is missing.";
        return finish(false);
    }
    request.equation = *equation;
    request.newVarType = args.integer("VarDataType").value_or(FieldDataType_Float);
    request.ignoreDivideByZero = args.integer("IgnoreDivideByZero").value_or(0) != 0;
    request.checkOnly = args.integer("DataAlterMode").value_or(0) == 1;
    bool badSet = false;
    request.zones = setArgument(args, "ZoneSet", __func__, badSet);
    if (badSet) {
        result.code = AlterCode_NoData;
        result.message = "\"ZoneSet\" is not a live set.";
        return finish(false);
    }
    Frame *frame = model().currentFrame();
    if (!frame) {
        result.code = AlterCode_NoData;
        result.message = "there is no frame.";
        return finish(false);
    }
    return finish(alterData(*frame, request, result));
    VX_GUARD_END(FALSE)
}

// ---- value blanking ----

VexBoolean_t VexUtilBlankingIsActive(void)
{
    VX_GUARD_BEGIN
    const Frame *frame = model().currentFrame();
    return toBoolean(frame && frameBlanking(*frame).active());
    VX_GUARD_END(FALSE)
}

VexBoolean_t VexUtilBlankingCheckFECell(VexEntIndex_t zone, LgIndex_t cell)
{
    VX_GUARD_BEGIN
    Frame *frame = model().currentFrame();
    Zone *z = currentZone(zone, __func__);
    if (!z)
        return FALSE;
    if (cell < 1 || cell > z->elementCount())
        return toBoolean(fail(__func__, "cell " + std::to_string(cell) + " is outside 1 to " +
                                            std::to_string(z->elementCount()) + "."));
    BlankingTest &test = frameBlanking(*frame);
    return toBoolean(!test.active() || test.shown(*z, cell));
    VX_GUARD_END(FALSE)
}
