#pragma once
// Runs an action once at the engine's next idle after one or more changes
// of a property. While disabled it ignores changes (a run already armed
// still happens). The property must outlive the performer.

#include <vxsdkpropertybindings_qt/vxsdkpropertybindings_qt_export.h>

#include <property/PropertyItemInterface.h>

#include <boost/function.hpp>

#include <memory>

namespace vantrex {
namespace sdk {
namespace ui {
namespace dialogs {
namespace propertybindings {

class VXSDKPROPERTYBINDINGS_QT_EXPORT OnIdleAfterPropertyChangeActionPerformer {
public:
    OnIdleAfterPropertyChangeActionPerformer(vantrex::PropertyItemInterface& property,
                                             const boost::function<void()>& action);
    virtual ~OnIdleAfterPropertyChangeActionPerformer();

    OnIdleAfterPropertyChangeActionPerformer(const OnIdleAfterPropertyChangeActionPerformer&) = delete;
    OnIdleAfterPropertyChangeActionPerformer& operator=(const OnIdleAfterPropertyChangeActionPerformer&) = delete;

    void enable(bool on);
    bool isEnabled() const;

private:
    class Impl;
    std::unique_ptr<Impl> m_impl;
};

} // namespace propertybindings
} // namespace dialogs
} // namespace ui
} // namespace sdk
} // namespace vantrex
