#include <vxsdkpropertybindings_qt/SliderIntPropertyBinding.h>

#include <cmath>

namespace vantrex {
namespace sdk {
namespace ui {
namespace dialogs {
namespace propertybindings {

SliderIntPropertyBinding::SliderIntPropertyBinding(QAbstractSlider& slider,
                                                   boost::shared_ptr<vantrex::PropertyAbstract<long long>> property,
                                                   SliderRangePtr sliderProperties, WidgetUpdateMode_e mode)
    : SliderPropertyBinding<long long>(slider, std::move(property), std::move(sliderProperties), mode)
{
}

SliderIntPropertyBinding::SliderIntPropertyBinding(QAbstractSlider& slider,
                                                   propertymanager::UIStylePropertyAbstract<long long>& property,
                                                   SliderRangePtr sliderProperties, WidgetUpdateMode_e mode)
    : SliderPropertyBinding<long long>(slider, property, std::move(sliderProperties), mode)
{
}

SliderIntPropertyBinding::~SliderIntPropertyBinding() = default;

long long SliderIntPropertyBinding::getFinalInternal(double value)
{
    return std::llround(value);
}

} // namespace propertybindings
} // namespace dialogs
} // namespace ui
} // namespace sdk
} // namespace vantrex
