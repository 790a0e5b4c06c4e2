#pragma once
// Presents a UI style fraction as a percentage (fraction times 100).

#include <vxsdkpropertymanager/UIStylePropertyDecoratorAbstract.h>

#include <string>

namespace vantrex {
namespace sdk {
namespace ui {
namespace propertymanager {

class VXSDKPROPERTYMANAGER_EXPORT PercentageDecorator : public virtual UIStylePropertyDecoratorAbstract<double, double> {
public:
    using UIStylePropertyDecoratorAbstract<double, double>::operator=;

    explicit PercentageDecorator(UIStylePropertyAbstract<double>& decorated);
    ~PercentageDecorator() override;

private:
    void storeValue(const double& value) override;
    double retrieveValue() const override;
};

} // namespace propertymanager
} // namespace ui
} // namespace sdk
} // namespace vantrex
