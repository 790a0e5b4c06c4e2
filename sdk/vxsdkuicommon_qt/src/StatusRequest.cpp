#include "StatusRequest.h"

#include <QRegularExpression>
#include <QStringList>

#include <locale>
#include <sstream>

namespace vantrex {
namespace sdk {
namespace ui {
namespace common {
namespace intern {

StatusRequest parseStatusRequest(const QString& text)
{
    static const QRegularExpression parentheses(QStringLiteral("[()]"));
    const QStringList parts = text.split(parentheses);

    StatusRequest request;
    request.name = parts.value(0);
    request.malformed = parts.size() > 3 || (parts.size() == 3 && !parts.at(2).isEmpty());
    if (parts.size() < 2)
        return request;

    for (const QString& piece : parts.at(1).split(QLatin1Char(','))) {
        const QStringList keyAndValue = piece.split(QLatin1Char('='));
        if (keyAndValue.size() < 2)
            continue;
        const std::string key = keyAndValue.at(0).trimmed().toLower().toStdString();
        const std::string value = keyAndValue.at(1).trimmed().toStdString();
        const bool inserted = request.arguments.emplace(key, value).second;
        if (inserted && keyAndValue.size() > 2)
            request.malformedArguments.insert(key);
    }
    return request;
}

QString echoedName(const QString& name)
{
    if (name.size() <= maxEchoedNameLength)
        return name;
    int length = maxEchoedNameLength;
    if (name.at(length - 1).isHighSurrogate())
        --length;
    return name.left(length);
}

const std::string* ArgumentReader::find(const std::string& key)
{
    const auto it = m_request.arguments.find(key);
    if (it == m_request.arguments.end()) {
        fail("Missing Argument: ", key);
        return nullptr;
    }
    if (m_request.malformedArguments.count(key) != 0) {
        fail("Malformed Argument: ", key);
        return nullptr;
    }
    return &it->second;
}

bool ArgumentReader::fail(const char* what, const std::string& key)
{
    if (m_error.empty())
        m_error = what + key;
    return false;
}

bool ArgumentReader::text(const std::string& key, std::string& value)
{
    const std::string* found = find(key);
    if (!found)
        return false;
    value = *found;
    return true;
}

bool ArgumentReader::number(const std::string& key, int32_t& value)
{
    const std::string* found = find(key);
    if (!found)
        return false;
    std::istringstream stream(*found);
    stream.imbue(std::locale::classic());
    int32_t read = 0;
    if (!(stream >> read))
        return fail("Malformed Argument: ", key);
    value = read;
    return true;
}

bool ArgumentReader::flag(const std::string& key, bool& value)
{
    int32_t read = 0;
    if (!number(key, read))
        return false;
    value = read != 0;
    return true;
}

} // namespace intern
} // namespace common
} // namespace ui
} // namespace sdk
} // namespace vantrex
