#pragma once
// The simple-text service: a prompt with one line of text.

#include <vxsdkintegrationmanager/services/ServiceInterface.h>

#include <vxsdkbase/VexTypes.h>

#include <string>

namespace vantrex {
namespace sdk {
namespace integration {
namespace services {

class VXSDKINTEGRATIONMANAGER_EXPORT DialogGetSimpleTextServiceInterface {
public:
    DialogGetSimpleTextServiceInterface() = default;
    DialogGetSimpleTextServiceInterface(const DialogGetSimpleTextServiceInterface&) {}
    DialogGetSimpleTextServiceInterface& operator=(const DialogGetSimpleTextServiceInterface&) { return *this; }

    // text holds the starting text and receives the entered one; true when
    // the user accepted.
    virtual bool displayGetSimpleTextDialog(std::string prompt, std::string& text) = 0;
    virtual ~DialogGetSimpleTextServiceInterface();
};

// With no current instance the engine gets FALSE and its text is untouched.
class VXSDKINTEGRATIONMANAGER_EXPORT DialogGetSimpleTextServiceAbstract
    : public virtual ServiceInterface, public virtual DialogGetSimpleTextServiceInterface {
public:
    DialogGetSimpleTextServiceAbstract();
    ~DialogGetSimpleTextServiceAbstract() override;

    void registerCallbacks() override;
    void makeCurrent() override;

protected:
    // On acceptance the engine's old text is released and replaced by a new
    // engine text; when that text cannot be allocated the answer is FALSE.
    static VexBoolean_t dialogGetSimpleTextBoxCallback(const char* prompt, char** text, VexBoolean_t useDefault,
                                                       VexArbParam_t clientData);

private:
    static bool m_callbacksRegistered;
    static DialogGetSimpleTextServiceInterface* m_currentInstance;
};

} // namespace services
} // namespace integration
} // namespace sdk
} // namespace vantrex
