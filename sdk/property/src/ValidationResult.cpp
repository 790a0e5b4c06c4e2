#include <property/ValidationResult.h>

#include <utility>

namespace vantrex {

ValidationResult::ValidationResult() : m_isValid(true) {}
ValidationResult::ValidationResult(const ValidationResult& other) = default;
ValidationResult& ValidationResult::operator=(const ValidationResult& other) = default;
ValidationResult::~ValidationResult() = default;

bool ValidationResult::isValid() const { return m_isValid; }

std::string ValidationResult::errorString() const { return m_errorString; }

void ValidationResult::setErrorString(std::string text)
{
    m_errorString = std::move(text);
    m_isValid = false;
}

} // namespace vantrex
