#include <zqgrid/WellStates.h>

#include <zqcorebase/StringUtils.h>
#include <zqcorebase/Tokens.h>

#include <cctype>
#include <cstring>
#include <stdexcept>

namespace vantrexzq {

WellStates::~WellStates() = default;

std::shared_ptr<WellStates> WellStates::create()
{
    return std::make_shared<WellStates>();
}

void WellStates::addWell(std::shared_ptr<WellNodes> well)
{
    m_wells.push_back(std::move(well));
}

void WellStates::removeWell(int index)
{
    m_wells.erase(m_wells.begin() + index);
}

std::shared_ptr<WellNodes> WellStates::getWellAt(int index) const
{
    if (index < 0 || static_cast<std::size_t>(index) >= m_wells.size())
        throw std::out_of_range("no well at this index");
    return m_wells[static_cast<std::size_t>(index)];
}

int WellStates::indexOf(const std::string& name) const
{
    for (std::size_t n = 0; n < m_wells.size(); ++n)
        if (equalsIgnoreCase(m_wells[n]->getName(), name))
            return static_cast<int>(n);
    return -1;
}

bool WellStates::hasWell(const std::string& name) const
{
    if (name.empty())
        return false;
    return indexOf(trimmedCopy(name, " \t\n\v\f\r")) >= 0;
}

std::shared_ptr<WellNodes> WellStates::findWell(const std::string& name) const
{
    std::string key(name.c_str(), std::strlen(name.c_str()));
    while (!key.empty() && (key.back() == ' ' || key.back() == '\r' || key.back() == '\n'))
        key.pop_back();
    const std::size_t first = key.find_first_not_of(' ');
    key.erase(0, first == std::string::npos ? key.size() : first);
    const int index = indexOf(key);
    return index >= 0 ? m_wells[static_cast<std::size_t>(index)] : nullptr;
}

std::shared_ptr<WellNodes> WellStates::findOrCreateWell(const std::string& name, int withWellhead)
{
    const std::string key = trimmedCopy(name, " \t\n\v\f\r");
    const int index = indexOf(key);
    if (index >= 0)
        return m_wells[static_cast<std::size_t>(index)];
    auto well = std::make_shared<WellNodes>(withWellhead);
    well->setName(key);
    m_wells.push_back(well);
    return well;
}

std::set<std::string> WellStates::getWellNames() const
{
    std::set<std::string> names;
    for (const auto& well : m_wells)
        names.insert(well->getName());
    return names;
}

std::string WellStates::makeUniqueWellName(const std::string& base) const
{
    std::vector<std::string> names;
    names.reserve(m_wells.size());
    for (const auto& well : m_wells)
        names.push_back(well->getName());
    return makeUniqueName(base, names);
}

void WellStates::removeNodesWithoutCell()
{
    for (const auto& well : m_wells)
        well->removeNodesWithoutCell();
}

void WellStates::showAll()
{
    for (const auto& well : m_wells)
        well->showAllNodes();
}

int WellStates::countByState(int counts[9], int porosity) const
{
    for (int n = 0; n < 9; ++n)
        counts[n] = 0;
    int visibleWells = 0;
    for (const auto& well : m_wells) {
        if (!well->isVisible())
            continue;
        ++visibleWells;
        if (well->getPathNodeCount() < 1)
            continue;
        for (int n = 1; n < well->getNodeCount(); ++n) {
            const WellNode& node = *well->nodeAt(n);
            if (!node.isVisible())
                continue;
            const int code = porosity == 1 ? node.getMatrixState() : porosity == 2 ? node.getFractureState() : 0;
            if (code >= 1 && code <= 9)
                ++counts[code - 1];
        }
        const int type = well->getType();
        if (type >= 1 && type <= 9)
            ++counts[type - 1];
    }
    return visibleWells;
}

void WellStates::countVisibleNodes(bool withWellheads, int& points, int& segments) const
{
    points = 0;
    segments = 0;
    for (const auto& well : m_wells) {
        if (!well->isVisible())
            continue;
        const int visible = well->countVisibleNodes();
        if (visible < 1)
            continue;
        points += visible + (withWellheads ? 1 : 0);
        if (withWellheads)
            segments += visible;
    }
}

std::shared_ptr<WellStates> WellStates::clone() const
{
    auto states = create();
    for (const auto& well : m_wells)
        states->addWell(well->clone());
    return states;
}

} // namespace vantrexzq
