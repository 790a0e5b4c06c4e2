#include <zqgrid/HexNode.h>

#include <zqgrid/NodeCoordinates.h>

namespace vantrexzq {

void HexNode::setCylindricalFlag(bool cylindrical)
{
    if (!cylindrical && m_pool->m_cylindrical.empty())
        return;
    m_pool->useCylindricalColumn();
    m_pool->m_cylindrical[m_index] = cylindrical ? 1 : 0;
}

void HexNode::setCartesian(double x, double y, double z)
{
    setStored(clampCoordinate(x), clampCoordinate(y), clampCoordinate(z));
    setCylindricalFlag(false);
}

void HexNode::setCartesian(float x, float y, float z)
{
    setStored(clampCoordinate(x), clampCoordinate(y), clampCoordinate(z));
    setCylindricalFlag(false);
}

void HexNode::setCylindrical(double radius, double angle, double z)
{
    setStored(clampCoordinate(radius), clampCoordinate(angle), clampCoordinate(z));
    setCylindricalFlag(true);
}

void HexNode::getCartesian(double& x, double& y, float& z) const
{
    const HexCellPool::NodeXYZ& p = m_pool->m_xyz[m_index];
    if (isCylindrical()) {
        cylindricalToCartesian(p.x, p.y, x, y);
    } else {
        x = p.x;
        y = p.y;
    }
    z = p.z;
}

void HexNode::getPolar(double& radius, double& angle, double& z) const
{
    const HexCellPool::NodeXYZ& p = m_pool->m_xyz[m_index];
    if (isCylindrical()) {
        radius = p.x;
        angle = p.y;
    } else {
        cartesianToPolar(p.x, p.y, radius, angle);
    }
    while (angle < 0.0)
        angle += 360.0;
    z = p.z;
}

double HexNode::getCoord(int code) const
{
    double a = 0.0;
    double b = 0.0;
    float z = 0.0f;
    switch (code) {
    case 1:
        getCartesian(a, b, z);
        return a;
    case 2:
        getCartesian(a, b, z);
        return b;
    case 3:
        return this->z();
    case 10:
    case 11: {
        double depth = 0.0;
        getPolar(a, b, depth);
        return code == 10 ? a : b;
    }
    default:
        return 0.0;
    }
}

void HexNode::setZMidpoint(HexNode a, HexNode b)
{
    m_pool->m_xyz[m_index].z = (a.z() + b.z()) * 0.5f;
}

void HexNode::setXYMidpoint(HexNode a, HexNode b)
{
    HexCellPool::NodeXYZ& p = m_pool->m_xyz[m_index];
    p.x = (a.x() + b.x()) * 0.5f;
    p.y = (a.y() + b.y()) * 0.5f;
}

void HexNode::setNumber(std::int32_t number)
{
    if (number == 0 && m_pool->m_number.empty())
        return;
    m_pool->useNumberColumn();
    m_pool->m_number[m_index] = number;
}

std::int32_t HexNode::getNumber() const
{
    return m_pool->m_number.empty() ? 0 : m_pool->m_number[m_index];
}

float HexNode::getBaseZ() const
{
    return m_pool->m_baseZ.empty() ? 0.0f : m_pool->m_baseZ[m_index];
}

void HexNode::saveZ()
{
    m_pool->useBaseZColumn();
    m_pool->m_baseZ[m_index] = z();
}

void HexNode::restoreZ()
{
    m_pool->m_xyz[m_index].z = getBaseZ();
}

void HexNode::negateZ()
{
    m_pool->m_xyz[m_index].z = -z();
    if (!m_pool->m_baseZ.empty())
        m_pool->m_baseZ[m_index] = -m_pool->m_baseZ[m_index];
}

void HexNode::setZFromBase(float dz)
{
    m_pool->m_xyz[m_index].z = getBaseZ() + dz;
}

} // namespace vantrexzq
