#include <vxsdkpropertymanager/LinePatternDependentRelevance.h>
#include <vxsdkpropertymanager/PropertyDependentRelevance.h>

#include <utility>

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

LinePatternDependentRelevance::LinePatternDependentRelevance(
    boost::shared_ptr<const vantrex::PropertyAbstract<LinePattern_e>> property)
    : PropertyDependentRelevanceAbstract<LinePattern_e>(std::move(property))
{
}

LinePatternDependentRelevance::~LinePatternDependentRelevance() = default;

bool LinePatternDependentRelevance::isRelevantValue(const LinePattern_e& pattern) const
{
    return pattern != LinePattern_Solid;
}

} // namespace propertymanager
} // namespace ui
} // namespace sdk
} // namespace vantrex
