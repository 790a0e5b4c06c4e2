#pragma once
// Where the geometry readers put the cells they build: layer by layer, K
// ascending, each cell with its indices, its activity value and its eight
// corners. Corner n has the offsets (di, dj, dk) 0 (0,0,0) 1 (1,0,0)
// 2 (1,1,0) 3 (0,1,0) 4 (0,0,1) 5 (1,0,1) 6 (1,1,1) 7 (0,1,1); corners
// 0-3 are the top face. The grid cache writer takes the cells from here.

#include <zqgridreaders/zqgridreaders_export.h>

#include <cstdint>

namespace vantrexzq {

class ZQGRIDREADERS_EXPORT CornerCellSink {
public:
    virtual ~CornerCellSink();

    // Layer k (1-based) is about to be filled. A non-zero code ends the
    // build with that code.
    virtual int beginLayer(std::int32_t k) = 0;
    // One cell (1-based indices) of the layer begun last: x, y, z of corners
    // 0..7, none of them infinite or NaN.
    virtual int placeCell(std::int32_t i, std::int32_t j, std::int32_t k, std::int32_t activity,
                          const float corners[24]) = 0;
    // Every cell was placed.
    virtual int endLayers() = 0;
};

} // namespace vantrexzq
