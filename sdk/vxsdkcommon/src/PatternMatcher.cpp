#include <vxsdkcommon/PatternMatcher.h>

#include <QRegExp>
#include <QString>

namespace vantrex {
namespace ui {

class PatternMatcher::Impl {
public:
    QRegExp expression;
    PatternType_e type = PatternType_Wildcard;
};

namespace {

QString wildcardText(const std::string& pattern)
{
    if (pattern.empty())
        return QStringLiteral("*");
    return QStringLiteral("%1%2%1").arg(QStringLiteral("*"), 0, QLatin1Char(' ')).arg(
        QString::fromUtf8(pattern.data(), static_cast<int>(pattern.size())), 0, QLatin1Char(' '));
}

QString regularExpressionText(const std::string& pattern)
{
    std::string text = pattern.empty() ? std::string("^.*$") : pattern;
    if (text.front() != '^')
        text.insert(0, "^.*");
    if (text.back() != '$')
        text += ".*$";
    return QString::fromUtf8(text.data(), static_cast<int>(text.size()));
}

} // namespace

PatternMatcher::PatternMatcher(const std::string& pattern, PatternType_e type) : m_impl(new Impl)
{
    m_impl->type = type;
    if (type == PatternType_Wildcard)
        m_impl->expression = QRegExp(wildcardText(pattern), Qt::CaseInsensitive, QRegExp::Wildcard);
    else if (type == PatternType_RegularExpression)
        m_impl->expression = QRegExp(regularExpressionText(pattern), Qt::CaseInsensitive, QRegExp().patternSyntax());
}

PatternMatcher::~PatternMatcher() = default;

std::string PatternMatcher::pattern() const
{
    return m_impl->expression.pattern().toUtf8().toStdString();
}

PatternType_e PatternMatcher::type() const
{
    return m_impl->type;
}

bool PatternMatcher::isValid() const
{
    return m_impl->expression.isValid();
}

bool PatternMatcher::matches(const std::string& text) const
{
    return m_impl->expression.exactMatch(QString::fromUtf8(text.data(), static_cast<int>(text.size())));
}

} // namespace ui
} // namespace vantrex
