#include <property/PropertyItemInterface.h>

namespace vantrex {

PropertyItemInterface::PropertyItemInterface() = default;
PropertyItemInterface::~PropertyItemInterface() = default;

void PropertyItemInterface::signalPropertyChangedConnected() const {}

} // namespace vantrex
