// The frame builders of the XY plot kinds of the working selection: they
// choose and check the entities and variables of one frame, call a curve
// builder, and explain in the frame what could not be drawn.
#include <zqxy/Field.h>

#include <zqxy/GridViewService.h>
#include <zqxy/LayoutServices.h>
#include <zqxy/ProjectService.h>
#include <zqxy/SumAverage.h>
#include <zqxy/XYData.h>

#include "PlotSupport.h"

#include <zqcore/EngineLock.h>

#include <boost/format.hpp>

namespace vantrexzq {

namespace {

constexpr const char* kUnableToPlot = "Unable to create plot";

} // namespace

bool Field::getQuickEntityStampVariable(std::string& name) const
{
    name.clear();
    const XYGridViewInterface* grid = xyGridView();
    const std::optional<int> type = grid ? grid->wellStateType(m_quickEntityName) : std::nullopt;
    if (!type || m_wellVariableNames.empty())
        return false;
    if (*type == 1)
        name = m_wellVariableNames.at(m_firstWellVariable);
    else if (*type >= 2 && *type <= 4)
        name = m_wellVariableNames.at(m_secondWellVariable);
    return !name.empty();
}

bool Field::plotXYVariablesFrame(int frame, const std::string& suffix, XYEntity* entity, bool stampMode)
{
    XYPlotStyleInterface* style = xyplot::styleOrNotice(frame);
    if (!style)
        return false;
    if (!entity || m_xVariable < 1 || m_xVariable > m_workingVariables.size()) {
        xyplot::showFrameMessage(frame, kUnableToPlot);
        return false;
    }
    if (!entity->hasRows()) {
        xyplot::showFrameMessage(frame, "Selected entity has no data points");
        return false;
    }
    std::vector<std::string> names;
    std::vector<int> axes{0};
    const Collection* owner = entity->getOwner();
    std::string stamp;
    if (stampMode && getQuickEntityStampVariable(stamp)) {
        const int date = owner ? owner->findVariable("DATE") : -1;
        names.push_back(date >= 1 ? getWorkingVariableName(date) : m_workingVariables.at(m_xVariable - 1));
        if (owner && owner->findVariableOrAlias(stamp) >= 0) {
            names.push_back(stamp);
            axes.push_back(1);
        }
    } else {
        names.push_back(m_workingVariables.at(m_xVariable - 1));
        for (int i = 0; i < m_workingVariables.size() && i < m_workingVariablePlotFlags.size(); ++i) {
            const int flag = m_workingVariablePlotFlags.at(i);
            const std::string& name = m_workingVariables.at(i);
            if (flag != 0 && owner && owner->findVariableOrAlias(name) >= 0) {
                names.push_back(name);
                axes.push_back(flag);
            }
        }
    }
    if (names.size() >= 2) {
        const bool plotted = plotEntityVariables(entity, names, axes, suffix);
        if (!plotted)
            xyplot::showFrameMessage(frame, kUnableToPlot);
        return plotted;
    }
    style->setTitleText(TitlePlot, " ");
    xyplot::showFrameMessage(frame, "Variables and/or entities have not yet been selected\nOR selected variables do "
                                    "not exist for the chosen entity.\n\nHINT: Use Filter to limit variables to "
                                    "certain types.");
    return false;
}

bool Field::plotCurrentEntityFrame(int frame, const std::string& suffix)
{
    ZQAppLock lock;
    if (m_currentEntity < 1 || m_currentEntity > getWorkingEntityCount())
        return false;
    return plotXYVariablesFrame(frame, suffix, getSelectedEntity(m_currentEntity), false);
}

bool Field::plotQuickEntity()
{
    if (m_quickEntityName.empty())
        return false;
    const bool comparing = m_manager && m_manager->getCompareEnabled() && m_manager->getComparedDataSetCount() > 0;
    const std::string suffix = comparing ? m_manager->getActiveCompareLegend() : std::string();
    XYEntity* entity = nullptr;
    for (const auto& collection : m_collections) {
        if (isChainedKind(collection->getKind()))
            continue;
        entity = collection->findEntity(m_quickEntityName);
        if (entity)
            break;
    }
    if (!entity)
        return false;
    XYPlotStyleInterface* style = xyPlotStyle();
    const XYGridViewInterface* grid = xyGridView();
    const bool stamp = grid && grid->showsStampPlots() && style && style->quickXYPreference() == 0;
    if (!plotXYVariablesFrame(-1, suffix, entity, stamp))
        return false;
    if (comparing)
        m_manager->addComparisonCurves(*entity);
    if (XYLayoutInterface* layout = xyLayout())
        layout->refreshTimeAxisFormats();
    style->setTitleText(TitleFrame, m_quickEntityName);
    style->setTitleAuxData(TitleFrame);
    style->setTitleText(TitlePlot, " ");
    style->setTitleAuxData(TitlePlot);
    style->restoreAnnotations(0, true);
    return true;
}

bool Field::plotXYEntitiesFrame(int frame, int combination, const std::string& suffix,
                                std::vector<XYEntity*>& entities)
{
    ZQAppLock lock;
    entities.clear();
    if (!xyplot::styleOrNotice(frame))
        return false;
    const int count = m_workingVariables.size();
    if (m_xVariable < 1 || m_xVariable > count || m_yVariable < 1 || m_yVariable > count) {
        xyplot::showFrameMessage(frame, kUnableToPlot);
        return false;
    }
    const std::string xName = m_workingVariables.at(m_xVariable - 1);
    const std::string yName = m_workingVariables.at(m_yVariable - 1);
    std::vector<XYEntity*> picked;
    getPlotEntityList(picked);
    for (XYEntity* entity : picked)
        if (entity)
            entities.push_back(entity);
    if (picked.empty()) {
        xyplot::showFrameMessage(frame, kUnableToPlot);
        return false;
    }
    if (combination == 0) {
        if (plotDepthProfiles(xName, yName, suffix, entities, false, false))
            return true;
        xyplot::showFrameMessage(frame, "Variables do not exist for selected entities");
        return false;
    }
    const std::shared_ptr<Collection> combined =
        sumOrAverageEntities(xName, yName, entities, combination >= 2, combination == 3, true);
    if (!combined) {
        xyplot::showFrameMessage(frame, kUnableToPlot);
        return false;
    }
    if (plotDepthProfiles(xName, yName, suffix, {combined->getEntityAt(0)}, false, false))
        return true;
    xyplot::showFrameMessage(frame, kUnableToPlot);
    return false;
}

void Field::plotXYSubsetsFrame(int frame, int combination)
{
    ZQAppLock lock;
    XYPlotStyleInterface* style = xyplot::styleOrNotice(frame);
    if (!style)
        return;
    std::string error = kUnableToPlot;
    const std::string* xName = getSubEntityVariableNameAt(m_subEntityXVariable);
    const std::string* yName = getSubEntityVariableNameAt(m_subEntityYVariable);
    XYEntity* subEntity = getCurrentSubEntity();
    if (!xName || !yName || !subEntity) {
        xyplot::showFrameMessage(frame, error);
        return;
    }
    std::vector<XYEntity*> entities;
    if (subEntity->getKind() == OriginUserGroup) {
        const XYProjectInterface* project = xyProject();
        const auto members = project ? project->selectionSet(subEntity->getName()) : std::nullopt;
        if (members)
            for (const SelectionMember& member : *members)
                if (XYEntity* entity = findEntityByLevel(member.name, member.level))
                    entities.push_back(entity);
    } else {
        const int length = subEntity->chainLength();
        for (int n = 1; n <= length; ++n)
            entities.push_back(subEntity->getChainMemberAt(n));
    }
    // The store keeps the sum or average alive while it is drawn.
    std::shared_ptr<Collection> combined;
    bool drawn = false;
    if (!entities.empty()) {
        if (combination != 0 && subEntity->getKind() != OriginWellAllocs &&
            subEntity->getKind() != OriginWellPatterns) {
            combined = sumOrAverageEntities(*xName, *yName, entities, combination >= 2, combination == 3, false);
            if (combined) {
                XYEntity* result = combined->getEntityAt(0);
                result->setName(combination == 1 ? "Sum" : "Average");
                entities.push_back(result);
            }
        }
        drawn = plotDepthProfiles(*xName, *yName, "", entities, subEntity->getKind() == OriginCompletions, false);
        if (!drawn)
            error = (boost::format("Variable %1% does not exist for selected entity") % *yName).str();
    }
    style->setTitleText(TitlePlot, subEntity->getName());
    style->setTitleText(TitleEntity, subEntity->getName());
    style->updateTitleAuxData(true);
    if (!drawn)
        xyplot::showFrameMessage(frame, error);
}

bool Field::plotCustomFrame(int number, XYEntity* entity, const std::string& suffix)
{
    ZQAppLock lock;
    if (!xyplot::styleOrNotice(number))
        return false;
    XYLayoutInterface* layout = xyLayout();
    if (layout)
        layout->setCurrentCustomPlot(number);
    if (!entity) {
        xyplot::showFrameMessage(number, "Entity not found");
        return false;
    }
    if (!entity->hasRows()) {
        xyplot::showFrameMessage(number, "Entity has no data points");
        return false;
    }
    const CustomPlotDefinition definition = layout ? layout->customPlot(number) : CustomPlotDefinition();
    const Collection* owner = entity->getOwner();
    if (definition.xName.empty() || !owner || owner->findVariableOrAlias(definition.xName) < 0) {
        xyplot::showFrameMessage(number, kUnableToPlot);
        return false;
    }
    std::vector<std::string> names{definition.xName};
    std::vector<int> axes{0};
    for (const CustomPlotDefinition::YSlot& slot : definition.y)
        if (slot.axis > 0 && !slot.name.empty() && owner->findVariableOrAlias(slot.name) >= 0) {
            names.push_back(slot.name);
            axes.push_back(slot.axis);
        }
    if (names.size() < 2) {
        xyplot::showFrameMessage(number, "Variables do not exist for the selected entity");
        return false;
    }
    const bool plotted = plotEntityVariables(entity, names, axes, suffix);
    if (!plotted)
        xyplot::showFrameMessage(number, kUnableToPlot);
    return plotted;
}

bool Field::plotCustomFrameForSelected(int number, int position, const std::string& suffix)
{
    if (position < 1 || position > getWorkingEntityCount())
        return false;
    XYEntity* entity = getSelectedEntity(position);
    return entity && plotCustomFrame(number, entity, suffix);
}

void Field::plotCustomEntitiesFrame(int number, const std::string& suffix, std::vector<XYEntity*>& entities)
{
    ZQAppLock lock;
    entities.clear();
    if (!xyplot::styleOrNotice(number))
        return;
    XYLayoutInterface* layout = xyLayout();
    if (layout)
        layout->setCurrentCustomPlot(number);
    const CustomPlotDefinition definition = layout ? layout->customPlot(number) : CustomPlotDefinition();
    if (definition.xName.empty()) {
        xyplot::showFrameMessage(number, "X variable name invalid or not selected.");
        return;
    }
    std::string yName;
    for (const CustomPlotDefinition::YSlot& slot : definition.y)
        if (!slot.name.empty() && slot.axis == 1) {
            yName = slot.name;
            break;
        }
    std::vector<XYEntity*> picked;
    getPlotEntityList(picked);
    for (XYEntity* entity : picked)
        if (entity)
            entities.push_back(entity);
    if (yName.empty() || picked.empty()) {
        xyplot::showFrameMessage(number, kUnableToPlot);
        return;
    }
    if (!plotDepthProfiles(definition.xName, yName, suffix, entities, false, false))
        xyplot::showFrameMessage(number, "Variables do not exist for the selected entity");
}

} // namespace vantrexzq
