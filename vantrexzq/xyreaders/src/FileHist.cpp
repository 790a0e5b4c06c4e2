#include <zqxyreaders/FileHist.h>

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

enum Code { OtherCode = 9, NameCode = 10, TimeCode = 11, DateCode = 12, EntityTypeCode = 13 };

const char* const kComments = "*#";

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

const std::map<int, HistoryColumn>& columns()
{
    static const std::map<int, HistoryColumn> table = {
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

HistoryLayout layout()
{
    HistoryLayout layout;
    layout.role = [](const std::string& word) {
        switch (FileHist::columnCodeOf(word)) {
        case NameCode: return HistoryLayout::NameRole;
        case TimeCode: return HistoryLayout::TimeRole;
        case DateCode: return HistoryLayout::DateRole;
        case EntityTypeCode: return HistoryLayout::TypeRole;
        default: return HistoryLayout::VariableRole;
        }
    };
    layout.column = [](const std::string& word) {
        const auto found = columns().find(FileHist::columnCodeOf(word));
        return found == columns().end() ? HistoryColumn{word, "", "", ""} : found->second;
    };
    return layout;
}

// A day-first date as a whole day number; 0 when it does not parse.
double dateValue(const std::string& token)
{
    int day = 0, month = 0, year = 0;
    return parseDate(token, true, day, month, year) ? static_cast<double>(julianDayFromDate(day, month, year)) : 0.0;
}

} // namespace

FileHist::FileHist() : m_header(std::make_unique<xyreaders::HistoryHeader>()) {}

FileHist::~FileHist() = default;

int FileHist::columnCodeOf(const std::string& word)
{
    const auto found = keywordCodes().find(toUpperCopy(word));
    return found == keywordCodes().end() ? OtherCode : found->second;
}

int FileHist::entityKindOf(const std::string& word)
{
    return xyreaders::historyEntityKind(word);
}

const std::vector<std::string>& FileHist::variableNames() const
{
    return m_header->variables.names;
}

const std::vector<std::string>& FileHist::variableUnits() const
{
    return m_header->variables.units;
}

std::string FileHist::readHeader()
{
    rewind();
    std::string line;
    if (!xyreaders::nextHistoryLine(*this, kComments, line))
        return "Empty file";
    if (!xyreaders::parseHistoryHeader(line, layout(), *m_header))
        return "File header was missing required item\n(TIME/DATE, NAME, and at least one variable). ";
    return "";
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
    const xyreaders::HistoryHeader& h = *m_header;
    xyreaders::readHistoryData(*this, kComments, *store, h, HistoryLineSplitter::YearOrDate, dateValue,
                               m_mismatchedLines);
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
