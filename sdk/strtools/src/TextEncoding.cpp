#include <strtools/TextEncoding.h>

#include <QByteArray>
#include <QDebug>
#include <QMessageLogger>
#include <QString>
#include <QTextCodec>

#include <cstring>
#include <type_traits>

namespace vantrex {
namespace {

constexpr char32_t replacementCharacter = 0xFFFD;

bool inRange(unsigned char byte, unsigned char low, unsigned char high)
{
    return byte >= low && byte <= high;
}

void appendUtf8(std::string& out, char32_t c)
{
    if ((c >= 0xD800 && c <= 0xDFFF) || c > 0x10FFFF)
        c = replacementCharacter;
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

} // namespace

std::wstring utf8ToWideString(const std::string& text)
{
    static_assert(sizeof(wchar_t) == 4, "wide text is UTF-32 on this platform");
    const auto* bytes = reinterpret_cast<const unsigned char*>(text.c_str());
    const size_t size = std::strlen(text.c_str());
    std::wstring out;
    out.reserve(size);
    size_t i = 0;
    while (i < size) {
        const unsigned char lead = bytes[i];
        if (lead < 0x80) {
            out += static_cast<wchar_t>(lead);
            ++i;
            continue;
        }
        // Continuation bytes needed, the allowed range of the first one
        // (which excludes overlong forms, surrogates and values past U+10FFFF).
        int needed = 0;
        unsigned char low = 0x80, high = 0xBF;
        char32_t value = 0;
        if (inRange(lead, 0xC2, 0xDF)) {
            needed = 1;
            value = lead & 0x1F;
        } else if (inRange(lead, 0xE0, 0xEF)) {
            needed = 2;
            value = lead & 0x0F;
            if (lead == 0xE0)
                low = 0xA0;
            else if (lead == 0xED)
                high = 0x9F;
        } else if (inRange(lead, 0xF0, 0xF4)) {
            needed = 3;
            value = lead & 0x07;
            if (lead == 0xF0)
                low = 0x90;
            else if (lead == 0xF4)
                high = 0x8F;
        } else {
            out += static_cast<wchar_t>(replacementCharacter);
            ++i;
            continue;
        }
        size_t j = i + 1;
        int taken = 0;
        while (taken < needed && j < size && inRange(bytes[j], low, high)) {
            value = (value << 6) | (bytes[j] & 0x3F);
            low = 0x80;
            high = 0xBF;
            ++j;
            ++taken;
        }
        // An ill-formed sequence is replaced as a whole: the lead byte with
        // the continuation bytes that were still valid.
        out += static_cast<wchar_t>(taken == needed ? value : replacementCharacter);
        i = j;
    }
    return out;
}

std::string wideStringToUtf8(const wchar_t* text)
{
    std::string out;
    if (!text)
        return out;
    for (const wchar_t* p = text; *p; ++p)
        appendUtf8(out, static_cast<char32_t>(static_cast<std::make_unsigned_t<wchar_t>>(*p)));
    return out;
}

bool isUtf8(const char* text)
{
    if (!text || !*text)
        return true;
    QTextCodec* codec = QTextCodec::codecForName("UTF-8");
    QTextCodec::ConverterState state;
    codec->toUnicode(text, static_cast<int>(std::strlen(text)), &state);
    return state.invalidChars == 0;
}

bool isUtf8Checked(const char* text, const std::string& file, int line)
{
    if (isUtf8(text))
        return true;
    const QString message = QStringLiteral("Internal error: Invalid UTF-8 string:\n"
                                           "\n"
                                           "String: \"%1\"\n"
                                           "File: %2\n"
                                           "Line: %3\n")
                                .arg(QString::fromUtf8(text), QString::fromStdString(file),
                                     QString::number(line));
    QMessageLogger().debug().noquote() << message;
    return true;
}

bool containsNonASCIICharacters(const char* text)
{
    if (!text)
        return false;
    const QString decoded = QString::fromUtf8(text);
    for (const QChar c : decoded) {
        if (c.unicode() >= 128)
            return true;
    }
    return false;
}

char* strToUtf8(const std::string& text)
{
    const QByteArray encoded = QString::fromUtf8(text.c_str()).toUtf8();
    const size_t size = static_cast<size_t>(encoded.size());
    char* buffer = new char[size + 1];
    std::memcpy(buffer, encoded.constData(), size);
    buffer[size] = '\0';
    return buffer;
}

} // namespace vantrex
