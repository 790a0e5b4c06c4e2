#include <vxsdkpropertymanager/PropertyDependentRelevance.h>

namespace vantrex {
namespace sdk {
namespace ui {
namespace propertymanager {

BooleanPropertyDependentRelevance::BooleanPropertyDependentRelevance(const UIStylePropertyAbstract<bool>& property)
    : PropertyDependentRelevance<bool>(static_cast<const vantrex::PropertyAbstract<bool>&>(property), true)
{
}

BooleanPropertyDependentRelevance::BooleanPropertyDependentRelevance(
    boost::shared_ptr<const vantrex::PropertyAbstract<bool>> property)
    : PropertyDependentRelevance<bool>(std::move(property), true)
{
}

BooleanPropertyDependentRelevance::~BooleanPropertyDependentRelevance() = default;

} // namespace propertymanager
} // namespace ui
} // namespace sdk
} // namespace vantrex
