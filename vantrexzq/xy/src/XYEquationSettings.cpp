// XY equation settings and the macro recording of XY type filters and XY
// equations.
#include <zqxy/XYEquationSettings.h>

#include <zqxy/MacroRecorderService.h>
#include <zqxy/XYData.h>

#include <zqcore/EngineLock.h>

namespace vantrexzq {

XYEquationSettings::XYEquationSettings(XYData* owner) : m_owner(owner)
{
    for (const OriginKindEntry& entry : originKindTable()) {
        m_originKindNames.emplace(entry.name, entry.kind);
        m_names.push_back(entry.name);
        m_kinds.push_back(entry.kind);
    }
}

std::string XYEquationSettings::nameOfKind(int kind) const
{
    for (std::size_t i = 0; i < m_kinds.size(); ++i)
        if (m_kinds[i] == kind)
            return m_names[i];
    return "";
}

void XYEquationSettings::applyToDataSets(bool ignoreDivideByZero, int firstRecord)
{
    BusyLock busy;
    Field* active = m_owner->getActiveDataSet();
    if (active) {
        const std::string* variable = active->getWorkingVariableNameAt(m_owner->m_firstVariableIndex);
        const std::string* subEntityVariable =
            active->getSubEntityVariableNameAt(m_owner->m_firstSubEntityVariableIndex);
        const std::string variableName = variable ? *variable : std::string();
        const std::string subEntityVariableName = subEntityVariable ? *subEntityVariable : std::string();
        active->applyEquationRecords(ignoreDivideByZero, true, firstRecord);
        if (variable) {
            const int index = active->findListName(variableName, ListWorkingVariables);
            if (index >= 0)
                m_owner->m_firstVariableIndex = index + 1;
        }
        if (subEntityVariable) {
            const int index = active->findListName(subEntityVariableName, ListSubEntityVariables);
            if (index >= 0)
                m_owner->m_firstSubEntityVariableIndex = index + 1;
        }
    } else {
        for (int index = 0; index < m_owner->getEquationCount(); ++index)
            m_owner->getEquationRecord(index)->state = 2;
    }
    for (int index = 0; index < m_owner->getDataSetCount(); ++index) {
        Field* store = m_owner->getDataSetAt(index);
        if (store && store != active)
            store->applyEquationRecords(ignoreDivideByZero, false, firstRecord);
    }
}

// ---- recording ------------------------------------------------------------------------------

namespace {

std::vector<MacroWord> kindWords(int mask)
{
    std::vector<MacroWord> words;
    for (const OriginKindEntry& entry : originKindMacroWords())
        if ((mask & entry.kind) != 0)
            words.push_back(MacroWord{entry.name});
    return words;
}

} // namespace

void XYData::recordTypeFilterCommand() const
{
    if (!m_activeDataSet)
        return;
    if (XYMacroRecorderInterface* recorder = activeMacroRecorder())
        recorder->recordCommand("XYFILTERING", "TYPEFILTER", kindWords(m_activeDataSet->getOriginTypeMask()));
}

void XYData::setEquationApplication(int mask, bool allDataSets, bool ignoreErrors, int firstRecord)
{
    for (int index = std::max(firstRecord, 0); index < equationCount; ++index) {
        equations[index].entityKinds = mask;
        equations[index].activeFilesOnly = allDataSets ? 0 : 1;
    }
    m_equationSettings->applyToDataSets(ignoreErrors, firstRecord);
}

void XYData::recordEquationCommands(bool ignoreErrors) const
{
    XYMacroRecorderInterface* recorder = activeMacroRecorder();
    if (!recorder)
        return;
    for (int index = 0; index < equationCount; ++index) {
        const EquationRecord& record = equations[index];
        recorder->beginCommand("XYEQUATIONS");
        recorder->addParameter("EQUATION", record.text);
        recorder->addParameter("APPLYTOALLFILES", record.activeFilesOnly == 0);
        recorder->addParameter("ERRORIGNORE", ignoreErrors);
        for (const MacroWord& word : kindWords(record.entityKinds))
            recorder->addParameter("APPLY", word);
        recorder->flushCommands();
    }
}

} // namespace vantrexzq
