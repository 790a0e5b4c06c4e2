// The non-neighbour connections of the grid plots: showing them, and the
// connection variable that colours their zones (contour group 2).
#include <zqgriddata/GridData.h>

#include <zqgrid/GridDataRecord.h>
#include <zqgrid/OpGrid.h>

#include <zqcore/EngineLock.h>
#include <zqcore/StyleSetters.h>
#include <zqcore/Zones.h>

#include <vxsdkbase/VexUtil.h>

#include <algorithm>

namespace vantrexzq {

namespace {

constexpr int kLinkInsideView = 148;
constexpr int kConnectionContourGroup = 2;

bool startsWith(const std::string& text, const char* prefix)
{
    return text.compare(0, std::char_traits<char>::length(prefix), prefix) == 0;
}

// The variable in use of a list: its current name, else its first; none
// for an empty list.
std::string effectiveName(const NncPropertyRecord& record)
{
    if (record.names.empty())
        return std::string();
    return record.currentName.empty() ? record.names.front() : record.currentName;
}

} // namespace

void GridData::setShowNNCs(bool on, bool redraw)
{
    showNNCs = on;
    if (!redraw)
        return;
    BusyLock busy("Updating NNCs...");
    if (!activeGrid || !ensureGridPlot(1))
        return;
    const int kind = appPlotKind();
    if (kind == kPlotKind3D)
        updateZoneVisibility();
    else if (kind == kPlotKind2D)
        updateZoneVisibility2D();
    updateNncTitle();
}

std::string GridData::getNncVariable() const
{
    return activeGrid ? effectiveName(activeGrid->getConnectionValueList()) : std::string();
}

void GridData::setNncVariable(const std::string& name)
{
    if (!activeGrid || activeGrid->selectNncProperty(name) != 0)
        return;
    legendChanged();
    updateNncVariable();
}

void GridData::setNncVariableByIndex(int position)
{
    if (!activeGrid || activeGrid->selectNncProperty(position) != 0)
        return;
    legendChanged();
    updateNncVariable();
}

const char* GridData::getNncVariableName(int number) const
{
    if (!activeGrid)
        return nullptr;
    const std::vector<std::string>& names = activeGrid->getConnectionValueList().names;
    return names.at(static_cast<std::size_t>(number - 1)).c_str();
}

int GridData::listNncVariables(std::vector<std::string>& out)
{
    out.clear();
    if (!activeGrid)
        return 0;
    const NncPropertyRecord& record = activeGrid->getConnectionValueList();
    if (record.names.empty())
        return 0;
    out = record.names;
    if (!record.currentName.empty()) {
        const auto found = std::find(record.names.begin(), record.names.end(), record.currentName);
        if (found != record.names.end())
            return static_cast<int>(found - record.names.begin()) + 1;
    }
    activeGrid->selectNncProperty(0);
    return 1;
}

bool GridData::hasNncZones() const
{
    ZQAppLock lock;
    if (VexUtilDataSetIsAvailable() != TRUE)
        return false;
    const LgIndex_t zones = VexUtilDataSetGetNumZones();
    for (LgIndex_t zone = 1; zone <= zones; ++zone) {
        const std::string name = zoneName(static_cast<VexEntIndex_t>(zone));
        if (startsWith(name, "NNC_UP_") || startsWith(name, "NNC_DN_"))
            return true;
    }
    return false;
}

void GridData::updateNncVariable()
{
    if (!isDisplayed(InsideNncs))
        return;
    BusyLock busy;
    const std::string name = getNncVariable();
    const bool linked = isCompareActive() || porosityChoice() == 3 || plotOption(kLinkInsideView) != 0;
    const int last = linked ? std::max(frameCount, 1) : 1;
    for (int frame = 1; frame <= last && !name.empty(); ++frame) {
        if (!activateFrame(frame))
            continue;
        OpGrid* grid = getGridForFrame(frame);
        if (!grid || !hasNncZones())
            continue;
        NncPropertyRecord& record = grid->getConnectionValueList();
        record.currentName = name;
        // A compared grid without the variable keeps the colouring it has
        // rather than taking an unrelated engine variable.
        const auto found = std::find(record.names.begin(), record.names.end(), name);
        if (found == record.names.end() || record.firstVariable <= 0)
            continue;
        const auto position = static_cast<int>(found - record.names.begin());
        setContourVariable(kConnectionContourGroup, static_cast<VexEntIndex_t>(record.firstVariable + position));
        grid->applyNncPropertyContour();
    }
    updateNncTitle();
}

} // namespace vantrexzq
