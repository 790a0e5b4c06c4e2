#pragma once
// A corner node of grid cells, shared by the cells that meet at it. Nodes
// live in the pool of their geometry (HexCellPool); a HexNode is a small
// handle (pool and index) that is passed by value, null when it names no
// node. Stored coordinates are single precision: Cartesian x, y, z, or, for
// a cylindrical node, radius, angle in degrees and z. Main thread.

#include <zqgrid/zqgrid_export.h>

#include <cstdint>

namespace vantrexzq {

class HexCellPool;

class ZQGRID_EXPORT HexNode {
public:
    HexNode() = default;
    HexNode(HexCellPool* pool, std::uint32_t index) : m_pool(pool), m_index(index) {}

    bool isNull() const { return m_pool == nullptr; }
    explicit operator bool() const { return m_pool != nullptr; }
    HexCellPool* pool() const { return m_pool; }
    std::uint32_t index() const { return m_index; }
    friend bool operator==(HexNode a, HexNode b) { return a.m_pool == b.m_pool && a.m_index == b.m_index; }
    friend bool operator!=(HexNode a, HexNode b) { return !(a == b); }

    // The stored values.
    inline float x() const;
    inline float y() const;
    inline float z() const;
    inline bool isCylindrical() const;
    // Stores the values as they are; the cylindrical flag stays.
    inline void setStored(float x, float y, float z);
    // Marks the stored x and y as radius and angle, or as Cartesian.
    void setCylindricalFlag(bool cylindrical);

    // Store with the clamp rule (NodeCoordinates.h) and mark Cartesian.
    void setCartesian(double x, double y, double z);
    void setCartesian(float x, float y, float z);
    // Store radius, angle (degrees) and z with the clamp rule; cylindrical.
    void setCylindrical(double radius, double angle, double z);

    // The Cartesian view: a cylindrical node turned clockwise by its angle.
    void getCartesian(double& x, double& y, float& z) const;
    // Radius, angle in degrees in [0, 360) and z.
    void getPolar(double& radius, double& angle, double& z) const;
    // 1 Cartesian x, 2 Cartesian y, 3 z, 10 radius, 11 angle; 0 otherwise.
    double getCoord(int code) const;

    // z (or x and y) halfway between two nodes, in single precision.
    void setZMidpoint(HexNode a, HexNode b);
    void setXYMidpoint(HexNode a, HexNode b);

    // The node number the cache writer gives (0: not numbered yet).
    void setNumber(std::int32_t number);
    std::int32_t getNumber() const;
    bool hasNumber() const { return getNumber() > 0; }

    // The saved depth used when depths are shifted or flipped.
    float getBaseZ() const;
    void saveZ();
    void restoreZ();
    // z and the saved depth change sign.
    void negateZ();
    // z = saved depth + dz.
    void setZFromBase(float dz);

private:
    HexCellPool* m_pool = nullptr;
    std::uint32_t m_index = 0;
};

} // namespace vantrexzq

// The pool and the inline accessors (after HexCell, which they need).
#include <zqgrid/HexCell.h>
