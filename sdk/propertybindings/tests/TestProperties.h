// Properties for the binding tests: a property with UI state whose
// visibility and sensitivity the test sets, and a property whose validator
// refuses given values with a given message.
#pragma once

#include <vxsdkpropertymanager/UIStylePropertyAbstract.h>

#include <property/Property.h>
#include <property/ValidatorInterface.h>

#include <boost/make_shared.hpp>

#include <set>
#include <string>

namespace bindingtest {

template <typename T>
class TestUIProperty : public vantrex::sdk::ui::propertymanager::UIStylePropertyAbstract<T> {
public:
    explicit TestUIProperty(const T& value = T()) : m_value(value) {}

    void setVisible(bool on)
    {
        m_visible = on;
        this->visibilityChanged();
    }
    void setSensitive(bool on)
    {
        m_sensitive = on;
        this->sensitivityChanged();
    }

    void addVisibilityRelevance(vantrex::sdk::ui::propertymanager::RelevanceInterface&) override {}
    void removeVisibilityRelevance(vantrex::sdk::ui::propertymanager::RelevanceInterface&) override {}
    bool isVisible() const override { return m_visible; }
    void addSensitivityRelevance(vantrex::sdk::ui::propertymanager::RelevanceInterface&) override {}
    void removeSensitivityRelevance(vantrex::sdk::ui::propertymanager::RelevanceInterface&) override {}
    bool isSensitive() const override { return m_sensitive; }

private:
    void storeValue(const T& value) override { m_value = value; }
    T retrieveValue() const override { return m_value; }

    T m_value;
    bool m_visible = true;
    bool m_sensitive = true;
};

// Refuses the listed values with the message.
template <typename T>
class RefusingValidator : public vantrex::ValidatorInterface<T> {
public:
    RefusingValidator(std::set<T> refused, std::string message)
        : m_refused(std::move(refused)), m_message(std::move(message))
    {
    }
    vantrex::ValidationResult validate(const T& value) const override
    {
        vantrex::ValidationResult result;
        if (m_refused.count(value))
            result.setErrorString(m_message);
        return result;
    }

private:
    std::set<T> m_refused;
    std::string m_message;
};

template <typename T>
boost::shared_ptr<vantrex::Property<T>> makeProperty(const T& value)
{
    return boost::make_shared<vantrex::Property<T>>(value);
}

template <typename T>
boost::shared_ptr<vantrex::Property<T>> makeRefusingProperty(const T& value, std::set<T> refused,
                                                              const std::string& message)
{
    return boost::make_shared<vantrex::Property<T>>(
        value, boost::make_shared<const RefusingValidator<T>>(std::move(refused), message));
}

// Counts the value-changed announcements of a property.
template <typename T>
struct ChangeCounter {
    explicit ChangeCounter(const vantrex::PropertyAbstract<T>& property)
    {
        connection = property.connectSignalValueChanged([this](const T& v) {
            ++count;
            last = v;
        });
    }
    int count = 0;
    T last{};
    boost::signals2::scoped_connection connection;
};

} // namespace bindingtest
