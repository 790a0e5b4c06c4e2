#pragma once
// The origin kinds of XY data (wells, groups, regions ...), one bit each, the
// kind sets the XY store works with, their names and column keys, and the
// manager's table of kinds with their display names and macro value words.

#include <zqxy/zqxy_export.h>

#include <string>
#include <vector>

namespace vantrexzq {

enum OriginKind : int {
    OriginWells = 0x1,
    OriginCompletions = 0x2,
    OriginGroups = 0x4,
    OriginRegions = 0x8,
    OriginFields = 0x10,
    OriginFlow = 0x20,
    OriginGathering = 0x40,
    OriginQuality = 0x80,
    OriginRft = 0x100,
    OriginAquifers = 0x200,
    OriginBlocks = 0x400,
    OriginSegments = 0x800,
    OriginBranches = 0x1000,
    OriginOther = 0x2000,
    OriginUserGroup = 0x4000,
    OriginWellAllocs = 0x8000,
    OriginWellPatterns = 0x10000,
    OriginConnections = 0x20000,
    OriginConnectionList = 0x40000,
    OriginNodes = 0x80000,
};

// Kinds whose entities head chains of sub-entities (levels from 1).
constexpr int kChainedKinds = 0x19902;
// Kinds offered in the sub-entity plots.
constexpr int kSubEntityKinds = 0x1D802;
// Every kind but COMPLETIONS and BLOCK DATA: the default selection.
constexpr int kDefaultOriginMask = 0xFFBFD;
// The kinds without chains.
constexpr int kUnchainedKinds = 0xE66FD;
constexpr int kAllOriginKinds = 0xFFFFF;

constexpr bool isChainedKind(int kind)
{
    return (kind & kChainedKinds) != 0;
}

// "WELLS", "COMPLETIONS", "GROUPS/AREAS" ...; empty for a value that is not
// one kind.
ZQXY_EXPORT std::string originKindName(int kind);
// The column key: "WELLS", "COMPL", "GROUPS" ... (USER GROUP shares
// "GROUPS").
ZQXY_EXPORT std::string originKindKey(int kind);

struct OriginKindEntry {
    const char* name;
    int kind;
};
// The manager's table: "Wells" 1, "Completions" 2, "Field" 16, ...
// "Performance/Other" 8192 (20 entries).
ZQXY_EXPORT const std::vector<OriginKindEntry>& originKindTable();
// The display name of a kind in the manager's table; empty when absent.
ZQXY_EXPORT std::string originKindDisplayName(int kind);
// The macro value words in their recorded order: "WELLS" 1, "FIELD" 16,
// "COMPLETIONS" 2, ... "OTHER" 8192 (20 entries).
ZQXY_EXPORT const std::vector<OriginKindEntry>& originKindMacroWords();

} // namespace vantrexzq
