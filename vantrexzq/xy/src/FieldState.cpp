// The XML view state of a store (XYState with XYFilter, XYPlot, StampOptions)
// and its per-case state file.
#include <zqxy/Field.h>

#include <zqxy/GridViewService.h>
#include <zqxy/LayoutServices.h>
#include <zqxy/PlotStyleService.h>
#include <zqxy/XYData.h>

#include "TextFormat.h"
#include <zqcorebase/XmlSectionReader.h>

#include <zqcore/ApplicationOptions.h>
#include <zqcore/RuntimeValues.h>

#include <zqcorebase/FileAbstract.h>
#include <zqcorebase/FileSystem.h>
#include <zqcorebase/LoaderErrors.h>
#include <zqcorebase/PathUtils.h>
#include <zqcorebase/XMLFile.h>
#include <zqcorebase/XmlKeywords.h>
#include <zqcorebase/XmlWriters.h>

#include <cstdlib>
#include <sstream>
#include <unordered_set>

namespace vantrexzq {

namespace {

constexpr int kBranchesOnly = 4096;

std::string inFolder(const std::string& folder, const std::string& name)
{
    if (folder.empty())
        return name;
    return folder.back() == '/' ? folder + name : folder + "/" + name;
}

// The folders a state file is looked for and written in, in order: ZQ_USER,
// the project's folder, the working folder, the user's private temporary
// folder.
std::vector<std::string> stateFolders()
{
    std::vector<std::string> folders;
    if (const char* user = std::getenv("ZQ_USER"); user && *user)
        folders.push_back(user);
    if (const XYProjectInterface* project = xyProject())
        if (std::string folder = project->projectFolder(); !folder.empty())
            folders.push_back(folder);
    if (std::string current; getCurrentDirectory(current))
        folders.push_back(current);
    if (std::string temporary = privateTemporaryFolder(); !temporary.empty())
        folders.push_back(temporary);
    return folders;
}

int readCurrentPlotKind()
{
    return currentPlotKind();
}

} // namespace

// ---- writing ----------------------------------------------------------------------------------

void Field::writeXYState(FileAbstract& file)
{
    writeXMLOpenTag(file, XmlXYState);
    writeXYFilter(file);
    writeXMLOpenTag(file, XmlXYEntities);
    if (const std::string* name = getWorkingVariableNameAt(m_xVariable))
        writeXMLString(file, XmlXVar, *name);
    if (const std::string* name = getWorkingVariableNameAt(m_yVariable))
        writeXMLString(file, XmlYVar, *name);
    writeXMLCloseTag(file, XmlXYEntities);
    if (const XYEntity* entity = getCurrentSubEntity()) {
        writeXMLOpenTag(file, XmlXYSubsets);
        writeXMLString(file, XmlEntity, entity->getName());
        if (const std::string* name = getSubEntityVariableNameAt(m_subEntityXVariable))
            writeXMLString(file, XmlXVar, *name);
        if (const std::string* name = getSubEntityVariableNameAt(m_subEntityYVariable))
            writeXMLString(file, XmlYVar, *name);
        writeXMLCloseTag(file, XmlXYSubsets);
    }
    if (const XYEntity* entity = getCurrentCompletionEntity()) {
        writeXMLOpenTag(file, XmlXYCompletions);
        writeXMLString(file, XmlEntity, entity->getName());
        writeXMLInt(file, XmlTime, m_currentCompletionRow);
        writeXMLCloseTag(file, XmlXYCompletions);
    }
    if (m_originTypeMask == 0)
        selectOriginTypes(kDefaultOriginMask);
    writeXMLOpenTag(file, XmlXYVariables);
    writeAxisVariables(file);
    writeXMLCloseTag(file, XmlXYVariables);
    if (m_rftEntityCount > 0) {
        writeXMLOpenTag(file, XmlRFT);
        writeXMLString(file, XmlYVar, m_rftYVariableName);
        writeXMLString(file, XmlXVar, m_rftXVariableName);
        writeXMLCloseTag(file, XmlRFT);
    }
    writeXMLOpenTag(file, XmlQuickOptions);
    writeXMLString(file, XmlEntity, m_quickEntityName);
    writeXMLInt(file, XmlWellPathPlotType, m_wellPathPlotType);
    const XYGridViewInterface* grid = xyGridView();
    const std::array<int, 5> cell = grid ? grid->quickCellId() : std::array<int, 5>{0, 0, 0, 0, 0};
    std::string cellText;
    for (int value : cell)
        cellText += (cellText.empty() ? "" : " ") + std::to_string(value);
    writeXMLString(file, XmlQuickCellId, cellText);
    writeXMLCloseTag(file, XmlQuickOptions);
    writeXMLCloseTag(file, XmlXYState);
}

void Field::writeXYFilter(FileAbstract& file)
{
    writeXMLOpenTag(file, XmlXYFilter);
    writeXMLInt(file, XmlFilter, m_originTypeMask == kBranchesOnly ? kDefaultOriginMask : m_originTypeMask);
    const int rule = m_manager ? m_manager->getSortRule() : 1;
    writeXMLInt(file, XmlSortBy, rule);
    if (rule == 3)
        writeXMLString(file, XmlVariable, m_manager ? m_manager->getSortVariable() : std::string());
    writeXMLInt(file, XmlSortDir, m_manager ? m_manager->getSortDirection() : 1);
    if (m_selectedEntityCount > 0 && m_selectedEntityCount < getWorkingEntityCount())
        writeSelectedEntities(file);
    writeXMLCloseTag(file, XmlXYFilter);
}

void Field::writeSelectedEntities(FileAbstract& file) const
{
    writeXMLOpenTag(file, XmlEntities);
    for (const XYEntity* entity : m_workingEntities)
        if (entity->isSelected())
            writeXMLString(file, XmlEntity, entity->key());
    writeXMLCloseTag(file, XmlEntities);
}

void Field::writeAxisVariables(FileAbstract& file)
{
    for (int axis = 1; axis <= 5; ++axis) {
        writeXMLOpenTag(file, XmlYAxis);
        writeXMLInt(file, XmlAxis, axis);
        for (int i = 0; i < m_workingVariablePlotFlags.size() && i < m_workingVariables.size(); ++i)
            if (m_workingVariablePlotFlags.at(i) == axis)
                writeXMLString(file, XmlVariable, m_workingVariables.at(i));
        writeXMLCloseTag(file, XmlYAxis);
    }
}

void Field::writePlotEntities(FileAbstract& file) const
{
    writeXMLOpenTag(file, XmlEntities);
    for (int position : m_plotEntityIndices) {
        if (position < 1 || position > getWorkingEntityCount())
            continue;
        if (const XYEntity* entity = getSelectedEntity(position))
            writeXMLString(file, XmlEntity, entity->key());
    }
    writeXMLCloseTag(file, XmlEntities);
}

void Field::writeXYPlot(FileAbstract& file)
{
    writeXMLOpenTag(file, XmlXYPlot);
    switch (readCurrentPlotKind()) {
    case PlotKindXYVariables:
        writeXMLInt(file, XmlEntity, m_manager ? m_manager->getFirstEntityIndex() : 0);
        break;
    case PlotKindXYEntities:
        writePlotEntities(file);
        break;
    case PlotKindXYSubsets:
        writeXMLInt(file, XmlEntity, m_currentSubEntity);
        break;
    case PlotKindCustom:
        writeXMLInt(file, XmlEntity, m_manager ? m_manager->getFirstEntityIndex() : 0);
        writeXMLInt(file, XmlFrame, m_manager ? m_manager->getFirstCustomPlotIndex() : 0);
        break;
    case PlotKindCustomEntities:
        writePlotEntities(file);
        writeXMLInt(file, XmlFrame, m_manager ? m_manager->getFirstCustomPlotIndex() : 0);
        break;
    case PlotKindRft:
        writeXMLInt(file, XmlEntity, m_currentRftEntity);
        writeXMLOpenTag(file, XmlTimes);
        for (int time : m_selectedRftTimes)
            writeXMLInt(file, XmlTime, time);
        writeXMLCloseTag(file, XmlTimes);
        break;
    case PlotKindCompletionProfiles:
        writeXMLInt(file, XmlEntity, m_currentCompletionEntity);
        writeXMLInt(file, XmlTime, m_currentCompletionRow);
        break;
    default:
        break;
    }
    writeXMLCloseTag(file, XmlXYPlot);
}

void Field::writeStampOptions(FileAbstract& file)
{
    XYPlotStyleInterface* style = xyPlotStyle();
    if (m_wellVariableNames.empty() || !style)
        return;
    style->setStampVariable(1, m_wellVariableNames.at(m_firstWellVariable));
    style->setStampVariable(2, m_wellVariableNames.at(m_secondWellVariable));
    style->writeStampOptions(file);
}

// ---- reading ----------------------------------------------------------------------------------

bool Field::readXYState(XMLFile& file)
{
    XmlSectionReader reader(file);
    int group = 0;
    int element = 0;
    int axis = 0;
    while (true) {
        switch (reader.next()) {
        case XmlSectionReader::EndOfFile:
            return true;
        case XmlSectionReader::Error:
            return false;
        case XmlSectionReader::Open:
            element = reader.id();
            switch (element) {
            case XmlXYEntities:
            case XmlXYVariables:
            case XmlXYCompletions:
            case XmlXYSubsets:
            case XmlRFT:
            case XmlQuickOptions:
            case XmlYAxis:
                group = element;
                break;
            case XmlXYFilter:
                if (!readXYFilter(file))
                    return false;
                element = 0;
                break;
            default:
                break;
            }
            break;
        case XmlSectionReader::Close:
            if (reader.id() == XmlXYState || reader.id() == XmlState)
                return true;
            if (reader.id() == group)
                group = 0;
            element = 0;
            break;
        case XmlSectionReader::Text: {
            const std::string& text = reader.text();
            if (element == XmlFilter) {
                m_originTypeMask = xytext::toInt(text);
                selectDefaultOriginTypes();
            } else if (group == XmlXYEntities && (element == XmlXVar || element == XmlYVar)) {
                const int index = m_workingVariables.find(text);
                if (index >= 0)
                    (element == XmlXVar ? m_xVariable : m_yVariable) = index + 1;
            } else if (group == XmlXYSubsets && (element == XmlXVar || element == XmlYVar)) {
                const int index = m_subEntityVariables.find(text);
                if (index >= 0)
                    (element == XmlXVar ? m_subEntityXVariable : m_subEntityYVariable) = index + 1;
            } else if (group == XmlRFT && (element == XmlXVar || element == XmlYVar)) {
                (element == XmlXVar ? m_rftXVariableName : m_rftYVariableName) = text;
            } else if (group == XmlXYSubsets && element == XmlEntity) {
                selectSubEntityByName(text);
            } else if (group == XmlXYCompletions && element == XmlEntity) {
                for (int n = 1; n <= m_completionEntityCount; ++n)
                    if (m_completionEntities[n - 1]->getName() == text) {
                        m_currentCompletionEntity = n;
                        clampCompletionRow();
                        break;
                    }
            } else if (group == XmlXYCompletions && element == XmlTime) {
                if (const XYEntity* entity = getCurrentCompletionEntity())
                    m_currentCompletionRow = std::max(std::min(xytext::toInt(text), entity->rowCount()), 1);
            } else if (group == XmlQuickOptions && element == XmlEntity) {
                m_quickEntityName = text;
            } else if (group == XmlQuickOptions && element == XmlWellPathPlotType) {
                const int type = xytext::toInt(text);
                if (type == 0 || type == 1)
                    m_wellPathPlotType = type;
            } else if (group == XmlQuickOptions && element == XmlQuickCellId) {
                std::istringstream values(text);
                std::array<int, 5> cell{};
                int read = 0;
                while (read < 5 && values >> cell[read])
                    ++read;
                // Fewer than five integers: a malformed element, ignored.
                if (read == 5)
                    if (XYGridViewInterface* grid = xyGridView())
                        grid->setQuickCellId(cell);
            } else if (group == XmlYAxis && element == XmlAxis) {
                const int value = xytext::toInt(text);
                axis = value >= 1 && value <= 5 ? value : 0;
                if (axis != 0)
                    for (int i = 0; i < m_workingVariablePlotFlags.size(); ++i)
                        if (m_workingVariablePlotFlags.at(i) == axis)
                            m_workingVariablePlotFlags.set(0, i);
            } else if (group == XmlYAxis && element == XmlVariable && axis != 0) {
                const int index = m_workingVariables.find(text);
                if (index >= 0 && index < m_workingVariablePlotFlags.size())
                    m_workingVariablePlotFlags.set(axis, index);
            }
            break;
        }
        }
    }
}

bool Field::readXYFilter(XMLFile& file)
{
    XmlSectionReader reader(file);
    int element = 0;
    bool inEntities = false;
    std::unordered_set<const XYEntity*> working;
    while (true) {
        switch (reader.next()) {
        case XmlSectionReader::EndOfFile:
            return true;
        case XmlSectionReader::Error:
            return false;
        case XmlSectionReader::Open:
            element = reader.id();
            if (element == XmlEntities) {
                inEntities = true;
                clearSelection();
                working.clear();
                working.insert(m_workingEntities.begin(), m_workingEntities.end());
            }
            break;
        case XmlSectionReader::Close:
            if (reader.id() == XmlXYFilter) {
                sortEntities();
                return true;
            }
            if (reader.id() == XmlEntities)
                inEntities = false;
            element = 0;
            break;
        case XmlSectionReader::Text: {
            const std::string& text = reader.text();
            if (element == XmlFilter) {
                m_originTypeMask = xytext::toInt(text);
                selectDefaultOriginTypes();
            } else if (element == XmlSortBy && m_manager) {
                m_manager->setSortRule(xytext::toInt(text));
            } else if (element == XmlSortDir && m_manager) {
                m_manager->setSortDirection(xytext::toInt(text));
            } else if (element == XmlVariable && m_manager) {
                m_manager->setSortVariable(text);
            } else if (element == XmlEntity && inEntities) {
                XYEntity* entity = findEntityByKeyText(text);
                if (entity && working.count(entity) && !entity->isSelected()) {
                    entity->setSelected(true);
                    ++m_selectedEntityCount;
                }
            }
            break;
        }
        }
    }
}

bool Field::readXYPlot(XMLFile& file)
{
    XmlSectionReader reader(file);
    const int kind = readCurrentPlotKind();
    int element = 0;
    bool inEntities = false;
    bool inTimes = false;
    std::vector<std::string> keys;
    std::vector<int> times;
    while (true) {
        switch (reader.next()) {
        case XmlSectionReader::EndOfFile:
            return true;
        case XmlSectionReader::Error:
            return false;
        case XmlSectionReader::Open:
            element = reader.id();
            if (element == XmlEntities) {
                inEntities = true;
                keys.clear();
            } else if (element == XmlTimes) {
                inTimes = true;
                times.clear();
            }
            break;
        case XmlSectionReader::Close:
            if (reader.id() == XmlXYPlot)
                return true;
            if (reader.id() == XmlEntities && inEntities) {
                inEntities = false;
                if (kind == PlotKindXYEntities || kind == PlotKindCustomEntities)
                    setPlotEntitiesByKeys(keys);
            } else if (reader.id() == XmlTimes && inTimes) {
                inTimes = false;
                if (kind == PlotKindRft)
                    m_selectedRftTimes = times;
            }
            element = 0;
            break;
        case XmlSectionReader::Text: {
            const std::string& text = reader.text();
            const int value = xytext::toInt(text);
            if (element == XmlEntity && inEntities) {
                keys.push_back(text);
            } else if (element == XmlTime && inTimes) {
                times.push_back(value);
            } else if (element == XmlEntity) {
                if (kind == PlotKindXYSubsets && value >= 0 && value <= m_subEntityCount) {
                    m_currentSubEntity = value;
                } else if (kind == PlotKindRft) {
                    selectRftEntity(value);
                } else if (kind == PlotKindCompletionProfiles) {
                    m_currentCompletionEntity = value;
                    clampCompletionRow();
                } else if ((kind == PlotKindXYVariables || kind == PlotKindCustom) && m_manager) {
                    const Field* active = m_manager->getActiveDataSet();
                    if (active && value >= 1 && value <= active->getSelectedEntityCount())
                        m_manager->setFirstEntityIndex(value);
                }
            } else if (element == XmlTime && kind == PlotKindCompletionProfiles) {
                m_currentCompletionRow = value;
                clampCompletionRow();
            } else if (element == XmlFrame && (kind == PlotKindCustom || kind == PlotKindCustomEntities) &&
                       m_manager && m_manager->getActiveDataSet()) {
                m_manager->setFirstCustomPlotIndex(value);
            }
            break;
        }
        }
    }
}

bool Field::readStampOptions(XMLFile& file)
{
    XYPlotStyleInterface* style = xyPlotStyle();
    if (!style) {
        XmlSectionReader reader(file);
        return reader.skipElement();
    }
    if (!style->readStampOptions(file))
        return false;
    setFirstWellVariable(style->stampVariable(1));
    setSecondWellVariable(style->stampVariable(2));
    return true;
}

// ---- the state file ---------------------------------------------------------------------------

bool Field::saveStateFile(std::string& error)
{
    error.clear();
    if (ApplicationOptions::getInstance().exerciserMode() || getSourceName().empty())
        return true;
    const std::string name = replaceExtension(getSourceName(), "zqxsx");
    std::string path = m_stateFileName;
    if (path.empty())
        for (const std::string& folder : stateFolders())
            if (canCreate(inFolder(folder, name))) {
                path = inFolder(folder, name);
                break;
            }
    if (path.empty()) {
        error = "No folder takes the state file \"" + name + "\".";
        return false;
    }
    FileAbstract file;
    if (!file.openReplacing(path)) {
        error = "The state file \"" + path + "\" cannot be written.";
        return false;
    }
    writeXMLHeader(file);
    writeXMLString(file, XmlXYFile, getSourcePath());
    writeXYState(file);
    if (!file.commit()) {
        error = "The state file \"" + path + "\" could not be written completely.";
        return false;
    }
    m_stateFileName = path;
    return true;
}

void Field::loadStateFile()
{
    if (ApplicationOptions::getInstance().exerciserMode() || getSourceName().empty())
        return;
    const std::string name = replaceExtension(getSourceName(), "zqxsx");
    for (const std::string& folder : stateFolders()) {
        const std::string path = inFolder(folder, name);
        if (!fileExists(path))
            continue;
        XMLFile file;
        if (!file.open(path.c_str(), "r"))
            continue;
        XmlSectionReader reader(file);
        bool otherSource = false;
        bool read = false;
        int element = 0;
        while (!otherSource && !read) {
            const XmlSectionReader::Event event = reader.next();
            if (event == XmlSectionReader::EndOfFile || event == XmlSectionReader::Error)
                break;
            if (event == XmlSectionReader::Open) {
                element = reader.id();
                if (element == XmlXYState) {
                    readXYState(file);
                    read = true;
                }
            } else if (event == XmlSectionReader::Text && element == XmlXYFile) {
                // A state file written for a data file of the same name
                // elsewhere is not restored.
                otherSource = reader.text() != getSourcePath();
            } else if (event == XmlSectionReader::Close) {
                element = 0;
            }
        }
        file.close();
        if (otherSource)
            continue;
        m_stateFileName = path;
        return;
    }
}

} // namespace vantrexzq
