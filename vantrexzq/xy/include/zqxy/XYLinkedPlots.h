#pragma once
// The XY data manager's side plots of a grid plot (LinkedXYPlotsInterface):
// the quick XY, quick RFT and well-path plots of its active data store. The
// program registers one over its XYData with Service<LinkedXYPlotsInterface>.

#include <zqxy/zqxy_export.h>

#include <zqcore/LinkedXYPlots.h>

namespace vantrexzq {

class XYData;

class ZQXY_EXPORT XYLinkedPlots : public LinkedXYPlotsInterface {
public:
    explicit XYLinkedPlots(XYData& data) : m_data(data) {}

    bool hasActiveDataStore() const override;
    std::string quickEntityName() const override;
    void setQuickEntityName(const std::string& name) override;
    void drawQuickRftPlot() override;
    void drawQuickXYPlot() override;
    void drawWellPathPlot(const std::string& well) override;

private:
    XYData& m_data;
};

} // namespace vantrexzq
