// A relevance whose answer the test sets; every set announces a change.
#pragma once

#include <vxsdkpropertymanager/RelevanceInterface.h>

namespace sdkqttest {

class TestRelevance : public virtual vantrex::sdk::ui::propertymanager::RelevanceInterface {
public:
    explicit TestRelevance(bool value = true) : m_value(value) {}

    bool isRelevant() const override
    {
        ++asked;
        return m_value;
    }

    void set(bool value)
    {
        m_value = value;
        relevanceChanged();
    }

    size_t listeners() const { return relevanceChanged.num_slots(); }

    mutable int asked = 0;
    mutable int hooks = 0;

private:
    void signalRelevanceChangedConnected() const override { ++hooks; }

    bool m_value;
};

} // namespace sdkqttest
