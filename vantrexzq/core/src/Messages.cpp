#include <zqcore/Messages.h>

#include <zqcore/EngineLock.h>
#include <zqcore/Services.h>

#include <zqcorebase/LoaderErrors.h>

#include <vxsdkbase/VexUtil.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>

namespace vantrexzq {

long long MessageArg::asSigned() const
{
    switch (m_kind) {
    case Kind::Signed: return m_signed;
    case Kind::Unsigned:
    case Kind::Pointer: return static_cast<long long>(m_unsigned);
    case Kind::Real:
        if (std::isfinite(m_real) && m_real > -9.2e18 && m_real < 9.2e18)
            return static_cast<long long>(m_real);
        return 0;
    case Kind::Text: break;
    }
    return 0;
}

unsigned long long MessageArg::asUnsigned() const
{
    switch (m_kind) {
    case Kind::Signed: return static_cast<unsigned long long>(m_signed);
    case Kind::Unsigned:
    case Kind::Pointer: return m_unsigned;
    case Kind::Real:
        if (std::isfinite(m_real) && m_real > -9.2e18 && m_real < 1.8e19)
            return m_real < 0 ? static_cast<unsigned long long>(static_cast<long long>(m_real))
                              : static_cast<unsigned long long>(m_real);
        return 0;
    case Kind::Text: break;
    }
    return 0;
}

double MessageArg::asReal() const
{
    switch (m_kind) {
    case Kind::Signed: return static_cast<double>(m_signed);
    case Kind::Unsigned:
    case Kind::Pointer: return static_cast<double>(m_unsigned);
    case Kind::Real: return m_real;
    case Kind::Text: break;
    }
    return 0.0;
}

std::string MessageArg::asText() const
{
    char buffer[64];
    switch (m_kind) {
    case Kind::Signed: return std::to_string(m_signed);
    case Kind::Unsigned: return std::to_string(m_unsigned);
    case Kind::Pointer: std::snprintf(buffer, sizeof buffer, "0x%llx", m_unsigned); return buffer;
    case Kind::Real: std::snprintf(buffer, sizeof buffer, "%g", m_real); return buffer;
    case Kind::Text: return m_text;
    }
    return std::string();
}

std::size_t messageBufferSize(std::size_t formatLength)
{
    return std::max<std::size_t>(formatLength + 256, 1000);
}

namespace {

// One conversion as read from the format.
struct Conversion {
    std::string flags;
    long width = -1;
    long precision = -1;
    char type = 0;
};

bool hasFlag(const Conversion& c, char flag)
{
    return c.flags.find(flag) != std::string::npos;
}

// The "#" flag means nothing to decimal integers.
Conversion withoutFlag(Conversion c, char flag)
{
    c.flags.erase(std::remove(c.flags.begin(), c.flags.end(), flag), c.flags.end());
    return c;
}

void appendPadded(std::string& out, const std::string& text, const Conversion& c)
{
    const std::size_t width = c.width > 0 ? static_cast<std::size_t>(c.width) : 0;
    const std::size_t pad = width > text.size() ? width - text.size() : 0;
    if (hasFlag(c, '-')) {
        out += text;
        out.append(pad, ' ');
    } else {
        out.append(pad, ' ');
        out += text;
    }
}

// The conversion rebuilt from what was read, for one value of a known type:
// the only formats ever given to snprintf.
template <typename T>
void appendNumber(std::string& out, const Conversion& c, const char* lengthModifier, T value)
{
    std::string pattern = "%" + c.flags;
    if (c.width >= 0)
        pattern += std::to_string(c.width);
    if (c.precision >= 0)
        pattern += "." + std::to_string(c.precision);
    pattern += lengthModifier;
    pattern += c.type;
    const int length = std::snprintf(nullptr, 0, pattern.c_str(), value);
    if (length <= 0)
        return;
    std::string text(static_cast<std::size_t>(length) + 1, '\0');
    std::snprintf(text.data(), text.size(), pattern.c_str(), value);
    text.resize(static_cast<std::size_t>(length));
    out += text;
}

// Digits of a width or precision, capped well above any buffer size.
long readCount(std::string_view format, std::size_t& i, long cap)
{
    long value = 0;
    while (i < format.size() && format[i] >= '0' && format[i] <= '9') {
        value = std::min(cap, value * 10 + (format[i] - '0'));
        ++i;
    }
    return value;
}

void cutToCapacity(std::string& text, std::size_t capacity)
{
    if (capacity == 0) {
        text.clear();
        return;
    }
    if (text.size() <= capacity - 1)
        return;
    std::size_t cut = capacity - 1;
    // Never leave half a UTF-8 sequence: drop the sequence the cut falls in.
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80)
        --cut;
    text.resize(cut);
}

} // namespace

std::string formatMessage(std::string_view format, const std::vector<MessageArg>& args, std::size_t capacity)
{
    std::string out;
    std::size_t next = 0;
    auto takeArg = [&]() -> const MessageArg* { return next < args.size() ? &args[next++] : nullptr; };
    // Widths and precisions beyond the buffer only make text that is cut.
    const long cap = static_cast<long>(std::min<std::size_t>(capacity, 1u << 20));

    std::size_t i = 0;
    while (i < format.size() && out.size() < capacity) {
        const char ch = format[i];
        if (ch != '%') {
            out += ch;
            ++i;
            continue;
        }
        const std::size_t start = i++;
        if (i < format.size() && format[i] == '%') {
            out += '%';
            ++i;
            continue;
        }
        Conversion c;
        while (i < format.size() && std::string_view("-+ #0").find(format[i]) != std::string_view::npos) {
            if (!hasFlag(c, format[i]))
                c.flags += format[i];
            ++i;
        }
        if (i < format.size() && format[i] == '*') {
            ++i;
            const MessageArg* arg = takeArg();
            const long long width = arg ? arg->asSigned() : 0;
            if (width < 0 && !hasFlag(c, '-'))
                c.flags += '-';
            c.width = static_cast<long>(std::min<long long>(cap, width < 0 ? -width : width));
        } else if (i < format.size() && format[i] >= '1' && format[i] <= '9') {
            c.width = readCount(format, i, cap);
        }
        if (i < format.size() && format[i] == '.') {
            ++i;
            if (i < format.size() && format[i] == '*') {
                ++i;
                const MessageArg* arg = takeArg();
                const long long precision = arg ? arg->asSigned() : -1;
                c.precision = precision < 0 ? -1 : static_cast<long>(std::min<long long>(cap, precision));
            } else {
                c.precision = readCount(format, i, cap);
            }
        }
        while (i < format.size() && std::string_view("hlLqjzt").find(format[i]) != std::string_view::npos)
            ++i;
        if (i >= format.size()) {
            out.append(format.substr(start));
            break;
        }
        c.type = format[i++];

        switch (c.type) {
        case 'd': case 'i': case 'u': case 'o': case 'x': case 'X':
        case 'f': case 'F': case 'e': case 'E': case 'g': case 'G': case 'a': case 'A': {
            const MessageArg* arg = takeArg();
            if (!arg)
                break;
            if (arg->kind() == MessageArg::Kind::Text) {
                Conversion asText = c;
                asText.precision = -1;
                appendPadded(out, arg->asText(), asText);
            } else if (c.type == 'd' || c.type == 'i') {
                appendNumber(out, withoutFlag(c, '#'), "ll", arg->asSigned());
            } else if (c.type == 'u') {
                appendNumber(out, withoutFlag(c, '#'), "ll", arg->asUnsigned());
            } else if (c.type == 'o' || c.type == 'x' || c.type == 'X') {
                appendNumber(out, c, "ll", arg->asUnsigned());
            } else {
                appendNumber(out, c, "", arg->asReal());
            }
            break;
        }
        case 'c': {
            const MessageArg* arg = takeArg();
            if (!arg)
                break;
            std::string text;
            if (arg->kind() == MessageArg::Kind::Text) {
                const std::string value = arg->asText();
                if (!value.empty())
                    text = value.substr(0, 1);
            } else {
                const char value = static_cast<char>(arg->asSigned());
                if (value != '\0')
                    text = std::string(1, value);
            }
            appendPadded(out, text, c);
            break;
        }
        case 's': {
            const MessageArg* arg = takeArg();
            if (!arg)
                break;
            std::string text = arg->asText();
            if (c.precision >= 0 && text.size() > static_cast<std::size_t>(c.precision))
                text.resize(static_cast<std::size_t>(c.precision));
            appendPadded(out, text, c);
            break;
        }
        case 'p': {
            const MessageArg* arg = takeArg();
            if (!arg)
                break;
            char buffer[32];
            std::snprintf(buffer, sizeof buffer, "0x%llx", arg->asUnsigned());
            appendPadded(out, buffer, c);
            break;
        }
        case 'n':
            takeArg(); // never written to
            break;
        default:
            out.append(format.substr(start, i - start));
            break;
        }
    }
    cutToCapacity(out, capacity);
    return out;
}

namespace {

// Decides under the lock whether a box may appear; the text is made only
// when it does.
template <typename MakeText>
bool showUnlessSilent(int kind, const MakeText& makeText)
{
    ZQAppLock lock;
    if (VexUtilMacroIsBatchModeActive() == TRUE)
        return true;
    if (programMacroCommandRunning() && kind != MessageError)
        return true;
    const std::string text = makeText();
    return VexUtilDialogMessageBox(text.c_str(), static_cast<MessageBoxType_e>(kind)) == TRUE;
}

} // namespace

bool showMessageBox(const std::string& text, int kind)
{
    return showUnlessSilent(kind, [&text] { return text; });
}

bool showFormattedMessageBox(std::string_view format, int kind, const std::vector<MessageArg>& args)
{
    const std::size_t capacity = messageBufferSize(format.size());
    return showUnlessSilent(kind, [&] { return formatMessage(format, args, capacity); });
}

bool confirmOverwrite(const std::string& path)
{
    ZQAppLock lock;
    if (!fileExists(path))
        return true;
    if (programMacroCommandRunning() || VexUtilMacroIsBatchModeActive() == TRUE)
        return true;
    const std::string question = "The file \"" + path + "\" exists. Are you sure you want to overwrite it?";
    return VexUtilDialogMessageBox(question.c_str(), MessageBoxType_YesNo) == TRUE;
}

} // namespace vantrexzq
