#include <vxsdkpropertymanager/InvertingRelevance.h>
#include <vxsdkpropertymanager/RelevanceInterface.h>
#include <vxsdkpropertymanager/SimpleBooleanRelevance.h>
#include <vxsdkpropertymanager/UIPropertyClassicDirectRelevance.h>
#include <vxsdkpropertymanager/UIPropertyInterface.h>

#include <exception/ExceptionBase.h>

#include <boost/ref.hpp>

#include <utility>

namespace vantrex {
namespace sdk {
namespace ui {
namespace propertymanager {

RelevanceInterface::RelevanceInterface() = default;
RelevanceInterface::~RelevanceInterface() = default;
void RelevanceInterface::signalRelevanceChangedConnected() const {}

SimpleBooleanRelevance::SimpleBooleanRelevance(bool value) : m_value(value) {}
SimpleBooleanRelevance::~SimpleBooleanRelevance() = default;
bool SimpleBooleanRelevance::isRelevant() const { return m_value; }

InvertingRelevance::InvertingRelevance(const RelevanceInterface* const inner) : m_inner(inner)
{
    connectToInner();
}

InvertingRelevance::InvertingRelevance(boost::shared_ptr<const RelevanceInterface> inner)
    : m_inner(inner.get()), m_innerOwner(std::move(inner))
{
    connectToInner();
}

InvertingRelevance::~InvertingRelevance() = default;

void InvertingRelevance::connectToInner()
{
    if (!m_inner)
        throw InvalidArgumentException("An inverting relevance needs a relevance to invert.");
    m_connections.add(m_inner->connectToRelevanceChanged(boost::ref(relevanceChanged)));
}

bool InvertingRelevance::isRelevant() const { return !m_inner->isRelevant(); }

UIPropertyClassicDirectRelevance::UIPropertyClassicDirectRelevance() : m_value(true) {}
UIPropertyClassicDirectRelevance::~UIPropertyClassicDirectRelevance() = default;

void UIPropertyClassicDirectRelevance::setRelevant(bool relevant)
{
    if (relevant == m_value)
        return;
    m_value = relevant;
    relevanceChanged();
}

bool UIPropertyClassicDirectRelevance::isRelevant() const { return m_value; }

void UIPropertyClassicDirectRelevance::directSetPropertySensitivity(UIPropertyInterface& property, bool sensitive)
{
    UIPropertyClassicDirectRelevance temporary;
    temporary.setRelevant(sensitive);
    property.addSensitivityRelevance(temporary);
    property.removeSensitivityRelevance(temporary);
}

void UIPropertyClassicDirectRelevance::directSetPropertyVisibility(UIPropertyInterface& property, bool visible)
{
    UIPropertyClassicDirectRelevance temporary;
    temporary.setRelevant(visible);
    property.addVisibilityRelevance(temporary);
    property.removeVisibilityRelevance(temporary);
}

} // namespace propertymanager
} // namespace ui
} // namespace sdk
} // namespace vantrex
