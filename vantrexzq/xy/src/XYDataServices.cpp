// The XY manager's operations on its active data set and its list: thin
// forwards to the active store, display names, the delta reference, the
// refresh after a change of the active data set, settings and look-ups.
#include <zqxy/XYData.h>

#include <zqxy/GridViewService.h>
#include <zqxy/LayoutServices.h>
#include <zqxy/MacroRecorderService.h>
#include <zqxy/PlotStyleService.h>
#include <zqxy/UiServices.h>

#include <zqcore/RuntimeValues.h>
#include <zqcore/Services.h>

#include <zqcorebase/FileAbstract.h>
#include <zqcorebase/FileIOError.h>
#include <zqcorebase/StringUtils.h>
#include <zqcorebase/XmlKeywords.h>
#include <zqcorebase/XmlWriters.h>

#include <vxsdkbase/VexUtil.h>

#include <algorithm>

namespace vantrexzq {

namespace {

void markStylesChanged()
{
    if (XYPlotStyleInterface* style = xyPlotStyle())
        style->markChanged(ChangeWellsAndBubbles);
}

} // namespace

// ---- selection and lists of the active store ----------------------------------------

void XYData::selectOriginTypes(int mask)
{
    if (m_activeDataSet)
        m_activeDataSet->selectOriginTypes(mask);
}

// A position given twice selects its entity once and counts once (the count
// stays the number of selected entities).
void XYData::selectEntities(const std::vector<int>& positions)
{
    if (m_activeDataSet)
        m_activeDataSet->setSelectedPositions(positions);
}

void XYData::selectEntitiesByKeys(const std::vector<std::string>& names, const std::vector<int>& levels)
{
    if (m_activeDataSet)
        m_activeDataSet->selectEntitiesByKeys(names, levels);
}

void XYData::filterEntitiesByName(const std::string& pattern, int match, int mode)
{
    if (m_activeDataSet)
        m_activeDataSet->filterEntitiesByName(pattern, match, mode);
}

void XYData::filterEntitiesByValue(const std::string& variable, int comparison, int window, int mode, double value1,
                                   double value2, double windowStart, double windowEnd)
{
    if (m_activeDataSet)
        m_activeDataSet->filterEntitiesByValue(variable, comparison, window, mode, value1, value2, windowStart,
                                               windowEnd);
}

void XYData::filterEntitiesByMembers(const std::vector<SelectionMember>& members, int mode)
{
    if (m_activeDataSet)
        m_activeDataSet->filterEntitiesByMembers(members, mode);
}

void XYData::sortEntities()
{
    if (m_activeDataSet)
        m_activeDataSet->sortEntities();
}

int XYData::getVariableNames(std::vector<std::string>& names, bool withEquations)
{
    names.clear();
    if (m_activeDataSet) {
        if (m_activeDataSet->getOriginTypeMask() == 0)
            m_activeDataSet->selectOriginTypes(kDefaultOriginMask);
        const ZqVarList& variables = m_activeDataSet->workingVariables();
        for (int i = 0; i < variables.size(); ++i)
            names.push_back(variables.at(i));
    }
    if (withEquations)
        for (int i = 0; i < equationCount; ++i) {
            const std::string& text = equations[i].text;
            if (!text.empty() && std::find(names.begin(), names.end(), text) == names.end())
                names.push_back(text);
        }
    return static_cast<int>(names.size());
}

int XYData::listVariableNames(std::vector<std::string>& names, bool first, bool)
{
    return getVariableNames(names, first);
}

const std::string* XYData::getVariableName(int n) const
{
    return m_activeDataSet ? m_activeDataSet->getWorkingVariableNameAt(n) : nullptr;
}

const std::string* XYData::getPlotItemName(int n) const
{
    if (!m_activeDataSet)
        return nullptr;
    switch (currentPlotKind()) {
    case PlotKindCompletionProfiles:
        return m_activeDataSet->getListName(n - 1, ListCompletionVariables);
    case PlotKindRft:
        return m_activeDataSet->getListName(n - 1, ListRftVariables);
    case PlotKindXYSubsets:
        return m_activeDataSet->getListName(n - 1, ListSubEntityVariables);
    default:
        return m_activeDataSet->getListName(n - 1, ListWorkingVariables);
    }
}

const std::string* XYData::getSelectedEntityName(int n) const
{
    if (!m_activeDataSet)
        return nullptr;
    return &m_activeDataSet->getSelectedEntityName(n);
}

bool XYData::getSelectedEntityKey(int n, std::string& name, int& level) const
{
    level = 0;
    if (!m_activeDataSet) {
        name = "*";
        return false;
    }
    return m_activeDataSet->getSelectedEntityKey(n, name, level);
}

const std::string* XYData::getWorkingEntityLabel(int n) const
{
    if (!m_activeDataSet)
        return nullptr;
    const XYEntity* entity = m_activeDataSet->getWorkingEntity(n);
    if (!entity)
        return nullptr;
    m_workingLabel = entity->displayName();
    return &m_workingLabel;
}

std::string XYData::getCompletionEntityLabel(int n) const
{
    return m_activeDataSet ? m_activeDataSet->getCompletionEntityLabel(n) : "*";
}

int XYData::getCompletionVariableCount() const
{
    if (!m_activeDataSet || !m_activeDataSet->findCollection(OriginCompletions))
        return 0;
    return m_activeDataSet->completionVariables().size();
}

std::string XYData::getCompletionVariableName(int n) const
{
    return m_activeDataSet ? m_activeDataSet->getCompletionVariableName(n) : std::string();
}

int XYData::getCurrentCompletionRowCount() const
{
    return m_activeDataSet ? m_activeDataSet->getCurrentCompletionRowCount() : 0;
}

std::string XYData::getCompletionRowLabel(int n) const
{
    return m_activeDataSet ? m_activeDataSet->getCompletionRowLabel(n) : "*";
}

void XYData::getRftCounts(int& entities, int& variables) const
{
    entities = 0;
    variables = 0;
    if (!m_activeDataSet)
        return;
    m_activeDataSet->buildRftLists();
    m_activeDataSet->getRftCounts(entities, variables);
}

int XYData::getRftEntityCount() const
{
    int entities = 0;
    int variables = 0;
    if (m_activeDataSet)
        m_activeDataSet->getRftCounts(entities, variables);
    return entities;
}

int XYData::getRftVariableCount() const
{
    int entities = 0;
    int variables = 0;
    if (m_activeDataSet)
        m_activeDataSet->getRftCounts(entities, variables);
    return variables;
}

std::string XYData::getRftEntityName(int n) const
{
    return m_activeDataSet ? m_activeDataSet->getRftEntityName(n) : std::string();
}

const std::string* XYData::getRftVariableName(int n) const
{
    return m_activeDataSet ? m_activeDataSet->getListName(n - 1, ListRftVariables) : nullptr;
}

const std::string* XYData::getSubsetVariableName(int n) const
{
    return m_activeDataSet ? m_activeDataSet->getListName(n - 1, ListSubEntityVariables) : nullptr;
}

void XYData::getCompletionLists(int& entities, int& variables) const
{
    entities = 0;
    variables = 0;
    if (m_activeDataSet)
        m_activeDataSet->buildCompletionLists(entities, variables);
}

void XYData::getSubsetLists(int& entities, int& variables) const
{
    entities = 0;
    variables = 0;
    if (m_activeDataSet)
        m_activeDataSet->buildSubEntityLists(false, entities, variables);
}

void XYData::getSidebarCounts(int& entities, int& variables) const
{
    entities = 0;
    variables = 0;
    if (!m_activeDataSet)
        return;
    const int type = activePanelKind();
    switch (type) {
    case 3:
        m_activeDataSet->getSubEntityCounts(entities, variables);
        break;
    case 8:
        m_activeDataSet->getRftCounts(entities, variables);
        break;
    case 9:
        m_activeDataSet->getCompletionCounts(entities, variables);
        break;
    default:
        if (type >= 1 && type <= 9)
            m_activeDataSet->getSelectionCounts(entities, variables);
        break;
    }
}

int XYData::assignAxes(char axisKind, const std::vector<int>& first, const std::vector<int>& second, int axis, int both)
{
    return m_activeDataSet ? m_activeDataSet->assignVariablesToAxes(axisKind, first, second, axis, both) : 0;
}

bool XYData::assignAxisByNames(const std::vector<std::string>& names, char axisKind, int axis)
{
    if (!m_activeDataSet)
        return false;
    m_activeDataSet->setAxisVariables(names, axisKind, axis);
    return true;
}

void XYData::getHistoryMatchVariables(int& x, int& y)
{
    x = 0;
    y = 0;
    if (!m_activeDataSet)
        return;
    const XYLayoutInterface* layout = xyLayout();
    const std::array<std::string, 3> names = layout ? layout->historyMatchVariables() : std::array<std::string, 3>();
    x = m_activeDataSet->findListName(names[0], ListWorkingVariables);
    y = m_activeDataSet->findListName(names[1], ListWorkingVariables);
    if (x < 0 || y < 0)
        resetHistoryMatchVariables(x, y);
}

int XYData::resetHistoryMatchVariables(int& x, int& y)
{
    if (!m_activeDataSet)
        return 0;
    x = m_activeDataSet->getXVariable();
    y = m_activeDataSet->getYVariable();
    auto name = [this](int position) {
        const std::string* text = m_activeDataSet->getWorkingVariableNameAt(position);
        return text ? *text : std::string();
    };
    if (XYLayoutInterface* layout = xyLayout())
        layout->setHistoryMatchVariables({name(x), name(y), name(y)});
    --x;
    --y;
    return y;
}

void XYData::setXVariableByName(const std::string& name, bool subEntityList)
{
    if (!m_activeDataSet)
        return;
    if (subEntityList)
        m_activeDataSet->setSubEntityXVariableByName(name);
    else
        m_activeDataSet->setXVariableByName(name);
}

int XYData::getRftXVariablePosition() const
{
    return m_activeDataSet ? m_activeDataSet->getRftXVariable() : 0;
}

int XYData::getRftYVariablePosition() const
{
    return m_activeDataSet ? m_activeDataSet->getRftYVariable() : 0;
}

void XYData::setRftXVariableName(const std::string& name)
{
    if (m_activeDataSet && !name.empty())
        m_activeDataSet->setRftXVariableName(name);
}

void XYData::setRftYVariableName(const std::string& name)
{
    if (m_activeDataSet && !name.empty())
        m_activeDataSet->setRftYVariableName(name);
}

void XYData::setCurrentCompletionEntityByName(const std::string& name)
{
    if (m_activeDataSet)
        m_activeDataSet->selectCompletionEntityByName(name);
}

void XYData::setCurrentCompletionRow(int n)
{
    if (m_activeDataSet)
        m_activeDataSet->setCurrentCompletionRow(n);
}

bool XYData::selectPlotEntitiesByNameLevel(const std::vector<std::string>& texts)
{
    if (!m_activeDataSet)
        return false;
    m_activeDataSet->setPlotEntitiesByNameLevel(texts);
    return true;
}

bool XYData::selectPlotEntitiesByPlainKeys(const std::vector<std::string>& texts)
{
    if (!m_activeDataSet)
        return false;
    m_activeDataSet->setPlotEntitiesByPlainKeys(texts);
    return true;
}

bool XYData::restoreRftSelection(const std::vector<std::string>& texts)
{
    if (!m_activeDataSet)
        return false;
    m_activeDataSet->restoreRftSelection(texts);
    return true;
}

void XYData::selectCurrentSubEntity(const std::string& name)
{
    if (m_activeDataSet)
        m_activeDataSet->selectSubEntityByName(name);
}

std::string XYData::getSubEntityLabel(int n) const
{
    if (!m_activeDataSet)
        return "*empty*";
    return m_activeDataSet->getSubEntityLabel(n);
}

int XYData::getSelectedEntityCount()
{
    if (!m_activeDataSet)
        return 0;
    if (m_activeDataSet->getOriginTypeMask() == 0)
        m_activeDataSet->selectOriginTypes(kDefaultOriginMask);
    return m_activeDataSet->getSelectedEntityCount();
}

// ---- names and the refresh after a change -----------------------------------------------

void XYData::setActiveDataSetDisplayName(const std::string& name)
{
    if (m_activeDataSet && !name.empty())
        setActiveDisplayName(name);
}

void XYData::setDataSetDisplayName(int index, const std::string& name)
{
    if (index >= 0 && index < getDataSetCount() && !name.empty())
        setDisplayName(index, name);
}

void XYData::publishActiveDataSetName()
{
    if (!m_activeDataSet)
        return;
    if (XYPlotStyleInterface* style = xyPlotStyle())
        style->setDataSetTitle(m_activeDataSet->getEscapedFileName());
}

void XYData::onActiveDataSetChanged()
{
    XYLayoutInterface* layout = xyLayout();
    if (m_activeDataSet) {
        if (layout) {
            if (layout->manualMode()) {
                layout->revalidateManualPages();
            } else {
                layout->resetManualPages(m_activeDataSet);
                layout->setCurrentManualPage(1);
                layout->setManualMode(true);
            }
        }
        publishActiveDataSetName();
    } else {
        if (XYGridViewInterface* grid = xyGridView()) {
            grid->setShowBubbles(false, true);
            grid->setShowStamps(false, true);
        }
        if (layout)
            layout->revalidateManualPages();
    }
    m_deltaReferenceIndex = std::min(m_deltaReferenceIndex, getDataSetCount() - 1);
    if (m_activeDataSet && layout) {
        auto name = [this](int position) {
            const std::string* text = m_activeDataSet->getWorkingVariableNameAt(position);
            return text ? *text : std::string();
        };
        const std::string y = name(m_activeDataSet->getYVariable());
        layout->setHistoryMatchVariables({name(m_activeDataSet->getXVariable()), y, y});
        layout->clearHistoryMatchTransient();
    }
}

void XYData::writeActiveDataSetReference(FileAbstract& file) const
{
    if (!m_activeDataSet)
        return;
    writeXMLInt(file, XmlActiveXyIndex, activeIndex);
    writeXMLString(file, XmlActiveXY, getUniqueName(activeIndex));
}

int XYData::reloadAll(bool& reloaded)
{
    for (int index = 0; index < getDataSetCount(); ++index) {
        Field* store = getDataSetAt(index);
        if (!store || !store->hasLoader())
            continue;
        try {
            store->reloadWithLoader(reloaded);
        } catch (const FileIOError& error) {
            error.report();
        }
    }
    return getDataSetCount();
}

// ---- settings -------------------------------------------------------------------------------

void XYData::setSortVariable(const std::string& name)
{
    m_sortVariable = toUpperCopy(name);
}

void XYData::recordSortCommand() const
{
    XYMacroRecorderInterface* recorder = activeMacroRecorder();
    if (!recorder)
        return;
    static const char* const rules[] = {"", "TYPE", "NAME", "VARIABLE"};
    recorder->beginCommand("XYSORTING");
    recorder->addParameter("SORTBY", MacroWord{m_sortRule >= 1 && m_sortRule <= 3 ? rules[m_sortRule] : "TYPE"});
    recorder->addParameter("DIRECTION", MacroWord{m_sortDirection == 1 ? "ASCENDING" : "DESCENDING"});
    if (!m_sortVariable.empty())
        recorder->addParameter("VARIABLE", m_sortVariable);
    recorder->flushCommands();
}

void XYData::setHistoryMatchAllEntities(bool on)
{
    m_historyMatchAllEntities = on;
    if (currentPlotKind() == PlotKindHistoryMatch)
        redrawCurrentPlot();
}

void XYData::setShowDelta(bool on)
{
    m_showDelta = on;
    markStylesChanged();
}

void XYData::setNormalizeDelta(bool on)
{
    m_normalizeDelta = on;
    markStylesChanged();
}

void XYData::setDeltaReferenceIndex(int index)
{
    if (index < 0 || index >= getDataSetCount())
        return;
    m_deltaReferenceIndex = index;
    markStylesChanged();
}

void XYData::setDeltaReferenceByName(const std::string& name)
{
    m_deltaReferenceIndex = -1;
    for (TextAccessor text : {&PrimaryData::getSourcePath, &PrimaryData::getSourceName, &PrimaryData::getFileName}) {
        const int index = findIndex(name, text);
        if (index >= 0) {
            m_deltaReferenceIndex = index;
            return;
        }
    }
}

void XYData::getLockedZoomRange(double& minimum, double& maximum, bool& fromData) const
{
    if (!m_zoomLocked)
        return;
    minimum = m_lockedXMin;
    maximum = m_lockedXMax;
    fromData = false;
}

const std::vector<NamedValue>& XYData::ratioVariableTable()
{
    static const std::vector<NamedValue> table = {{"WOR", 1}, {"GOR", 2}, {"WCT", 3}, {"OCT", 4}};
    return table;
}

const std::vector<NamedValue>& XYData::sortRuleTable()
{
    static const std::vector<NamedValue> table = {
        {"By Type", 1}, {"By Entity Name", 2}, {"By Variable Value", 3}};
    return table;
}

void XYData::setIgnoreDivideByZero(bool ignore)
{
    m_equationSettings->setIgnoreDivideByZero(ignore);
}

bool XYData::getIgnoreDivideByZero() const
{
    return m_equationSettings->getIgnoreDivideByZero();
}

int XYData::equationProjectSection() const
{
    return XmlXYData;
}

EquationRecord* XYData::getEquationRecord(int index)
{
    return index >= 0 && index < equationCount ? &equations[index] : nullptr;
}

bool XYData::addEquationRecord(const std::string& text, int entityKinds, bool activeFilesOnly)
{
    if (equationCount >= kMaxEquations)
        return false;
    EquationRecord& record = equations[equationCount++];
    record = EquationRecord(text);
    record.entityKinds = entityKinds;
    record.activeFilesOnly = activeFilesOnly ? 1 : 0;
    return true;
}

// ---- bubbles ---------------------------------------------------------------------------------

std::string XYData::getBubbleVariableName(int n) const
{
    return m_activeDataSet ? m_activeDataSet->getBubbleVariableName(n) : std::string();
}

void XYData::setBubbleVariable(int n, const std::string& name)
{
    if (!m_activeDataSet)
        return;
    markStylesChanged();
    m_activeDataSet->setBubbleVariable(n, name);
}

void XYData::setBubbleScale(int n, double scale)
{
    if (m_activeDataSet)
        m_activeDataSet->setBubbleScale(n, scale);
}

// ---- further operations ------------------------------------------------------------------------

bool XYData::hasWellAllocations() const
{
    return m_activeDataSet && m_activeDataSet->findCollection(OriginWellAllocs);
}

bool XYData::makeWellAllocationSelectionSets() const
{
    const Collection* allocations = m_activeDataSet ? m_activeDataSet->findCollection(OriginWellAllocs) : nullptr;
    XYProjectInterface* project = xyProject();
    if (!allocations || !project)
        return false;
    project->createSelectionSetsFromWellPatterns(*allocations);
    return true;
}

int XYData::collectActiveDates(std::set<int>& dates) const
{
    if (!m_activeDataSet)
        return 0;
    for (const auto& collection : m_activeDataSet->collections())
        if (collection->hasEntities())
            collection->collectDates(dates);
    return static_cast<int>(dates.size());
}

bool XYData::solvePlotTime(const std::string& variable, bool allDataSets)
{
    bool solved = false;
    if (allDataSets) {
        for (int index = 0; index < getDataSetCount(); ++index)
            if (Field* store = getDataSetAt(index); store && store->solvePlotTime(variable))
                solved = true;
    } else if (m_activeDataSet) {
        solved = m_activeDataSet->solvePlotTime(variable);
    }
    if (!solved)
        return false;
    if (XYPlotStyleInterface* style = xyPlotStyle()) {
        style->addVariable("PTIME", 0);
        if (style->variableListsOutOfDate()) {
            style->updateVariableLists();
            if (XYDialogRefreshInterface* dialogs = Service<XYDialogRefreshInterface>::find())
                dialogs->refreshVariableLists();
        }
    }
    if (VexUtilMacroIsBatchModeActive() != TRUE)
        if (XYDialogRefreshInterface* dialogs = Service<XYDialogRefreshInterface>::find())
            dialogs->updateSidebarLists(activePanelKind());
    return true;
}

} // namespace vantrexzq
