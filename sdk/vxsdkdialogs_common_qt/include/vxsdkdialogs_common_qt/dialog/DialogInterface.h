#pragma once
// A dialog as program code sees it: opened with launch, closed with drop.

#include <vxsdkdialogs_common_qt/vxsdkdialogs_common_qt_export.h>

namespace vantrex {
namespace dialogs {
namespace common {

class VXSDKDIALOGS_COMMON_QT_EXPORT DialogInterface {
public:
    DialogInterface() = default;
    DialogInterface(const DialogInterface&) = default;
    DialogInterface& operator=(const DialogInterface&) = default;

    // Opens the dialog, modal or modeless after its window modality.
    virtual void launch() = 0;
    // Closes the dialog from program code.
    virtual void drop() = 0;
    virtual ~DialogInterface();
};

} // namespace common
} // namespace dialogs
} // namespace vantrex
