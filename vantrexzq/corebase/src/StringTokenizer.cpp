#include <zqcorebase/StringTokenizer.h>

#include <boost/tokenizer.hpp>

namespace vantrexzq {

StringTokenizer::StringTokenizer(const char* delimiters) : m_delimiters(delimiters ? delimiters : "") {}

void StringTokenizer::tokenize(const char* text)
{
    m_tokens.clear();
    m_cursor = 0;
    if (!text)
        return;
    const std::string source(text);
    const boost::char_separator<char> separator(m_delimiters.c_str(), "", boost::drop_empty_tokens);
    for (const std::string& token : boost::tokenizer<boost::char_separator<char>>(source, separator))
        m_tokens.push_back(token);
}

const char* StringTokenizer::nextToken()
{
    if (m_cursor >= m_tokens.size())
        return nullptr;
    return m_tokens[m_cursor++].c_str();
}

std::unique_ptr<StringTokenizer> makeStringTokenizer(const char* delimiters, const char* text)
{
    auto tokenizer = std::make_unique<StringTokenizer>(delimiters);
    tokenizer->tokenize(text);
    return tokenizer;
}

} // namespace vantrexzq
