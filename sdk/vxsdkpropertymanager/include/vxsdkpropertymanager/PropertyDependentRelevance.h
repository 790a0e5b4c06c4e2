#pragma once
// Relevances that follow another property's value: relevant while the
// watched property holds a relevant value (and, when asked to honour its UI
// state, while it is also visible and sensitive). They announce every value
// change of the watched property (and, honouring the UI state, every
// visibility or sensitivity change), whether or not their answer changed.
//
// The reference forms do not keep the watched property alive. When it is
// destroyed first, the relevance notices (its connection to the property's
// value signal has ended) and answers false from then on.

#include <vxsdkpropertymanager/RelevanceInterface.h>
#include <vxsdkpropertymanager/UIStylePropertyAbstract.h>

#include <signals/SignalConnectionCollection.h>

#include <property/PropertyAbstract.h>

#include <exception/ExceptionBase.h>

#include <boost/bind/bind.hpp>
#include <boost/ref.hpp>
#include <boost/shared_ptr.hpp>
#include <boost/signals2/connection.hpp>

#include <set>
#include <utility>

namespace vantrex {
namespace sdk {
namespace ui {
namespace propertymanager {

template <typename T>
class VXSDKPROPERTYMANAGER_EXPORT PropertyDependentRelevanceAbstract : public virtual RelevanceInterface {
public:
    // Shares ownership of the watched property.
    explicit PropertyDependentRelevanceAbstract(boost::shared_ptr<const vantrex::PropertyAbstract<T>> property)
        : m_property(property.get()), m_propertyOwner(std::move(property)), m_uiState(nullptr), m_honourUIState(false)
    {
        connect();
    }

    explicit PropertyDependentRelevanceAbstract(const vantrex::PropertyAbstract<T>& property)
        : m_property(&property), m_uiState(nullptr), m_honourUIState(false)
    {
        connect();
    }

    PropertyDependentRelevanceAbstract(UIStylePropertyAbstract<T>& property, bool honourUIState)
        : m_property(&property), m_uiState(&property), m_honourUIState(honourUIState)
    {
        connect();
    }

    ~PropertyDependentRelevanceAbstract() override = default;

    bool isRelevant() const override
    {
        if (!m_valueConnection.connected())
            return false; // the watched property is gone
        if (!isRelevantValue(m_property->value()))
            return false;
        if (!m_honourUIState)
            return true;
        if (!m_visibilityConnection.connected())
            return false;
        return m_uiState->isSensitive() && m_uiState->isVisible();
    }

protected:
    virtual bool isRelevantValue(const T& value) const = 0;

private:
    void connect()
    {
        if (!m_property)
            throw vantrex::InvalidArgumentException("A property-dependent relevance needs a property to watch.");
        m_valueConnection = m_property->connectSignalValueChanged(
            boost::bind(&PropertyDependentRelevanceAbstract::propertyValueChanged, this));
        m_connections.add(m_valueConnection);
        if (m_honourUIState) {
            m_connections.add(m_uiState->connectToSensitivityChanged(boost::ref(relevanceChanged)));
            m_visibilityConnection = m_uiState->connectToVisibilityChanged(boost::ref(relevanceChanged));
            m_connections.add(m_visibilityConnection);
        }
    }

    void propertyValueChanged() { relevanceChanged(); }

    const vantrex::PropertyAbstract<T>* m_property;
    boost::shared_ptr<const vantrex::PropertyAbstract<T>> m_propertyOwner;
    UIPropertyInterface* m_uiState;
    bool m_honourUIState;
    boost::signals2::connection m_valueConnection;
    boost::signals2::connection m_visibilityConnection;
    SignalConnectionCollection m_connections;
};

// Relevant while the watched value is one of a growing set of values.
template <typename T>
class VXSDKPROPERTYMANAGER_EXPORT PropertyDependentRelevance : public PropertyDependentRelevanceAbstract<T> {
public:
    PropertyDependentRelevance(boost::shared_ptr<const vantrex::PropertyAbstract<T>> property, const T& relevantValue)
        : PropertyDependentRelevanceAbstract<T>(std::move(property))
    {
        m_relevantValues.insert(relevantValue);
    }

    PropertyDependentRelevance(const vantrex::PropertyAbstract<T>& property, const T& relevantValue)
        : PropertyDependentRelevanceAbstract<T>(property)
    {
        m_relevantValues.insert(relevantValue);
    }

    PropertyDependentRelevance(UIStylePropertyAbstract<T>& property, const T& relevantValue, bool honourUIState)
        : PropertyDependentRelevanceAbstract<T>(property, honourUIState)
    {
        m_relevantValues.insert(relevantValue);
    }

    ~PropertyDependentRelevance() override = default;

    // Announces nothing: a watcher that needs the new answer asks again.
    void addRelevantValue(const T& value) { m_relevantValues.insert(value); }

protected:
    bool isRelevantValue(const T& value) const override { return m_relevantValues.count(value) != 0; }

private:
    std::set<T> m_relevantValues;
};

// Relevant while a flag is on.
class VXSDKPROPERTYMANAGER_EXPORT BooleanPropertyDependentRelevance : public PropertyDependentRelevance<bool> {
public:
    // Watches the value only; the property's UI state is not honoured.
    explicit BooleanPropertyDependentRelevance(const UIStylePropertyAbstract<bool>& property);
    explicit BooleanPropertyDependentRelevance(boost::shared_ptr<const vantrex::PropertyAbstract<bool>> property);
    ~BooleanPropertyDependentRelevance() override;
};

extern template class PropertyDependentRelevanceAbstract<bool>;
extern template class PropertyDependentRelevance<bool>;

} // namespace propertymanager
} // namespace ui
} // namespace sdk
} // namespace vantrex
