#pragma once
// A request text of the automation status server taken apart: the name is
// everything before the first "(", exactly as received; the arguments are
// the text up to the next ")" (or the end), in pieces split at "," and then
// at "=": keys trimmed and lower-cased, values trimmed. The first value of
// a repeated key stays; a piece without "=" is skipped.

#include <QString>

#include <cstdint>
#include <map>
#include <set>
#include <string>

namespace vantrex {
namespace sdk {
namespace ui {
namespace common {
namespace intern {

struct StatusRequest {
    QString name;
    // UTF-8 keys and values.
    std::map<std::string, std::string> arguments;
    // Keys whose piece held more than one "=": their value would be cut.
    std::set<std::string> malformedArguments;
    // More than one "(" or ")", or text after the ")".
    bool malformed = false;
};

StatusRequest parseStatusRequest(const QString& text);

// Replies echo at most this many characters of a request's name.
constexpr int maxEchoedNameLength = 64;
// The name as a reply echoes it: cut to its first maxEchoedNameLength
// characters (never between the two halves of a surrogate pair).
QString echoedName(const QString& name);

// Reads the arguments a request needs. The first failure is kept as the
// reply value: "Missing Argument: <key>" or "Malformed Argument: <key>".
class ArgumentReader {
public:
    explicit ArgumentReader(const StatusRequest& request) : m_request(request) {}

    bool text(const std::string& key, std::string& value);
    // A signed 32-bit decimal number at the start of the value; what
    // follows its digits is ignored.
    bool number(const std::string& key, int32_t& value);
    // A number; any but 0 is true.
    bool flag(const std::string& key, bool& value);

    const std::string& error() const { return m_error; }

private:
    const std::string* find(const std::string& key);
    bool fail(const char* what, const std::string& key);

    const StatusRequest& m_request;
    std::string m_error;
};

} // namespace intern
} // namespace common
} // namespace ui
} // namespace sdk
} // namespace vantrex
