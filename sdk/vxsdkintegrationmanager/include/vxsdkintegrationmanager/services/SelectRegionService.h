#pragma once
// The region-selection service.

#include <vxsdkintegrationmanager/services/ServiceInterface.h>

#include <vxsdkbase/VexTypes.h>

namespace vantrex {
namespace sdk {
namespace integration {
namespace services {

class VXSDKINTEGRATIONMANAGER_EXPORT SelectRegionServiceInterface {
public:
    SelectRegionServiceInterface() = default;
    SelectRegionServiceInterface(const SelectRegionServiceInterface&) {}
    SelectRegionServiceInterface& operator=(const SelectRegionServiceInterface&) { return *this; }

    // addToSelection: add to the current selection (true) or replace it.
    virtual void selectItems(double x1, double y1, double x2, double y2, bool addToSelection) = 0;
    virtual ~SelectRegionServiceInterface();
};

// With no current instance the selection request is dropped.
class VXSDKINTEGRATIONMANAGER_EXPORT SelectRegionServiceAbstract : public virtual ServiceInterface,
                                                                   public virtual SelectRegionServiceInterface {
public:
    SelectRegionServiceAbstract();
    ~SelectRegionServiceAbstract() override;

    void registerCallbacks() override;
    void makeCurrent() override;

protected:
    static void selectItemsInRectCallback(double x1, double y1, double x2, double y2, VexBoolean_t addToSelection,
                                          VexArbParam_t clientData);

private:
    static bool m_callbacksRegistered;
    static SelectRegionServiceInterface* m_currentInstance;
};

} // namespace services
} // namespace integration
} // namespace sdk
} // namespace vantrex
