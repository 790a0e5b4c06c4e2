// The active data set and the compared data sets of the XY manager: switching,
// removing, compare order by index or name, legends, and the curves of the
// compared data sets in the current frame.
#include <zqxy/XYData.h>

#include <zqxy/PlotStyleService.h>

#include <zqcore/EngineLock.h>
#include <zqcore/EngineText.h>
#include <zqcore/Messages.h>

#include <zqcorebase/FileIOError.h>
#include <zqcorebase/StringUtils.h>

#include <vxsdkbase/VexUtil.h>

#include <boost/format.hpp>

#include <algorithm>

namespace vantrexzq {

bool XYData::setActiveDataSet(int index)
{
    if (index < 0 || index >= getDataSetCount())
        return false;
    setActiveIndex(index);
    updateActiveDataSet();
    onActiveDataSetChanged();
    return true;
}

void XYData::setActiveDataSetByName(const std::string& name)
{
    for (TextAccessor text : {&PrimaryData::getSourcePath, &PrimaryData::getSourceName, &PrimaryData::getFileName}) {
        const int index = findIndex(name, text);
        if (index >= 0) {
            setActiveDataSet(index);
            return;
        }
    }
}

bool XYData::removeDataSet(int index)
{
    if (m_showDelta && index == m_deltaReferenceIndex) {
        m_showDelta = false;
        if (XYPlotStyleInterface* style = xyPlotStyle())
            style->markChanged(ChangeWellsAndBubbles);
    }
    if (index < 0 || index >= getDataSetCount())
        return false;
    saveStateBeforeRelease(*getDataSetAt(index));
    MultiFileManager::removeDataSet(index);
    m_comparedIndices.clear();
    updateActiveDataSet();
    onActiveDataSetChanged();
    return true;
}

int XYData::findDataSetByPath(const std::string& path, const std::string& subKey) const
{
    for (int index = 0; index < getDataSetCount(); ++index) {
        const PrimaryData* data = getDataSet(index);
        if (equalsIgnoreCase(data->getSourcePath(), path) &&
            (subKey.empty() || equalsIgnoreCase(data->getCompanionFile1(), subKey)))
            return index;
    }
    return -1;
}

void XYData::reloadDataSetFile(const std::string& path)
{
    const int index = findDataSetByPath(path, "");
    if (index < 0)
        throw FileIOError((boost::format("File not found: \"%1%\"") % path).str());
    ScopedPleaseWait wait("Swapping data files...");
    if (!swapDataSetFile(path, index))
        showMessageBox("Error swapping file: %s\nThe file type was not recognized or there may be a problem with "
                       "disk space or permissions.",
                       MessageError, path);
}

// ---- compared data sets -------------------------------------------------------------------

int XYData::getComparedDataSetCount() const
{
    return static_cast<int>(std::count_if(compareOrder.begin(), compareOrder.end(), [](int rank) { return rank > 0; }));
}

void XYData::rebuildComparedIndices()
{
    m_comparedIndices.clear();
    const int count = getComparedDataSetCount();
    for (int n = 1; n <= count; ++n) {
        const auto found = std::find(compareOrder.begin(), compareOrder.end(), n);
        if (found != compareOrder.end())
            m_comparedIndices.push_back(static_cast<int>(found - compareOrder.begin()));
    }
    setCompareCacheValid();
}

Field* XYData::getComparedDataSet(int position)
{
    if (!isCompareCacheValid())
        rebuildComparedIndices();
    if (position < 0 || position >= static_cast<int>(m_comparedIndices.size()))
        return nullptr;
    return getDataSetAt(m_comparedIndices[position]);
}

int XYData::getComparedDataSetIndex(int position)
{
    if (!isCompareCacheValid())
        rebuildComparedIndices();
    return m_comparedIndices.at(static_cast<std::size_t>(position));
}

std::string XYData::getComparedDataSetName(int position)
{
    return getDisplayName(getComparedDataSetIndex(position));
}

int XYData::getComparedDataSetNumbers(std::vector<int>& numbers) const
{
    numbers.clear();
    for (int index = 0; index < static_cast<int>(compareOrder.size()); ++index)
        if (compareOrder[index] > 0)
            numbers.push_back(index + 1);
    return static_cast<int>(numbers.size());
}

std::string XYData::getActiveCompareLegend() const
{
    if (!m_activeDataSet)
        return "";
    return m_compareOptions.makeDataSetLabel(m_activeDataSet->getSourceName(), m_activeDataSet->getFileName());
}

std::string XYData::getComparedLegend(int position)
{
    const int index = getComparedDataSetIndex(position);
    return m_compareOptions.makeDataSetLabel(getName(index), getDisplayName(index));
}

bool XYData::setComparedDataSets(const std::vector<int>& indices)
{
    std::vector<int> order(static_cast<std::size_t>(getDataSetCount()), 0);
    bool valid = true;
    int number = 0;
    for (int index : indices) {
        if (index < 0 || index >= getDataSetCount()) {
            valid = false;
            break;
        }
        if (index != activeIndex)
            order[index] = ++number;
    }
    applyCompareOrder(order, {});
    m_comparedIndices.clear();
    return valid;
}

bool XYData::setComparedDataSetNumbers(const std::vector<int>& numbers)
{
    std::vector<int> indices;
    for (int number : numbers)
        indices.push_back(number - 1);
    return setComparedDataSets(indices);
}

bool XYData::setComparedDataSetsByName(const std::vector<std::string>& names)
{
    std::vector<std::string> distinct;
    for (const std::string& name : names)
        if (std::find(distinct.begin(), distinct.end(), name) == distinct.end())
            distinct.push_back(name);
    std::vector<int> indices;
    for (const std::string& name : distinct) {
        int index = -1;
        for (TextAccessor text :
             {&PrimaryData::getSourcePath, &PrimaryData::getSourceName, &PrimaryData::getFileName}) {
            index = findIndex(name, text);
            if (index >= 0)
                break;
        }
        if (index != activeIndex)
            indices.push_back(index);
    }
    return setComparedDataSets(indices);
}

void XYData::setCompareEnabled(bool on)
{
    if (on && getComparedDataSetCount() == 0) {
        int number = 0;
        if (findOtherLoaded(number) == 0)
            on = false;
    }
    if (on == getCompareMode())
        return;
    setCompareMode(on);
    redrawCurrentPlot();
}

void XYData::addComparisonCurves(const XYEntity& entity)
{
    std::vector<std::string> names;
    {
        ZQAppLock lock;
        const VexEntIndex_t count = VexUtilDataSetGetNumVars();
        for (VexEntIndex_t variable = 1; variable <= count; ++variable) {
            EngineString name;
            VexUtilVarGetName(variable, name.out());
            names.push_back(name.str());
        }
    }
    const bool differencesOnly = m_compareOptions.getDelta() && !m_compareOptions.getShowReference();
    int style = 1;
    for (int position = 0; position < getComparedDataSetCount(); ++position) {
        Field* compared = getComparedDataSet(position);
        if (!compared)
            continue;
        const std::string legend = getComparedLegend(position);
        m_compareOptions.nextStyleIndex(style);
        compared->addComparedEntityCurves(entity, names, legend, style, m_compareOptions.getDeltaType(),
                                          m_compareOptions.getDelta(), m_compareOptions.getNormalize(),
                                          m_compareOptions.getDeltaMagnitude());
    }
    if (XYPlotStyleInterface* style = xyPlotStyle())
        style->fitAxesAfterComparison(differencesOnly);
}

void XYData::setCompareLegendSettings(bool includeVariableName, bool includeFileName, bool includeFileExtension,
                                      int fileNameDisplayFormat)
{
    CompareLegendFormat& legend = m_compareOptions.legend();
    legend.setIncludeVarName(includeVariableName);
    legend.setIncludeFileName(includeFileName);
    legend.setIncludeFileExt(includeFileExtension);
    legend.setFileNameFormat(fileNameDisplayFormat);
}

} // namespace vantrexzq
