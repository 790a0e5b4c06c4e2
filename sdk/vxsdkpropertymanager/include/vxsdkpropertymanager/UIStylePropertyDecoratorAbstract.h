#pragma once
// Presents a UI style property of type U (the decorated instance) as one of
// type T. The concrete decorator converts in storeValue / retrieveValue and
// writes through the decorated instance's setValue, so the decorated
// property's validator judges every write. This base shares the decorated
// instance's visibility and sensitivity, hands relevances on to it, and
// re-announces its value, visibility and sensitivity changes.
//
// A write through the decorator that changes the decorated value is
// announced twice with the same value (once re-announced, once by the
// decorator's own setValue).
//
// The decorated instance is not owned. When it is destroyed first, the
// decorator notices (its connections to it have ended): it then answers
// invisible and insensitive and ignores relevances; the decorators of this
// library read a default-constructed U in its place, and a write that would
// reach it throws ExceptionBase.

#include <vxsdkpropertymanager/UIStylePropertyAbstract.h>

#include <signals/SignalConnectionCollection.h>

#include <exception/ExceptionBase.h>

#include <boost/bind/bind.hpp>
#include <boost/ref.hpp>
#include <boost/signals2/connection.hpp>

namespace vantrex {
namespace sdk {
namespace ui {
namespace propertymanager {

template <typename T, typename U>
class VXSDKPROPERTYMANAGER_EXPORT UIStylePropertyDecoratorAbstract : public UIStylePropertyAbstract<T> {
public:
    using UIStylePropertyAbstract<T>::operator=;

    explicit UIStylePropertyDecoratorAbstract(UIStylePropertyAbstract<U>& decorated) : m_decorated(&decorated)
    {
        m_valueConnection = decorated.connectSignalValueChanged(
            boost::bind(&UIStylePropertyDecoratorAbstract::valueChanged, this));
        m_connections.add(m_valueConnection);
        m_visibilityConnection = decorated.connectToVisibilityChanged(boost::ref(this->visibilityChanged));
        m_connections.add(m_visibilityConnection);
        m_connections.add(decorated.connectToSensitivityChanged(boost::ref(this->sensitivityChanged)));
    }

    ~UIStylePropertyDecoratorAbstract() override = default;

    void addVisibilityRelevance(RelevanceInterface& relevance) override
    {
        if (UIStylePropertyAbstract<U>* decorated = liveDecorated())
            decorated->addVisibilityRelevance(relevance);
    }

    void removeVisibilityRelevance(RelevanceInterface& relevance) override
    {
        if (UIStylePropertyAbstract<U>* decorated = liveDecorated())
            decorated->removeVisibilityRelevance(relevance);
    }

    bool isVisible() const override
    {
        const UIStylePropertyAbstract<U>* decorated = liveDecorated();
        return decorated && decorated->isVisible();
    }

    void addSensitivityRelevance(RelevanceInterface& relevance) override
    {
        if (UIStylePropertyAbstract<U>* decorated = liveDecorated())
            decorated->addSensitivityRelevance(relevance);
    }

    void removeSensitivityRelevance(RelevanceInterface& relevance) override
    {
        if (UIStylePropertyAbstract<U>* decorated = liveDecorated())
            decorated->removeSensitivityRelevance(relevance);
    }

    bool isSensitive() const override
    {
        const UIStylePropertyAbstract<U>* decorated = liveDecorated();
        return decorated && decorated->isSensitive();
    }

protected:
    // Throws ExceptionBase once the decorated instance is gone.
    UIStylePropertyAbstract<U>& decoratedInstance() const
    {
        UIStylePropertyAbstract<U>* decorated = liveDecorated();
        if (!decorated)
            throw vantrex::ExceptionBase("The decorated property no longer exists.", false);
        return *decorated;
    }

    // The decorated value, or a default-constructed U once the decorated
    // instance is gone.
    U decoratedValue() const
    {
        const UIStylePropertyAbstract<U>* decorated = liveDecorated();
        return decorated ? decorated->value() : U();
    }

private:
    // The decorated instance's value and visibility signals end with it.
    UIStylePropertyAbstract<U>* liveDecorated() const
    {
        return m_valueConnection.connected() && m_visibilityConnection.connected() ? m_decorated : nullptr;
    }

    void valueChanged() { this->m_signalValueChanged(this->value()); }

    UIStylePropertyAbstract<U>* m_decorated;
    boost::signals2::connection m_valueConnection;
    boost::signals2::connection m_visibilityConnection;
    SignalConnectionCollection m_connections;
};

} // namespace propertymanager
} // namespace ui
} // namespace sdk
} // namespace vantrex

namespace vantrex {
namespace sdk {
namespace ui {
namespace propertymanager {
extern template class UIStylePropertyDecoratorAbstract<bool, bool>;
extern template class UIStylePropertyDecoratorAbstract<double, double>;
extern template class UIStylePropertyDecoratorAbstract<std::string, int>;
extern template class UIStylePropertyDecoratorAbstract<std::string, long long>;
extern template class UIStylePropertyDecoratorAbstract<std::string, std::string>;
} // namespace propertymanager
} // namespace ui
} // namespace sdk
} // namespace vantrex
