#pragma once
// Thrown by a property that refuses a value; the message is the validator's.

#include <exception/ExceptionBase.h>
#include <property/property_export.h>

#include <string>

namespace vantrex {

class PROPERTY_EXPORT InvalidPropertyValueException : public virtual ExceptionBase {
public:
    InvalidPropertyValueException();
    explicit InvalidPropertyValueException(std::string message);
    InvalidPropertyValueException(const InvalidPropertyValueException& other);
    InvalidPropertyValueException& operator=(const InvalidPropertyValueException& other);
    ~InvalidPropertyValueException() override;
};

} // namespace vantrex
