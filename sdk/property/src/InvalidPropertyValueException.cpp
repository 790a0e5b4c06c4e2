#include <property/InvalidPropertyValueException.h>

#include <utility>

namespace vantrex {

InvalidPropertyValueException::InvalidPropertyValueException() : ExceptionBase() {}

InvalidPropertyValueException::InvalidPropertyValueException(std::string message)
    : ExceptionBase(message, true)
{
}

InvalidPropertyValueException::InvalidPropertyValueException(const InvalidPropertyValueException& other)
    : ExceptionBase(other)
{
}

InvalidPropertyValueException& InvalidPropertyValueException::operator=(const InvalidPropertyValueException& other)
{
    ExceptionBase::operator=(other);
    return *this;
}

InvalidPropertyValueException::~InvalidPropertyValueException() = default;

} // namespace vantrex
