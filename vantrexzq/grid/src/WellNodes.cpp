#include <zqgrid/WellNodes.h>

#include <zqcorebase/StringUtils.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <stdexcept>

namespace vantrexzq {

namespace {

std::atomic<std::int64_t> nextWellId{1};

} // namespace

WellNodes::WellNodes(int withWellhead) : m_id(nextWellId++)
{
    if (withWellhead > 0)
        m_nodes.push_back(std::make_shared<WellNode>());
}

WellNodes::~WellNodes() = default;

void WellNodes::setName(const std::string& text)
{
    m_name = trimmedCopy(text, " \t\r\n");
    if (m_initialName.empty())
        m_initialName = text;
}

bool WellNodes::isRenamed() const
{
    return !m_initialName.empty() && m_name != m_initialName;
}

void WellNodes::acceptName()
{
    m_initialName = m_name;
}

std::int32_t WellNodes::getType() const
{
    return m_open != 0 && m_type != 0 ? m_type : WellStateShutIn;
}

WellNodeList WellNodes::getPathNodes() const
{
    return m_nodes.size() > 1 ? WellNodeList(m_nodes.begin() + 1, m_nodes.end()) : WellNodeList();
}

std::shared_ptr<WellNode> WellNodes::getNode(int index) const
{
    if (!isValidNodeIndex(index))
        throw std::out_of_range("no well node at this index");
    return m_nodes[static_cast<std::size_t>(index)];
}

std::shared_ptr<WellNode> WellNodes::getWellhead() const
{
    return m_nodes.empty() ? nullptr : m_nodes.front();
}

void WellNodes::setWellhead(std::shared_ptr<WellNode> node)
{
    m_nodes.at(0) = std::move(node);
}

void WellNodes::setWellheadCell(std::int32_t i, std::int32_t j, std::int32_t k, std::int16_t grid)
{
    const std::shared_ptr<WellNode>& head = m_nodes.at(0);
    head->setIJK(i, j, k);
    head->setGrid(grid);
}

bool WellNodes::getWellheadLocation(bool onFace, int face, double& x, double& y, double& z) const
{
    return m_nodes.at(0)->getLocation(onFace, face, x, y, z);
}

int WellNodes::addNode(std::shared_ptr<WellNode> node)
{
    m_nodes.push_back(std::move(node));
    return getNodeCount() - 1;
}

void WellNodes::appendNode(std::shared_ptr<WellNode> node)
{
    m_nodes.push_back(std::move(node));
}

std::shared_ptr<WellNode> WellNodes::addNewNode()
{
    m_nodes.push_back(std::make_shared<WellNode>());
    return m_nodes.back();
}

int WellNodes::insertNode(std::shared_ptr<WellNode> node, int index)
{
    if (index >= 0 && index < getNodeCount()) {
        m_nodes.insert(m_nodes.begin() + index, std::move(node));
        return index;
    }
    m_nodes.push_back(std::move(node));
    return getNodeCount() - 1;
}

int WellNodes::insertNodeInBranch(std::shared_ptr<WellNode> node, std::int32_t branch)
{
    int index = getNodeCount();
    if (getNodeCount() < 2) {
        index = 1;
    } else {
        for (int i = 1; i < getNodeCount(); ++i)
            if (m_nodes[static_cast<std::size_t>(i)]->getBranch() > branch) {
                index = i;
                break;
            }
    }
    return insertNode(std::move(node), index);
}

std::shared_ptr<WellNode> WellNodes::removeNode(int index)
{
    std::shared_ptr<WellNode> node = getNode(index);
    m_nodes.erase(m_nodes.begin() + index);
    return node;
}

void WellNodes::moveNode(int from, int to)
{
    std::shared_ptr<WellNode> node = removeNode(from);
    to = std::clamp(to, 0, getNodeCount());
    m_nodes.insert(m_nodes.begin() + to, std::move(node));
}

std::shared_ptr<WellNode> WellNodes::findNode(std::int32_t i, std::int32_t j, std::int32_t k,
                                              std::int32_t grid) const
{
    for (std::size_t n = 1; n < m_nodes.size(); ++n)
        if (m_nodes[n]->isAt(i, j, k, grid))
            return m_nodes[n];
    return nullptr;
}

std::vector<NodeCell> WellNodes::getNodeCells() const
{
    std::vector<NodeCell> records;
    if (m_nodes.size() > 1)
        records.reserve(m_nodes.size() - 1);
    for (std::size_t n = 1; n < m_nodes.size(); ++n)
        records.push_back(m_nodes[n]->toNodeCell());
    return records;
}

void WellNodes::appendNodeCells(const std::vector<NodeCell>& records)
{
    for (const NodeCell& record : records)
        addNewNode()->fromNodeCell(record);
}

bool WellNodes::allNodesHavePosition() const
{
    return std::all_of(m_nodes.begin(), m_nodes.end(),
                       [](const std::shared_ptr<WellNode>& node) { return node->isPositionSet(); });
}

void WellNodes::showAllNodes()
{
    if (m_nodes.size() < 2)
        return;
    m_visible = true;
    for (const auto& node : m_nodes)
        node->setVisible(true);
}

void WellNodes::applyPorosityFilter(int porosity, bool exclusive)
{
    if (!m_visible)
        return;
    if (m_nodes.size() < 2) {
        m_visible = false;
        return;
    }
    if (exclusive)
        for (std::size_t n = 1; n < m_nodes.size(); ++n)
            if (m_nodes[n]->getKind() == 3) {
                m_visible = false;
                return;
            }
    const int other = porosity == 1 ? 2 : 1;
    int kept = 0;
    for (std::size_t n = 1; n < m_nodes.size(); ++n) {
        WellNode& node = *m_nodes[n];
        const bool match = porosity == 3 ? node.getKind() == 3 : (node.getKind() & porosity) != 0;
        if (!match || (exclusive && (node.getKind() & other) != 0))
            node.setVisible(false);
        else
            ++kept;
    }
    if (kept == 0)
        m_visible = false;
}

int WellNodes::countVisibleNodes() const
{
    int count = 0;
    for (std::size_t n = 1; n < m_nodes.size(); ++n)
        if (m_nodes[n]->isVisible())
            ++count;
    return count;
}

int WellNodes::removeNodesWithoutCell()
{
    for (std::size_t n = m_nodes.size(); n-- > 1;)
        if (m_nodes[n]->getI() == 0)
            m_nodes.erase(m_nodes.begin() + static_cast<std::ptrdiff_t>(n));
    return getNodeCount() - 1;
}

void WellNodes::removeUnresolvedNodes()
{
    for (std::size_t n = m_nodes.size(); n-- > 1;)
        if (m_nodes[n]->getCellHandle().isNull())
            m_nodes.erase(m_nodes.begin() + static_cast<std::ptrdiff_t>(n));
    if (m_nodes.size() >= 2 && m_nodes[0]->getCellHandle().isNull()) {
        const HexCell cell = m_nodes[1]->getCellHandle();
        m_nodes[0]->setCellHandle(cell);
        m_nodes[0]->setIJK(cell.getIJK());
    }
}

void WellNodes::alignWellheadWithFirstNode()
{
    if (m_nodes.size() < 2)
        throw std::out_of_range("the well has no path node");
    WellNode& head = *m_nodes[0];
    const WellNode& first = *m_nodes[1];
    const bool headHasCell = head.getI() >= 1 && head.getJ() >= 1 && head.getK() >= 1;
    if (headHasCell && head.getGrid() == first.getGrid() && head.getI() == first.getI()
        && head.getJ() == first.getJ())
        return;
    head.setIJK(first.getI(), first.getJ(), first.getK());
    head.setGrid(static_cast<std::int16_t>(first.getGrid()));
}

void WellNodes::computeBranchNumbers()
{
    if (m_nodes.size() < 4 || m_nodes.back()->getBranch() >= 2)
        return;
    const WellNode& head = *m_nodes[0];
    const std::int32_t a = head.getI();
    const std::int32_t b = head.getJ();
    const std::int32_t c = head.getGrid();
    m_nodes[0]->setBranch(1);
    m_nodes[1]->setBranch(1);
    std::int32_t branch = 1;
    const WellNode* previous = m_nodes[1].get();
    for (std::size_t n = 2; n < m_nodes.size(); ++n) {
        WellNode& node = *m_nodes[n];
        if (node.getGrid() == previous->getGrid()) {
            const std::int32_t di = std::abs(node.getI() - previous->getI());
            const std::int32_t dj = std::abs(node.getJ() - previous->getJ());
            const bool jumps = di > 1 || dj > 1;
            const bool closer = std::abs(node.getI() - a) < std::abs(previous->getI() - a)
                                || std::abs(node.getJ() - b) < std::abs(previous->getJ() - b);
            if (jumps && node.getGrid() == c && closer && node.getK() - previous->getK() < std::max(di, dj))
                ++branch;
        }
        node.setBranch(branch);
        previous = &node;
    }
}

std::shared_ptr<WellNodes> WellNodes::clone() const
{
    auto well = std::make_shared<WellNodes>(0);
    well->m_definedByCells = m_definedByCells;
    well->m_type = m_type;
    well->m_open = m_open;
    well->m_visible = m_visible;
    well->m_name = m_name;
    well->m_nodes.reserve(m_nodes.size());
    for (const auto& node : m_nodes)
        well->m_nodes.push_back(node->copy());
    return well;
}

} // namespace vantrexzq
