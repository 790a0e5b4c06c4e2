#include <zqxy/OriginKinds.h>

namespace vantrexzq {

namespace {

struct KindTexts {
    int kind;
    const char* name;
    const char* key;
};

constexpr KindTexts kKindTexts[] = {
    {OriginWells, "WELLS", "WELLS"},
    {OriginCompletions, "COMPLETIONS", "COMPL"},
    {OriginGroups, "GROUPS/AREAS", "GROUPS"},
    {OriginRegions, "REGIONS", "REGIONS"},
    {OriginFields, "FIELDS", "FIELD"},
    {OriginFlow, "FLOW", "FLOW"},
    {OriginGathering, "GATHERING STNS", "GATHER"},
    {OriginQuality, "QUALITY/TARGET DATA", "QUAL"},
    {OriginRft, "RFT DATA", "RFT"},
    {OriginAquifers, "AQUIFERS", "AQUIFER"},
    {OriginBlocks, "BLOCK DATA", "BLOCKS"},
    {OriginSegments, "SEGMENTS", "SEGMENTS"},
    {OriginBranches, "BRANCHES", "BRANCHES"},
    {OriginOther, "PERFORMANCE/OTHER", "OTHER"},
    {OriginUserGroup, "USER GROUP", "GROUPS"},
    {OriginWellAllocs, "WELL ALLOCS", "WELL_ALLOC"},
    {OriginWellPatterns, "WELL PATTERNS", "WELL_PAT"},
    {OriginConnections, "CONNECTIONS", "CONNECTIONS"},
    {OriginConnectionList, "CONNECTION LIST", "CONN_LIST"},
    {OriginNodes, "NODES", "NODES"},
};

const KindTexts* findKind(int kind)
{
    for (const KindTexts& entry : kKindTexts)
        if (entry.kind == kind)
            return &entry;
    return nullptr;
}

} // namespace

std::string originKindName(int kind)
{
    const KindTexts* entry = findKind(kind);
    return entry ? entry->name : "";
}

std::string originKindKey(int kind)
{
    const KindTexts* entry = findKind(kind);
    return entry ? entry->key : "";
}

const std::vector<OriginKindEntry>& originKindTable()
{
    static const std::vector<OriginKindEntry> table = {
        {"Wells", 1},
        {"Completions", 2},
        {"Field", 16},
        {"Groups/Areas", 4},
        {"Regions/Sectors", 8},
        {"Flow", 32},
        {"Gather Stations", 64},
        {"Quality/Target", 128},
        {"RFT Data", 256},
        {"Aquifers", 512},
        {"Blocks", 1024},
        {"Segments", 2048},
        {"User Groups", 16384},
        {"Branches/Layers", 4096},
        {"Well Allocation", 32768},
        {"Well Patterns", 65536},
        {"Network Connections", 131072},
        {"Connection List", 262144},
        {"Network Nodes", 524288},
        {"Performance/Other", 8192},
    };
    return table;
}

std::string originKindDisplayName(int kind)
{
    for (const OriginKindEntry& entry : originKindTable())
        if (entry.kind == kind)
            return entry.name;
    return "";
}

const std::vector<OriginKindEntry>& originKindMacroWords()
{
    static const std::vector<OriginKindEntry> words = {
        {"WELLS", OriginWells},
        {"FIELD", OriginFields},
        {"COMPLETIONS", OriginCompletions},
        {"REGIONS", OriginRegions},
        {"AREAS", OriginGroups},
        {"FLOWSTAT", OriginFlow},
        {"QUALITYDATA", OriginQuality},
        {"GATHERSTAT", OriginGathering},
        {"RFTDATA", OriginRft},
        {"AQUIFER", OriginAquifers},
        {"BLOCKDATA", OriginBlocks},
        {"SEGMENTS", OriginSegments},
        {"USERGROUPS", OriginUserGroup},
        {"BRANCHES", OriginBranches},
        {"WAFDATA", OriginWellAllocs},
        {"WELLPATTERNS", OriginWellPatterns},
        {"CONNECTIONS", OriginConnections},
        {"CONNLIST", OriginConnectionList},
        {"NODES", OriginNodes},
        {"OTHER", OriginOther},
    };
    return words;
}

} // namespace vantrexzq
