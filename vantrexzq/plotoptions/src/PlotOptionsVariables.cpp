// The variable style table: entries numbered from 1 with long and short
// names, aliases, default colours, pattern and shape, their usage bits, the
// range entries kept in the same numbering, and the list of the dialogs.
#include <zqplotoptions/PlotOptionsXY.h>

#include <zqcorebase/StringUtils.h>

#include <algorithm>

namespace vantrexzq {

namespace {

constexpr const char* kBlanks = " \t\r\n";

struct BuiltIn {
    const char* longName;
    const char* shortName;
    const char* alias;
    int colour;
};

const BuiltIn kBuiltIns[] = {
    {"Gas Prod Rate", "GPR", "QGP", 1},         {"Water Prod Rate", "WPR", "QWP", 3},
    {"Oil Prod Rate", "OPR", "QOP", 2},         {"LiftGas Prd Rate", "LGR", "QLP", 6},
    {"Cum Gas Prod", "GPC", "CGP", 1},          {"Cum Water Prod", "WPC", "CWP", 3},
    {"Cum Oil Prod", "OPC", "COP", 2},          {"Cum LiftGas Prod", "LGC", "CLP", 6},
    {"Gas Inj Rate", "GIR", "QGI", 1},          {"Water Inj Rate", "WIR", "QWI", 3},
    {"Oil Inj Rate", "OIR", "QOI", 2},          {"Gas Lift Rate", "GLR", "GLC", 6},
    {"Cum Gas Inj", "GIC", "CGI", 1},           {"Cum Water Inj", "WIC", "CWI", 3},
    {"Cum Oil Inj", "OIC", "COI", 2},           {"Cum LiftGas Inj", "GLC", "CGLC", 6},
    {"Gas-in-Place", "GIP", "GIP", 1},          {"Water-in-Place", "WIP", "WIP", 3},
    {"Oil-in-Place", "OIP", "OIP", 2},          {"Cum Heat Loss", "HLS", "CHL", 6},
    {"Heat Prod Rate", "HPR", "QEP", 6},        {"Cum Heat Prod", "HPC", "CEP", 4},
    {"Heat Inj Rate", "HIR", "QEI", 5},         {"Cum Heat Inj", "HIC", "CEI", 0},
    {"S Prod Rate", "SPR", "QSTP", 6},          {"Cum S Produced", "SPC", "CSTP", 4},
    {"S Inj Rate", "SIR", "QSI", 5},            {"Cum S Inj", "SIC", "CSI", 0},
    {"Res Vol Prd Rate", "VPR", "QRLP", 6},     {"Cum Res Vol Prd", "VPC", "CRLP", 4},
    {"Res Vol Inj Rate", "VIR", "QLI", 5},      {"Cum Res Vol Inj", "VIC", "CLI", 0},
    {"Gas/Oil Ratio", "GOR", "OGR", 1},         {"Water/Oil Ratio", "WOR", "OWR", 3},
    {"GOR (- 1st Comp)", "GO1", "MGOR", 2},     {"Cum Res Gas Prd", "RGP", "CRGP", 1},
    {"Cum Res Wtr Prd", "RWP", "CRWP", 3},      {"Cum Res Oil Prd", "ROP", "CROP", 2},
    {"Cum Res Gas Inj", "RGI", "CRGI", 1},      {"Cum Res Wat Inj", "RWI", "CRWI", 3},
    {"Cum Res Fl Inj", "RFI", "CROI", 2},       {"Status", "STS", "STS", 1},
    {"Water Cut", "WCT", "WCT", 3},             {"Bot Hole Press", "BHP", "BHP", 3},
    {"Average Pressure", "APR", "PAVE", 2},     {"Well Head Press", "WHP", "THP", 6},
    {"Entity 1", "ST1", "ST1", 1},              {"Entity 2", "ST2", "ST2", 3},
    {"Entity 3", "ST3", "ST3", 2},              {"Entity 4", "ST4", "ST4", 6},
    {"Entity 5", "ST5", "ST5", 4},              {"Entity 6", "ST6", "ST6", 1},
    {"Entity 7", "ST7", "ST7", 3},              {"Entity 8", "ST8", "ST8", 2},
    {"Entity 9", "ST9", "ST9", 6},              {"Time", "TIME", "TIME", 4},
    {"Date", "DATE", "DATE", 1},
};

std::string keyOf(const std::string& name)
{
    return trimmedCopy(toUpperCopy(name), kBlanks);
}

int lookup(const std::map<std::string, int>& index, const std::string& key)
{
    const auto it = index.find(key);
    return it == index.end() ? 0 : it->second;
}

// Listed although unused: "ST" and a first digit 1 to 9 in third place.
bool isEntityName(const std::string& shortName)
{
    if (shortName.compare(0, 2, "ST") != 0)
        return false;
    const std::size_t digit = shortName.find_first_of("123456789");
    return digit == 2;
}

} // namespace

void PlotOptionsXY::clearVariableTable()
{
    variableCount = 0;
    variables.assign(1, VariableEntry());
    longIndex.clear();
    shortIndex.clear();
    for (auto& index : aliasIndex)
        index.clear();
    variableUsage.assign(1, 0);
    variableListsUpToDate = false;
}

int PlotOptionsXY::addVariableEntry(const std::string& shortName, const std::string& longName, int lineColour,
                                    int symbolColour, int linePattern, int symbolShape)
{
    ++variableCount;
    VariableEntry entry;
    entry.shortName = shortName;
    entry.longName = longName;
    entry.lineColour = lineColour;
    entry.symbolColour = symbolColour;
    entry.linePattern = linePattern;
    entry.symbolShape = symbolShape;
    variables.push_back(entry);
    shortIndex[toUpperCopy(shortName)] = variableCount;
    longIndex[toUpperCopy(longName)] = variableCount;
    variableUsage.push_back(0);
    variableListsUpToDate = false;
    return variableCount;
}

void PlotOptionsXY::resetVariablesToBuiltIns()
{
    clearVariableTable();
    std::vector<std::string> names{"GLOBAL"};
    for (const BuiltIn& row : kBuiltIns) {
        const int n = addVariableEntry(row.shortName, row.longName, row.colour, row.colour, 0, 0);
        const std::string alias = toUpperCopy(row.alias);
        variables[static_cast<std::size_t>(n)].aliases[0] = alias;
        aliasIndex[0].emplace(alias, n);
        names.push_back(row.shortName);
    }
    rangeStyle.rebuild(names);
}

int PlotOptionsXY::findVariable(const std::string& name, bool tryLongName) const
{
    const std::string key = keyOf(name);
    if (key.empty())
        return 0;
    if (tryLongName)
        if (const int n = lookup(longIndex, key))
            return n;
    if (const int n = lookup(shortIndex, key))
        return n;
    for (const auto& index : aliasIndex)
        if (const int n = lookup(index, key))
            return n;
    return 0;
}

int PlotOptionsXY::addVariable(const std::string& name, int usage)
{
    const int n = findVariable(name, true);
    if (n > 0 || name == "GLOBAL") {
        const int before = variableUsage[static_cast<std::size_t>(n)];
        variableUsage[static_cast<std::size_t>(n)] |= usage;
        if (variableUsage[static_cast<std::size_t>(n)] != before)
            variableListsUpToDate = false;
        return n;
    }
    const std::string trimmed = trimmedCopy(name, kBlanks);
    const int added = addVariableEntry(trimmed, trimmed, 0, 0, 0, 0);
    variableUsage[static_cast<std::size_t>(added)] = usage;
    while (rangeStyle.size() < added)
        rangeStyle.append(std::string());
    rangeStyle.append(name);
    return added;
}

std::string PlotOptionsXY::getVariableLongName(int number) const
{
    return number >= 1 && number <= variableCount ? variables[static_cast<std::size_t>(number)].longName : "";
}

std::string PlotOptionsXY::getVariableShortName(int number) const
{
    return number >= 1 && number <= variableCount ? variables[static_cast<std::size_t>(number)].shortName : "";
}

std::string PlotOptionsXY::getVariableAlias(int number, int which) const
{
    if (number < 1 || number > variableCount || which < 1 || which > 3)
        return std::string();
    return variables[static_cast<std::size_t>(number)].aliases[static_cast<std::size_t>(which - 1)];
}

int PlotOptionsXY::getVariableLineColour(int number) const
{
    return number >= 1 && number <= variableCount ? variables[static_cast<std::size_t>(number)].lineColour : 0;
}

int PlotOptionsXY::getVariableSymbolColour(int number) const
{
    return number >= 1 && number <= variableCount ? variables[static_cast<std::size_t>(number)].symbolColour : 0;
}

int PlotOptionsXY::getVariableLinePattern(int number) const
{
    return number >= 1 && number <= variableCount ? variables[static_cast<std::size_t>(number)].linePattern : 0;
}

int PlotOptionsXY::getVariableSymbolShape(int number) const
{
    return number >= 1 && number <= variableCount ? variables[static_cast<std::size_t>(number)].symbolShape : 0;
}

int PlotOptionsXY::getVariableUsage(int number) const
{
    return number >= 0 && number <= variableCount ? variableUsage[static_cast<std::size_t>(number)] : 0;
}

VarRangeStyleItem* PlotOptionsXY::getVariableInfo(const std::string& name)
{
    const int n = findVariable(name, true);
    return n > 0 ? rangeStyle.at(n) : nullptr;
}

void PlotOptionsXY::updateVariableLists()
{
    if (listOnlyUsedVariables) {
        const bool anyUsed = std::any_of(variableUsage.begin() + 1, variableUsage.end(), [](int u) { return u > 0; });
        if (variableCount == 0 || !anyUsed)
            listOnlyUsedVariables = false;
    }
    std::vector<std::string> names;
    for (int n = 1; n <= variableCount; ++n) {
        const VariableEntry& entry = variables[static_cast<std::size_t>(n)];
        if (listOnlyUsedVariables && variableUsage[static_cast<std::size_t>(n)] <= 0
            && !isEntityName(entry.shortName))
            continue;
        names.insert(std::upper_bound(names.begin(), names.end(), entry.shortName), entry.shortName);
    }
    variableList.assign(1, "GLOBAL");
    variableList.insert(variableList.end(), names.begin(), names.end());
    variableListsUpToDate = true;
}

} // namespace vantrexzq
