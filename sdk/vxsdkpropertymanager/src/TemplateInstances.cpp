// The template instances this library carries and exports.

#include <vxsdkpropertymanager/LinePatternDependentRelevance.h>
#include <vxsdkpropertymanager/PropertyDependentRelevance.h>
#include <vxsdkpropertymanager/PropertyScalingDecorator.h>
#include <vxsdkpropertymanager/UIStylePropertyAbstract.h>
#include <vxsdkpropertymanager/UIStylePropertyDecoratorAbstract.h>

#include <property/PropertyDecoratorAbstract.h>

#include <string>

namespace vantrex {

template class PropertyAbstract<int>;
template class PropertyAbstract<std::string>;
template class PropertyAbstract<ContourType_e>;
template class PropertyAbstract<ContourColoring_e>;
template class PropertyAbstract<LinePattern_e>;
template class PropertyAbstract<LightingEffect_e>;
template class PropertyAbstract<Font_e>;
template class PropertyAbstract<Units_e>;
template class PropertyAbstract<TextBox_e>;
template class PropertyAbstract<ThetaMode_e>;
template class PropertyAbstract<IJKPlanes_e>;
template class PropertyDecoratorAbstract<std::string>;
template class PropertyScalingDecorator<double>;

namespace sdk {
namespace ui {
namespace propertymanager {

template class UIStylePropertyAbstract<bool>;
template class UIStylePropertyAbstract<int>;
template class UIStylePropertyAbstract<double>;
template class UIStylePropertyAbstract<std::string>;
template class UIStylePropertyAbstract<ContourType_e>;
template class UIStylePropertyAbstract<ContourColoring_e>;
template class UIStylePropertyAbstract<LinePattern_e>;
template class UIStylePropertyAbstract<LightingEffect_e>;
template class UIStylePropertyAbstract<Font_e>;
template class UIStylePropertyAbstract<Units_e>;

template class UIStylePropertyDecoratorAbstract<bool, bool>;
template class UIStylePropertyDecoratorAbstract<double, double>;
template class UIStylePropertyDecoratorAbstract<std::string, int>;
template class UIStylePropertyDecoratorAbstract<std::string, long long>;
template class UIStylePropertyDecoratorAbstract<std::string, std::string>;

template class PropertyDependentRelevanceAbstract<bool>;
template class PropertyDependentRelevance<bool>;
template class PropertyDependentRelevanceAbstract<LinePattern_e>;

} // namespace propertymanager
} // namespace ui
} // namespace sdk
} // namespace vantrex
