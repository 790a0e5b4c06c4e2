// XY equations on a store: each entity's rows go through a temporary engine
// data set that the engine alters with the equation, and come back with the
// variables it made.
#include <zqxy/Field.h>

#include <zqxy/PlotStyleService.h>
#include <zqxy/UiServices.h>
#include <zqxy/XYData.h>

#include <zqdatacore/EquationAlteration.h>

#include <zqcore/EngineText.h>
#include <zqcore/Frames.h>
#include <zqcore/Progress.h>
#include <zqcore/Services.h>

#include <vxsdkbase/VexUtil.h>
#include <vxtoolbox/Set.h>

#include <cmath>

namespace vantrexzq {

int copyEntityToEngine(const XYEntity* entity, StringList_s* names, int count)
{
    vantrex::toolbox::Set zones;
    if (!entity || !entity->hasRows() || count < 1)
        return 0;
    if (VexUtilDataSetCreate("Temp", names, TRUE) != TRUE)
        return 0;
    const std::vector<FieldDataType_e> types(static_cast<std::size_t>(count), FieldDataType_Double);
    const int rows = entity->rowCount();
    if (VexUtilDataSetAddZone("ZONE 1", rows, 1, 1, ZoneType_Ordered, types.data()) != TRUE)
        return 0;
    for (int v = 1; v <= count; ++v) {
        FieldData_s* values = VexUtilDataValueGetWritableNativeRef(1, v);
        if (!values)
            continue;
        for (int i = 1; i <= rows; ++i)
            VexUtilDataValueSetByRef(values, i, entity->valueAt(i - 1, v - 1));
    }
    VexUtilStateChanged(StateChange_ZonesAdded, reinterpret_cast<VexArbParam_t>(zones.getRef()));
    VexUtilFrameSetPlotType(PlotType_XYLine);
    return count;
}

void copyEntityFromEngine(XYEntity* entity)
{
    if (!entity || VexUtilDataSetIsAvailable() != TRUE)
        return;
    const int count = entity->namedVariableCount();
    LgIndex_t points = 0;
    LgIndex_t j = 0;
    LgIndex_t k = 0;
    VexUtilZoneGetInfo(1, &points, &j, &k, nullptr, nullptr, nullptr, nullptr);
    for (int v = 1; v <= count && v <= VexUtilDataSetGetNumVars(); ++v) {
        const FieldData_s* values = VexUtilDataValueGetReadableNativeRef(1, v);
        if (!values)
            continue;
        for (LgIndex_t point = 1; point <= points; ++point) {
            double value = VexUtilDataValueGetByRef(values, point);
            if (std::fabs(value) > 3.4e38)
                value = kXYMissingValue;
            entity->getRowAt(static_cast<int>(point) - 1).setValue(v - 1, value);
        }
    }
}

void Field::applyEquationRecords(bool ignoreDivideByZero, bool force, int firstRecord)
{
    if (!m_manager)
        return;
    for (int index = std::max(firstRecord, 0); index < m_manager->getEquationCount(); ++index) {
        EquationRecord* record = m_manager->getEquationRecord(index);
        if (record->activeFilesOnly != 0 && !force)
            continue;
        applyEquation(*record, ignoreDivideByZero, record->results[getSourcePath()]);
    }
}

void Field::applyEquation(EquationRecord& record, bool ignoreDivideByZero, EquationRecord::FileResults& state)
{
    state.failed.clear();
    state.succeeded.clear();
    state.other.clear();
    StringList_s* names = VexUtilStringListAlloc();
    createFrame(false, 0.0, 0.0, 0.0, 0.0);
    XYPlotStyleInterface* style = xyPlotStyle();
    for (int kind = 1; kind <= OriginNodes; kind <<= 1) {
        if ((record.entityKinds & kind) == 0)
            continue;
        Collection* collection = findCollection(kind);
        if (!collection) {
            state.other.insert(kind);
            continue;
        }
        const int count = collection->getNamedVariableCount();
        XYEntity* trial = nullptr;
        for (int e = 0; e < collection->getEntityCount() && !trial; ++e)
            if (XYEntity* entity = collection->getEntityAt(e); entity->isUsed() && entity->hasRows())
                trial = entity;
        if (count == 0 || !trial)
            continue;
        VexUtilStringListClear(names);
        for (int v = 0; v < count; ++v)
            VexUtilStringListAppendString(names, collection->getVariableNameAt(v).c_str());
        copyEntityToEngine(trial, names, count);
        const bool applied = applyEquationRecord(record, ignoreDivideByZero);
        (applied ? state.succeeded : state.failed).insert(kind);

        const int made = VexUtilDataSetGetNumVars();
        if (made > count) {
            collection->growVariableCount(made);
            for (int v = count + 1; v <= made; ++v) {
                EngineString name;
                if (VexUtilVarGetName(v, name.out()) != TRUE)
                    continue;
                if (style)
                    style->addVariable(name.str(), 1);
                collection->setVariableName(v - 1, name.str());
                collection->setVariableUnits(v - 1, "");
                if ((kind & m_originTypeMask) != 0) {
                    const int position = addWorkingVariable(name.str());
                    if (position >= 0) {
                        if (position < m_yVariable)
                            ++m_yVariable;
                        if (position < m_xVariable)
                            ++m_xVariable;
                    }
                }
                if ((kind & kSubEntityKinds) != 0) {
                    const int position = addSubEntityVariable(name.str());
                    if (position >= 0) {
                        if (position < m_subEntityYVariable)
                            ++m_subEntityYVariable;
                        if (position < m_subEntityXVariable)
                            ++m_subEntityXVariable;
                    }
                }
                if (kind == OriginRft)
                    addRftVariable(name.str());
                else if (kind == OriginCompletions)
                    addCompletionVariable(name.str());
            }
        }

        std::unique_ptr<ProgressMonitor> progress =
            makeProgressMonitor("Applying equations", collection->getEntityCount(), true);
        for (int e = 0; e < collection->getEntityCount(); ++e) {
            const bool cancelled = isCancelRequested() || progress->update(e);
            XYEntity* entity = collection->getEntityAt(e);
            if (entity->isUsed()) {
                if (copyEntityToEngine(entity, names, count) > 0 &&
                    (record.state != 1 || applyEquationRecord(record, ignoreDivideByZero)))
                    copyEntityFromEngine(entity);
                for (int position = 2; position <= entity->chainLength(); ++position) {
                    XYEntity* member = entity->getChainMemberAt(position);
                    if (copyEntityToEngine(member, names, count) > 0 &&
                        applyEquationRecord(record, ignoreDivideByZero))
                        copyEntityFromEngine(member);
                }
            }
            if (cancelled)
                break;
        }
        collection->computeValueRanges();
        progress.reset();
        if (!applied)
            break;
    }
    VexUtilFrameDeleteTop();
    if (style && style->variableListsOutOfDate()) {
        style->updateVariableLists();
        if (XYDialogRefreshInterface* dialogs = Service<XYDialogRefreshInterface>::find())
            dialogs->refreshVariableLists();
    }
    VexUtilStringListDealloc(&names);
}

} // namespace vantrexzq
