#include "LibraryStateChangeNotifier.h"

#include <vxsdkbase/VexUtil.h>

namespace vantrex {
namespace sdk {
namespace ui {
namespace propertymanager {

namespace {

class LibraryNotifier : public vantrex::toolbox::StateChangeNotifier {
public:
    LibraryNotifier() : vantrex::toolbox::StateChangeNotifier(StateChangeMode_v100) {}

    void lockStart(bool suppressImplicitRecording) override
    {
        VexUtilParentLockStart(suppressImplicitRecording ? TRUE : FALSE);
    }
    void lockFinish() override { VexUtilParentLockFinish(); }
};

} // namespace

vantrex::toolbox::StateChangeNotifier& libraryStateChangeNotifier()
{
    static LibraryNotifier instance;
    return instance;
}

} // namespace propertymanager
} // namespace ui
} // namespace sdk
} // namespace vantrex
