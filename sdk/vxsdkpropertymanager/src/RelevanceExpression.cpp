#include <vxsdkpropertymanager/RelevanceExpression.h>

#include <exception/ExceptionBase.h>

#include <boost/bind/bind.hpp>

namespace vantrex {
namespace sdk {
namespace ui {
namespace propertymanager {

RelevanceExpression::RelevanceExpression(boost::shared_ptr<const RelevanceInterface> first)
    : m_cachedAnswer(first ? first->isRelevant() : false)
{
    addExpressionPair(First, std::move(first));
}

// The connections go first, then the terms.
RelevanceExpression::~RelevanceExpression() = default;

RelevanceExpression& RelevanceExpression::aand(boost::shared_ptr<const RelevanceInterface> relevance)
{
    addExpressionPair(And, std::move(relevance));
    return *this;
}

RelevanceExpression& RelevanceExpression::oor(boost::shared_ptr<const RelevanceInterface> relevance)
{
    addExpressionPair(Or, std::move(relevance));
    return *this;
}

bool RelevanceExpression::isRelevant() const
{
    bool result = m_terms.front().second->isRelevant();
    for (auto it = m_terms.begin() + 1; it != m_terms.end(); ++it) {
        if (it->first == And) {
            if (result)
                result = it->second->isRelevant();
        } else if (it->first == Or) {
            if (!result)
                result = it->second->isRelevant();
        }
    }
    return result;
}

RelevanceExpression::operator boost::shared_ptr<const RelevanceExpression>() const { return shared_from_this(); }
RelevanceExpression::operator boost::shared_ptr<RelevanceExpression>() { return shared_from_this(); }
RelevanceExpression::operator boost::shared_ptr<const RelevanceInterface>() const { return shared_from_this(); }
RelevanceExpression::operator boost::shared_ptr<RelevanceInterface>() { return shared_from_this(); }

void RelevanceExpression::childRelevanceChanged()
{
    const bool answer = isRelevant();
    if (answer == m_cachedAnswer)
        return;
    m_cachedAnswer = answer;
    relevanceChanged();
}

void RelevanceExpression::addExpressionPair(BoolOp_e op, boost::shared_ptr<const RelevanceInterface> relevance)
{
    if (!relevance)
        throw InvalidArgumentException("A relevance expression cannot hold an empty relevance.");
    const RelevanceInterface& term = *relevance;
    m_terms.emplace_back(op, std::move(relevance));
    m_connections.add(term.connectToRelevanceChanged(boost::bind(&RelevanceExpression::childRelevanceChanged, this)));
    childRelevanceChanged();
}

} // namespace propertymanager
} // namespace ui
} // namespace sdk
} // namespace vantrex
