#include <vxsdkintegrationmanager_qt/services/SelectFileService.h>

#include <uicore_qt/LaunchFileDialog.h>

#include <string>
#include <vector>

namespace vantrex {
namespace sdk {
namespace integration {
namespace services {

SelectFileService::SelectFileService() = default;
SelectFileService::~SelectFileService() = default;

bool SelectFileService::displayFileDialog(SelectFileOption_e option, const char* title, const char* defaultName,
                                          const char* filter, std::string& fileName)
{
    std::vector<std::string> selected;
    int filterIndex = 0;
    const std::vector<std::string> filters = {filter ? filter : ""};
    std::vector<std::string> startNames;
    if (defaultName && *defaultName)
        startNames.push_back(defaultName);
    const bool accepted = ui::LaunchFileDialog(selected, filterIndex, title ? title : "", filters, startNames,
                                               option == SelectFileOption_WriteFile, false, 0);
    if (accepted && !selected.empty())
        fileName = selected.front();
    return accepted;
}

} // namespace services
} // namespace integration
} // namespace sdk
} // namespace vantrex
