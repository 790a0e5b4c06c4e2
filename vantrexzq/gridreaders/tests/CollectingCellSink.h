#pragma once
// A cell sink that keeps what the geometry readers hand over.

#include <zqgridreaders/CornerCellSink.h>

#include <array>
#include <cstdint>
#include <vector>

namespace zqgridreaderstest {

struct SunkCell {
    std::int32_t i = 0;
    std::int32_t j = 0;
    std::int32_t k = 0;
    std::int32_t activity = 0;
    std::array<float, 24> corners{};
};

class CollectingCellSink : public vantrexzq::CornerCellSink {
public:
    int beginLayer(std::int32_t k) override
    {
        layers.push_back(k);
        return 0;
    }
    int placeCell(std::int32_t i, std::int32_t j, std::int32_t k, std::int32_t activity, const float corners[24]) override
    {
        SunkCell cell{i, j, k, activity, {}};
        for (int n = 0; n < 24; ++n)
            cell.corners[static_cast<std::size_t>(n)] = corners[n];
        cells.push_back(cell);
        return failAtCell > 0 && static_cast<int>(cells.size()) == failAtCell ? 18 : 0;
    }
    int endLayers() override
    {
        ++ends;
        return 0;
    }

    std::vector<std::int32_t> layers;
    std::vector<SunkCell> cells;
    int ends = 0;
    // A code 18 at this cell (1-based), none when 0.
    int failAtCell = 0;
};

} // namespace zqgridreaderstest
