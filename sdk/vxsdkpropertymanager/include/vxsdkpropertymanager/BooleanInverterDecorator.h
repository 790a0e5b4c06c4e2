#pragma once
// Presents the negation of a UI style flag.

#include <vxsdkpropertymanager/UIStylePropertyDecoratorAbstract.h>

#include <string>

namespace vantrex {
namespace sdk {
namespace ui {
namespace propertymanager {

class VXSDKPROPERTYMANAGER_EXPORT BooleanInverterDecorator : public virtual UIStylePropertyDecoratorAbstract<bool, bool> {
public:
    using UIStylePropertyDecoratorAbstract<bool, bool>::operator=;

    explicit BooleanInverterDecorator(UIStylePropertyAbstract<bool>& decorated);
    ~BooleanInverterDecorator() override;

private:
    void storeValue(const bool& value) override;
    bool retrieveValue() const override;
};

} // namespace propertymanager
} // namespace ui
} // namespace sdk
} // namespace vantrex
