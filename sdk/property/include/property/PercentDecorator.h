#pragma once
// Presents a double property (a fraction) multiplied by 100. Conversions are
// used exactly as computed; nothing is clamped.

#include <property/PropertyDecoratorAbstract.h>

namespace vantrex {

class PROPERTY_EXPORT PercentDecorator : public PropertyDecoratorAbstract<double> {
public:
    using PropertyDecoratorAbstract<double>::operator=;

    explicit PercentDecorator(boost::shared_ptr<PropertyAbstract<double>> decorated);
    ~PercentDecorator() override;

private:
    void storeValue(const double& value) override;
    double retrieveValue() const override;
};

} // namespace vantrex
