// The template instances this library carries and exports.

#include <vxsdkpropertymanager/PropertyDependentRelevance.h>
#include <vxsdkpropertymanager/PropertyScalingDecorator.h>
#include <vxsdkpropertymanager/UIStylePropertyAbstract.h>
#include <vxsdkpropertymanager/UIStylePropertyDecoratorAbstract.h>

#include <property/PropertyDecoratorAbstract.h>

#include <string>

namespace vantrex {

template class PropertyAbstract<int>;
template class PropertyAbstract<std::string>;
template class PropertyDecoratorAbstract<std::string>;
template class PropertyScalingDecorator<double>;

namespace sdk {
namespace ui {
namespace propertymanager {

template class UIStylePropertyAbstract<bool>;
template class UIStylePropertyAbstract<int>;
template class UIStylePropertyAbstract<double>;
template class UIStylePropertyAbstract<std::string>;

template class UIStylePropertyDecoratorAbstract<bool, bool>;
template class UIStylePropertyDecoratorAbstract<double, double>;
template class UIStylePropertyDecoratorAbstract<std::string, int>;
template class UIStylePropertyDecoratorAbstract<std::string, long long>;
template class UIStylePropertyDecoratorAbstract<std::string, std::string>;

template class PropertyDependentRelevanceAbstract<bool>;
template class PropertyDependentRelevance<bool>;

} // namespace propertymanager
} // namespace ui
} // namespace sdk
} // namespace vantrex
