#include <vxsdkpropertymanager/BooleanInverterDecorator.h>
#include <vxsdkpropertymanager/EscapedCharacterDecorator.h>
#include <vxsdkpropertymanager/PercentageDecorator.h>
#include <vxsdkpropertymanager/ValueToStringIntDecorator.h>

#include <sstream>

namespace vantrex {
namespace sdk {
namespace ui {
namespace propertymanager {

BooleanInverterDecorator::BooleanInverterDecorator(UIStylePropertyAbstract<bool>& decorated)
    : UIStylePropertyDecoratorAbstract<bool, bool>(decorated)
{
}

BooleanInverterDecorator::~BooleanInverterDecorator() = default;

void BooleanInverterDecorator::storeValue(const bool& value) { decoratedInstance().setValue(!value); }

bool BooleanInverterDecorator::retrieveValue() const { return !decoratedValue(); }

EscapedCharacterDecorator::EscapedCharacterDecorator(UIStylePropertyAbstract<std::string>& decorated)
    : UIStylePropertyDecoratorAbstract<std::string, std::string>(decorated)
{
}

EscapedCharacterDecorator::~EscapedCharacterDecorator() = default;

void EscapedCharacterDecorator::storeValue(const std::string& value) { decoratedInstance().setValue('\\' + value); }

std::string EscapedCharacterDecorator::retrieveValue() const
{
    std::string stored = decoratedValue();
    if (!stored.empty() && stored.front() == '\\')
        stored.erase(0, 1);
    return stored;
}

PercentageDecorator::PercentageDecorator(UIStylePropertyAbstract<double>& decorated)
    : UIStylePropertyDecoratorAbstract<double, double>(decorated)
{
}

PercentageDecorator::~PercentageDecorator() = default;

void PercentageDecorator::storeValue(const double& value) { decoratedInstance().setValue(value / 100.0); }

double PercentageDecorator::retrieveValue() const { return decoratedValue() * 100.0; }

ValueToStringIntDecorator::ValueToStringIntDecorator(UIStylePropertyAbstract<int>& decorated)
    : UIStylePropertyDecoratorAbstract<std::string, int>(decorated)
{
}

ValueToStringIntDecorator::~ValueToStringIntDecorator() = default;

void ValueToStringIntDecorator::storeValue(const std::string&) {}

std::string ValueToStringIntDecorator::retrieveValue() const
{
    std::ostringstream text;
    text << decoratedValue();
    return text.str();
}

} // namespace propertymanager
} // namespace ui
} // namespace sdk
} // namespace vantrex
