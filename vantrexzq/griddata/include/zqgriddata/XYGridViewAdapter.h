#pragma once
// The grid data controller as the XY side reaches it (XYGridViewInterface):
// the active grid's shape, the current step's time, date and well states,
// the quick cell, the bubble and stamp switches and the well-path data, all
// read from the controller when asked. The program registers one over its
// controller with Service<XYGridViewInterface>. Main thread.

#include <zqgriddata/zqgriddata_export.h>

#include <zqxy/GridViewService.h>

namespace vantrexzq {

class GridData;

class ZQGRIDDATA_EXPORT XYGridViewAdapter : public XYGridViewInterface {
public:
    explicit XYGridViewAdapter(GridData& data) : m_data(data) {}

    // An active grid is the current grid.
    bool hasCurrentGrid() const override;
    // The cell count of the active grid's main geometry (0 without one).
    int currentGridFirstElementCount() const override;
    // Whether the active grid is dual-porosity (its rows come in matrix and
    // fracture pairs).
    bool currentGridDisplayFlag() const override;
    void currentStepTimeAndDate(double& time, double& date) const override;
    std::optional<int> wellStateType(const std::string& well) const override;
    // The probed cell: I, J, K, grid number, cell kind.
    std::array<int, 5> quickCellId() const override;
    void setQuickCellId(const std::array<int, 5>& id) override;
    bool showsStampPlots() const override;
    void setShowBubbles(bool on, bool redraw) override;
    void setShowStamps(bool on, bool redraw) override;
    bool wellPathData(const std::string& well, WellPathGridData& data) override;

private:
    GridData& m_data;
};

} // namespace vantrexzq
