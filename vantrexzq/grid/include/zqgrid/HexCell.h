#pragma once
// An eight-corner hexahedral grid cell over shared corner nodes, with its
// I, J, K indices, activity code and marker bytes, and the geometry the
// program asks of a cell: centroid, face centres, thickness, volume, whether
// a point lies inside and which way to step towards a point outside.
//
// Cells live in the pool of their geometry (HexCellPool); a HexCell is a
// small handle (pool and index) passed by value, null when it names no cell.
//
// Corner n has the offsets (di, dj, dk) from the cell's low corner:
// 0 (0,0,0) 1 (1,0,0) 2 (1,1,0) 3 (0,1,0) 4 (0,0,1) 5 (1,0,1) 6 (1,1,1)
// 7 (0,1,1). Faces: I-low {0,3,4,7}, I-high {1,2,5,6}, J-low {0,1,4,5},
// J-high {2,3,6,7}, K-low {0,1,2,3}, K-high {4,5,6,7}. Every geometric
// operation works on the corners' Cartesian view in double precision and
// needs all eight corners set: without them the tests answer false and the
// measures 0. Indices and codes are not validated. Main thread.

#include <zqgrid/zqgrid_export.h>

#include <zqgrid/HexNode.h>

#include <array>
#include <cstdint>
#include <set>

namespace vantrexzq {

struct Point3d {
    double x = 0.0;
    double y = 0.0;
    double z = 0.0;
};

struct Point3f {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
};

struct CellIJK {
    std::int32_t i = 0;
    std::int32_t j = 0;
    std::int32_t k = 0;
};

class ZQGRID_EXPORT HexCell {
public:
    HexCell() = default;
    HexCell(HexCellPool* pool, std::uint32_t index) : m_pool(pool), m_index(index) {}

    bool isNull() const { return m_pool == nullptr; }
    explicit operator bool() const { return m_pool != nullptr; }
    HexCellPool* pool() const { return m_pool; }
    std::uint32_t index() const { return m_index; }
    friend bool operator==(HexCell a, HexCell b) { return a.m_pool == b.m_pool && a.m_index == b.m_index; }
    friend bool operator!=(HexCell a, HexCell b) { return !(a == b); }

    // A sequence number from a process-wide counter: later cells of a pool
    // have larger ids, and no two cells share one.
    std::uint64_t getId() const;

    // Corners null and every attribute 0; the id and the well-tag set stay.
    void reset();
    // Every attribute 0 (activity, flagged, link flags, I, J, K, well tag,
    // slice flags); corners stay.
    void clearAttributes();

    // Corner n (0..7); a null node unsets it. The node must belong to the
    // cell's pool.
    inline void setCorner(int n, HexNode node);
    inline HexNode getCorner(int n) const;
    // The pool index of corner n's node, HexCellPool::kNoNode when unset.
    inline std::uint32_t getCornerIndex(int n) const;
    inline bool hasAllCorners() const;

    // --- indices and codes --------------------------------------------------

    inline void setIJK(std::int32_t i, std::int32_t j, std::int32_t k);
    inline void getIJK(std::int32_t& i, std::int32_t& j, std::int32_t& k) const;
    inline CellIJK getIJK() const;
    // i in bits 32-47, j in 16-31, k in 0-15 while all three lie in
    // 0..65535; otherwise bit 63 set and 21 bits each (i 42-62, j 21-41,
    // k 0-20), so larger indices never share a key with smaller ones.
    std::uint64_t packedIJK() const;
    // 1 i, 2 j, 3 k, else 0.
    std::int32_t getIndex(int axis) const;
    // 4 the well tag, 5 i, 6 j, 7 k, else 0.
    std::int32_t getAttribute(int code) const;
    bool hasIJK() const { return getIJK().i > 0; }

    // 0 inactive, > 0 active; in dual porosity bit 1 matrix, bit 2 fracture.
    inline void setActivity(std::int16_t activity);
    inline std::int16_t getActivity() const;
    bool isActive() const { return getActivity() > 0; }
    bool hasActivity() const { return getActivity() != 0; }
    // activity >= 0 and (mask & activity) != 0.
    bool testActivity(int mask) const;
    // (mask & |activity|) != 0.
    bool testActivityMagnitude(int mask) const;
    // How a geometry picks the cells of the active-cell grid (active) and of
    // the inactive-cell grid: false without I; active: activity != 0;
    // inactive: activity == 0, in dual porosity activity != 3.
    bool isSelected(bool dualPorosity, bool active) const;

    void setFlagged();
    bool isFlagged() const;

    inline void orLinkFlags(std::uint8_t bits);
    inline void andLinkFlags(std::uint8_t bits);
    inline void setLinkFlags(std::uint8_t bits);
    inline std::uint8_t getLinkFlags() const;

    inline void setSliceFlags(std::uint8_t bits);
    // 0 unless the cell is active.
    inline std::uint8_t getSliceFlags() const;

    // --- well tags ----------------------------------------------------------

    // Into the tag set (toSet), else as the single tag.
    void addWellTag(std::int32_t value, bool toSet);
    std::int32_t getWellTag() const;
    bool hasWellTag() const { return getWellTag() != 0; }
    // The single tag when set or when the set is empty, else the smallest
    // tag of the set.
    std::int32_t getPrimaryWellTag() const;
    void clearWellTags();
    std::set<std::int32_t> getWellTags() const;

    // --- geometry -------------------------------------------------------------

    // The Cartesian view of the eight corners; false when a corner is unset.
    bool getCartesianCorners(std::array<Point3d, 8>& corners) const;
    // The mean of the eight corners.
    void getCentroid(double& x, double& y, double& z) const;
    Point3d centroid() const;
    // The mean of the low face of the axis: 1 I (corners 0, 4, 7, 3), 2 J
    // (0, 1, 5, 4), 3 K (0, 1, 2, 3); any other axis gives corner 0.
    void getFaceCentre(int axis, double& x, double& y, double& z) const;
    // Mean x and y of corners 0-3 and their smallest z.
    void getKMinusFaceCentre(double& x, double& y, double& zMin) const;
    // |mean z of corners 0-3 - mean z of corners 4-7|, from the stored z.
    double getThickness() const;
    // The volume of the cell's trilinear shape (never negative).
    double getVolume() const;

    // The point lies in the cell: inside its corners' bounding box and in
    // one of the ten tetrahedra of its two five-tetrahedron splits. A point
    // on a face, edge or corner counts as inside; a flat tetrahedron never
    // holds a point.
    bool isPointInside(double x, double y, double z) const;
    // True when the point lies in the cell; otherwise false with di, dj, dk
    // (-1, 0, +1) the step towards the cell that holds it.
    bool locateStep(double x, double y, double z, int& di, int& dj, int& dk) const;

    // The corners of the axis-parallel box of that centre and size;
    // Cartesian, with the clamp rule.
    void setBox(const Point3f& centre, const Point3f& size);
    // Corner n from values 3n, 3n + 1, 3n + 2; Cartesian, clamp rule.
    void setCorners(const float values[24]);
    // Each corner takes the stored values of the other cell's corner;
    // Cartesian, clamp rule.
    void copyCorners(const HexCell& other);
    // Gives the child's corner nodes the corners of sub-cell (ci, cj, ck)
    // (1-based) of an ni x nj x nk split of this cell, interpolated along
    // this cell's edges in single precision (K, then I, then J). Only the
    // child's corner coordinates change.
    void refineInto(int ni, int nj, int nk, int ci, int cj, int ck, HexCell child) const;

private:
    HexCellPool* m_pool = nullptr;
    std::uint32_t m_index = 0;
};

// Six times the signed volume of the tetrahedron: (p1 - p0) x (p3 - p0)
// dotted with (p2 - p0).
ZQGRID_EXPORT double tetraVolume6(const double p0[3], const double p1[3], const double p2[3], const double p3[3]);
// Bits of the faces of tetrahedron a, b, c, d the point lies beyond: 1 the
// face opposite a, 2 opposite b, 4 opposite c, 8 opposite d; 0 inside (on a
// face counts as inside), -1 for a flat tetrahedron.
ZQGRID_EXPORT int tetraOutsideMask(const double p[3], const double a[3], const double b[3], const double c[3],
                                   const double d[3]);

} // namespace vantrexzq

// The pool and the inline accessors of both handles.
#include <zqgrid/HexCellPool.h>
