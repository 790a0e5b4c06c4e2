#include <vxsdkpropertybindings_qt/RelevanceApplier.h>

#include <signals/SignalConnectionCollection.h>
#include <vxsdkuicommon/OnIdleActionPerformerSingleShot.h>

#include <boost/bind/bind.hpp>

#include <QAction>
#include <QPointer>
#include <QWidget>

namespace vantrex {
namespace sdk {
namespace ui {
namespace dialogs {
namespace propertybindings {

class RelevanceApplier::Impl {
public:
    Impl(boost::shared_ptr<const propertymanager::RelevanceInterface> relevance, QObject* target,
         Manifestation manifestation, BindingInterface::WidgetUpdateMode_e mode)
        : m_relevance(std::move(relevance))
        , m_target(target)
        , m_manifestation(manifestation)
        , m_mode(mode)
        , m_turnOn(boost::bind(&Impl::apply, this))
    {
        apply();
        m_connections.add(m_relevance->connectToRelevanceChanged(boost::bind(&Impl::relevanceChanged, this)));
    }

private:
    void relevanceChanged()
    {
        if (m_mode == BindingInterface::WidgetUpdateMode_Immediate || !m_relevance->isRelevant())
            apply();
        else
            m_turnOn.enableNotification();
    }

    void apply()
    {
        if (!m_target)
            return;
        const bool on = m_relevance->isRelevant();
        if (auto* widget = qobject_cast<QWidget*>(m_target.data())) {
            if (m_manifestation == Manifestation_Visibility)
                widget->setVisible(on);
            else
                widget->setEnabled(on);
        } else if (auto* action = qobject_cast<QAction*>(m_target.data())) {
            if (m_manifestation == Manifestation_Visibility)
                action->setVisible(on);
            else
                action->setEnabled(on);
        }
    }

    const boost::shared_ptr<const propertymanager::RelevanceInterface> m_relevance;
    const QPointer<QObject> m_target;
    const Manifestation m_manifestation;
    const BindingInterface::WidgetUpdateMode_e m_mode;
    vantrex::sdk::ui::common::OnIdleActionPerformerSingleShot m_turnOn;
    SignalConnectionCollection m_connections;
};

RelevanceApplier::RelevanceApplier(boost::shared_ptr<const propertymanager::RelevanceInterface> relevance,
                                   QObject* target, Manifestation manifestation, BindingInterface::WidgetUpdateMode_e mode)
    : m_impl(std::make_unique<Impl>(std::move(relevance), target, manifestation, mode))
{
}

RelevanceApplier::~RelevanceApplier() = default;

} // namespace propertybindings
} // namespace dialogs
} // namespace ui
} // namespace sdk
} // namespace vantrex
