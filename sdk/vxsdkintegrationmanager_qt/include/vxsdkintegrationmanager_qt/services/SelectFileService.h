#pragma once
// The file-selection service on Qt.

#include <vxsdkintegrationmanager_qt/vxsdkintegrationmanager_qt_export.h>

#include <vxsdkintegrationmanager/services/SelectFileService.h>

namespace vantrex {
namespace sdk {
namespace integration {
namespace services {

class VXSDKINTEGRATIONMANAGER_QT_EXPORT SelectFileService : public SelectFileServiceAbstract {
public:
    SelectFileService();
    ~SelectFileService() override;

    // title, default name, filter; a save dialog for option 3. fileName is
    // left alone when the dialog is cancelled.
    bool displayFileDialog(SelectFileOption_e option, const char* title, const char* defaultName,
                           const char* filter, std::string& fileName) override;
};

} // namespace services
} // namespace integration
} // namespace sdk
} // namespace vantrex
