#pragma once
// The message-box service.

#include <vxsdkintegrationmanager/services/ServiceInterface.h>

#include <vxsdkbase/VexTypes.h>

namespace vantrex {
namespace sdk {
namespace integration {
namespace services {

class VXSDKINTEGRATIONMANAGER_EXPORT MessageBoxServiceInterface {
public:
    MessageBoxServiceInterface() = default;
    MessageBoxServiceInterface(const MessageBoxServiceInterface&) {}
    MessageBoxServiceInterface& operator=(const MessageBoxServiceInterface&) { return *this; }

    virtual MessageBoxReply_e displayMessageBox(const char* message, MessageBoxType_e type) = 0;
    virtual ~MessageBoxServiceInterface();
};

// With no current instance a message box gets the reply 255.
class VXSDKINTEGRATIONMANAGER_EXPORT MessageBoxServiceAbstract : public virtual ServiceInterface,
                                                                 public virtual MessageBoxServiceInterface {
public:
    MessageBoxServiceAbstract();
    ~MessageBoxServiceAbstract() override;

    void registerCallbacks() override;
    void makeCurrent() override;

protected:
    static MessageBoxReply_e dialogMessageBoxCallback(const char* message, MessageBoxType_e type,
                                                      VexArbParam_t clientData);

private:
    static bool m_callbacksRegistered;
    static MessageBoxServiceInterface* m_currentInstance;
};

} // namespace services
} // namespace integration
} // namespace sdk
} // namespace vantrex
