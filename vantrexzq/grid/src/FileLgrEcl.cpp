#include <zqgrid/FileLgrEcl.h>

#include <zqcorebase/StringUtils.h>

#include <cstdlib>
#include <numeric>

namespace vantrexzq {

namespace {

constexpr std::string_view kBlanks = " \t\r\n";

// One axis of mapRefinedCell.
bool mapAxis(std::int32_t x, std::int32_t lower, std::int32_t upper, std::int32_t total, const std::vector<int>& list,
             std::int32_t& parent, std::int32_t& count, std::int32_t& position)
{
    if (upper < lower)
        return false;
    if (!list.empty()) {
        parent = lower;
        count = list[0];
        std::int64_t running = list[0];
        std::int64_t base = 0;
        std::size_t next = 1;
        while (running < x && next < list.size()) {
            ++parent;
            count = list[next];
            base = running;
            running += list[next++];
        }
        position = static_cast<std::int32_t>(x - base);
        return true;
    }
    const std::int32_t parents = upper - lower + 1;
    if (parents > total || total % parents != 0)
        return false;
    const std::int32_t r = total / parents;
    parent = lower - 1 + (x + r - 1) / r;
    position = (x - 1) % r + 1;
    count = r;
    return true;
}

} // namespace

FileLgrEcl::FileLgrEcl() = default;

FileLgrEcl::~FileLgrEcl() = default;

int FileLgrEcl::readAll(const std::string& path, std::vector<LgrDefinition>& definitions)
{
    if (!open(path))
        return 1;
    for (;;) {
        LgrDefinition definition;
        const int result = readNextLgr(definition);
        if (result == 0) {
            definitions.push_back(definition);
            continue;
        }
        close();
        return result == 14 ? 14 : 0;
    }
}

int FileLgrEcl::readNextLgr(LgrDefinition& definition)
{
    if (!findLineStartingWith("CARFIN"))
        return 25;
    std::vector<std::string> tokens;
    readKeywordStrings(tokens);
    if (tokens.size() < 10 || tokens.size() > 12)
        return 14;
    definition.parentName = "GLOBAL";
    definition.name = tokens[0];
    std::int32_t* const box[] = {&definition.i1, &definition.i2, &definition.j1, &definition.j2,
                                 &definition.k1, &definition.k2, &definition.nx, &definition.ny,
                                 &definition.nz};
    for (std::size_t n = 0; n < 9; ++n)
        *box[n] = std::atoi(tokens[n + 1].c_str());
    if (tokens.size() == 12)
        definition.parentName = tokens[11];
    else if (tokens.size() == 11 && tokens[10].find_first_of("0123456789") == std::string::npos)
        definition.parentName = tokens[10];
    return readRefinements(definition);
}

int FileLgrEcl::readRefinements(LgrDefinition& definition)
{
    std::string line;
    while (readLine(line, kBlanks)) {
        if (startsWith(line, "ENDFIN"))
            return 0;
        bool ok = true;
        if (startsWith(line, "NXFIN"))
            ok = readCheckedIntRecord(definition.nxfin, std::int64_t(definition.i2) - definition.i1 + 1, definition.nx);
        else if (startsWith(line, "NYFIN"))
            ok = readCheckedIntRecord(definition.nyfin, std::int64_t(definition.j2) - definition.j1 + 1, definition.ny);
        else if (startsWith(line, "NZFIN"))
            ok = readCheckedIntRecord(definition.nzfin, std::int64_t(definition.k2) - definition.k1 + 1, definition.nz);
        if (!ok)
            return 14;
    }
    return 14;
}

bool FileLgrEcl::readCheckedIntRecord(std::vector<int>& values, std::int64_t count, std::int64_t sum)
{
    setValueLimit(count > 0 ? count : 1);
    readKeywordInts(values);
    setValueLimit(defaultValueLimit);
    return static_cast<std::int64_t>(values.size()) == count
           && std::accumulate(values.begin(), values.end(), std::int64_t(0)) == sum;
}

bool mapRefinedCell(const LgrDefinition& d, std::int32_t i, std::int32_t j, std::int32_t k, std::int32_t parent[3],
                    std::int32_t counts[3], std::int32_t positions[3])
{
    return mapAxis(i, d.i1, d.i2, d.nx, d.nxfin, parent[0], counts[0], positions[0])
           && mapAxis(j, d.j1, d.j2, d.ny, d.nyfin, parent[1], counts[1], positions[1])
           && mapAxis(k, d.k1, d.k2, d.nz, d.nzfin, parent[2], counts[2], positions[2]);
}

} // namespace vantrexzq
