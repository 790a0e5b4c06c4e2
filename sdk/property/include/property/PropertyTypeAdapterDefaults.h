#pragma once
// The default conversions of a PropertyTypeAdapter<S, T> (S presented, T
// adapted). To the adapted type: boost::lexical_cast, so text must be a
// whole number and an integer out of the target's range fails. To the
// presented type: the value is written to a string stream with the stream's
// defaults (a double as "%g" with six significant digits) and read back as
// S with the default extraction (a string up to the first blank, an integer
// as the longest leading integer). A failed conversion throws a
// vantrex::ExceptionBase without message, which the adapter turns into an
// invalid value.

#include <exception/ExceptionBase.h>

#include <boost/lexical_cast.hpp>

#include <sstream>

namespace vantrex {

template <typename S, typename T>
struct PropertyTypeAdapterDefaults {
    static S toPresented(const T& value)
    {
        std::stringstream stream;
        stream << value;
        S presented{};
        stream >> presented;
        if (stream.fail() || stream.bad())
            throw ExceptionBase();
        return presented;
    }

    static T fromPresented(const S& value)
    {
        try {
            return boost::lexical_cast<T>(value);
        } catch (const boost::bad_lexical_cast&) {
            throw ExceptionBase();
        }
    }
};

} // namespace vantrex
