// Summary vectors: the origin kind, variable and entity of every vector of an
// SMSPEC file, and the collections they make.
#include <zqxyreaders/FileEclipseSummary.h>

#include "SummaryVectorTable.h"
#include "TextNumbers.h"

#include <zqxy/Field.h>
#include <zqxy/OriginKinds.h>

#include <zqgridreaders/EclipseKeywords.h>

#include <zqcorebase/RegionFlowKeyword.h>
#include <zqcorebase/StringUtils.h>

#include <array>
#include <cstdio>
#include <unordered_map>

namespace vantrexzq {

namespace {

using xyreaders::trimmedText;

constexpr int kCategories = 20;
constexpr int kOtherCategory = 13;

std::string formatted(const char* format, const std::string& text, long long a, long long b = 0, long long c = 0)
{
    char buffer[512];
    std::snprintf(buffer, sizeof buffer, format, text.c_str(), a, b, c);
    return buffer;
}

// The vector's WGNAMES / NAMES entry, trimmed; empty when there is none.
std::string vectorName(const std::vector<std::string>& names, std::size_t v)
{
    return v < names.size() ? trimmedText(names[v]) : std::string();
}

// A real well or group name, not the dummy written for vectors without one.
bool isGiven(const std::string& name)
{
    return !name.empty() && name.compare(0, 4, ":+:+") != 0;
}

// The entity of that name in the collection of the kind; null without the
// collection.
XYEntity* findOrAddNamed(Field& store, int kind, const std::string& name)
{
    Collection* collection = store.findCollection(kind);
    bool added = false;
    return collection ? collection->findOrAddEntity(name, added) : nullptr;
}

int categoryOfLetter(char letter)
{
    switch (letter) {
    case 'W': return 0;
    case 'C': return 1;
    case 'G': return 2;
    case 'R': return 3;
    case 'F': return 4;
    case 'Q': return 7;
    case 'A': return 9;
    case 'B': return 10;
    case 'S': return 11;
    case 'P': return 17;
    case 'N': return 19;
    default: return kOtherCategory;
    }
}

} // namespace

bool FileEclipseSummary::classifyKeyword(const std::string& keyword, std::string& variable, int& category,
                                         int& kind, int& flag)
{
    flag = 0;
    if (isPerformanceKeyword(keyword)) {
        variable = keyword;
        category = kOtherCategory;
        kind = 1 << category;
        return true;
    }
    if (!isSummaryDataName(keyword))
        return false;
    variable = keyword;
    char first = keyword[0];
    if (first == 'L') {
        const char second = keyword[1];
        if (second != 'B' && second != 'C' && second != 'W')
            return false;
        flag = 1;
        variable.erase(0, 1);
        first = second;
    }
    category = categoryOfLetter(first);
    if (first == 'R') {
        if (isRegionFlowKeyword(keyword)) {
            category = 5;
            flag = 2;
        } else if (keyword.size() > 1 && keyword[1] == 'C' && keyword.back() == 'M') {
            flag = 3;
        }
    }
    if (category != kOtherCategory)
        variable.erase(0, 1);
    kind = 1 << category;
    return !variable.empty();
}

void FileEclipseSummary::cellFromNumber(std::int64_t number, int nx, int ny, int& i, int& j, int& k)
{
    if (nx <= 0 || ny <= 0) {
        i = static_cast<int>(number);
        j = 1;
        k = 1;
        return;
    }
    const std::int64_t before = number - 1;
    const std::int64_t layer = static_cast<std::int64_t>(nx) * ny;
    k = static_cast<int>(before / layer + 1);
    const std::int64_t inLayer = before % layer;
    j = static_cast<int>(inLayer / nx + 1);
    i = static_cast<int>(inLayer % nx + 1);
}

int FileEclipseSummary::buildCollections(const Smspec& spec, Field& store)
{
    m_timeIndex = m_yearsIndex = m_dayIndex = m_monthIndex = m_yearIndex = -1;
    const std::size_t count = m_vectors.size();
    std::vector<std::string> keywords(count);
    for (std::size_t v = 0; v < count; ++v) {
        keywords[v] = trimmedText(spec.keywords[v]);
        const std::string upper = toUpperCopy(keywords[v]);
        int* slot = upper == "TIME"    ? &m_timeIndex
                    : upper == "YEARS" ? &m_yearsIndex
                    : upper == "DAY"   ? &m_dayIndex
                    : upper == "MONTH" ? &m_monthIndex
                    : upper == "YEAR"  ? &m_yearIndex
                                       : nullptr;
        if (slot && *slot < 0)
            *slot = static_cast<int>(v);
    }
    const auto unitsOf = [&](int v, const char* otherwise) {
        const std::string units = v >= 0 && static_cast<std::size_t>(v) < spec.units.size()
                                      ? trimmedText(spec.units[v])
                                      : std::string();
        return units.empty() ? std::string(otherwise) : units;
    };
    const std::string timeUnits = unitsOf(m_timeIndex, "DAYS");
    const std::string dateUnits = unitsOf(m_yearsIndex, "YEARS");

    std::array<std::vector<std::string>, kCategories> names;
    std::array<std::vector<std::string>, kCategories> units;
    std::array<std::unordered_map<std::string, int>, kCategories> indexes;
    for (int c = 0; c < kCategories; ++c) {
        names[c] = {"TIME", "DATE"};
        units[c] = {timeUnits, dateUnits};
        indexes[c] = {{"TIME", 0}, {"DATE", 1}};
    }
    std::string variable;
    for (std::size_t v = 0; v < count; ++v) {
        int category = 0;
        int kind = 0;
        int flag = 0;
        if (!classifyKeyword(keywords[v], variable, category, kind, flag))
            continue;
        const auto found = indexes[category].emplace(variable, static_cast<int>(names[category].size()));
        // A vector named like the axes would overwrite them.
        if (found.first->second < 2)
            continue;
        if (found.second) {
            names[category].push_back(variable);
            units[category].push_back(v < spec.units.size() ? trimmedText(spec.units[v]) : std::string());
        }
        m_vectors[v] = VectorEntry{kind, found.first->second, nullptr, flag};
    }
    int used = 0;
    for (const auto& list : names)
        used += list.size() > 2 ? 1 : 0;
    if (used == 0 || !store.initialize(used))
        return BadRecord;
    int position = 0;
    for (int c = 0; c < kCategories; ++c) {
        if (names[c].size() <= 2)
            continue;
        Collection* collection = store.getCollectionAt(position++);
        if (!collection || !collection->initialize(1 << c, 1, 2, static_cast<int>(names[c].size())))
            return BadRecord;
        collection->setVariableNames(names[c]);
        collection->setAllVariableUnits(units[c]);
        collection->setVariableFlag(0);
        collection->setVariableFlag(1);
    }
    return Ok;
}

int FileEclipseSummary::assignNamedEntities(const Smspec& spec, Field& store)
{
    for (std::size_t v = 0; v < m_vectors.size(); ++v) {
        VectorEntry& entry = m_vectors[v];
        if (entry.kind < 0)
            continue;
        const std::string name = vectorName(spec.names, v);
        const bool given = isGiven(name);
        std::string entity;
        switch (entry.kind) {
        case OriginWells:
            if (entry.flag != 1 && given)
                entity = name;
            break;
        case OriginGroups:
            if (given)
                entity = name == "FIELD" ? "FIELD_GROUP" : name;
            break;
        case OriginNodes:
            if (given)
                entity = name == "FIELD" ? "FIELD_NODE" : name;
            break;
        case OriginConnections:
            if (given)
                entity = name;
            break;
        case OriginFields:
            entity = given ? name : "FIELD";
            break;
        case OriginQuality:
            entity = given ? name : "QUALITY";
            break;
        case OriginOther:
            entity = given && name != "FIELD" ? name : "PERFORM1";
            break;
        default:
            break;
        }
        if (entity.empty())
            continue;
        entry.entity = findOrAddNamed(store, entry.kind, entity);
        if (!entry.entity)
            return BadRecord;
    }
    return Ok;
}

int FileEclipseSummary::assignNumberedEntities(const Smspec& spec, Field& store)
{
    for (std::size_t v = 0; v < m_vectors.size(); ++v) {
        VectorEntry& entry = m_vectors[v];
        if (entry.kind < 0)
            continue;
        const std::int32_t n = spec.nums[v];
        const std::string name = vectorName(spec.names, v);
        const bool given = isGiven(name);
        std::string entity;
        switch (entry.kind) {
        case OriginRegions:
        case OriginFlow:
            if (entry.flag == 0) {
                entity = given ? name : formatted("%s%lld", "REGION ", n);
            } else if (entry.flag == 2 || entry.flag == 3) {
                const std::int32_t from = n % 32768;
                const std::int32_t to = (n - from) / 32768 - 10;
                entity = formatted(entry.flag == 2 ? "%s %lld TO %lld" : "%s %lld COMP %lld", given ? name : "RGN",
                                   from, to);
            }
            break;
        case OriginAquifers:
            entity = given ? name : formatted("%s%lld", "AQUIFER ", n);
            break;
        case OriginBlocks:
            if (entry.flag != 1) {
                if (n > 0) {
                    int i = 0, j = 0, k = 0;
                    cellFromNumber(n, m_nx, m_ny, i, j, k);
                    entity = formatted("%s%lld, %lld, %lld", "BLOCK ", i, j, k);
                } else {
                    entity = "BLOCK";
                }
            }
            break;
        case OriginSegments:
            if (given)
                entity = name;
            break;
        default:
            break;
        }
        if (entity.empty())
            continue;
        Collection* collection = store.findCollection(entry.kind);
        if (!collection)
            return BadRecord;
        bool added = false;
        entry.entity = collection->findOrAddEntity(entity, added);
        if (entry.kind == OriginSegments) {
            // A well's first segment names its entity, the others are links.
            const std::string segment = xyreaders::decimalText(n);
            if (added)
                entry.entity->setSubName(segment);
            else
                entry.entity = entry.entity->findOrAddSubEntity(segment, entity, added);
        }
    }
    return Ok;
}

int FileEclipseSummary::assignCellEntities(const Smspec& spec, Field& store)
{
    const std::size_t count = m_vectors.size();
    const bool localCells = spec.numlx.size() == count && spec.numly.size() == count && spec.numlz.size() == count;
    const bool hasLgrs = spec.lgrs.size() == count && count > 0;
    std::vector<std::string> grids = {"GLOBAL"};
    const auto gridOf = [&grids](const std::string& lgr) {
        for (std::size_t g = 0; g < grids.size(); ++g)
            if (grids[g] == lgr)
                return static_cast<int>(g);
        grids.push_back(lgr);
        return static_cast<int>(grids.size() - 1);
    };

    if (Collection* completions = store.findCollection(OriginCompletions)) {
        for (std::size_t v = 0; v < count; ++v) {
            VectorEntry& entry = m_vectors[v];
            if (entry.kind != OriginCompletions)
                continue;
            const std::string name = vectorName(spec.names, v);
            // A vector without its well or its cell feeds nothing.
            if (!isGiven(name))
                continue;
            int i = 0, j = 0, k = 0, grid = 0;
            if (entry.flag == 1) {
                if (!localCells || !hasLgrs)
                    continue;
                i = spec.numlx[v];
                j = spec.numly[v];
                k = spec.numlz[v];
                grid = gridOf(trimmedText(spec.lgrs[v]));
            } else {
                if (!spec.hasNums)
                    continue;
                cellFromNumber(spec.nums[v], m_nx, m_ny, i, j, k);
            }
            bool added = false;
            XYEntity* well = completions->findOrAddEntity(name, added);
            if (added) {
                well->setNameAndKeys(name, grid, i, j, k, 0);
                entry.entity = well;
            } else {
                entry.entity = well->findOrAddSubEntityByCell(i, j, k, grid, added);
            }
        }
    }
    if (!hasLgrs)
        return Ok;
    for (std::size_t v = 0; v < count; ++v) {
        VectorEntry& entry = m_vectors[v];
        if (entry.kind < 0 || entry.flag != 1 || entry.kind == OriginCompletions)
            continue;
        const std::string lgr = trimmedText(spec.lgrs[v]);
        std::string entity;
        if (entry.kind == OriginBlocks) {
            if (localCells) {
                char buffer[512];
                std::snprintf(buffer, sizeof buffer, "%s   %d, %d, %d", lgr.c_str(), spec.numlx[v], spec.numly[v],
                              spec.numlz[v]);
                entity = buffer;
            }
        } else {
            const std::string name = vectorName(spec.names, v);
            if (isGiven(name))
                entity = lgr + " : " + name;
        }
        if (entity.empty())
            continue;
        entry.entity = findOrAddNamed(store, entry.kind, entity);
        if (!entry.entity)
            return BadRecord;
    }
    return Ok;
}

void FileEclipseSummary::setCompletionPositions(const Smspec& spec)
{
    const bool lengths = spec.hasLengths && spec.lengths.size() == m_vectors.size();
    for (std::size_t v = 0; v < m_vectors.size(); ++v) {
        const VectorEntry& entry = m_vectors[v];
        if (entry.kind != OriginCompletions || !entry.entity)
            continue;
        if (lengths)
            entry.entity->setDepth(spec.lengths[v]);
        else
            entry.entity->setDepthFromLayer();
    }
}

} // namespace vantrexzq
