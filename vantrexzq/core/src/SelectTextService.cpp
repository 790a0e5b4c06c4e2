#include <zqcore/EngineLock.h>
#include <zqcore/SelectTextService.h>

#include <vxtoolbox/ArgList.h>

#include <vxsdkbase/VexUtil.h>

namespace vantrexzq {

SelectTextService::SelectTextService() = default;

SelectTextService::~SelectTextService() = default;

void SelectTextService::selectItems(double x1, double y1, double x2, double y2, bool addToSelection)
{
    ZQAppLock lock;
    if (!addToSelection)
        VexUtilPickDeselectAll();
    VexUtilLastErrorMessageClear();
    vantrex::toolbox::ArgList args;
    args.appendDouble("X1", x1) && args.appendDouble("X2", x2) && args.appendDouble("Y1", y1)
        && args.appendDouble("Y2", y2) && args.appendInt("SelectText", 1);
    VexUtilPickAddAllInRectX(args.getRef());
    if (VexUtilDialogLastMessageBox() == TRUE)
        VexUtilLastErrorMessageClear();
}

} // namespace vantrexzq
