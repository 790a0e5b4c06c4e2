// The instances this library carries for its own types.

#include <property/AllowAnyValueValidator.h>
#include <property/IndexRangeValidator.h>
#include <property/PropertyAbstract.h>
#include <property/PropertyDecoratorAbstract.h>
#include <property/ValidatorInterface.h>

namespace vantrex {

template class ValidatorInterface<bool>;
template class ValidatorInterface<double>;
template class ValidatorInterface<IndexRange_s>;

template class AllowAnyValueValidator<bool>;
template class AllowAnyValueValidator<double>;

template class PropertyAbstract<bool>;
template class PropertyAbstract<double>;

template class PropertyDecoratorAbstract<bool>;
template class PropertyDecoratorAbstract<double>;

} // namespace vantrex
