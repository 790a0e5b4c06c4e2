#include "JavaScriptText.h"

namespace vantrex {
namespace ui {

QString javaScriptLiteral(const QString& text)
{
    QString literal;
    literal.reserve(text.size() + 8);
    literal += QLatin1Char('\'');
    for (const QChar c : text) {
        switch (c.unicode()) {
        case '\\': literal += QLatin1String("\\\\"); break;
        case '\'': literal += QLatin1String("\\'"); break;
        case '"': literal += QLatin1String("\\\""); break;
        case '\n': literal += QLatin1String("\\n"); break;
        case '\r': literal += QLatin1String("\\r"); break;
        case 0x2028: literal += QLatin1String("\\u2028"); break;
        case 0x2029: literal += QLatin1String("\\u2029"); break;
        default: literal += c; break;
        }
    }
    literal += QLatin1Char('\'');
    return literal;
}

QString javaScriptCall(const QString& function, const std::vector<QString>& arguments)
{
    QString call = function + QLatin1Char('(');
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        if (i > 0)
            call += QLatin1String(", ");
        call += javaScriptLiteral(arguments[i]);
    }
    call += QLatin1String(");");
    return call;
}

} // namespace ui
} // namespace vantrex
