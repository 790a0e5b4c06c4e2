// Keyword text from anywhere (decks, include files): every read ends at the
// end of the file, and repeat counts never make more values than the bound
// a reader sets. The first byte chooses the reads; the rest is the file.
#include <zqcorebase/FileAscii.h>

#include <zqfuzz/FuzzFiles.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

using namespace vantrexzq;
using zqfuzz::require;

namespace {

constexpr std::int64_t kValueLimit = 1 << 16;

// The deck walk a grid reader makes: a keyword on its own line, then its
// data up to "/" read by the keyword's kind.
void readDeck(FileAscii& file, unsigned choice)
{
    std::vector<float> floats;
    std::vector<int> ints;
    std::vector<std::string> texts;
    std::string line;
    for (unsigned n = 0; file.readLine(line, " \t\r\n"); ++n) {
        if (line.empty() || line.rfind("--", 0) == 0)
            continue;
        std::int64_t added = 0;
        switch ((choice + line.size() + n) % 5) {
        case 0:
            added = file.readKeywordInts(ints);
            require(added == static_cast<std::int64_t>(ints.size()));
            break;
        case 1: {
            float minimum = 0.0f, maximum = 0.0f;
            added = file.readKeywordFloats(floats, minimum, maximum);
            require(added == static_cast<std::int64_t>(floats.size()));
            break;
        }
        case 2:
            added = file.readKeywordStrings(texts);
            break;
        case 3:
            added = file.readKeywordQuotedStrings(texts);
            break;
        default:
            added = file.readKeywordFloats(floats);
            break;
        }
        require(added <= kValueLimit);
    }
}

// The counted reads of the text formats that give their counts first.
void readCounted(FileAscii& file, unsigned choice)
{
    std::vector<std::string> tokens;
    std::vector<double> doubles;
    std::vector<float> floats;
    std::vector<int> ints;
    std::vector<std::string> lines;
    while (file.readTokens(tokens) > 0 || !file.isEof()) {
        const std::int64_t n = tokens.empty() ? 1 : static_cast<std::int64_t>(tokens.front().size()) * 7 % 100;
        switch ((choice + tokens.size()) % 6) {
        case 0:
            file.readDoubles(doubles, n);
            break;
        case 1:
            file.readFloats(floats, n, choice & 2);
            break;
        case 2:
            file.readInts(ints, n);
            break;
        case 3:
            file.readRepeatedFloats(floats, n);
            require(static_cast<std::int64_t>(floats.size()) <= n + kValueLimit);
            break;
        case 4:
            file.readLines(lines, n % 4);
            break;
        default:
            file.findLineStartingWith(tokens.empty() ? std::string() : tokens.back());
            break;
        }
        if (file.isEof())
            break;
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1)
        return 0;
    const unsigned choice = data[0];
    const std::string path = zqfuzz::writeInput("deck.txt", data + 1, size - 1);
    FileAscii file;
    require(file.open(path));
    file.setValueLimit(kValueLimit);
    if (choice & 1)
        readDeck(file, choice >> 1);
    else
        readCounted(file, choice >> 1);
    return 0;
}
