#pragma once
// The slider binding of 64-bit integer properties: a computed value is
// rounded to the nearest integer, halves away from zero.

#include <vxsdkpropertybindings_qt/vxsdkpropertybindings_qt_export.h>

#include <propertybindings/SliderPropertyBinding.h>

namespace vantrex {
namespace sdk {
namespace ui {
namespace dialogs {
namespace propertybindings {

class VXSDKPROPERTYBINDINGS_QT_EXPORT SliderIntPropertyBinding : public SliderPropertyBinding<long long> {
public:
    SliderIntPropertyBinding(QAbstractSlider& slider, boost::shared_ptr<vantrex::PropertyAbstract<long long>> property,
                             SliderRangePtr sliderProperties, WidgetUpdateMode_e mode);
    SliderIntPropertyBinding(QAbstractSlider& slider, propertymanager::UIStylePropertyAbstract<long long>& property,
                             SliderRangePtr sliderProperties, WidgetUpdateMode_e mode);
    ~SliderIntPropertyBinding() override;

protected:
    long long getFinalInternal(double value) override;
};

} // namespace propertybindings
} // namespace dialogs
} // namespace ui
} // namespace sdk
} // namespace vantrex
