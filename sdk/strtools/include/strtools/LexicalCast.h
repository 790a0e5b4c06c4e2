#pragma once
// Text to number conversions with exact error messages.

#include <strtools/strtools_export.h>

#include <exception/ExceptionBase.h>

#include <string>
#include <type_traits>

namespace vantrex {

// The text is not a number.
class STRTOOLS_EXPORT bad_lexical_cast : public ExceptionBase {
public:
    bad_lexical_cast();
    explicit bad_lexical_cast(const std::string& message);
    bad_lexical_cast(const bad_lexical_cast& other);
    bad_lexical_cast& operator=(const bad_lexical_cast& other);
    ~bad_lexical_cast() override;
};

// The number does not fit the requested type.
class STRTOOLS_EXPORT bad_numeric_cast : public ExceptionBase {
public:
    bad_numeric_cast();
    explicit bad_numeric_cast(const std::string& message);
    bad_numeric_cast(const bad_numeric_cast& other);
    bad_numeric_cast& operator=(const bad_numeric_cast& other);
    ~bad_numeric_cast() override;
};

// Converts text (read up to its first NUL) to T. The text is a number when the
// parse (strtoll / strtoull base 10, strtod for float and double, in the "C"
// locale; leading white space and a sign allowed) takes at least one character
// and is followed by the end of the text or a white-space character:
// "12 apples" gives 12, "12x" throws bad_lexical_cast. Values outside the
// range of the types up to 32 bits and of float, and the infinities for
// double, throw bad_numeric_cast; the 64-bit types take the clamped value of
// the parse. Offered for signed/unsigned char, short, int, long long and for
// float and double only.
template <typename T>
T lexical_cast(const std::string&)
{
    static_assert(!std::is_same_v<T, T>, "vantrex::lexical_cast is not offered for this type");
    return T();
}

template <> STRTOOLS_EXPORT signed char lexical_cast<signed char>(const std::string& text);
template <> STRTOOLS_EXPORT unsigned char lexical_cast<unsigned char>(const std::string& text);
template <> STRTOOLS_EXPORT short lexical_cast<short>(const std::string& text);
template <> STRTOOLS_EXPORT unsigned short lexical_cast<unsigned short>(const std::string& text);
template <> STRTOOLS_EXPORT int lexical_cast<int>(const std::string& text);
template <> STRTOOLS_EXPORT unsigned int lexical_cast<unsigned int>(const std::string& text);
template <> STRTOOLS_EXPORT long long lexical_cast<long long>(const std::string& text);
template <> STRTOOLS_EXPORT unsigned long long lexical_cast<unsigned long long>(const std::string& text);
template <> STRTOOLS_EXPORT float lexical_cast<float>(const std::string& text);
template <> STRTOOLS_EXPORT double lexical_cast<double>(const std::string& text);

} // namespace vantrex
