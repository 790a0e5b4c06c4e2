#pragma once
// Presents the negation of a bool property.

#include <property/PropertyDecoratorAbstract.h>

namespace vantrex {

class PROPERTY_EXPORT BooleanPropertyInverter : public PropertyDecoratorAbstract<bool> {
public:
    using PropertyDecoratorAbstract<bool>::operator=;

    explicit BooleanPropertyInverter(boost::shared_ptr<PropertyAbstract<bool>> decorated);
    ~BooleanPropertyInverter() override;

private:
    void storeValue(const bool& value) override;
    bool retrieveValue() const override;
};

} // namespace vantrex
