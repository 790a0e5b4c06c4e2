#include <zqgrid/WellNode.h>

namespace vantrexzq {

const char* wellStateText(int code)
{
    static const char* const texts[] = {"Producer",      "Injector",    "Water Injector",
                                        "Gas Injector",  "Open Node",   "Closed Node",
                                        "Shut-in Well",  "Survey Well", "Survey Node"};
    return code >= 1 && code <= 9 ? texts[code - 1] : "";
}

WellNode::~WellNode() = default;

bool WellNode::setIJK(std::int32_t i, std::int32_t j, std::int32_t k)
{
    const bool changed = i != m_i || j != m_j || k != m_k;
    m_i = i;
    m_j = j;
    m_k = k;
    return changed;
}

bool WellNode::setIJKComponent(int axis, std::int32_t value)
{
    std::int32_t* target = axis == 1 ? &m_i : axis == 2 ? &m_j : axis == 3 ? &m_k : nullptr;
    if (!target || *target == value)
        return false;
    *target = value;
    return true;
}

std::int32_t WellNode::getIJKComponent(int axis) const
{
    return axis == 1 ? m_i : axis == 2 ? m_j : axis == 3 ? m_k : 0;
}

bool WellNode::setGrid(std::int16_t grid)
{
    const bool changed = m_grid != grid;
    m_grid = grid;
    return changed;
}

bool WellNode::getCell(std::int32_t& i, std::int32_t& j, std::int32_t& k, std::int32_t& grid) const
{
    i = m_i;
    j = m_j;
    k = m_k;
    grid = m_grid;
    return m_i >= 1 && m_j >= 1 && m_k >= 1;
}

bool WellNode::getCell(CellIJK& ijk) const
{
    ijk = getIJK();
    return m_i >= 1 && m_j >= 1 && m_k >= 1;
}

bool WellNode::isAt(std::int32_t i, std::int32_t j, std::int32_t k, std::int32_t grid) const
{
    return m_i == i && m_j == j && m_k == k && m_grid == grid;
}

bool WellNode::matchesAxis(int axis, std::int32_t value, std::int32_t grid) const
{
    return getIJKComponent(axis) == value && m_grid == grid;
}

std::int32_t WellNode::getState(int porosity) const
{
    return porosity == 1 ? m_matrixState : porosity == 2 ? m_fractureState : 0;
}

bool WellNode::hasKind(int bits) const
{
    return bits == 3 ? m_kind == 3 : (m_kind & bits) != 0;
}

void WellNode::setPosition(double x, double y, double z)
{
    m_x = static_cast<float>(x);
    m_y = static_cast<float>(y);
    m_z = static_cast<float>(z);
}

void WellNode::getPosition(double& x, double& y, double& z) const
{
    x = m_x;
    y = m_y;
    z = m_z;
}

bool WellNode::getLocation(bool onFace, int face, double& x, double& y, double& z) const
{
    if (m_positionSet) {
        getPosition(x, y, z);
        return true;
    }
    if (m_cell.isNull()) {
        x = y = z = 0.0;
        return false;
    }
    if (onFace)
        m_cell.getFaceCentre(face, x, y, z);
    else
        m_cell.getCentroid(x, y, z);
    return true;
}

NodeCell WellNode::toNodeCell() const
{
    NodeCell record;
    record.i = m_i;
    record.j = m_j;
    record.k = m_k;
    record.grid = m_grid;
    record.x = m_x;
    record.y = m_y;
    record.z = m_z;
    record.branch = m_branch;
    return record;
}

void WellNode::fromNodeCell(const NodeCell& record)
{
    if (record.i >= 1 && record.j >= 1 && record.k >= 1)
        setIJK(record.i, record.j, record.k);
    setPosition(record.x, record.y, record.z);
    m_branch = record.branch;
    m_grid = static_cast<std::int16_t>(record.grid & 0xFFFF);
}

std::shared_ptr<WellNode> WellNode::copy() const
{
    auto node = std::make_shared<WellNode>();
    node->m_x = m_x;
    node->m_y = m_y;
    node->m_z = m_z;
    node->m_i = m_i;
    node->m_j = m_j;
    node->m_k = m_k;
    node->m_grid = m_grid;
    node->m_matrixState = m_matrixState;
    node->m_fractureState = m_fractureState;
    node->m_branch = m_branch;
    node->m_kind = m_kind;
    node->m_cell = m_cell;
    node->m_visible = m_visible;
    node->m_positionSet = m_positionSet;
    return node;
}

bool hasDualNode(const WellNodeList& nodes)
{
    for (const auto& node : nodes)
        if (node && node->getKind() == 3)
            return true;
    return false;
}

} // namespace vantrexzq
