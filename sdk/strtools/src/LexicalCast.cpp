#include <strtools/LexicalCast.h>

#include "CNumbers.h"

#include <cmath>
#include <limits>

namespace vantrex {

bad_lexical_cast::bad_lexical_cast() = default;
bad_lexical_cast::bad_lexical_cast(const std::string& message) : ExceptionBase(message, false) {}
bad_lexical_cast::bad_lexical_cast(const bad_lexical_cast& other) = default;
bad_lexical_cast& bad_lexical_cast::operator=(const bad_lexical_cast& other) = default;
bad_lexical_cast::~bad_lexical_cast() = default;

bad_numeric_cast::bad_numeric_cast() = default;
bad_numeric_cast::bad_numeric_cast(const std::string& message) : ExceptionBase(message, false) {}
bad_numeric_cast::bad_numeric_cast(const bad_numeric_cast& other) = default;
bad_numeric_cast& bad_numeric_cast::operator=(const bad_numeric_cast& other) = default;
bad_numeric_cast::~bad_numeric_cast() = default;

namespace {

enum class Kind { Integer, FloatingPoint };

// Throws unless the parse took something and stopped at the end or at white space.
void requireNumber(const std::string& text, const char* end, Kind kind)
{
    if (end != text.c_str() && (*end == '\0' || detail::isCSpace(*end)))
        return;
    throw bad_lexical_cast("Could not convert \"" + text + "\" to a "
                           + (kind == Kind::Integer ? "integer value" : "floating point value"));
}

[[noreturn]] void throwOutOfRange(const std::string& text)
{
    throw bad_numeric_cast("Conversion of \"" + text
                           + "\" results in a value larger or smaller than type specified type");
}

template <typename T>
T castSigned(const std::string& text)
{
    char* end = nullptr;
    const long long value = detail::parseLongLong(text.c_str(), &end);
    requireNumber(text, end, Kind::Integer);
    if (value < std::numeric_limits<T>::min() || value > std::numeric_limits<T>::max())
        throwOutOfRange(text);
    return static_cast<T>(value);
}

template <typename T>
T castUnsigned(const std::string& text)
{
    char* end = nullptr;
    const unsigned long long value = detail::parseULongLong(text.c_str(), &end);
    requireNumber(text, end, Kind::Integer);
    if (value > std::numeric_limits<T>::max())
        throwOutOfRange(text);
    return static_cast<T>(value);
}

double castDouble(const std::string& text, double largest)
{
    char* end = nullptr;
    const double value = detail::parseDouble(text.c_str(), text.c_str() + text.size(), &end);
    requireNumber(text, end, Kind::FloatingPoint);
    // NaN passes: every comparison with it is false.
    if (value < -largest || value > largest)
        throwOutOfRange(text);
    return value;
}

} // namespace

template <> signed char lexical_cast<signed char>(const std::string& text) { return castSigned<signed char>(text); }
template <> unsigned char lexical_cast<unsigned char>(const std::string& text) { return castUnsigned<unsigned char>(text); }
template <> short lexical_cast<short>(const std::string& text) { return castSigned<short>(text); }
template <> unsigned short lexical_cast<unsigned short>(const std::string& text) { return castUnsigned<unsigned short>(text); }
template <> int lexical_cast<int>(const std::string& text) { return castSigned<int>(text); }
template <> unsigned int lexical_cast<unsigned int>(const std::string& text) { return castUnsigned<unsigned int>(text); }
template <> long long lexical_cast<long long>(const std::string& text) { return castSigned<long long>(text); }
template <> unsigned long long lexical_cast<unsigned long long>(const std::string& text) { return castUnsigned<unsigned long long>(text); }

template <> float lexical_cast<float>(const std::string& text)
{
    return static_cast<float>(castDouble(text, std::numeric_limits<float>::max()));
}

template <> double lexical_cast<double>(const std::string& text)
{
    return castDouble(text, std::numeric_limits<double>::max());
}

} // namespace vantrex
