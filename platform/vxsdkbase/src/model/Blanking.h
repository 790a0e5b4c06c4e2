// The style values the data area reads: the axis assignment of a frame and
// its value blanking (the "Blanking" "Value" constraints, see the schema
// table). Value blanking is tested per element of a zone.
#pragma once

#include <vxsdkbase/VexTypes.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace vx {

struct Frame;
struct Zone;

// The variable assigned to axis 'X', 'Y' or 'Z' in the frame: the 2D axis
// assignment in 2D field plots (Z from the 3D axes), the 3D one otherwise;
// 1, 2, 3 by default. 0 when none or not a variable of the data set.
VexEntIndex_t axisVariable(const Frame &frame, char axis);

// The frame's value blanking, read once for many tests. Each constraint
// is tested per element: a cell-centred variable by the element's cell, a
// nodal one by the element's corners ("ValueBlankCellMode" 0 all corners,
// 1 any corner, 2 the first corner). The elements a zone shows are worked
// out for the whole zone at once and kept until its connectivity or the
// values the constraints read change.
class BlankingTest {
public:
    explicit BlankingTest(const Frame &frame);
    ~BlankingTest();
    BlankingTest(const BlankingTest &) = delete;
    BlankingTest &operator=(const BlankingTest &) = delete;

    // Some constraint is in force.
    bool active() const;
    // The variables the constraints read, and a text that changes whenever
    // the constraints do (for caches).
    std::vector<VexEntIndex_t> variables() const;
    std::string signature() const;
    // Element (1-based) of the zone is shown. False for elements outside
    // the zone.
    bool shown(Zone &zone, LgIndex_t element);
    // Per element (0-based) 1 when shown, 0 when blanked; empty when the
    // zone shows every element (no constraint in force).
    const std::vector<uint8_t> &zoneMask(Zone &zone);

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

// The nodes (0-based) of an element (1-based) and, for cell-centred values,
// its value index. False for elements outside the zone.
bool elementNodes(const Zone &zone, LgIndex_t element, std::vector<LgIndex_t> &nodes, LgIndex_t &cellIndex);

// The blanking of a frame, cached until a style value changes.
BlankingTest &frameBlanking(const Frame &frame);

} // namespace vx
