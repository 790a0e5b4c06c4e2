// Cell values loaded on demand: the engine calls the grid back when it first
// needs a zone's values of a variable, and the grid reads them from its
// reader, reduces them to the zone's cells and applies the time delta, the
// delta between compared grids and the matrix-minus-fracture delta on the
// way. A load that cannot be completed is reported to the engine as a
// failure, so that it never shows made-up or stale values.
#include <zqgrid/OpGrid.h>

#include <zqgrid/CellKeyMap.h>
#include <zqgrid/CompanionVariableRegistry.h>
#include <zqdatacore/ValueDifference.h>
#include <zqgrid/GridControllerInterface.h>
#include <zqgrid/GridDataRecord.h>
#include <zqgrid/GridGeometry.h>

#include "LoadRequests.h"
#include "ZoneValueAccess.h"

#include <zqcore/ApplicationOptions.h>
#include <zqcore/EngineLock.h>
#include <zqcore/ZoneKind.h>
#include <zqcore/Zones.h>

#include <zqcorebase/VariableReference.h>

#include <vxsdkbase/VexUtil.h>

#include <algorithm>
#include <cmath>
#include <exception>
#include <limits>
#include <mutex>
#include <unordered_map>

namespace vantrexzq {

namespace {

constexpr int kPlotKind3D = 11;
const char* const kCountMismatch = "Cell count mismatch.\nUnable to calculate deltas.";
const char* const kNoMemory =
    "Insufficient memory to compute matrix/fracture delta grid. Please contact Vantrex Technical Support.";

// The grids alive in the process, by serial number: a request whose grid is
// gone is never followed to it.
std::unordered_map<std::int64_t, OpGrid*>& liveGrids()
{
    static std::unordered_map<std::int64_t, OpGrid*> grids;
    return grids;
}

std::mutex& messageMutex()
{
    static std::mutex mutex;
    return mutex;
}

// The frame's message item the plot annotations show; empty clears it.
void storeFrameMessage(const std::string& text)
{
    std::lock_guard<std::mutex> guard(messageMutex());
    if (AuxData_s* aux = VexUtilAuxDataFrameGetRef())
        VexUtilAuxDataSetStrItem(aux, "ZQ_ERRORMESSAGE", text.c_str());
}

// The values at the 0-based positions the fault zone's "WELL/CELL" holds;
// 0 for a position outside. False when the zone cannot be read.
bool pickByCellNumbers(std::vector<float>& values, const FieldData_s* fieldData)
{
    VexEntIndex_t zone = 0;
    VexEntIndex_t variable = 0;
    if (VexUtilDataValueGetZoneVarByRef(fieldData, &zone, &variable) != TRUE)
        return false;
    const std::vector<float> positions = zonevalues::readZone(zone, 4);
    if (positions.empty())
        return false;
    std::vector<float> picked(positions.size(), 0.0f);
    for (std::size_t e = 0; e < positions.size(); ++e) {
        const auto at = static_cast<std::int64_t>(positions[e]);
        if (at >= 0 && static_cast<std::size_t>(at) < values.size())
            picked[e] = values[static_cast<std::size_t>(at)];
    }
    values.swap(picked);
    return true;
}

} // namespace

void OpGrid::registerLiveGrid(OpGrid* grid)
{
    liveGrids()[grid->getSerial()] = grid;
}

void OpGrid::unregisterLiveGrid(OpGrid* grid)
{
    liveGrids().erase(grid->getSerial());
}

OpGrid* OpGrid::findLiveGrid(std::int64_t serial)
{
    const auto found = liveGrids().find(serial);
    return found == liveGrids().end() ? nullptr : found->second;
}

// --- engine variable numbering ---------------------------------------------------

bool OpGrid::isDynamicVariable(int variable) const
{
    const int fixed = getFixedVariableCount();
    return variable > fixed && variable <= fixed + dynamicVariableCount;
}

bool OpGrid::isStaticVariable(int variable) const
{
    const int fixed = getFixedVariableCount();
    return variable > fixed + dynamicVariableCount && variable <= fixed + gridVariableCount;
}

bool OpGrid::isCompanionVariable(int variable) const
{
    return companionVariables && companionVariables->getCompanionSet().count(variable) > 0;
}

bool OpGrid::isGridVariable(int variable) const
{
    return isDynamicVariable(variable) || isStaticVariable(variable) || isCompanionVariable(variable);
}

void OpGrid::addPendingVariable(int variable)
{
    if (pendingVariablesMade)
        pendingVariableSet.insert(variable);
}

// --- reading ------------------------------------------------------------------------

OpGrid* OpGrid::getDeltaSettings(const VariableLoadRequest& request, int& step, int& fromStep, bool& timeDelta,
                                 bool& absolute, int& deltaKind)
{
    step = currentStep;
    if (request.kind == 3) {
        try {
            const NameIndex pinned =
                parseNameIndex(variableName(static_cast<VexEntIndex_t>(request.engineVariable)));
            if (pinned.index >= 1)
                step = pinned.index - 1;
        } catch (const std::exception&) {
            // An index beyond the integers names no step: the current one.
        }
    }
    GridControllerInterface& controller = getController();
    const DeltaSettings& delta = controller.getDeltaSettings();
    timeDelta = delta.timeDelta;
    fromStep = timeDelta ? deltaFromStep : -1;
    deltaKind = delta.deltaKind;
    absolute = delta.absoluteDelta;
    if (!delta.compareOn || !delta.gridDelta)
        return nullptr;
    OpGrid* active = controller.getActiveGrid();
    return active == this ? nullptr : active;
}

int OpGrid::readDynamicOrSaturation(int step, int g, int index, int porosity, std::vector<float>& values)
{
    if (index == saturationVariableIndex) {
        const int read = saturation.computeValues(*this, step, g, porosity, values);
        // Nothing to subtract: the computed saturation is 1 everywhere.
        return saturation.getIndices().empty() ? static_cast<int>(values.size()) : read;
    }
    return readDynamicValues(step, g, getDynamicVariableSourceIndex(index), porosity, values);
}

int OpGrid::readVariableValues(int g, int index, int porosity, int kind, int step, int fromStep, int deltaKind,
                               bool absolute, std::vector<float>& values)
{
    GridGeometry* geometry = getGeometry(g);
    if (!geometry) {
        values.clear();
        return 0;
    }
    int n = geometry->getCellSlotCount();
    if (dualPorosity && porosity == 3)
        n *= 2;
    values.assign(static_cast<std::size_t>(std::max(n, 1)), 0.0f);
    const bool timeDeltaApplies = kind == 0 && fromStep >= 0;
    if (timeDeltaApplies && step == fromStep) {
        values.assign(static_cast<std::size_t>(n), 0.0f);
        return n;
    }
    int read = 0;
    switch (kind) {
    case 0:
    case 2:
    case 3:
        read = readDynamicOrSaturation(step, g, index, porosity, values);
        if (timeDeltaApplies && read > 0) {
            std::vector<float> other(static_cast<std::size_t>(std::max(n, 1)), 0.0f);
            const int otherRead = readDynamicOrSaturation(fromStep, g, index, porosity, other);
            if (otherRead > 0)
                subtractInPlace(values, other, deltaKind, absolute);
            read = otherRead;
        }
        break;
    case 1:
        read = readStaticValues(g, getStaticVariableSourceIndex(index), porosity, values);
        break;
    default:
        break;
    }
    // Nothing read is missing data, not zeros.
    if (read <= 0) {
        values.clear();
        return 0;
    }
    if (values.size() > static_cast<std::size_t>(read))
        values.resize(static_cast<std::size_t>(read));
    return read;
}

void OpGrid::reduceToZone(GridGeometry& geometry, int porosity, bool faultZone, const FieldData_s* fieldData,
                          std::vector<float>& values, CellKeyMap* keys)
{
    // A reader that gave neither one value per slot nor one per cell of the
    // porosity gave nothing usable.
    const std::size_t slots = static_cast<std::size_t>(geometry.getCellSlotCount());
    const std::size_t cells =
        static_cast<std::size_t>(dualPorosity ? geometry.getPorosityCellCount(porosity) : geometry.getCellCount());
    if (values.size() != slots && values.size() != cells) {
        values.clear();
        return;
    }
    if (getController().getCurrentPlotKind() == kPlotKind3D) {
        VexEntIndex_t zone = 0;
        VexEntIndex_t variable = 0;
        VexUtilDataValueGetZoneVarByRef(fieldData, &zone, &variable);
        geometry.compressToPorosity(values, porosity, keys, static_cast<int>(zone));
        if (faultZone && !pickByCellNumbers(values, fieldData))
            values.clear();
    } else {
        geometry.compressToPlane(values, porosity, keys);
    }
}

bool OpGrid::applyGridDelta(const VariableLoadRequest& request, OpGrid& reference, int step, int fromStep,
                            int deltaKind, bool absolute, const FieldData_s* fieldData, std::vector<float>& values)
{
    const int other = getDeltaVariableIndex(request.variableIndex, request.kind);
    const int otherStep = getDeltaTimeStep(step);
    std::vector<float> referenceValues;
    if (other >= 0 && otherStep >= 0
        && reference.readVariableValues(request.geometryIndex, other, request.porosity, request.kind, otherStep,
                                        fromStep, deltaKind, absolute, referenceValues)
               > 0) {
        if (GridGeometry* geometry = reference.getGeometry(request.geometryIndex, request.inactive != 0))
            reference.reduceToZone(*geometry, request.porosity, request.faultZone != 0, fieldData, referenceValues,
                                   nullptr);
        else
            referenceValues.clear();
    } else {
        referenceValues.clear();
    }
    if (referenceValues.size() != values.size()) {
        // Missing values are left out of the ranges and the drawing.
        std::fill(values.begin(), values.end(), std::numeric_limits<float>::quiet_NaN());
        return false;
    }
    if (request.kind == 0 || request.kind == 1)
        for (std::size_t i = 0; i < values.size(); ++i)
            values[i] = differenceByMode(deltaKind, values[i], referenceValues[i], absolute);
    return true;
}

void OpGrid::subtractByCellKey(std::vector<float>& values, const std::vector<float>& other, const CellKeyMap& keys,
                               const CellKeyMap& otherKeys)
{
    if (keys.empty() || otherKeys.empty())
        return;
    for (std::size_t i = 0; i < values.size(); ++i) {
        std::int64_t key = 0;
        std::int64_t j = 0;
        if (!keys.keyAt(static_cast<std::int64_t>(i), key) || !otherKeys.positionOf(key, j))
            continue;
        values[i] -= other.at(static_cast<std::size_t>(j));
    }
}

// --- callbacks ----------------------------------------------------------------------

VexBoolean_t OpGrid::loadVariableValues(FieldData_s* fieldData)
{
    try {
        ZQAppLock lock;
        const auto* request = reinterpret_cast<const VariableLoadRequest*>(VexUtilDataValueGetClientData(fieldData));
        OpGrid* grid = request ? findLiveGrid(request->gridSerial) : nullptr;
        if (!grid || grid != request->grid)
            return FALSE;
        int step = 0;
        int fromStep = -1;
        bool timeDelta = false;
        bool absolute = false;
        int deltaKind = 1;
        OpGrid* compared = grid->getDeltaSettings(*request, step, fromStep, timeDelta, absolute, deltaKind);
        std::vector<float> values;
        if (grid->readVariableValues(request->geometryIndex, request->variableIndex, request->porosity, request->kind,
                                     step, fromStep, deltaKind, absolute, values)
            == 0)
            return FALSE;
        std::string message;
        GridGeometry* geometry = grid->getGeometry(request->geometryIndex, request->inactive != 0);
        // The cell keys pair matrix and fracture values; only that delta needs them.
        const bool matrixMinusFracture = request->variableIndex < grid->gridVariableCount && !request->faultZone
                                      && request->porosity == 1 && grid->dualPorosity
                                      && grid->dataRecord->porosityCombined;
        CellKeyMap keys;
        if (geometry)
            grid->reduceToZone(*geometry, request->porosity, request->faultZone != 0, fieldData, values,
                               matrixMinusFracture ? &keys : nullptr);
        if (compared && request->kind != 3
            && !grid->applyGridDelta(*request, *compared, step, fromStep, deltaKind, absolute, fieldData, values))
            message = kCountMismatch;
        if (matrixMinusFracture && geometry && !values.empty()) {
            try {
                std::vector<float> fracture;
                if (grid->readVariableValues(request->geometryIndex, request->variableIndex, 2, request->kind, step,
                                             fromStep, deltaKind, absolute, fracture)
                    > 0) {
                    CellKeyMap fractureKeys;
                    if (grid->getController().getCurrentPlotKind() == kPlotKind3D)
                        geometry->compressToPorosity(fracture, 2, &fractureKeys, geometry->getZoneNumber(2));
                    else
                        geometry->compressToPlane(fracture, 2, &fractureKeys);
                    subtractByCellKey(values, fracture, keys, fractureKeys);
                }
            } catch (const std::exception&) {
                message = kNoMemory;
            }
        }
        bool written = false;
        {
            ZQAppLock writeLock;
            const LgIndex_t count = VexUtilDataValueGetCountByRef(fieldData);
            if (count != 0 && count == static_cast<LgIndex_t>(values.size()))
                written = zonevalues::write(fieldData, values.data(), count, 1);
        }
        storeFrameMessage(message);
        return written ? TRUE : FALSE;
    } catch (...) {
        return FALSE;
    }
}

VexBoolean_t OpGrid::allowVariableUnload(FieldData_s*)
{
    return TRUE;
}

void OpGrid::releaseLoadRequest(FieldData_s* fieldData)
{
    try {
        ZQAppLock lock;
        auto* request = reinterpret_cast<VariableLoadRequest*>(VexUtilDataValueGetClientData(fieldData));
        if (!request)
            return;
        OpGrid* grid = findLiveGrid(request->gridSerial);
        bool loaded = false;
        if (grid) {
            const std::vector<OpGrid*> grids = grid->getController().getLoadedGrids();
            loaded = std::find(grids.begin(), grids.end(), grid) != grids.end();
        }
        if (loaded && !ApplicationOptions::getInstance().quitting && request->kind != 3)
            grid->addPendingVariable(request->engineVariable);
        delete request;
    } catch (...) {
        // A clean-up never fails the engine.
    }
}

bool OpGrid::registerVariableLoad(int zone, int geometryIndex, bool inactive, bool faultZone, int engineVariable,
                                  int variableIndex, int kind, int porosity)
{
    auto* request = new VariableLoadRequest;
    request->grid = this;
    request->gridSerial = getSerial();
    request->geometryIndex = geometryIndex;
    request->inactive = inactive ? 1 : 0;
    request->faultZone = faultZone ? 1 : 0;
    request->engineVariable = engineVariable;
    request->variableIndex = variableIndex;
    request->kind = kind;
    request->porosity = porosity;
    if (VexUtilDataValueCustomLOD(static_cast<VexEntIndex_t>(zone), static_cast<VexEntIndex_t>(engineVariable),
                                  &OpGrid::loadVariableValues, &OpGrid::allowVariableUnload,
                                  &OpGrid::releaseLoadRequest, nullptr, nullptr,
                                  reinterpret_cast<VexArbParam_t>(request))
        == TRUE)
        return true;
    delete request;
    return false;
}

// --- column statistics ------------------------------------------------------------------

namespace {

// The zone and variable of the field data and the live grid of the request.
template <typename Request>
OpGrid* requestGrid(FieldData_s* fieldData, const Request*& request, VexEntIndex_t& zone, VexEntIndex_t& variable)
{
    request = dynamic_cast<const Request*>(
        reinterpret_cast<const ColumnRequestBase*>(VexUtilDataValueGetClientData(fieldData)));
    if (!request || VexUtilDataValueGetZoneVarByRef(fieldData, &zone, &variable) != TRUE)
        return nullptr;
    OpGrid* grid = OpGrid::findLiveGrid(request->gridSerial);
    return grid == request->grid ? grid : nullptr;
}

bool writeAtLeast(FieldData_s* fieldData, const std::vector<float>& values)
{
    const LgIndex_t count = VexUtilDataValueGetCountByRef(fieldData);
    if (count < static_cast<LgIndex_t>(values.size()))
        return false;
    return zonevalues::write(fieldData, values.data(), static_cast<LgIndex_t>(values.size()), 1);
}

} // namespace

VexBoolean_t OpGrid::loadColumnStatistic(FieldData_s* fieldData)
{
    try {
        ZQAppLock lock;
        const ColumnRequest* request = nullptr;
        VexEntIndex_t zone = 0;
        VexEntIndex_t variable = 0;
        OpGrid* grid = requestGrid(fieldData, request, zone, variable);
        if (!grid)
            return FALSE;
        const ColumnStatisticSettings& settings = grid->getController().getColumnStatistics();
        int statistic = 0;
        if (settings.kSum[0] || settings.kSum[1])
            statistic = 4;
        else if (settings.kAverage)
            statistic = settings.averageType;
        if (statistic == 0)
            return TRUE;
        GridGeometry* geometry = grid->getGeometry(request->geometryIndex);
        if (!geometry)
            return FALSE;
        const int source = request->faultZone ? request->sourceZone : static_cast<int>(zone);
        const int fixed = grid->getFixedVariableCount();
        std::vector<float> mask;
        geometry->gatherBlankedCells(source, request->porosity, mask);
        std::vector<float> values;
        geometry->gatherCellValues(source, fixed + request->sourceIndex + 1, request->porosity, values);
        std::vector<float> weights;
        if (request->weightIndex >= 0)
            geometry->gatherCellValues(source, fixed + request->weightIndex + 1, request->porosity, weights);
        geometry->averageColumns(values, mask, weights, statistic, request->porosity);
        if (request->faultZone && !pickByCellNumbers(values, fieldData))
            return FALSE;
        return writeAtLeast(fieldData, values) ? TRUE : FALSE;
    } catch (...) {
        return FALSE;
    }
}

VexBoolean_t OpGrid::loadRelativeDifference(FieldData_s* fieldData)
{
    try {
        ZQAppLock lock;
        const DifferenceRequest* request = nullptr;
        VexEntIndex_t zone = 0;
        VexEntIndex_t variable = 0;
        OpGrid* grid = requestGrid(fieldData, request, zone, variable);
        if (!grid)
            return FALSE;
        GridGeometry* geometry = grid->getGeometry(request->geometryIndex);
        if (!geometry)
            return FALSE;
        const int z = static_cast<int>(zone);
        std::vector<float> mask;
        geometry->gatherBlankedCells(z, request->porosity, mask);
        std::vector<float> base;
        geometry->gatherCellValues(z, request->baseVariable, request->porosity, base);
        geometry->averageColumns(base, mask, {}, 4, request->porosity);
        std::vector<float> statistic;
        geometry->gatherCellValues(z, request->statisticVariable, request->porosity, statistic);
        std::vector<float> values(base.size(), 0.0f);
        for (std::size_t i = 0; i < base.size() && i < statistic.size(); ++i) {
            const double b = base[i];
            const double d = b - statistic[i];
            values[i] = std::fabs(d) < 5e-6 || std::fabs(b) < 5e-6 ? 0.0f : static_cast<float>(d / b);
        }
        return writeAtLeast(fieldData, values) ? TRUE : FALSE;
    } catch (...) {
        return FALSE;
    }
}

VexBoolean_t OpGrid::loadZeros(FieldData_s* fieldData)
{
    try {
        ZQAppLock lock;
        VexEntIndex_t zone = 0;
        VexEntIndex_t variable = 0;
        if (VexUtilDataValueGetZoneVarByRef(fieldData, &zone, &variable) != TRUE)
            return FALSE;
        LgIndex_t iMax = 0;
        LgIndex_t jMax = 0;
        LgIndex_t kMax = 0;
        VexUtilZoneGetIJK(zone, &iMax, &jMax, &kMax);
        const std::vector<float> zeros(static_cast<std::size_t>(std::max<LgIndex_t>(jMax, 0)), 0.0f);
        writeAtLeast(fieldData, zeros);
        return TRUE;
    } catch (...) {
        return FALSE;
    }
}

VexBoolean_t OpGrid::allowColumnUnload(FieldData_s*)
{
    return TRUE;
}

void OpGrid::releaseColumnRequest(FieldData_s* fieldData)
{
    delete reinterpret_cast<ColumnRequestBase*>(VexUtilDataValueGetClientData(fieldData));
}

void OpGrid::snapshotVariables()
{
    ZQAppLock lock;
    const int fixed = getFixedVariableCount();
    const int count = gridVariableCount + derivedVariableCount;
    for (std::size_t z = 0; z < zoneKinds.size(); ++z) {
        const ZoneTag& tag = zoneKinds[z];
        if (tag.zoneType != ZoneKindGrid || tag.inactive || tag.dualPorosity != 1)
            continue;
        const auto zone = static_cast<VexEntIndex_t>(z + 1);
        for (int v = fixed + 1; v <= fixed + count; ++v) {
            const FieldData_s* source = VexUtilDataValueGetReadableNativeRef(zone, static_cast<VexEntIndex_t>(v));
            if (!source)
                continue;
            const std::vector<float> values = zonevalues::read(source);
            double minimum = 0.0;
            double maximum = 0.0;
            VexUtilDataValueGetMinMaxByRef(source, &minimum, &maximum);
            FieldData_s* target = VexUtilDataValueGetWritableNativeRef(
                zone, static_cast<VexEntIndex_t>(snapshotFirstVariable + (v - fixed - 1)));
            if (!target)
                continue;
            if (VexUtilDataValueGetCountByRef(target) >= static_cast<LgIndex_t>(values.size()))
                zonevalues::write(target, values.data(), static_cast<LgIndex_t>(values.size()), 1);
            VexUtilDataValueSetMinMaxByRef(target, minimum, maximum);
        }
    }
}

} // namespace vantrexzq
