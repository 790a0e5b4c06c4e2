#pragma once
// The file-selection service.

#include <vxsdkintegrationmanager/services/ServiceInterface.h>

#include <vxsdkbase/VexTypes.h>

#include <string>

namespace vantrex {
namespace sdk {
namespace integration {
namespace services {

class VXSDKINTEGRATIONMANAGER_EXPORT SelectFileServiceInterface {
public:
    SelectFileServiceInterface() = default;
    SelectFileServiceInterface(const SelectFileServiceInterface&) {}
    SelectFileServiceInterface& operator=(const SelectFileServiceInterface&) { return *this; }

    // The three texts are the engine's, in its order (title, default name,
    // filter); fileName receives the choice. True when a file was chosen.
    virtual bool displayFileDialog(SelectFileOption_e option, const char* text1, const char* text2,
                                   const char* text3, std::string& fileName) = 0;
    virtual ~SelectFileServiceInterface();
};

// With no current instance the engine gets FALSE and its output is
// untouched.
class VXSDKINTEGRATIONMANAGER_EXPORT SelectFileServiceAbstract : public virtual ServiceInterface,
                                                                 public virtual SelectFileServiceInterface {
public:
    SelectFileServiceAbstract();
    ~SelectFileServiceAbstract() override;

    void registerCallbacks() override;
    void makeCurrent() override;

protected:
    static VexBoolean_t vexengSelectFileCallback(SelectFileOption_e option, const char* text1, const char* text2,
                                                 const char* text3, char** fileName, VexArbParam_t clientData);

private:
    static bool m_callbacksRegistered;
    static SelectFileServiceInterface* m_currentInstance;
};

} // namespace services
} // namespace integration
} // namespace sdk
} // namespace vantrex
