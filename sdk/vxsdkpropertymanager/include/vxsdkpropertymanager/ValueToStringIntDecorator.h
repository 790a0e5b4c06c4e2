#pragma once
// Presents a UI style integer as read-only decimal text: writing stores
// nothing (setValue with a different text still announces the unchanged text).

#include <vxsdkpropertymanager/UIStylePropertyDecoratorAbstract.h>

#include <string>

namespace vantrex {
namespace sdk {
namespace ui {
namespace propertymanager {

class VXSDKPROPERTYMANAGER_EXPORT ValueToStringIntDecorator : public virtual UIStylePropertyDecoratorAbstract<std::string, int> {
public:
    using UIStylePropertyDecoratorAbstract<std::string, int>::operator=;

    explicit ValueToStringIntDecorator(UIStylePropertyAbstract<int>& decorated);
    ~ValueToStringIntDecorator() override;

private:
    void storeValue(const std::string& value) override;
    std::string retrieveValue() const override;
};

} // namespace propertymanager
} // namespace ui
} // namespace sdk
} // namespace vantrex
