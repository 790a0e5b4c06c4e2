#pragma once
// What the statistics plots of grid values share: the frame they belong to,
// which cells count (1 every cell, 2 the cells value blanking shows, 3 the
// cells it blanks) and the node map of the zone being read. The caller holds
// the engine lock.

#include <zqplot/zqplot_export.h>

#include <vxsdkbase/VexTypes.h>

namespace vantrexzq {

class ZQPLOT_EXPORT StatData {
public:
    StatData() = default;
    virtual ~StatData();
    StatData(const StatData&) = delete;
    StatData& operator=(const StatData&) = delete;

    bool acceptsCell(VexEntIndex_t zone, LgIndex_t cell) const;
    NodeMap_s* fetchNodeMap(VexEntIndex_t zone);
    // The frame of frameId made current; true when it shows a 2D or 3D
    // Cartesian plot.
    bool activateFrame() const;
    void selectVisibleCells() { cellFilter = 2; }
    void selectAllCells() { cellFilter = 1; }

    VexUniqueID_t frameId = 0;
    int cellFilter = 1;
    NodeMap_s* nodeMap = nullptr;
};

// A 2D or 3D Cartesian plot in the current frame.
ZQPLOT_EXPORT bool isFieldPlotFrame();

} // namespace vantrexzq
