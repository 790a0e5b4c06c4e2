#pragma once
// Splits a text at a set of delimiter characters and hands the tokens out
// one by one. Delimiters end a token and are dropped; runs of delimiters
// give no empty tokens.

#include <zqcorebase/zqcorebase_export.h>

#include <memory>
#include <string>
#include <vector>

namespace vantrexzq {

class ZQCOREBASE_EXPORT StringTokenizer {
public:
    // A null delimiter set splits nothing off; a null text has no tokens.
    explicit StringTokenizer(const char* delimiters);

    // Replaces the tokens with those of the text; the cursor goes to the
    // first token.
    void tokenize(const char* text);
    void reset(const char* text) { tokenize(text); }

    // The token under the cursor, then the cursor moves on; null after the
    // last token, at every further call. The text stays valid while the
    // tokenizer lives and is not reset.
    const char* nextToken();

    const std::vector<std::string>& tokens() const { return m_tokens; }

private:
    std::string m_delimiters;
    std::vector<std::string> m_tokens;
    std::size_t m_cursor = 0;
};

// A tokenizer over the text, split at once.
ZQCOREBASE_EXPORT std::unique_ptr<StringTokenizer> makeStringTokenizer(const char* delimiters, const char* text);

} // namespace vantrexzq
