#pragma once
// Turns the text of a line edit into a value of the bound type. Numbers are
// read from the start of the text without skipping blanks (" 42" fails,
// "12abc" gives 12); a failure throws InvalidArgumentException
// "Cannot convert \"<text>\" to <type>". Any other type is refused with
// "Unsupported type for conversion: <type>". Type names are readable
// ("double", "int", "ExportFormat_e").

#include <exception/ExceptionBase.h>

#include <boost/core/demangle.hpp>

#include <sstream>
#include <string>
#include <typeinfo>

namespace vantrex {
namespace sdk {
namespace ui {
namespace dialogs {
namespace propertybindings {
namespace intern {

template <typename T>
std::string readableTypeName()
{
    return boost::core::demangle(typeid(T).name());
}

class StringConverter {
public:
    explicit StringConverter(std::string text) : m_text(std::move(text)) {}
    virtual ~StringConverter() = default;

    virtual void convert(std::string& out) const
    {
        if (&out != &m_text)
            out = m_text;
    }
    virtual void convert(double& out) const { readNumber(out); }
    virtual void convert(long long& out) const { readNumber(out); }
    virtual void convert(int& out) const { readNumber(out); }
    virtual void convert(short& out) const { readNumber(out); }

    template <typename E>
    void convert(E&) const
    {
        throw vantrex::InvalidArgumentException("Unsupported type for conversion: " + readableTypeName<E>());
    }

private:
    template <typename N>
    void readNumber(N& out) const
    {
        std::stringstream stream(m_text);
        stream >> std::noskipws;
        N value{};
        stream >> value;
        if (stream.fail() || stream.bad())
            throw vantrex::InvalidArgumentException("Cannot convert \"" + m_text + "\" to " + readableTypeName<N>());
        out = value;
    }

    std::string m_text;
};

} // namespace intern
} // namespace propertybindings
} // namespace dialogs
} // namespace ui
} // namespace sdk
} // namespace vantrex
