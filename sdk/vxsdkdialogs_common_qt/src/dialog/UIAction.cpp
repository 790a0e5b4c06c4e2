#include <vxsdkdialogs_common_qt/dialog/UIAction.h>

#include <signals/SignalConnectionCollection.h>
#include <vxsdkcommon/AppLock.h>
#include <vxsdkuicommon/OnIdleActionPerformerSingleShot.h>

#include <vxsdkbase/VexUtil.h>

#include <boost/bind/bind.hpp>

#include <exception>

using vantrex::sdk::ui::propertymanager::RelevanceInterface;

namespace {

const std::size_t kMaximumMessage = 4096;

} // namespace

class UIActionAbstract::Impl {
public:
    Impl(QAction& action, boost::shared_ptr<const RelevanceInterface> relevance)
        : action(action)
        , relevance(std::move(relevance))
        , enabled(this->relevance ? this->relevance->isRelevant() : true)
        , performer(boost::bind(&Impl::updateAtIdle, this))
    {
    }

    void listen()
    {
        connections.add(relevance->connectToRelevanceChanged(boost::bind(&Impl::relevanceChanged, this)));
    }

    void relevanceChanged()
    {
        if (enabled && !relevance->isRelevant()) {
            action.setEnabled(false);
            enabled = false;
        }
        performer.enableNotification();
        connections.clear();
    }

    void updateAtIdle()
    {
        const bool relevant = relevance->isRelevant();
        if (relevant != enabled) {
            action.setEnabled(relevant);
            enabled = relevant;
        }
        listen();
    }

    QAction& action;
    boost::shared_ptr<const RelevanceInterface> relevance;
    bool enabled;
    vantrex::sdk::ui::common::OnIdleActionPerformerSingleShot performer;
    SignalConnectionCollection connections;
};

UIActionAbstract::UIActionAbstract(const std::string& text, QObject& parent,
                                   boost::shared_ptr<const RelevanceInterface> relevance)
    : QAction(QString::fromUtf8(text.c_str()), &parent), m_impl(std::make_unique<Impl>(*this, std::move(relevance)))
{
    connect(this, &QAction::triggered, this, &UIActionAbstract::performSlot);
    if (m_impl->relevance)
        m_impl->listen();
    setEnabled(m_impl->enabled);
}

UIActionAbstract::~UIActionAbstract() = default;

boost::shared_ptr<const RelevanceInterface> UIActionAbstract::relevance()
{
    return m_impl->relevance;
}

void UIActionAbstract::performSlot()
{
    try {
        perform();
    } catch (const std::exception& failure) {
        std::string message = "Error while performing the requested operation.\n\nReason: ";
        message += failure.what();
        if (message.size() > kMaximumMessage)
            message.resize(kMaximumMessage);
        vantrex::sdk::AppLock lock(vantrex::sdk::AppLock::ImplicitMacroRecording::Allow);
        VexUtilDialogErrMsg(message.c_str());
    }
}

class UIAction::Impl {
public:
    Impl(const boost::function<void()>& callback, const QString& statusHelp) : callback(callback), statusHelp(statusHelp)
    {
    }

    boost::function<void()> callback;
    QString statusHelp;
    SignalConnectionCollection connections;
};

UIAction* UIAction::createAction(const QString& text, QObject& parent, const boost::function<void()>& callback,
                                 boost::shared_ptr<const RelevanceInterface> relevance, const QString& statusHelp)
{
    return new UIAction(text, parent, callback, std::move(relevance), statusHelp);
}

UIAction::UIAction(const QString& text, QObject& parent, const boost::function<void()>& callback,
                   boost::shared_ptr<const RelevanceInterface> relevance, const QString& statusHelp)
    : UIActionAbstract(text.toUtf8().toStdString(), parent, relevance), m_impl(std::make_unique<Impl>(callback, statusHelp))
{
    if (relevance) {
        checkToShowStatusHelp();
        m_impl->connections.add(relevance->connectToRelevanceChanged(boost::bind(&UIAction::checkToShowStatusHelp, this)));
    }
}

UIAction::~UIAction() = default;

void UIAction::perform()
{
    m_impl->callback();
}

void UIAction::checkToShowStatusHelp()
{
    const boost::shared_ptr<const RelevanceInterface> r = relevance();
    setStatusTip(r && !r->isRelevant() ? m_impl->statusHelp : QString());
}
