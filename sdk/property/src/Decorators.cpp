#include <property/BooleanPropertyInverter.h>
#include <property/PercentDecorator.h>

#include <utility>

namespace vantrex {

BooleanPropertyInverter::BooleanPropertyInverter(boost::shared_ptr<PropertyAbstract<bool>> decorated)
    : PropertyDecoratorAbstract<bool>(std::move(decorated))
{
}

BooleanPropertyInverter::~BooleanPropertyInverter() = default;

void BooleanPropertyInverter::storeValue(const bool& value) { decoratedProperty().setValue(!value); }

bool BooleanPropertyInverter::retrieveValue() const { return !decoratedProperty().value(); }

PercentDecorator::PercentDecorator(boost::shared_ptr<PropertyAbstract<double>> decorated)
    : PropertyDecoratorAbstract<double>(std::move(decorated))
{
}

PercentDecorator::~PercentDecorator() = default;

void PercentDecorator::storeValue(const double& value) { decoratedProperty().setValue(value / 100.0); }

double PercentDecorator::retrieveValue() const { return decoratedProperty().value() * 100.0; }

} // namespace vantrex
