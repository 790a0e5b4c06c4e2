#pragma once
// Messages to the user through the engine's message box.
//
// A message is either a plain text, shown as it is, or a format written in
// the program (a string literal) with printf conversions whose arguments are
// taken as data: every conversion takes the next argument whatever its
// type, a missing argument prints nothing, "%n" writes nothing, and a text
// that arrives at run time is never read as a format. The formatted text is
// cut to the message buffer: the larger of the format length + 256 and 1000
// bytes, the terminator included.
//
// No box appears in engine batch mode (every kind answers true, a question
// counts as yes), nor while one of the program's own macro commands runs,
// except for errors. Main thread; the engine lock is taken inside.

#include <zqcore/zqcore_export.h>

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace vantrexzq {

// The engine's message kinds as the program uses them.
enum MessageKind : int {
    MessageError = 0,
    MessageWarning = 1,
    MessageInformation = 2,
    MessageQuestion = 4, // yes/no
};

// One argument of a formatted message, held as data.
class ZQCORE_EXPORT MessageArg {
public:
    enum class Kind { Signed, Unsigned, Real, Text, Pointer };

    template <typename T, std::enable_if_t<std::is_integral_v<T> && std::is_signed_v<T>, int> = 0>
    MessageArg(T value) : m_kind(Kind::Signed), m_signed(value)
    {
    }
    template <typename T, std::enable_if_t<std::is_integral_v<T> && std::is_unsigned_v<T>, int> = 0>
    MessageArg(T value) : m_kind(Kind::Unsigned), m_unsigned(value)
    {
    }
    template <typename T, std::enable_if_t<std::is_enum_v<T>, int> = 0>
    MessageArg(T value) : MessageArg(static_cast<std::underlying_type_t<T>>(value))
    {
    }
    MessageArg(double value) : m_kind(Kind::Real), m_real(value) {}
    MessageArg(float value) : m_kind(Kind::Real), m_real(value) {}
    MessageArg(long double value) : m_kind(Kind::Real), m_real(static_cast<double>(value)) {}
    // A null text prints as "(null)".
    MessageArg(const char* value) : m_kind(Kind::Text), m_text(value ? value : "(null)") {}
    MessageArg(char* value) : MessageArg(static_cast<const char*>(value)) {}
    MessageArg(const std::string& value) : m_kind(Kind::Text), m_text(value) {}
    MessageArg(std::string_view value) : m_kind(Kind::Text), m_text(value) {}
    MessageArg(const void* value) : m_kind(Kind::Pointer), m_unsigned(reinterpret_cast<std::uintptr_t>(value)) {}

    Kind kind() const { return m_kind; }
    long long asSigned() const;
    unsigned long long asUnsigned() const;
    double asReal() const;
    // Numbers as their decimal text.
    std::string asText() const;

private:
    Kind m_kind;
    long long m_signed = 0;
    unsigned long long m_unsigned = 0;
    double m_real = 0.0;
    std::string m_text;
};

// max(formatLength + 256, 1000): 744 characters get 1000 bytes, 745 get 1001.
ZQCORE_EXPORT std::size_t messageBufferSize(std::size_t formatLength);

// The format with its conversions filled from the arguments, cut to at most
// capacity - 1 bytes (never inside a UTF-8 sequence). Conversions: d i u o x
// X f F e E g G a A c s p n %, with flags, width and precision ("*" takes an
// argument); length modifiers are read and ignored. An unknown conversion is
// copied as it is.
ZQCORE_EXPORT std::string formatMessage(std::string_view format, const std::vector<MessageArg>& args,
                                        std::size_t capacity);

// Shows the text as it is (also a text given as a char pointer); true for
// yes or OK, and when no box was shown.
ZQCORE_EXPORT bool showMessageBox(const std::string& text, int kind);

// Shows the formatted message (see above).
ZQCORE_EXPORT bool showFormattedMessageBox(std::string_view format, int kind, const std::vector<MessageArg>& args);

// The format must be a string literal of the program.
template <std::size_t N, typename... Args>
bool showMessageBox(const char (&format)[N], int kind, const Args&... args)
{
    return showFormattedMessageBox(std::string_view(format, ::strnlen(format, N)), kind, {MessageArg(args)...});
}

// Asks before an existing file (not a folder) is overwritten; true to go on
// writing. Answers true without asking in batch mode and while a program
// macro command runs.
ZQCORE_EXPORT bool confirmOverwrite(const std::string& path);

} // namespace vantrexzq
