#pragma once
// A relevance whose answer is a predicate's, asked anew each time; it
// announces a change whenever the watched property announces one. Create it
// with boost::make_shared; it keeps the property alive.

#include <vxsdkpropertymanager/RelevanceInterface.h>

#include <property/PropertyItemInterface.h>

#include <boost/bind/bind.hpp>
#include <boost/function.hpp>
#include <boost/shared_ptr.hpp>
#include <boost/signals2/connection.hpp>

#include <utility>

namespace vantrex {
namespace sdk {
namespace ui {
namespace propertymanager {

class PropertyPredicateDependentRelevance : public virtual RelevanceInterface {
public:
    PropertyPredicateDependentRelevance(boost::shared_ptr<vantrex::PropertyItemInterface> property,
                                        boost::function<bool()> predicate)
        : m_property(std::move(property)), m_predicate(std::move(predicate))
    {
        m_connection =
            m_property->connectSignalPropertyChanged(boost::bind(&PropertyPredicateDependentRelevance::changed, this));
    }
    ~PropertyPredicateDependentRelevance() override = default;

    bool isRelevant() const override { return m_predicate(); }

private:
    void changed() { relevanceChanged(); }

    boost::shared_ptr<vantrex::PropertyItemInterface> m_property;
    boost::function<bool()> m_predicate;
    boost::signals2::scoped_connection m_connection;
};

} // namespace propertymanager
} // namespace ui
} // namespace sdk
} // namespace vantrex
