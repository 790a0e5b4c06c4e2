#pragma once
// The bubble data of the grid plots (BubbleDataInterface) over an XY data
// manager: the bubble data set is the manager's active XY store, its wells'
// series are the store's WELLS collection, the wedges are the store's eight
// bubble variables and scales; the delta switches and the delta reference
// data set are the manager's. The program registers one over its XY data
// manager with Service<BubbleDataInterface>. Main thread.
//
// The data-set views handed out are the adapter's own and point at the
// stores of the last getBubbleField or getDeltaReference call: they stay
// valid while the manager's data-set list is unchanged.

#include <zqgriddata/zqgriddata_export.h>

#include <zqgrid/BubbleDataInterface.h>

namespace vantrexzq {

class Collection;
class Field;
class XYData;

class ZQGRIDDATA_EXPORT XYBubbleData : public BubbleDataInterface {
public:
    explicit XYBubbleData(XYData& data) : m_data(data) {}

    const BubbleFieldInterface* getBubbleField() const override;
    bool isDeltaBubbles() const override;
    bool isNormalisedDelta() const override;
    const BubbleFieldInterface* getDeltaReference() const override;

private:
    class Wells : public BubbleWellsInterface {
    public:
        const Collection* collection = nullptr;
        int findVariable(const std::string& name) const override;
        int findVariableOrAlias(const std::string& name) const override;
        bool hasEntity(const std::string& name) const override;
        double getValueAt(const std::string& entity, int variable, int timeVariable, double time) const override;
    };

    class Store : public BubbleFieldInterface {
    public:
        // Points the view at the store; null for none.
        const BubbleFieldInterface* view(const Field* field);
        const BubbleWellsInterface* getWells() const override;
        int getWedgeVariable(int wedge) const override;
        double getWedgeMultiplier(int wedge) const override;
        std::string getWedgeVariableName(int wedge) const override;
        double getDeltaMaximum() const override;
        void computeBubbleMaxima(double& production, double& injection) const override;

    private:
        const Field* m_field = nullptr;
        Wells m_wells;
    };

    XYData& m_data;
    mutable Store m_bubbles;
    mutable Store m_reference;
};

} // namespace vantrexzq
