// The builders of the XY plot kinds of the manager: each lays out the page's
// frames and lets the active store draw one item per frame, with the curves
// of the compared data sets.
#include <zqxy/XYData.h>

#include <zqxy/LayoutServices.h>
#include <zqxy/PlotStyleService.h>

#include "PlotSupport.h"

#include <zqcore/EngineLock.h>
#include <zqcore/RuntimeValues.h>

#include <algorithm>

namespace vantrexzq {

namespace {

void refreshTimeAxes()
{
    if (XYLayoutInterface* layout = xyLayout())
        layout->refreshTimeAxisFormats();
}

// What every plot builder starts from: the active store, the plot style
// options (without them a notice in the frame and no plot) and, while data
// sets are compared, the legend of the active one.
struct PlotStart {
    Field* store = nullptr;
    XYPlotStyleInterface* style = nullptr;
    bool comparing = false;
    std::string title;
};

bool startPlot(const XYData& data, PlotStart& start)
{
    start.store = data.getActiveDataSet();
    if (!start.store)
        return false;
    start.style = xyplot::styleOrNotice(0);
    if (!start.style)
        return false;
    start.comparing = data.getCompareEnabled() && data.getComparedDataSetCount() > 0;
    if (start.comparing)
        start.title = data.getActiveCompareLegend();
    return true;
}

// The first item of a page: the stored index, or the fallback while none is
// stored, kept within 1..count (the count when it is below 1).
int clampedFirstIndex(int& index, int fallback, int count)
{
    const int start = index == 0 ? fallback : index;
    index = std::min(count, std::max(start, 1));
    return index;
}

} // namespace

void XYData::redrawCurrentPlot()
{
    switch (currentPlotKind()) {
    case PlotKindXYVariables:
        plotXYVariables();
        break;
    case PlotKindXYEntities:
        plotXYEntities();
        break;
    case PlotKindXYSubsets:
        plotXYSubsets();
        break;
    case PlotKindCustom:
        plotCustom();
        break;
    case PlotKindCustomEntities:
        plotCustomEntities();
        break;
    case PlotKindFreestyle:
        if (XYLayoutInterface* layout = xyLayout(); layout && layout->manualMode())
            layout->activateCurrentManualPage();
        break;
    case PlotKindHistoryMatch:
        if (m_historyMatchAllEntities)
            plotHistoryMatchAllEntities();
        else
            plotHistoryMatch();
        break;
    case PlotKindRft:
        plotRft();
        break;
    case PlotKindCompletionProfiles:
        plotCompletionProfile();
        break;
    default:
        break;
    }
}

int XYData::framesPerPage() const
{
    switch (xyStyleOption(OptionSpecialFrameMode)) {
    case 1:
        return 2;
    case 2:
        return 1;
    default:
        break;
    }
    switch (xyStyleOption(OptionFrameMode)) {
    case 3:
        return std::max(1, xyStyleOption(OptionFrameRows) * xyStyleOption(OptionFrameColumns));
    case 4:
        return 2;
    default:
        return 1;
    }
}

bool XYData::pagingStore(Field*& store) const
{
    store = m_activeDataSet;
    return store != nullptr;
}

void XYData::addComparedCurvesToFrame(const std::vector<XYEntity*>& entities, int combination, bool skipEmpty)
{
    if (!getCompareEnabled() || (skipEmpty && entities.empty()))
        return;
    int style = 1;
    for (int position = 0; position < getComparedDataSetCount(); ++position) {
        Field* compared = getComparedDataSet(position);
        if (!compared)
            continue;
        m_compareOptions.nextStyleIndex(style);
        compared->addComparedCurves(entities, combination, getComparedLegend(position), style);
    }
    if (XYPlotStyleInterface* options = xyPlotStyle())
        options->fitAxesAfterComparison(false);
}

void XYData::plotXYVariables()
{
    BusyLock busy;
    PlotStart start;
    if (!startPlot(*this, start))
        return;
    Field* store = start.store;
    XYPlotStyleInterface* style = start.style;
    const bool comparing = start.comparing;
    const std::string& title = start.title;
    m_frameCount = style->rebuildFrames(true, 0);
    int item = getFirstEntityIndex();
    const int end = store->getSelectedEntityCount();
    for (int frame = 1; frame <= m_frameCount; ++frame, ++item) {
        style->activateFrame(frame);
        if (item > end || end <= 0) {
            style->deleteFrame(frame);
            continue;
        }
        store->setCurrentEntity(item);
        bool plotted = false;
        XYEntity* entity = nullptr;
        {
            ZQAppLock lock;
            const int current = store->getCurrentEntity();
            if (current >= 1 && current <= store->getWorkingEntityCount())
                entity = store->getSelectedEntity(current);
            plotted = store->plotXYVariablesFrame(frame, title, entity, false);
        }
        if (plotted) {
            style->restoreAnnotations(0, true);
            if (comparing && entity)
                addComparisonCurves(*entity);
            refreshTimeAxes();
        }
    }
    style->updateGridFrameTitleAuxData();
}

void XYData::plotXYEntities()
{
    BusyLock busy;
    PlotStart start;
    if (!startPlot(*this, start))
        return;
    Field* store = start.store;
    XYPlotStyleInterface* style = start.style;
    const std::string& title = start.title;
    m_frameCount = style->rebuildFrames(true, 0);
    int item = getFirstVariableIndex();
    const int end = store->getWorkingVariableCount();
    for (int frame = 1; frame <= m_frameCount; ++frame, ++item) {
        style->activateFrame(frame);
        if (item <= end && end > 0) {
            store->setYVariable(item);
            std::vector<XYEntity*> entities;
            if (store->plotXYEntitiesFrame(frame, m_sumAverageMode, title, entities)) {
                style->restoreAnnotations(0, true);
                addComparedCurvesToFrame(entities, m_sumAverageMode, false);
            }
        } else {
            style->deleteFrame(frame);
        }
        refreshTimeAxes();
    }
    style->updateGridFrameTitleAuxData();
}

void XYData::plotXYSubsets()
{
    BusyLock busy;
    PlotStart start;
    if (!startPlot(*this, start))
        return;
    Field* store = start.store;
    XYPlotStyleInterface* style = start.style;
    m_frameCount = style->rebuildFrames(true, 0);
    int item = getFirstSubEntityVariableIndex();
    const int end = store->getSubEntityVariableCount();
    for (int frame = 1; frame <= m_frameCount; ++frame, ++item) {
        style->activateFrame(frame);
        if (item <= end && end > 0) {
            store->setSubEntityYVariable(item);
            store->plotXYSubsetsFrame(frame, m_sumAverageMode);
            style->restoreAnnotations(0, true);
        } else {
            style->deleteFrame(frame);
        }
        refreshTimeAxes();
    }
    style->updateGridFrameTitleAuxData();
}

void XYData::plotCustom()
{
    const int entityIndex = getFirstEntityIndex();
    BusyLock busy;
    PlotStart start;
    if (!startPlot(*this, start))
        return;
    Field* store = start.store;
    XYPlotStyleInterface* style = start.style;
    const bool comparing = start.comparing;
    const std::string& title = start.title;
    m_frameCount = style->rebuildFrames(true, 0);
    int item = getFirstCustomPlotIndex();
    const XYLayoutInterface* layout = xyLayout();
    const int end = layout ? layout->customPlotCount() : 0;
    for (int frame = 1; frame <= m_frameCount; ++frame) {
        style->activateFrame(frame);
        if (end < item) {
            style->deleteFrame(frame);
            continue;
        }
        XYEntity* entity = entityIndex > 0 && entityIndex <= store->getWorkingEntityCount()
                               ? store->getSelectedEntity(entityIndex)
                               : nullptr;
        if (entity && store->plotCustomFrame(item, entity, title)) {
            if (comparing)
                addComparisonCurves(*entity);
            refreshTimeAxes();
            style->restoreAnnotations(0, true);
        }
        m_lastCustomPlotIndex = item++;
    }
    style->updateGridFrameTitleAuxData();
}

void XYData::plotCustomEntities()
{
    BusyLock busy;
    PlotStart start;
    if (!startPlot(*this, start))
        return;
    Field* store = start.store;
    XYPlotStyleInterface* style = start.style;
    const std::string& title = start.title;
    m_frameCount = style->rebuildFrames(true, 0);
    const XYLayoutInterface* layout = xyLayout();
    const int count = layout ? layout->customPlotCount() : 0;
    int item = std::min(count, std::max(m_firstCustomPlotIndex == 0 ? 1 : m_firstCustomPlotIndex, 1));
    for (int frame = 1; frame <= m_frameCount; ++frame) {
        style->activateFrame(frame);
        if (count < item || item < 1) {
            style->deleteFrame(frame);
            continue;
        }
        std::vector<XYEntity*> entities;
        store->plotCustomEntitiesFrame(item, title, entities);
        addComparedCurvesToFrame(entities, 0, true);
        refreshTimeAxes();
        style->restoreAnnotations(0, true);
        m_lastCustomPlotIndex = item++;
    }
    style->updateGridFrameTitleAuxData();
}

void XYData::plotRft()
{
    BusyLock busy;
    PlotStart start;
    if (!startPlot(*this, start))
        return;
    Field* store = start.store;
    XYPlotStyleInterface* style = start.style;
    const std::string& title = start.title;
    style->rebuildFrames(false, 0);
    style->activateFrame(1);
    std::string well;
    std::vector<XYEntity*> entities;
    if (!store->plotRftFrame(title, well, entities))
        return;
    style->restoreAnnotations(0, true);
    addComparedCurvesToFrame(entities, 0, false);
    refreshTimeAxes();
    style->updateGridFrameTitleAuxData();
    if (m_showRftDetails)
        drawRftDetails(well);
}

void XYData::plotCompletionProfile()
{
    BusyLock busy;
    PlotStart start;
    if (!startPlot(*this, start))
        return;
    Field* store = start.store;
    XYPlotStyleInterface* style = start.style;
    style->rebuildFrames(false, 0);
    style->activateFrame(1);
    if (!store->createCompletionProfilePlot(1, m_completionShowPercentages, m_completionLabelKind))
        return;
    style->restoreAnnotations(0, true);
    style->updateGridFrameTitleAuxData();
    refreshTimeAxes();
}

XYEntity* XYData::findEntityForHistoryMatch(Field& store, const XYEntity& reference) const
{
    const int level = reference.getLevel();
    const int allowed = level <= 0 ? kUnchainedKinds : kChainedKinds;
    for (int kind = 1; kind <= OriginConnectionList; kind <<= 1) {
        if ((reference.getKind() & kind & allowed) == 0)
            continue;
        const Collection* collection = store.findCollection(kind);
        XYEntity* entity = collection ? collection->findEntity(reference.getName()) : nullptr;
        if (entity && level > 0)
            entity = entity->getChainMemberAt(level);
        if (entity)
            return entity;
    }
    return nullptr;
}

void XYData::plotHistoryMatch()
{
    BusyLock busy;
    Field* store = m_activeDataSet;
    if (!store)
        return;
    XYLayoutInterface* layout = xyLayout();
    if (!layout) {
        xyplot::showFrameMessage(0, "History-match plots are not available yet: the XY plot layout is missing.");
        return;
    }
    const int first = getFirstEntityIndex();
    store->setCurrentEntity(first);
    std::vector<XYEntity*> entities;
    std::vector<std::string> names;
    if (XYEntity* reference = store->getSelectedEntity(first)) {
        entities.push_back(reference);
        names.push_back(*getActiveFileName());
        for (int position = 0; position < getComparedDataSetCount(); ++position) {
            Field* compared = getComparedDataSet(position);
            if (!compared)
                continue;
            if (XYEntity* entity = findEntityForHistoryMatch(*compared, *reference)) {
                entities.push_back(entity);
                names.push_back(getComparedDataSetName(position));
            }
        }
    }
    layout->buildHistoryMatch(entities, names, m_compareOptions);
}

void XYData::plotHistoryMatchAllEntities()
{
    BusyLock busy;
    Field* store = m_activeDataSet;
    if (!store)
        return;
    XYLayoutInterface* layout = xyLayout();
    if (!layout) {
        xyplot::showFrameMessage(0, "History-match plots are not available yet: the XY plot layout is missing.");
        return;
    }
    std::vector<XYEntity*> picked;
    store->getPlotEntityList(picked);
    std::vector<XYEntity*> entities;
    for (XYEntity* entity : picked)
        if (entity)
            entities.push_back(entity);
    std::vector<HistoryMatchRecord> records;
    std::vector<std::string> names{*getActiveFileName()};
    for (int position = 0; position < getComparedDataSetCount(); ++position)
        if (getComparedDataSet(position))
            names.push_back(getComparedDataSetName(position));
    for (int e = 0; e < static_cast<int>(entities.size()); ++e) {
        records.push_back({entities[e], 0, e});
        for (int position = 0; position < getComparedDataSetCount(); ++position) {
            Field* compared = getComparedDataSet(position);
            if (!compared)
                continue;
            if (XYEntity* entity = findEntityForHistoryMatch(*compared, *entities[e]))
                records.push_back({entity, position + 1, e});
        }
    }
    layout->buildHistoryMatchForEntities(records, names, static_cast<int>(entities.size()),
                                         getComparedDataSetCount() + 1, m_compareOptions);
}

// ---- paging ---------------------------------------------------------------------------------

int XYData::getFirstEntityIndex()
{
    Field* store = nullptr;
    if (!pagingStore(store))
        return m_firstEntityIndex;
    return clampedFirstIndex(m_firstEntityIndex, store->getCurrentEntity(), store->getSelectedEntityCount());
}

int XYData::getFirstVariableIndex()
{
    Field* store = nullptr;
    if (!pagingStore(store))
        return m_firstVariableIndex;
    return clampedFirstIndex(m_firstVariableIndex, store->getYVariable(), store->getWorkingVariableCount());
}

int XYData::getFirstSubEntityVariableIndex()
{
    Field* store = nullptr;
    if (!pagingStore(store))
        return m_firstSubEntityVariableIndex;
    return clampedFirstIndex(m_firstSubEntityVariableIndex, store->getSubEntityYVariable(),
                             store->getSubEntityVariableCount());
}

int XYData::getFirstCustomPlotIndex()
{
    Field* store = nullptr;
    if (!pagingStore(store))
        return m_firstCustomPlotIndex;
    int start = m_firstCustomPlotIndex;
    if (start == 0) {
        m_lastCustomPlotIndex = 0;
        start = 1;
    }
    const XYLayoutInterface* layout = xyLayout();
    m_firstCustomPlotIndex = std::min(layout ? layout->customPlotCount() : 0, std::max(start, 1));
    return m_firstCustomPlotIndex;
}

int XYData::showNextEntities()
{
    Field* store = nullptr;
    if (!pagingStore(store))
        return 0;
    const int first = getFirstEntityIndex();
    const int next = std::min(first + framesPerPage(), store->getSelectedEntityCount());
    if (next > 0)
        m_firstEntityIndex = next;
    plotXYVariables();
    return next;
}

int XYData::showPreviousEntities()
{
    Field* store = nullptr;
    if (!pagingStore(store))
        return 0;
    const int previous = std::max(getFirstEntityIndex() - framesPerPage(), 1);
    if (previous <= store->getSelectedEntityCount())
        m_firstEntityIndex = previous;
    plotXYVariables();
    return previous;
}

void XYData::setFirstVariableIndex(int n)
{
    Field* store = nullptr;
    if (!pagingStore(store) || n <= 0)
        return;
    if (currentPlotKind() == PlotKindXYSubsets) {
        if (n <= store->getSubEntityVariableCount())
            m_firstSubEntityVariableIndex = n;
    } else if (n <= store->getWorkingVariableCount()) {
        m_firstVariableIndex = n;
    }
}

int XYData::showNextVariables()
{
    Field* store = nullptr;
    if (!pagingStore(store))
        return 0;
    const int next = std::min(getFirstVariableIndex() + framesPerPage(), store->getWorkingVariableCount());
    setFirstVariableIndex(next);
    plotXYEntities();
    return next;
}

int XYData::showPreviousVariables()
{
    Field* store = nullptr;
    if (!pagingStore(store))
        return 0;
    const int previous = std::max(getFirstVariableIndex() - framesPerPage(), 1);
    setFirstVariableIndex(previous);
    plotXYEntities();
    return previous;
}

int XYData::showNextSubEntityVariables()
{
    Field* store = nullptr;
    if (!pagingStore(store))
        return 0;
    const int next =
        std::min(getFirstSubEntityVariableIndex() + framesPerPage(), store->getSubEntityVariableCount());
    setFirstVariableIndex(next);
    plotXYSubsets();
    return next;
}

int XYData::showPreviousSubEntityVariables()
{
    Field* store = nullptr;
    if (!pagingStore(store))
        return 0;
    const int previous = std::max(getFirstSubEntityVariableIndex() - framesPerPage(), 1);
    setFirstVariableIndex(previous);
    plotXYSubsets();
    return previous;
}

void XYData::setFirstVariableByName(const std::string& name, bool subEntityList)
{
    Field* store = nullptr;
    if (!pagingStore(store))
        return;
    const int position = store->findListName(name, subEntityList ? ListSubEntityVariables : ListWorkingVariables) + 1;
    (subEntityList ? m_firstSubEntityVariableIndex : m_firstVariableIndex) = position;
}

void XYData::setFirstEntityByName(const std::string& name, int level)
{
    if (m_activeDataSet)
        m_firstEntityIndex = m_activeDataSet->getSelectedPosition(name, level);
}

void XYData::setFirstCustomPlotIndex(int n)
{
    if (!m_activeDataSet)
        return;
    m_lastCustomPlotIndex = 0;
    const XYLayoutInterface* layout = xyLayout();
    m_firstCustomPlotIndex = std::min(layout ? layout->customPlotCount() : 0, std::max(n, 1));
}

} // namespace vantrexzq
