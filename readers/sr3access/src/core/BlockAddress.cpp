#include <sr3access/core/BlockAddress.h>

#include <cstdlib>

namespace SR3Core {

namespace {

int32_t numberAt(const std::string& text, size_t start)
{
    return static_cast<int32_t>(std::strtol(text.c_str() + start, nullptr, 10));
}

} // namespace

std::vector<BlockTriple> parseBlockTriples(const std::string& text)
{
    std::vector<BlockTriple> triples;
    int state = 0;
    BlockTriple current{0, 0, 0};
    size_t tokenStart = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '-')
            return triples;
        if (c == ' ' && text[tokenStart] == ' ') {
            tokenStart = i + 1;
            continue;
        }
        if (c == ' ' || c == ',') {
            current[static_cast<size_t>(state)] = numberAt(text, tokenStart);
            if (++state == 3) {
                triples.push_back(current);
                state = 0;
            }
            tokenStart = i + 1;
        } else if (c == '/') {
            if (state == 2) {
                current[2] = numberAt(text, tokenStart);
                triples.push_back(current);
                state = 0;
            }
            tokenStart = i + 1;
        }
    }
    if (state == 2 && tokenStart <= text.size()) {
        current[2] = numberAt(text, tokenStart);
        triples.push_back(current);
    }
    return triples;
}

BlockAddress parseBlockAddress(const std::string& text)
{
    return {text, parseBlockTriples(text)};
}

} // namespace SR3Core
