// The generic XY text reader: its tables, line handling and the section
// state machine of a load.
#include <zqxyreaders/FileGeneric.h>

#include "HistoryTables.h"
#include "TextNumbers.h"

#include <zqxy/Field.h>
#include <zqxy/OriginKinds.h>

#include <zqcorebase/DateUtils.h>
#include <zqcorebase/FileIOError.h>
#include <zqcorebase/StringUtils.h>
#include <zqcorebase/Tokens.h>

#include <algorithm>
#include <map>

namespace vantrexzq {

namespace {

using xyreaders::leadingDouble;
using xyreaders::trimmedText;

constexpr double kDayNumberStart = 1721119.0;

const std::map<std::string, int>& sectionKinds()
{
    static const std::map<std::string, int> table = {
        {"WELL", OriginWells},          {"WELLS", OriginWells},         {"LAYER", OriginCompletions},
        {"LAYERS", OriginCompletions},  {"COMPLETION", OriginCompletions}, {"COMPLETIONS", OriginCompletions},
        {"AREA", OriginGroups},         {"AREAS", OriginGroups},        {"GROUP", OriginGroups},
        {"GROUPS", OriginGroups},       {"REGION", OriginRegions},      {"REGIONS", OriginRegions},
        {"FIELD", OriginFields},        {"FLOSTA", OriginFlow},         {"FLOW", OriginFlow},
        {"GATHER", OriginGathering},    {"QUAL", OriginQuality},        {"QUALITY", OriginQuality},
        {"RFT", OriginRft},             {"AQUIFER", OriginAquifers},    {"AQUIFERS", OriginAquifers},
        {"BLOCK", OriginBlocks},        {"OTHER", OriginOther},         {"NETWORK", OriginConnections},
        {"CONNECTION", OriginConnectionList}, {"NODE", OriginNodes},
    };
    return table;
}

const std::map<std::string, int>& faceIndexes()
{
    static const std::map<std::string, int> table = {
        {"X+", 0}, {"X", 0}, {"XFACE", 0}, {"Y+", 1}, {"Y", 1}, {"YFACE", 1},
        {"Z+", 2}, {"Z", 2}, {"ZFACE", 2}, {"X-", 3}, {"Y-", 4}, {"Z-", 5},
    };
    return table;
}

const char* const kUnreadableDate =
    "At least one data line of this file could not be read. This is typically due to a well name with spaces in "
    "it. Well names with spaces are not supported in generic ascii files.";

} // namespace

// The state of the section being read.
struct FileGeneric::Section {
    int kind = -1;
    bool typeSeen = false;
    bool rft = false;
    bool rftSeen = false;
    bool varsSeen = false;
    int timeColumn = -1;
    int dateColumn = -1;
    Collection* collection = nullptr;
    // The columns of the VARS line that named each collection's variables.
    std::map<const Collection*, int> columnCounts;
};

FileGeneric::FileGeneric() = default;

FileGeneric::~FileGeneric() = default;

// ---- line and value steps ---------------------------------------------------------------

bool FileGeneric::nextLine(std::string& line, char comment)
{
    while (readLine(line, xyreaders::kBlanks)) {
        if (!line.empty() && line[0] != comment)
            return true;
    }
    return false;
}

bool FileGeneric::nextDeckLine(std::string& line)
{
    return nextLine(line, '-');
}

std::vector<std::string> FileGeneric::splitLine(std::string_view line)
{
    std::vector<std::string> tokens;
    const std::string text = stripByteOrderMark(line);
    if (hasUnquotedComma(text))
        splitString(text, tokens, ",");
    else
        splitQuoted(text, tokens, " \t", "\"");
    return tokens;
}

int FileGeneric::lineKeyword(const std::string& token)
{
    const std::string word = toUpperCopy(trimmedText(token));
    if (word == "TYPE")
        return TypeLine;
    if (word == "VARS")
        return VarsLine;
    if (word == "UNITS")
        return UnitsLine;
    return DataLine;
}

int FileGeneric::sectionKind(const std::string& name)
{
    const auto found = sectionKinds().find(toUpperCopy(trimmedText(name)));
    return found == sectionKinds().end() ? -1 : found->second;
}

int FileGeneric::faceIndex(const std::string& name)
{
    const auto found = faceIndexes().find(toUpperCopy(name));
    return found == faceIndexes().end() ? kNoFace : found->second;
}

int FileGeneric::splitLayerSuffix(std::string& name)
{
    const std::size_t colon = name.rfind(':');
    if (colon == std::string::npos)
        return 0;
    std::size_t digits = colon + 1;
    if (digits < name.size() && (name[digits] == 'C' || name[digits] == 'c'))
        ++digits;
    // Only a number (with its C) after the last colon is a layer.
    if (digits >= name.size() || !std::all_of(name.begin() + static_cast<std::ptrdiff_t>(digits), name.end(),
                                              [](char c) { return c >= '0' && c <= '9'; }))
        return 0;
    return xyreaders::splitCompletionSuffix(name);
}

// ---- the load -----------------------------------------------------------------------------

void FileGeneric::fail(const std::string& message) const
{
    throw FileIOError(FileIOError::customMessageCode, message);
}

void FileGeneric::load(const XYLoadOptions& options, Field* store)
{
    m_path = options.path;
    if (!open(m_path))
        throw FileIOError(2);
    readFile(*store);
}

void FileGeneric::readFile(Field& store)
{
    Section state;
    std::string line;
    while (nextLine(line, '#')) {
        std::vector<std::string> tokens = splitLine(line);
        if (tokens.empty())
            continue;
        switch (lineKeyword(tokens[0])) {
        case TypeLine: {
            const std::string name = tokens.size() > 1 ? trimmedText(tokens[1]) : std::string();
            if (tokens.size() > 1 || state.kind < 0) {
                const int kind = sectionKind(name);
                if (kind < 0)
                    fail("ERROR READING FILE \n" + m_path + "\nUnrecognized TYPE: " + name);
                state.kind = kind;
            }
            state.typeSeen = true;
            state.rft = state.kind == OriginRft;
            state.rftSeen = state.rftSeen || state.rft;
            state.varsSeen = false;
            break;
        }
        case VarsLine:
            readVarsLine(tokens, store, state);
            break;
        case UnitsLine:
            readUnitsLine(tokens, state);
            break;
        default:
            readDataLine(tokens, state);
            break;
        }
    }
    if (state.rftSeen)
        store.buildRftLists();
    store.prepareWorkingLists();
}

void FileGeneric::readVarsLine(const std::vector<std::string>& tokens, Field& store, Section& state)
{
    bool depth = false;
    state.timeColumn = state.dateColumn = -1;
    for (std::size_t c = 1; c < tokens.size(); ++c) {
        const std::string name = toUpperCopy(trimmedText(tokens[c]));
        if (name == "DEPTH")
            depth = true;
        else if (name == "TIME")
            state.timeColumn = static_cast<int>(c);
        else if (name == "DATE")
            state.dateColumn = static_cast<int>(c);
    }
    if (tokens.size() - 1 < 2)
        fail("Not enough variables in VARS list (minimum is 2)");
    if (depth) {
        state.kind = OriginRft;
        state.rft = true;
        state.rftSeen = true;
    } else if (!state.typeSeen) {
        state.kind = OriginWells;
    }
    bool added = false;
    Collection* collection = store.findOrAddCollection(state.kind, added);
    if (added) {
        const int columns = static_cast<int>(tokens.size());
        std::vector<std::string> names;
        for (int c = 1; c < columns; ++c) {
            if (state.rft && (c == state.timeColumn || c == state.dateColumn))
                continue;
            names.push_back(trimmedText(tokens[c]));
        }
        if (!collection->initialize(state.kind, 1, 2, static_cast<int>(names.size())))
            throw FileIOError(4);
        collection->setVariableNames(names);
        if (!state.rft) {
            collection->setVariableFlag(state.timeColumn - 1);
            collection->setVariableFlag(state.dateColumn - 1);
        }
        state.columnCounts[collection] = columns;
    }
    state.varsSeen = true;
    state.collection = collection;
}

void FileGeneric::readUnitsLine(const std::vector<std::string>& tokens, Section& state)
{
    Collection* collection = state.collection;
    if (!collection || collection->getNamedVariableCount() == 0)
        fail("ERROR READING FILE \n" + m_path + "\nMust include VARS line before UNITS");
    // The first UNITS line of a kind wins.
    if (collection->hasUnits())
        return;
    int variable = 0;
    for (std::size_t c = 1; c < tokens.size() && variable < collection->getVariableCount(); ++c) {
        if (state.rft && (static_cast<int>(c) == state.timeColumn || static_cast<int>(c) == state.dateColumn))
            continue;
        collection->setVariableUnits(variable++, tokens[c]);
    }
}

void FileGeneric::readDataLine(std::vector<std::string>& tokens, Section& state)
{
    if (!state.varsSeen || !state.collection)
        fail("Error Reading File. VARS line must be included directly following the TYPE line.");
    Collection& collection = *state.collection;
    if (state.dateColumn >= 0)
        joinTimeToken(tokens, static_cast<std::size_t>(state.dateColumn));

    // Values by column: the layer number in 0, then the columns' values.
    std::string name = trimmedText(tokens[0]);
    const int columns = state.columnCounts[&collection];
    std::vector<double> values(static_cast<std::size_t>(std::max(columns, 1)), 0.0);
    values[0] = collection.getKind() == OriginCompletions ? splitLayerSuffix(name) : 0;
    for (int c = 1; c < columns; ++c) {
        if (static_cast<std::size_t>(c) >= tokens.size())
            continue;
        if (c != state.dateColumn) {
            values[c] = leadingDouble(tokens[c]);
            continue;
        }
        std::vector<std::string> parts;
        splitString(tokens[c], parts, " \t");
        int day = 0, month = 0, year = 0;
        double date = 0.0;
        if (!parts.empty() && parseDate(parts[0], true, day, month, year)) {
            date = julianDayFromDate(day, month, year);
            if (parts.size() == 2)
                date += parseTimeOfDay(parts[1]);
        }
        if (date <= kDayNumberStart)
            fail(kUnreadableDate);
        values[c] = date;
    }

    bool added = false;
    XYEntity* entity = collection.findOrAddEntity(name, added);
    const int variables = collection.getVariableCount();
    if (state.rft) {
        const double date = state.dateColumn > 0 && state.dateColumn < columns ? values[state.dateColumn] : 0.0;
        const double time = state.timeColumn > 0 && state.timeColumn < columns ? values[state.timeColumn] : 0.0;
        XYValueRow row = entity->findOrAddByTime(date, time)->appendRow();
        int variable = 0;
        for (int c = 1; c < columns && variable < variables; ++c)
            if (c != state.timeColumn && c != state.dateColumn)
                row.setValue(variable++, values[c]);
        return;
    }
    const int layer = static_cast<int>(values[0]);
    if (layer > 0)
        entity = entity->getChainMember(layer);
    XYValueRow row = entity->appendRow();
    for (int c = 1; c < columns && c - 1 < variables; ++c)
        row.setValue(c - 1, values[c]);
}

// ---- rows of a name and three numbers ------------------------------------------------------

int FileGeneric::readNamedRows(Collection& target)
{
    rewind();
    int created = 0;
    std::string line;
    std::vector<std::string> tokens;
    while (nextLine(line, '#')) {
        splitString(line, tokens, line.find(',') != std::string::npos ? "," : " \t");
        if (tokens.size() < 4 || lineKeyword(tokens[0]) != DataLine)
            continue;
        bool added = false;
        XYEntity* entity = target.findOrAddEntity(trimmedText(tokens[0]), added);
        if (added)
            ++created;
        XYValueRow row = entity->appendRow();
        for (int c = 1; c <= 3; ++c)
            row.setValue(c - 1, leadingDouble(tokens[c]));
    }
    return created;
}

} // namespace vantrexzq
