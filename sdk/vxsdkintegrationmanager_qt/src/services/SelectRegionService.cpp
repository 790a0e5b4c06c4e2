#include <vxsdkintegrationmanager_qt/services/SelectRegionService.h>

#include <vxsdkcommon/AppLock.h>
#include <vxtoolbox/ArgList.h>

#include <vxsdkbase/VexUtil.h>

namespace vantrex {
namespace sdk {
namespace integration {
namespace services {

SelectRegionService::SelectRegionService() = default;
SelectRegionService::~SelectRegionService() = default;

void SelectRegionService::selectItems(double x1, double y1, double x2, double y2, bool addToSelection)
{
    AppLock lock(static_cast<AppLock::ImplicitMacroRecording>(0));
    if (!addToSelection)
        VexUtilPickDeselectAll();
    VexUtilLastErrorMessageClear();
    toolbox::ArgList arguments;
    arguments.appendDouble("X1", x1);
    arguments.appendDouble("X2", x2);
    arguments.appendDouble("Y1", y1);
    arguments.appendDouble("Y2", y2);
    arguments.appendInt("SelectZones", 1);
    arguments.appendInt("SelectGeoms", 1);
    arguments.appendInt("SelectText", 1);
    arguments.appendInt("ConsiderStyle", 1);
    VexUtilPickAddAllInRectX(arguments.getRef());
    if (VexUtilDialogLastMessageBox() == TRUE)
        VexUtilLastErrorMessageClear();
}

} // namespace services
} // namespace integration
} // namespace sdk
} // namespace vantrex
