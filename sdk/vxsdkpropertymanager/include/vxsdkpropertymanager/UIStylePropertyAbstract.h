#pragma once
// An editable value as dialogs, widget bindings and relevances see it: a
// typed property joined with the UI-state interface. Subclasses decide where
// the value lives and how the UI state is answered.

#include <vxsdkpropertymanager/UIPropertyInterface.h>
#include <vxsdkpropertymanager/vxsdkpropertymanager_export.h>

#include <property/PropertyAbstract.h>
#include <property/ValidatorInterface.h>

#include <vxsdkbase/VexTypes.h>

#include <boost/shared_ptr.hpp>

#include <string>
#include <utility>

namespace vantrex {
namespace sdk {
namespace ui {
namespace propertymanager {

template <typename T>
class VXSDKPROPERTYMANAGER_EXPORT UIStylePropertyAbstract
    : public vantrex::PropertyAbstract<T>
    , public UIPropertyInterface {
public:
    using vantrex::PropertyAbstract<T>::operator=;

    // The accept-anything validator.
    UIStylePropertyAbstract() = default;

    explicit UIStylePropertyAbstract(boost::shared_ptr<vantrex::ValidatorInterface<T>> validator)
        : vantrex::PropertyAbstract<T>(boost::shared_ptr<const vantrex::ValidatorInterface<T>>(std::move(validator)))
    {
    }

    ~UIStylePropertyAbstract() override = default;

    // Takes over the other property's value only, through setValue.
    UIStylePropertyAbstract& operator=(const UIStylePropertyAbstract& other)
    {
        this->setValue(other.value());
        return *this;
    }
};

} // namespace propertymanager
} // namespace ui
} // namespace sdk
} // namespace vantrex

namespace vantrex {
extern template class PropertyAbstract<int>;
extern template class PropertyAbstract<std::string>;
extern template class PropertyAbstract<ContourType_e>;
extern template class PropertyAbstract<ContourColoring_e>;
extern template class PropertyAbstract<LinePattern_e>;
extern template class PropertyAbstract<LightingEffect_e>;
extern template class PropertyAbstract<Font_e>;
extern template class PropertyAbstract<Units_e>;
extern template class PropertyAbstract<TextBox_e>;
extern template class PropertyAbstract<ThetaMode_e>;
extern template class PropertyAbstract<IJKPlanes_e>;

namespace sdk {
namespace ui {
namespace propertymanager {
extern template class UIStylePropertyAbstract<bool>;
extern template class UIStylePropertyAbstract<int>;
extern template class UIStylePropertyAbstract<double>;
extern template class UIStylePropertyAbstract<std::string>;
extern template class UIStylePropertyAbstract<ContourType_e>;
extern template class UIStylePropertyAbstract<ContourColoring_e>;
extern template class UIStylePropertyAbstract<LinePattern_e>;
extern template class UIStylePropertyAbstract<LightingEffect_e>;
extern template class UIStylePropertyAbstract<Font_e>;
extern template class UIStylePropertyAbstract<Units_e>;
} // namespace propertymanager
} // namespace ui
} // namespace sdk
} // namespace vantrex
