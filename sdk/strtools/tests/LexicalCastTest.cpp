#include <strtools/LexicalCast.h>

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <type_traits>
#include <vector>

using vantrex::bad_lexical_cast;
using vantrex::bad_numeric_cast;
using vantrex::lexical_cast;

namespace {

template <typename T>
std::string shown(T value)
{
    if constexpr (std::is_floating_point_v<T>) {
        char buffer[64];
        std::snprintf(buffer, sizeof buffer, "%.9g", static_cast<double>(value));
        return buffer;
    } else {
        return std::to_string(+value); // + shows the char types as numbers
    }
}

// The value, or the exception's type and message.
template <typename T>
std::string castResult(const std::string& text)
{
    try {
        return shown(lexical_cast<T>(text));
    } catch (const bad_lexical_cast& e) {
        return std::string("bad_lexical_cast: ") + e.what();
    } catch (const bad_numeric_cast& e) {
        return std::string("bad_numeric_cast: ") + e.what();
    }
}

std::string notInteger(const std::string& text)
{
    return "bad_lexical_cast: Could not convert \"" + text + "\" to a integer value";
}

std::string notFloating(const std::string& text)
{
    return "bad_lexical_cast: Could not convert \"" + text + "\" to a floating point value";
}

std::string outOfRange(const std::string& text)
{
    return "bad_numeric_cast: Conversion of \"" + text
        + "\" results in a value larger or smaller than type specified type";
}

struct Case {
    const char* type;
    std::string (*cast)(const std::string&);
    std::string text;
    std::string expected;
};

} // namespace

TEST(LexicalCast, TableOfConversions)
{
    const std::vector<Case> cases = {
        {"int", castResult<int>, "42", "42"},
        {"int", castResult<int>, " 42", "42"},
        {"int", castResult<int>, "42 x", "42"},
        {"int", castResult<int>, "42\tx", "42"},
        {"int", castResult<int>, "+42", "42"},
        {"int", castResult<int>, std::string("42\0x", 4), "42"},
        {"int", castResult<int>, "42x", notInteger("42x")},
        {"int", castResult<int>, "", notInteger("")},
        {"int", castResult<int>, "x", notInteger("x")},
        {"int", castResult<int>, "abc", notInteger("abc")},
        {"int", castResult<int>, "-", notInteger("-")},
        {"int", castResult<int>, "4.5", notInteger("4.5")},
        {"int", castResult<int>, "2147483647", "2147483647"},
        {"int", castResult<int>, "2147483648", outOfRange("2147483648")},
        {"int", castResult<int>, "-2147483648", "-2147483648"},
        {"int", castResult<int>, "-99999999999999999999", outOfRange("-99999999999999999999")},
        {"signed char", castResult<signed char>, "-128", "-128"},
        {"signed char", castResult<signed char>, "-129", outOfRange("-129")},
        {"unsigned char", castResult<unsigned char>, "255", "255"},
        {"unsigned char", castResult<unsigned char>, "256", outOfRange("256")},
        {"unsigned char", castResult<unsigned char>, "-1", outOfRange("-1")},
        {"short", castResult<short>, "-32768", "-32768"},
        {"short", castResult<short>, "32768", outOfRange("32768")},
        {"unsigned short", castResult<unsigned short>, "65535", "65535"},
        {"unsigned short", castResult<unsigned short>, "65536", outOfRange("65536")},
        {"unsigned int", castResult<unsigned int>, "4294967295", "4294967295"},
        {"unsigned int", castResult<unsigned int>, "-1", outOfRange("-1")},
        {"unsigned int", castResult<unsigned int>, "1e3", notInteger("1e3")},
        {"long long", castResult<long long>, "99999999999999999999", "9223372036854775807"},
        {"long long", castResult<long long>, "-99999999999999999999", "-9223372036854775808"},
        {"long long", castResult<long long>, "12 apples", "12"},
        {"unsigned long long", castResult<unsigned long long>, "-1", "18446744073709551615"},
        {"unsigned long long", castResult<unsigned long long>, "99999999999999999999", "18446744073709551615"},
        {"float", castResult<float>, "1.5", "1.5"},
        {"float", castResult<float>, "3.4028234663852886e38", "3.40282347e+38"},
        {"float", castResult<float>, "1e39", outOfRange("1e39")},
        {"float", castResult<float>, "-1e39", outOfRange("-1e39")},
        {"float", castResult<float>, "inf", outOfRange("inf")},
        {"float", castResult<float>, "nan", "nan"},
        {"float", castResult<float>, "1e", notFloating("1e")},
        {"double", castResult<double>, "0x1p4", "16"},
        {"double", castResult<double>, "-.5e1", "-5"},
        {"double", castResult<double>, "1e308", "1e+308"},
        {"double", castResult<double>, "1e999", outOfRange("1e999")},
        {"double", castResult<double>, "inf", outOfRange("inf")},
        {"double", castResult<double>, "-Infinity", outOfRange("-Infinity")},
        {"double", castResult<double>, "NaN", "nan"},
        {"double", castResult<double>, "2.5 m", "2.5"},
        {"double", castResult<double>, "2.5m", notFloating("2.5m")},
        {"double", castResult<double>, "1,5", notFloating("1,5")},
        {"double", castResult<double>, "", notFloating("")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.type) + " of \"" + c.text + "\"");
        EXPECT_EQ(c.expected, c.cast(c.text));
    }
}

TEST(LexicalCast, NaNComesBackAsNaN)
{
    EXPECT_TRUE(std::isnan(lexical_cast<double>("nan")));
    EXPECT_TRUE(std::isnan(lexical_cast<float>("-nan")));
}

TEST(LexicalCast, ExceptionsAreExceptionBases)
{
    try {
        lexical_cast<int>("abc");
        FAIL() << "no exception";
    } catch (const vantrex::ExceptionBase& e) {
        EXPECT_EQ("Could not convert \"abc\" to a integer value", e.message());
        EXPECT_STREQ(e.message().c_str(), e.what());
        EXPECT_EQ(nullptr, e.cause());
    }
    EXPECT_THROW(lexical_cast<short>("40000"), std::exception);

    const bad_numeric_cast original("too large");
    bad_numeric_cast copy(original);
    EXPECT_EQ("too large", copy.message());
    bad_lexical_cast assigned;
    EXPECT_STREQ("", assigned.what());
    assigned = bad_lexical_cast("no number");
    EXPECT_EQ("no number", assigned.message());
}
