#pragma once
// The running-coordinates service.

#include <vxsdkintegrationmanager/services/ServiceInterface.h>

#include <vxsdkbase/VexTypes.h>

namespace vantrex {
namespace sdk {
namespace integration {
namespace services {

class VXSDKINTEGRATIONMANAGER_EXPORT RunningCoordsServiceInterface {
public:
    RunningCoordsServiceInterface() = default;
    RunningCoordsServiceInterface(const RunningCoordsServiceInterface&) {}
    RunningCoordsServiceInterface& operator=(const RunningCoordsServiceInterface&) { return *this; }

    virtual void showRunningCoordinates(const char* firstText, const char* secondText) = 0;
    virtual ~RunningCoordsServiceInterface();
};

// With no current instance the coordinates are dropped.
class VXSDKINTEGRATIONMANAGER_EXPORT RunningCoordsServiceAbstract : public virtual ServiceInterface,
                                                                    public virtual RunningCoordsServiceInterface {
public:
    RunningCoordsServiceAbstract();
    ~RunningCoordsServiceAbstract() override;

    void registerCallbacks() override;
    void makeCurrent() override;

protected:
    static void static_StatusLineCoordsCallback(const char* firstText, const char* secondText,
                                                VexArbParam_t clientData);

private:
    static bool m_callbacksRegistered;
    static RunningCoordsServiceAbstract* m_currentInstance;
};

} // namespace services
} // namespace integration
} // namespace sdk
} // namespace vantrex
