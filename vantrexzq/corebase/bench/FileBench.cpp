// Throughput of the file layer: keyword text as GRDECL decks hold it, and
// sequential record files in either byte order.
#include <zqcorebase/FileAscii.h>
#include <zqcorebase/FileFortran.h>
#include <zqcorebase/LoaderErrors.h>

#include <benchmark/benchmark.h>

#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

using namespace vantrexzq;

// A private folder for the generated files, removed at exit.
class BenchFolder {
public:
    BenchFolder()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "zqcorebase-bench-XXXXXX").string();
        if (::mkdtemp(pattern.data()))
            m_path = pattern;
    }
    ~BenchFolder()
    {
        std::error_code ignored;
        std::filesystem::remove_all(m_path, ignored);
    }
    std::string file(const std::string& name) const { return m_path + "/" + name; }

private:
    std::string m_path;
};

BenchFolder& benchFolder()
{
    static BenchFolder folder;
    return folder;
}

constexpr int cellsPerSide = 100; // 1M cells

// Appends the values of one keyword, 6 significant digits, 8 a line.
template <typename Next>
void appendKeyword(std::string& deck, const char* name, std::size_t count, Next&& next)
{
    deck += name;
    deck += '\n';
    char number[32];
    for (std::size_t i = 0; i < count; ++i) {
        const auto end = std::to_chars(number, number + sizeof(number), next(), std::chars_format::general, 6);
        deck += ' ';
        deck.append(number, end.ptr);
        if (i % 8 == 7)
            deck += '\n';
    }
    deck += "\n/\n\n";
}

// A GRDECL-like deck of 1M cells without repeat counts; its path.
const std::string& grdeclDeck()
{
    static const std::string path = [] {
        const std::size_t n = cellsPerSide;
        const std::size_t cells = n * n * n;
        std::mt19937 random(7);
        std::uniform_real_distribution<double> unit(0.0, 1.0);
        std::string deck = "-- generated deck\nSPECGRID\n 100 100 100 1 F /\n\n";
        std::size_t c = 0;
        appendKeyword(deck, "COORD", (n + 1) * (n + 1) * 6, [&] {
            const std::size_t value = c++;
            return value % 3 == 2 ? 2000.0 + 100.0 * unit(random) : 12.3456 * static_cast<double>(value % 997);
        });
        appendKeyword(deck, "ZCORN", 8 * cells, [&] { return 2000.0 + 150.0 * unit(random); });
        appendKeyword(deck, "ACTNUM", cells, [&] { return unit(random) < 0.9 ? 1.0 : 0.0; });
        appendKeyword(deck, "PORO", cells, [&] { return 0.05 + 0.3 * unit(random); });
        appendKeyword(deck, "PERMX", cells, [&] { return 1.0 + 999.0 * unit(random); });
        const std::string file = benchFolder().file("deck.grdecl");
        std::FILE* out = std::fopen(file.c_str(), "wb");
        if (out) {
            std::fwrite(deck.data(), 1, deck.size(), out);
            std::fclose(out);
        }
        return file;
    }();
    return path;
}

void BM_GrdeclKeywordTokenizer(benchmark::State& state)
{
    const std::string& path = grdeclDeck();
    const auto bytes = static_cast<std::int64_t>(std::filesystem::file_size(path));
    std::vector<float> values;
    std::vector<int> ints;
    std::int64_t total = 0;
    for (auto _ : state) {
        FileAscii file;
        file.open(path);
        std::string line;
        while (file.readLine(line, " \t\r\n")) {
            if (line == "SPECGRID" || line == "ACTNUM")
                total += file.readKeywordInts(ints);
            else if (!line.empty() && line[0] >= 'A' && line[0] <= 'Z')
                total += file.readKeywordFloats(values);
        }
    }
    if (total != static_cast<std::int64_t>(state.iterations()) * (5 + 101 * 101 * 6 + 11 * 1000000))
        state.SkipWithError("the deck did not read whole");
    state.SetBytesProcessed(state.iterations() * bytes);
}
BENCHMARK(BM_GrdeclKeywordTokenizer)->Unit(benchmark::kMillisecond);

constexpr std::int64_t recordValues = 8 * 1000 * 1000;

const std::string& recordFile(int byteOrder)
{
    static std::string paths[4];
    std::string& path = paths[byteOrder];
    if (path.empty()) {
        path = benchFolder().file("records" + std::to_string(byteOrder) + ".bin");
        std::vector<float> values(static_cast<std::size_t>(recordValues));
        for (std::size_t i = 0; i < values.size(); ++i)
            values[i] = static_cast<float>(i) * 0.5f;
        FileFortran file;
        if (file.open(path, "wb", false) == 0) {
            file.setByteOrder(byteOrder);
            file.writeFloatRecords(recordValues, values.data());
        }
    }
    return path;
}

// Arg 0: the machine's byte order, 1: the other one (every value swapped).
void BM_RecordFloatRead(benchmark::State& state)
{
    const int native = nativeByteOrderCode();
    const int byteOrder = state.range(0) == 0 ? native
                                              : (native == ByteOrderLittleEndian ? ByteOrderBigEndian
                                                                                 : ByteOrderLittleEndian);
    const std::string& path = recordFile(byteOrder);
    const auto bytes = static_cast<std::int64_t>(std::filesystem::file_size(path));
    std::vector<float> values(static_cast<std::size_t>(recordValues));
    for (auto _ : state) {
        FileFortran file;
        file.open(path, "rb", false);
        file.setByteOrder(byteOrder);
        if (file.readFloatRecords(recordValues, values.data()) != 0)
            state.SkipWithError("the records did not read whole");
        benchmark::DoNotOptimize(values.data());
    }
    state.SetBytesProcessed(state.iterations() * bytes);
}
BENCHMARK(BM_RecordFloatRead)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

} // namespace
