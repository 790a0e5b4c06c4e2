#include <zqxyreaders/FileObsh.h>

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

constexpr double kDayNumberStart = 1721119.0;

enum Code { OtherCode = 6, NameCode = 7, TimeCode = 8, DateCode = 9, TypeCode = 10 };

const std::map<std::string, int>& keywordCodes()
{
    static const std::map<std::string, int> table = {
        {"NAME", NameCode},
        {"WELL", NameCode},
        {"TYPE", TypeCode},
        {"TIME", TimeCode},
        {"DATE", DateCode},
        {"OIL_PRODUCTION_CUML", 0},
        {"GAS_PRODUCTION_CUML", 1},
        {"WATER_PRODUCTION_CUML", 2},
        {"LIQUID_PRODUCTION_CUML", 3},
        {"GAS_INJECTION_CUML", 4},
        {"WATER_INJECTION_CUML", 5},
        {"BOTTOM_HOLE_PRESSURE", 11},
        {"TUBING_HEAD_PRESSURE", 12},
    };
    return table;
}

struct ColumnNames {
    const char* variable;
    const char* rate;
    // 0 liquid, 1 gas, 2 pressure.
    int unit;
};

const std::map<int, ColumnNames>& columnNames()
{
    static const std::map<int, ColumnNames> table = {
        {0, {"OPC", "OPR", 0}}, {1, {"GPC", "GPR", 1}}, {2, {"WPC", "WPR", 0}}, {3, {"LPC", "LPR", 0}},
        {4, {"GIC", "GIR", 1}}, {5, {"WIC", "WIR", 0}}, {11, {"BHP", "", 2}},   {12, {"THP", "", 2}},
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

} // namespace

struct FileObsh::Header {
    int dateForm = 0;
    int timeColumn = -1;
    int dateColumn = -1;
    int nameColumn = -1;
    int typeColumn = -1;
    int columnCount = 0;
    // Liquid, gas and pressure units of the unit system.
    std::string units[3];
    HistoryVariables variables;
};

FileObsh::FileObsh() : m_header(std::make_unique<Header>()) {}

FileObsh::~FileObsh() = default;

int FileObsh::columnCodeOf(const std::string& word)
{
    const auto found = keywordCodes().find(toUpperCopy(word));
    return found == keywordCodes().end() ? OtherCode : found->second;
}

int FileObsh::unitSystemOf(const std::string& word)
{
    const std::string upper = toUpperCopy(word);
    return upper == "CHEARS_FIELD" ? 0 : upper == "ECLIPSE_FIELD" ? 1 : upper == "ECLIPSE_METRIC" ? 2 : 255;
}

int FileObsh::dateFormatOf(const std::string& word)
{
    const std::string upper = toUpperCopy(word);
    return upper == "DMY" ? 0 : upper == "YFR" ? 1 : 255;
}

const std::vector<std::string>& FileObsh::variableNames() const
{
    return m_header->variables.names;
}

const std::vector<std::string>& FileObsh::variableUnits() const
{
    return m_header->variables.units;
}

bool FileObsh::readNextLine(std::string& line)
{
    while (readLine(line, xyreaders::kBlanks))
        if (!xyreaders::isCommentLine(line, "#"))
            return true;
    return false;
}

std::string FileObsh::readHeader()
{
    rewind();
    Header& h = *m_header;
    h = Header();
    std::string line;
    if (!readNextLine(line))
        return "Empty file";
    const int system = unitSystemOf(line);
    if (system == 255)
        return "Unit system definition is missing";
    const bool metric = system == 2;
    h.units[0] = metric ? "SM3" : "STB";
    h.units[1] = metric ? "SM3" : "MSCF";
    h.units[2] = metric ? "BAR" : "PSI";
    // At the end of the file the line before is read again.
    readNextLine(line);
    h.dateForm = dateFormatOf(line);
    if (h.dateForm == 255)
        return "Date format definition is missing";
    readNextLine(line);

    std::vector<std::string> words;
    splitString(line, words, " \t");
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
        case TypeCode: h.typeColumn = c; break;
        default: ++variableColumns; break;
        }
    }
    if ((h.timeColumn < 0 && h.dateColumn < 0) || h.nameColumn < 0 || variableColumns == 0)
        return "File header was missing required item\n(TIME/DATE, NAME, and at least one variable). ";

    HistoryVariables& v = h.variables;
    v.columnVariable.assign(static_cast<std::size_t>(h.columnCount), -1);
    const auto add = [&v](const std::string& name, const std::string& units) {
        v.names.push_back(name);
        v.units.push_back(units);
        return static_cast<int>(v.names.size()) - 1;
    };
    add("TIME", "DAYS");
    v.axes = {0};
    if (h.timeColumn >= 0)
        v.columnVariable[h.timeColumn] = 0;
    if (h.dateColumn >= 0) {
        v.columnVariable[h.dateColumn] = add("DATE", "");
        v.axes.push_back(1);
    }
    bool water = false;
    bool gas = false;
    for (int c = 0; c < h.columnCount; ++c) {
        const int code = codes[c];
        if (code == OtherCode) {
            v.columnVariable[c] = add(words[c], "");
            continue;
        }
        const auto names = columnNames().find(code);
        if (names == columnNames().end())
            continue;
        const std::string& units = h.units[names->second.unit];
        v.columnVariable[c] = add(names->second.variable, units);
        if (code < 6) {
            v.cumulatives.push_back(v.columnVariable[c]);
            add(names->second.rate, units + "/DAY");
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

void FileObsh::readData(Field& store)
{
    const Header& h = *m_header;
    const HistoryLineSplitter splitter(h.columnCount, h.nameColumn, h.dateColumn,
                                       h.dateForm == 0 ? HistoryLineSplitter::SplitDayMonthYear
                                                       : HistoryLineSplitter::DecimalYear);
    std::string line;
    std::vector<std::string> tokens;
    while (readNextLine(line)) {
        if (!splitter.split(line, tokens)) {
            ++m_mismatchedLines;
            continue;
        }
        int kind = OriginWells;
        if (h.typeColumn >= 0) {
            const auto found = entityKinds().find(toUpperCopy(tokens[h.typeColumn]));
            if (found == entityKinds().end())
                continue;
            kind = found->second;
        }
        std::string name = tokens[h.nameColumn];
        const int position = kind == OriginCompletions ? xyreaders::splitCompletionSuffix(name) : 0;
        XYValueRow row = xyreaders::appendHistoryRow(store, kind, name, position, h.variables);
        for (int c = 0; c < h.columnCount; ++c) {
            const int variable = h.variables.columnVariable[c];
            if (variable < 0)
                continue;
            if (c == h.dateColumn) {
                double date = parseDateTime(tokens[c], tokens[c].find(':') != std::string::npos);
                if (date < kDayNumberStart)
                    date = julianDayFromDecimalYear(date);
                row.setValue(variable, date);
            } else {
                row.setValue(variable, xyreaders::leadingDouble(tokens[c]));
            }
        }
    }
}

void FileObsh::load(const XYLoadOptions& options, Field* store)
{
    m_path = options.path;
    m_mismatchedLines = 0;
    ZQAppLock lock;
    ScopedPleaseWait wait("Loading history data file: " + m_path);
    if (!open(m_path))
        throw FileIOError(FileIOError::customMessageCode,
                          "Error opening file " + m_path + " for reading. Check permissions");
    const std::string error = readHeader();
    if (!error.empty())
        throw FileIOError(FileIOError::customMessageCode, error);
    readData(*store);
    const Header& h = *m_header;
    const bool dated = h.dateColumn >= 0;
    // TIME counts from each entity's first date.
    const auto timeFromDate = [](XYEntity& head) {
        for (XYEntity* entity = &head; entity; entity = entity->getLink(1))
            entity->datesToElapsedTime();
    };
    if (dated) {
        for (const auto& collection : store->collections())
            for (int n = 0; n < collection->getEntityCount(); ++n)
                if (XYEntity* entity = collection->getEntityAt(n); entity && entity->isUsed())
                    timeFromDate(*entity);
    }
    if (XYEntity* field = xyreaders::addWellTotals(*store, dated ? 1 : 0, dated ? 2 : 1, h.variables)) {
        if (dated)
            timeFromDate(*field);
    }
    const int timeIndex = h.timeColumn >= 0 || !dated ? 0 : 1;
    for (const auto& collection : store->collections())
        xyreaders::computeHistoryRates(*collection, timeIndex, h.variables.cumulatives);
    store->prepareWorkingLists();
    if (m_mismatchedLines > 0)
        showMessageBox(std::to_string(m_mismatchedLines) +
                           " lines had formatting that did not match the header.  \nThese lines were skipped.",
                       MessageWarning);
}

} // namespace vantrexzq
