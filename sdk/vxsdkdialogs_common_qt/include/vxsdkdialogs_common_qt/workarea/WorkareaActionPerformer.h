#pragma once
// Routes the mouse events of the plotting work area to registered actions:
// the first action (in registration order) that accepts an event handles
// it, the others do not see it. Presses, releases and moves are handled at
// once; a double press is handled at the engine's next idle with a copy of
// the event (a second double press before then replaces the first). Needs
// the integration manager's event manager (after the engine's init). GUI
// thread only.

#include <vxsdkdialogs_common_qt/vxsdkdialogs_common_qt_export.h>

#include <vxsdkintegrationmanager/EventInterface.h>

#include <vxsdkbase/VexTypes.h>

#include <boost/shared_ptr.hpp>

namespace vantrex {
namespace dialogs {
namespace common {

// One thing the user can do in the work area. The kind is 0 press,
// 1 release, 2 double press, 3 move.
class VXSDKDIALOGS_COMMON_QT_EXPORT WorkareaActionProxyInterface {
public:
    WorkareaActionProxyInterface() = default;
    WorkareaActionProxyInterface(const WorkareaActionProxyInterface&) = default;
    WorkareaActionProxyInterface& operator=(const WorkareaActionProxyInterface&) = default;
    virtual ~WorkareaActionProxyInterface();

    // True when the action handled the event; false lets the next try.
    virtual bool tryPerform(vantrex::sdk::integration::MouseEventInterface& event, WorkAreaEvent_e kind) const = 0;
};

class VXSDKDIALOGS_COMMON_QT_EXPORT WorkareaActionPerformer {
public:
    WorkareaActionPerformer();
    ~WorkareaActionPerformer();

    WorkareaActionPerformer(const WorkareaActionPerformer&) = delete;
    WorkareaActionPerformer& operator=(const WorkareaActionPerformer&) = delete;

    // Appended; actions stay until the performer goes.
    void registerAction(boost::shared_ptr<const WorkareaActionProxyInterface> action);

private:
    class Impl;
    Impl* m_impl;
};

} // namespace common
} // namespace dialogs
} // namespace vantrex
