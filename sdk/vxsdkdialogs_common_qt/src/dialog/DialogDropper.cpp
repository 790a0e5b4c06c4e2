#include <vxsdkdialogs_common_qt/dialog/DialogDropper.h>
#include <vxsdkdialogs_common_qt/dialog/DialogInterface.h>

#include <signals/SignalConnectionCollection.h>
#include <vxsdkintegrationmanager_qt/Manager.h>
#include <vxsdkuicommon/OnIdleActionPerformerSingleShot.h>

#include <boost/bind/bind.hpp>

namespace vantrex {
namespace dialogs {
namespace common {

using vantrex::sdk::ui::propertymanager::RelevanceInterface;

class DialogDropper::Impl {
public:
    Impl(DialogInterface* dialog, boost::shared_ptr<const RelevanceInterface> relevance)
        : m_dialog(dialog), m_relevance(std::move(relevance)), m_idleCheck(boost::bind(&Impl::checkAtIdle, this))
    {
        if (m_relevance)
            listenToRelevance();
        m_connections.add(vantrex::sdk::integration::Manager::getInstance().connectEngineShutdownInitiated(
            boost::bind(&Impl::destroyDialog, this)));
    }

    ~Impl()
    {
        m_relevanceConnection.disconnect();
        m_connections.clear();
    }

private:
    void listenToRelevance()
    {
        m_relevanceConnection = m_relevance->connectToRelevanceChanged(boost::bind(&Impl::relevanceChanged, this));
        m_connections.add(m_relevanceConnection);
    }

    void relevanceChanged()
    {
        m_idleCheck.enableNotification();
        m_relevanceConnection.disconnect();
    }

    // Destroying the dialog destroys this object: nothing may follow.
    void checkAtIdle()
    {
        if (m_relevance->isRelevant())
            listenToRelevance();
        else
            destroyDialog();
    }

    void destroyDialog() { delete m_dialog; }

    DialogInterface* const m_dialog;
    const boost::shared_ptr<const RelevanceInterface> m_relevance;
    vantrex::sdk::ui::common::OnIdleActionPerformerSingleShot m_idleCheck;
    boost::signals2::connection m_relevanceConnection;
    SignalConnectionCollection m_connections;
};

DialogDropper::DialogDropper(DialogInterface* dialog, boost::shared_ptr<const RelevanceInterface> relevance)
    : m_impl(new Impl(dialog, std::move(relevance)))
{
}

DialogDropper::~DialogDropper()
{
    delete m_impl;
}

} // namespace common
} // namespace dialogs
} // namespace vantrex
