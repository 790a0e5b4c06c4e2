#include <vxsdkpropertymanager/RelevanceInterface.h>
#include <vxsdkpropertymanager/UIProperty.h>

#include <boost/ref.hpp>

namespace vantrex {
namespace sdk {
namespace ui {
namespace propertymanager {

UIPropertyInterface::UIPropertyInterface() = default;
UIPropertyInterface::~UIPropertyInterface() = default;
void UIPropertyInterface::signalVisibilityChangedConnected() const {}
void UIPropertyInterface::signalSensitivityChangedConnected() const {}

namespace {

// A relevance whose forward has ended has been destroyed.
bool isLive(const boost::signals2::connection& forward) { return forward.connected(); }

} // namespace

UIProperty::UIProperty() : m_visible(true), m_sensitive(true) {}

// The relevance sets go first: every forward is disconnected before the
// interface's signals end.
UIProperty::~UIProperty() = default;

void UIProperty::forgetEnded(RelevanceSet& relevances)
{
    for (auto it = relevances.begin(); it != relevances.end();) {
        if (isLive(it->second))
            ++it;
        else
            it = relevances.erase(it);
    }
}

bool UIProperty::hasLive(const RelevanceSet& relevances)
{
    for (const auto& entry : relevances) {
        if (isLive(entry.second))
            return true;
    }
    return false;
}

bool UIProperty::isRelevant(const RelevanceSet& relevances) const
{
    for (const auto& entry : relevances) {
        if (isLive(entry.second) && !entry.first->isRelevant())
            return false;
    }
    return true;
}

void UIProperty::addVisibilityRelevance(RelevanceInterface& relevance)
{
    boost::signals2::connection forward = relevance.connectToRelevanceChanged(boost::ref(visibilityChanged));
    forgetEnded(m_visibilityRelevances);
    m_visibilityRelevances[&relevance] = forward;
    m_visible = relevance.isRelevant();
    visibilityChanged();
}

void UIProperty::removeVisibilityRelevance(RelevanceInterface& relevance)
{
    m_visibilityRelevances.erase(&relevance);
    visibilityChanged();
}

bool UIProperty::isVisible() const
{
    return hasLive(m_visibilityRelevances) ? isRelevant(m_visibilityRelevances) : m_visible;
}

void UIProperty::addSensitivityRelevance(RelevanceInterface& relevance)
{
    boost::signals2::connection forward = relevance.connectToRelevanceChanged(boost::ref(sensitivityChanged));
    forgetEnded(m_sensitivityRelevances);
    m_sensitivityRelevances[&relevance] = forward;
    m_sensitive = relevance.isRelevant();
    sensitivityChanged();
}

void UIProperty::removeSensitivityRelevance(RelevanceInterface& relevance)
{
    m_sensitivityRelevances.erase(&relevance);
    sensitivityChanged();
}

bool UIProperty::isSensitive() const
{
    return hasLive(m_sensitivityRelevances) ? isRelevant(m_sensitivityRelevances) : m_sensitive;
}

} // namespace propertymanager
} // namespace ui
} // namespace sdk
} // namespace vantrex
