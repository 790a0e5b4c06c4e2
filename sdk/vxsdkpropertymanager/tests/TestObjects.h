#pragma once
// Small concrete objects for the tests: a plain property, a UI style
// property that keeps its value in a member and its UI state in a UIProperty,
// a relevance whose answer the test sets, and a signal counter.

#include <vxsdkpropertymanager/RelevanceInterface.h>
#include <vxsdkpropertymanager/UIProperty.h>
#include <vxsdkpropertymanager/UIStylePropertyAbstract.h>

#include <signals/SignalConnectionCollection.h>

#include <property/PropertyAbstract.h>

#include <boost/ref.hpp>
#include <boost/shared_ptr.hpp>
#include <boost/signals2/connection.hpp>

#include <utility>

namespace pm = vantrex::sdk::ui::propertymanager;

template <typename T>
class ValueProperty : public vantrex::PropertyAbstract<T> {
public:
    using Base = vantrex::PropertyAbstract<T>;
    using Base::operator=;

    explicit ValueProperty(T initial = T()) : m_value(std::move(initial)) {}
    ValueProperty(T initial, typename Base::ValidatorPtr validator)
        : Base(std::move(validator)), m_value(std::move(initial))
    {
    }

    int storeCount = 0;

private:
    void storeValue(const T& value) override
    {
        ++storeCount;
        m_value = value;
    }
    T retrieveValue() const override { return m_value; }

    T m_value;
};

// Holds a UIProperty and forwards the UI state to it, as the engine-bound
// and the program's UI style properties do.
template <typename T>
class TestUIStyleProperty : public pm::UIStylePropertyAbstract<T> {
public:
    using Base = pm::UIStylePropertyAbstract<T>;
    using Base::operator=;

    explicit TestUIStyleProperty(T initial = T()) : m_value(std::move(initial)) { forward(); }
    TestUIStyleProperty(T initial, boost::shared_ptr<vantrex::ValidatorInterface<T>> validator)
        : Base(std::move(validator)), m_value(std::move(initial))
    {
        forward();
    }

    void addVisibilityRelevance(pm::RelevanceInterface& r) override { m_ui.addVisibilityRelevance(r); }
    void removeVisibilityRelevance(pm::RelevanceInterface& r) override { m_ui.removeVisibilityRelevance(r); }
    bool isVisible() const override { return m_ui.isVisible(); }
    void addSensitivityRelevance(pm::RelevanceInterface& r) override { m_ui.addSensitivityRelevance(r); }
    void removeSensitivityRelevance(pm::RelevanceInterface& r) override { m_ui.removeSensitivityRelevance(r); }
    bool isSensitive() const override { return m_ui.isSensitive(); }

    int storeCount = 0;
    mutable int valueHookCount = 0;
    mutable int visibilityHookCount = 0;
    mutable int sensitivityHookCount = 0;

private:
    void forward()
    {
        m_connections.add(m_ui.connectToVisibilityChanged(boost::ref(this->visibilityChanged)));
        m_connections.add(m_ui.connectToSensitivityChanged(boost::ref(this->sensitivityChanged)));
    }
    void storeValue(const T& value) override
    {
        ++storeCount;
        m_value = value;
    }
    T retrieveValue() const override { return m_value; }
    void signalValueChangedConnected() const override { ++valueHookCount; }
    void signalVisibilityChangedConnected() const override { ++visibilityHookCount; }
    void signalSensitivityChangedConnected() const override { ++sensitivityHookCount; }

    T m_value;
    pm::UIProperty m_ui;
    SignalConnectionCollection m_connections;
};

class TestRelevance : public virtual pm::RelevanceInterface {
public:
    explicit TestRelevance(bool answer = true) : answer(answer) {}

    bool isRelevant() const override
    {
        ++queries;
        return answer;
    }
    // Changes the answer and announces it.
    void set(bool value)
    {
        answer = value;
        relevanceChanged();
    }
    void announce() { relevanceChanged(); }
    std::size_t watchers() const { return relevanceChanged.num_slots(); }

    bool answer;
    mutable int queries = 0;
    mutable int hookCount = 0;

private:
    void signalRelevanceChangedConnected() const override { ++hookCount; }
};

// Counts the emissions of a void() signal reached through a connect operation.
struct Counter {
    int count = 0;
    boost::signals2::scoped_connection connection;

    void operator()() { ++count; }
};

inline void countVisibility(pm::UIPropertyInterface& p, Counter& c)
{
    c.connection = p.connectToVisibilityChanged([&c] { ++c.count; });
}

inline void countSensitivity(pm::UIPropertyInterface& p, Counter& c)
{
    c.connection = p.connectToSensitivityChanged([&c] { ++c.count; });
}

inline void countRelevance(const pm::RelevanceInterface& r, Counter& c)
{
    c.connection = r.connectToRelevanceChanged([&c] { ++c.count; });
}
