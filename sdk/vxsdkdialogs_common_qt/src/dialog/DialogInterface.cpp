#include <vxsdkdialogs_common_qt/dialog/DialogInterface.h>

namespace vantrex {
namespace dialogs {
namespace common {

DialogInterface::~DialogInterface() = default;

} // namespace common
} // namespace dialogs
} // namespace vantrex
