#pragma once
// The message-box service on Qt. After a box closes, mouse presses that
// reach the focus widget before the event queue of that moment is worked
// off are discarded.

#include <vxsdkintegrationmanager_qt/vxsdkintegrationmanager_qt_export.h>

#include <vxsdkintegrationmanager/services/MessageBoxService.h>

namespace vantrex {
namespace sdk {
namespace integration {
namespace services {

class VXSDKINTEGRATIONMANAGER_QT_EXPORT MessageBoxService : public MessageBoxServiceAbstract {
public:
    MessageBoxService();
    ~MessageBoxService() override;

    // Types 0 error, 1 warning, 2 information, 3 Ok/Cancel, 4 Yes/No,
    // 5 Yes/No/Cancel, 6 Ok/Cancel with a warning icon; any other type shows
    // nothing. Replies: Yes 0, No 1, Cancel 2, Ok 3, else 255.
    MessageBoxReply_e displayMessageBox(const char* message, MessageBoxType_e type) override;

private:
    struct Holder;
    Holder* m_holder;
};

} // namespace services
} // namespace integration
} // namespace sdk
} // namespace vantrex
