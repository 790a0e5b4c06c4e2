#include <zqxyreaders/FileObsh.h>

#include <zqxyreaders/HistoryLineSplitter.h>

#include "HistoryTables.h"

#include <zqxy/Field.h>

#include <zqcore/EngineLock.h>
#include <zqcore/Messages.h>

#include <zqcorebase/DateUtils.h>
#include <zqcorebase/FileIOError.h>
#include <zqcorebase/StringUtils.h>

#include <map>

namespace vantrexzq {

namespace {

using xyreaders::HistoryColumn;
using xyreaders::HistoryLayout;

constexpr double kDayNumberStart = 1721119.0;

enum Code { OtherCode = 6, NameCode = 7, TimeCode = 8, DateCode = 9, TypeCode = 10 };

const char* const kComments = "#";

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

// A day-first date with its time of day, or a decimal year.
double dateValue(const std::string& token)
{
    const double date = parseDateTime(token, token.find(':') != std::string::npos);
    return date < kDayNumberStart ? julianDayFromDecimalYear(date) : date;
}

} // namespace

// The format read from the unit-system and date-format lines, and the header.
struct FileObsh::Header {
    int dateForm = 0;
    // Liquid, gas and pressure units of the unit system.
    std::string units[3];
    xyreaders::HistoryHeader columns;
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
    return m_header->columns.variables.names;
}

const std::vector<std::string>& FileObsh::variableUnits() const
{
    return m_header->columns.variables.units;
}

std::string FileObsh::readHeader()
{
    rewind();
    Header& h = *m_header;
    h = Header();
    std::string line;
    if (!xyreaders::nextHistoryLine(*this, kComments, line))
        return "Empty file";
    const int system = unitSystemOf(line);
    if (system == 255)
        return "Unit system definition is missing";
    const bool metric = system == 2;
    h.units[0] = metric ? "SM3" : "STB";
    h.units[1] = metric ? "SM3" : "MSCF";
    h.units[2] = metric ? "BAR" : "PSI";
    // At the end of the file the line before is read again.
    xyreaders::nextHistoryLine(*this, kComments, line);
    h.dateForm = dateFormatOf(line);
    if (h.dateForm == 255)
        return "Date format definition is missing";
    xyreaders::nextHistoryLine(*this, kComments, line);

    HistoryLayout layout;
    layout.timeAlways = true;
    layout.role = [](const std::string& word) {
        switch (columnCodeOf(word)) {
        case NameCode: return HistoryLayout::NameRole;
        case TimeCode: return HistoryLayout::TimeRole;
        case DateCode: return HistoryLayout::DateRole;
        case TypeCode: return HistoryLayout::TypeRole;
        default: return HistoryLayout::VariableRole;
        }
    };
    layout.column = [&h](const std::string& word) {
        const auto found = columnNames().find(columnCodeOf(word));
        if (found == columnNames().end())
            return HistoryColumn{word, "", "", ""};
        const std::string& units = h.units[found->second.unit];
        const std::string rate = found->second.rate;
        return HistoryColumn{found->second.variable, units, rate, rate.empty() ? "" : units + "/DAY"};
    };
    if (!xyreaders::parseHistoryHeader(line, layout, h.columns))
        return "File header was missing required item\n(TIME/DATE, NAME, and at least one variable). ";
    return "";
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
    const xyreaders::HistoryHeader& h = m_header->columns;
    xyreaders::readHistoryData(*this, kComments, *store, h,
                               m_header->dateForm == 0 ? HistoryLineSplitter::SplitDayMonthYear
                                                       : HistoryLineSplitter::DecimalYear,
                               dateValue, m_mismatchedLines);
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
