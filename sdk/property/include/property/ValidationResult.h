#pragma once
// The verdict of a validator: valid, or invalid with the message shown to the user.

#include <property/property_export.h>

#include <string>

namespace vantrex {

class PROPERTY_EXPORT ValidationResult {
public:
    ValidationResult();
    ValidationResult(const ValidationResult& other);
    ValidationResult& operator=(const ValidationResult& other);
    virtual ~ValidationResult();

    virtual bool isValid() const;
    virtual std::string errorString() const;
    // Makes the result invalid, whatever the text (an empty one included).
    virtual void setErrorString(std::string text);

private:
    bool m_isValid;
    std::string m_errorString;
};

} // namespace vantrex
