#pragma once
// The progress and status-line service.

#include <vxsdkintegrationmanager/services/ServiceInterface.h>

#include <vxsdkbase/VexTypes.h>

namespace vantrex {
namespace sdk {
namespace integration {
namespace services {

class VXSDKINTEGRATIONMANAGER_EXPORT ProgressStatusServiceInterface {
public:
    ProgressStatusServiceInterface() = default;
    ProgressStatusServiceInterface(const ProgressStatusServiceInterface&) {}
    ProgressStatusServiceInterface& operator=(const ProgressStatusServiceInterface&) { return *this; }

    // text may be null.
    virtual void setStatusLine(const char* text) = 0;
    virtual void progressMonitorStart(bool showProgressBar, bool showStopButton) = 0;
    virtual void progressMonitorFinish() = 0;
    virtual void progressMonitorUpdate(int percentDone) = 0;
    virtual ~ProgressStatusServiceInterface();
};

// With no current instance status and progress output is dropped.
class VXSDKINTEGRATIONMANAGER_EXPORT ProgressStatusServiceAbstract : public virtual ServiceInterface,
                                                                     public virtual ProgressStatusServiceInterface {
public:
    ProgressStatusServiceAbstract();
    ~ProgressStatusServiceAbstract() override;

    // Registers the status-line callback, then the progress callbacks
    // (update, start, finish).
    void registerCallbacks() override;
    void makeCurrent() override;

protected:
    static void static_StatusLineCallback(const char* text, VexArbParam_t clientData);
    static void static_ProgressMonitorCallback(int32_t percentDone, VexArbParam_t clientData);
    static void static_ProgressMonitorStartCallback(VexBoolean_t showProgressBar, VexBoolean_t showStopButton,
                                                    VexArbParam_t clientData);
    static void static_ProgressMonitorFinishCallback(VexArbParam_t clientData);

private:
    static bool m_callbacksRegistered;
    static ProgressStatusServiceInterface* m_currentInstance;
};

} // namespace services
} // namespace integration
} // namespace sdk
} // namespace vantrex
