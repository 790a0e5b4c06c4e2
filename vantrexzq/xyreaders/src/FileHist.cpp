#include <zqxyreaders/FileHist.h>

#include <zqxyreaders/HistoryLineSplitter.h>

#include "HistoryTables.h"
#include "TextNumbers.h"

#include <zqxy/Field.h>
#include <zqxy/OriginKinds.h>

#include <zqcore/EngineLock.h>
#include <zqcore/Messages.h>

#include <zqcorebase/DateUtils.h>
#include <zqcorebase/FileIOError.h>
#include <zqcorebase/StringUtils.h>
#include <zqcorebase/Tokens.h>

#include <map>

namespace vantrexzq {

namespace {

using xyreaders::HistoryVariables;

enum Code { NameCode = 10, TimeCode = 11, DateCode = 12, EntityTypeCode = 13, OtherCode = 9 };

struct ColumnInfo {
    const char* variable;
    const char* units;
    const char* rate;
    const char* rateUnits;
};

const std::map<std::string, int>& keywordCodes()
{
    static const std::map<std::string, int> table = {
        {"NAME", NameCode},   {"WELLNAME", NameCode}, {"ENTITYTYPE", EntityTypeCode}, {"TIME", TimeCode},
        {"DATE", DateCode},   {"CUMOILP", 0},         {"CUMGASP", 1},                 {"CUMWATP", 2},
        {"CUMVOLP", 3},       {"CUMLIQP", 4},         {"CUMOILI", 5},                 {"CUMGASI", 6},
        {"CUMWATI", 7},       {"CUMVOLI", 8},         {"VOIDPRES", 14},               {"MINBHP", 15},
        {"MAXBHPINJ", 16},    {"STATICBHP", 17},      {"CALCLIQP", 18},               {"CALCVOLP", 19},
        {"CALCVOLI", 20},
    };
    return table;
}

const std::map<int, ColumnInfo>& columnInfo()
{
    static const std::map<int, ColumnInfo> table = {
        {0, {"OPC", "STB", "OPR", "STB/DAY"}},     {1, {"GPC", "MSCF", "GPR", "MSCF/DAY"}},
        {2, {"WPC", "BBL", "WPR", "BBL/DAY"}},     {3, {"VPC", "RB", "VPR", "RB/DAY"}},
        {4, {"LPC", "BBL", "LPR", "BBL/DAY"}},     {5, {"OIC", "BBL", "OIR", "BBL/DAY"}},
        {6, {"GIC", "MSCF", "GIR", "MSCF/DAY"}},   {7, {"WIC", "BBL", "WIR", "BBL/DAY"}},
        {8, {"VIC", "RB", "VIR", "RB/DAY"}},       {14, {"VOIDP", "PSIA", "", ""}},
        {15, {"MINBHP", "PSIA", "", ""}},          {16, {"BHP", "PSIA", "", ""}},
        {17, {"SWP", "PSIA", "", ""}},             {18, {"LPCAL", "BBL/DAY", "", ""}},
        {19, {"VPCAL", "RB/DAY", "", ""}},         {20, {"VICAL", "RB/DAY", "", ""}},
    };
    return table;
}

const std::map<std::string, int>& entityKinds()
{
    static const std::map<std::string, int> table = {
        {"WELL", OriginWells},     {"FIELD", OriginFields},   {"GROUP", OriginGroups},
        {"REGION", OriginRegions}, {"MTBREG", OriginRegions}, {"COMPLETION", OriginCompletions},
    };
    return table;
}

const char* const kMissingItem =
    "File header was missing required item\n(TIME/DATE, NAME, and at least one variable). ";

} // namespace

struct FileHist::Header {
    int timeColumn = -1;
    int dateColumn = -1;
    int nameColumn = -1;
    int entityTypeColumn = -1;
    int columnCount = 0;
    HistoryVariables variables;
};

FileHist::FileHist() : m_header(std::make_unique<Header>()) {}

FileHist::~FileHist() = default;

int FileHist::columnCodeOf(const std::string& word)
{
    const auto found = keywordCodes().find(toUpperCopy(word));
    return found == keywordCodes().end() ? OtherCode : found->second;
}

int FileHist::entityKindOf(const std::string& word)
{
    const auto found = entityKinds().find(toUpperCopy(word));
    return found == entityKinds().end() ? -1 : found->second;
}

const std::vector<std::string>& FileHist::variableNames() const
{
    return m_header->variables.names;
}

const std::vector<std::string>& FileHist::variableUnits() const
{
    return m_header->variables.units;
}

bool FileHist::readNextLine(std::string& line)
{
    while (readLine(line, xyreaders::kBlanks))
        if (!xyreaders::isCommentLine(line, "*#"))
            return true;
    return false;
}

std::string FileHist::readHeader()
{
    rewind();
    std::string line;
    if (!readNextLine(line))
        return "Empty file";
    std::vector<std::string> words;
    splitString(line, words, " \t");
    Header& h = *m_header;
    h = Header();
    h.columnCount = static_cast<int>(words.size());
    std::vector<int> codes;
    int variableColumns = 0;
    for (int c = 0; c < h.columnCount; ++c) {
        const int code = columnCodeOf(words[c]);
        codes.push_back(code);
        switch (code) {
        case NameCode: h.nameColumn = c; break;
        case TimeCode: h.timeColumn = c; break;
        case DateCode: h.dateColumn = c; break;
        case EntityTypeCode: h.entityTypeColumn = c; break;
        default: ++variableColumns; break;
        }
    }
    if ((h.timeColumn < 0 && h.dateColumn < 0) || h.nameColumn < 0 || variableColumns == 0)
        return kMissingItem;

    HistoryVariables& v = h.variables;
    v.columnVariable.assign(static_cast<std::size_t>(h.columnCount), -1);
    const auto add = [&v](const std::string& name, const std::string& units) {
        v.names.push_back(name);
        v.units.push_back(units);
        return static_cast<int>(v.names.size()) - 1;
    };
    if (h.timeColumn >= 0)
        v.columnVariable[h.timeColumn] = add("TIME", "DAYS");
    if (h.dateColumn >= 0)
        v.columnVariable[h.dateColumn] = add("DATE", "");
    v.axes = {0};
    if (h.timeColumn >= 0 && h.dateColumn >= 0)
        v.axes.push_back(1);
    bool water = false;
    bool gas = false;
    for (int c = 0; c < h.columnCount; ++c) {
        const int code = codes[c];
        if (code == OtherCode) {
            v.columnVariable[c] = add(words[c], "");
            continue;
        }
        const auto info = columnInfo().find(code);
        if (info == columnInfo().end())
            continue;
        v.columnVariable[c] = add(info->second.variable, info->second.units);
        if (code <= 8) {
            v.cumulatives.push_back(v.columnVariable[c]);
            add(info->second.rate, info->second.rateUnits);
        }
        water = water || code == 2;
        gas = gas || code == 1;
    }
    if (water) {
        for (const char* ratio : {"OCT", "WCT", "WOR"})
            add(ratio, "");
    }
    if (gas)
        add("GOR", "");
    return "";
}

void FileHist::readData(Field& store)
{
    const Header& h = *m_header;
    const HistoryLineSplitter splitter(h.columnCount, h.nameColumn, h.dateColumn, HistoryLineSplitter::YearOrDate);
    std::string line;
    std::vector<std::string> tokens;
    while (readNextLine(line)) {
        if (!splitter.split(line, tokens)) {
            ++m_mismatchedLines;
            continue;
        }
        const int kind = h.entityTypeColumn >= 0 ? entityKindOf(tokens[h.entityTypeColumn]) : OriginWells;
        if (kind < 0)
            continue;
        std::string name = tokens[h.nameColumn];
        const int position = kind == OriginCompletions ? xyreaders::splitCompletionSuffix(name) : 0;
        XYValueRow row = xyreaders::appendHistoryRow(store, kind, name, position, h.variables);
        for (int c = 0; c < h.columnCount; ++c) {
            const int variable = h.variables.columnVariable[c];
            if (variable < 0)
                continue;
            if (c == h.dateColumn) {
                int day = 0, month = 0, year = 0;
                row.setValue(variable, parseDate(tokens[c], true, day, month, year)
                                           ? static_cast<double>(julianDayFromDate(day, month, year))
                                           : 0.0);
            } else {
                row.setValue(variable, xyreaders::leadingDouble(tokens[c]));
            }
        }
    }
}

void FileHist::load(const XYLoadOptions& options, Field* store)
{
    m_path = options.path;
    m_mismatchedLines = 0;
    ScopedPleaseWait wait("Loading history data file: " + m_path);
    std::string error;
    if (!open(m_path))
        error = "Error opening file " + m_path + " for reading. Check permissions";
    else
        error = readHeader();
    if (!error.empty()) {
        showMessageBox(error, MessageError);
        throw FileIOError(32, error);
    }
    readData(*store);
    const Header& h = *m_header;
    if ((h.timeColumn >= 0) != (h.dateColumn >= 0))
        xyreaders::addWellTotals(*store, 0, 1, h.variables);
    for (const auto& collection : store->collections())
        xyreaders::computeHistoryRates(*collection, 0, h.variables.cumulatives);
    store->prepareWorkingLists();
    if (m_mismatchedLines > 0)
        showMessageBox(std::to_string(m_mismatchedLines) +
                           " lines had formatting that did not match the header.\nThese lines were skipped.",
                       MessageWarning);
}

} // namespace vantrexzq
