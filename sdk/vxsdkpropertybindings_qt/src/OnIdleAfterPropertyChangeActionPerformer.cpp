#include <vxsdkpropertybindings_qt/OnIdleAfterPropertyChangeActionPerformer.h>

#include <vxsdkuicommon/OnIdleActionPerformerSingleShot.h>

#include <boost/bind/bind.hpp>
#include <boost/signals2/connection.hpp>

namespace vantrex {
namespace sdk {
namespace ui {
namespace dialogs {
namespace propertybindings {

class OnIdleAfterPropertyChangeActionPerformer::Impl {
public:
    Impl(vantrex::PropertyItemInterface& property, const boost::function<void()>& action) : performer(action)
    {
        connection = property.connectSignalPropertyChanged(boost::bind(&Impl::propertyChanged, this));
    }

    void propertyChanged()
    {
        if (enabled)
            performer.enableNotification();
    }

    vantrex::sdk::ui::common::OnIdleActionPerformerSingleShot performer;
    boost::signals2::scoped_connection connection;
    bool enabled = true;
};

OnIdleAfterPropertyChangeActionPerformer::OnIdleAfterPropertyChangeActionPerformer(
    vantrex::PropertyItemInterface& property, const boost::function<void()>& action)
    : m_impl(std::make_unique<Impl>(property, action))
{
}

OnIdleAfterPropertyChangeActionPerformer::~OnIdleAfterPropertyChangeActionPerformer() = default;

void OnIdleAfterPropertyChangeActionPerformer::enable(bool on)
{
    m_impl->enabled = on;
}

bool OnIdleAfterPropertyChangeActionPerformer::isEnabled() const
{
    return m_impl->enabled;
}

} // namespace propertybindings
} // namespace dialogs
} // namespace ui
} // namespace sdk
} // namespace vantrex
