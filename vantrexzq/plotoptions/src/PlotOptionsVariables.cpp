// The variable style table: entries numbered from 1 with long and short
// names, aliases, default colours, pattern and shape, their usage bits, the
// range entries and line styles kept in the same numbering, the list of the
// dialogs with its positions, the lookups by name and the current style and
// scaling variables.
#include <zqplotoptions/PlotOptionsXY.h>

#include <zqcorebase/DateUtils.h>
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

void PlotOptionsXY::addVariableEntryWithAliases(const std::string& shortName, const std::string& longName,
                                                int lineColour, int symbolColour, int linePattern, int symbolShape,
                                                const std::vector<std::string>& aliases)
{
    const int n = addVariableEntry(shortName, longName, lineColour, symbolColour, linePattern, symbolShape);
    for (std::size_t which = 0; which < aliases.size() && which < 3; ++which) {
        const std::string alias = toUpperCopy(trimmedCopy(aliases[which], kBlanks));
        variables[static_cast<std::size_t>(n)].aliases[which] = alias;
        if (!alias.empty())
            aliasIndex[which].emplace(alias, n);
    }
}

void PlotOptionsXY::resetVariablesToBuiltIns()
{
    clearVariableTable();
    for (const BuiltIn& row : kBuiltIns)
        addVariableEntryWithAliases(row.shortName, row.longName, row.colour, row.colour, 0, 0, {row.alias});
    variablesAreBuiltIn = true;
    loadedVariablesFileId = 255;
    variablesFilePath.clear();
    rebuildStyleTables();
}

void PlotOptionsXY::rebuildStyleTables()
{
    std::vector<std::string> names{"GLOBAL"};
    for (int n = 1; n <= variableCount; ++n)
        names.push_back(variables[static_cast<std::size_t>(n)].shortName);
    rangeStyle.rebuild(names);
    lineStyles = std::make_shared<XyLineStyle<LineDef>>(variableCount + 1);
    variableUsage.assign(static_cast<std::size_t>(variableCount) + 1, 0);
    variableListsUpToDate = false;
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
    if (lineStyles)
        while (lineStyles->getLineCount() < added + 1)
            lineStyles->addLine();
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
    using Listed = std::pair<std::string, int>;
    std::vector<Listed> listed;
    for (int n = 1; n <= variableCount; ++n) {
        const VariableEntry& entry = variables[static_cast<std::size_t>(n)];
        if (listOnlyUsedVariables && getVariableUsage(n) <= 0 && !isEntityName(entry.shortName))
            continue;
        Listed item(listUsesLongNames ? entry.longName : entry.shortName, n);
        if (listSortedByName)
            listed.insert(std::upper_bound(listed.begin(), listed.end(), item,
                                           [](const Listed& a, const Listed& b) { return a.first < b.first; }),
                          item);
        else
            listed.push_back(item);
    }
    variableList.assign(1, "GLOBAL");
    entryAtListPosition.assign(1, 0);
    listPositionOfEntry.clear();
    listPositionOfEntry[0] = 0;
    for (int n = 1; n <= variableCount; ++n)
        listPositionOfEntry[n] = -1;
    for (const Listed& item : listed) {
        listPositionOfEntry[item.second] = static_cast<int>(variableList.size());
        variableList.push_back(item.first);
        entryAtListPosition.push_back(item.second);
    }
    variableListsUpToDate = true;
    refreshListSelections();
}

void PlotOptionsXY::refreshListSelections()
{
    const auto positionOf = [this](int entry) {
        const auto found = listPositionOfEntry.find(entry);
        return found == listPositionOfEntry.end() ? -1 : found->second;
    };
    if (getVariableListCount() < 1)
        return;
    if (positionOf(currentXYStyleVariable) <= 0)
        currentXYStyleVariable = entryAtListPosition[1];
    if (positionOf(currentScalingVariable) <= 0)
        currentScalingVariable = entryAtListPosition[1];
}

int PlotOptionsXY::entryOfListPosition(int position) const
{
    return position >= 0 && position < static_cast<int>(entryAtListPosition.size())
               ? entryAtListPosition[static_cast<std::size_t>(position)]
               : -1;
}

// --- lookups by name ---------------------------------------------------------------

std::string PlotOptionsXY::getVariableLongName(const std::string& name) const
{
    const int n = findVariable(name, false);
    const std::string longName = n > 0 ? trimmedCopy(getVariableLongName(n), kBlanks) : std::string();
    return longName.empty() ? trimmedCopy(name, kBlanks) : longName;
}

std::string PlotOptionsXY::getVariableAliasInList(int list, int number) const
{
    switch (list) {
    case 0:
        return getVariableShortName(number);
    case 1:
        return getVariableLongName(number);
    case 2:
    case 3:
    case 4:
        return getVariableAlias(number, list - 1);
    default:
        return std::string();
    }
}

std::string PlotOptionsXY::getVariableLabel(int position, bool longName)
{
    if (!variableListsUpToDate)
        updateVariableLists();
    if (position == 0)
        return "GLOBAL";
    const int n = entryOfListPosition(position);
    if (n <= 0)
        return std::string();
    return longName ? getVariableLongName(n) : getVariableShortName(n);
}

int PlotOptionsXY::listPositionOf(const std::string& name)
{
    if (!variableListsUpToDate)
        updateVariableLists();
    const int n = findVariable(name, true);
    if (n <= 0)
        return n;
    const auto found = listPositionOfEntry.find(n);
    return found == listPositionOfEntry.end() ? -1 : found->second;
}

VarRangeStyleItem* PlotOptionsXY::descriptorOf(const std::string& name)
{
    return rangeStyle.at(findVariable(name, true));
}

void PlotOptionsXY::getVariableRange(const std::string& name, double& minimum, double& maximum, double& spacing,
                                     bool convertDates) const
{
    const VarRangeStyleItem* item = rangeStyle.at(findVariable(name, false));
    if (!item)
        return;
    minimum = item->getMin();
    maximum = item->getMax();
    spacing = item->getSpacing();
    if (convertDates && equalsIgnoreCase(trimmedCopy(name, kBlanks), "DATE")) {
        minimum = julianDayFromDecimalYear(minimum);
        maximum = julianDayFromDecimalYear(maximum);
    }
}

int PlotOptionsXY::rangeKindOf(const std::string& name) const
{
    const VarRangeStyleItem* item = rangeStyle.at(findVariable(name, false));
    return item ? item->getRangeType() : 1;
}

int PlotOptionsXY::tickCountOf(const std::string& name) const
{
    const VarRangeStyleItem* item = rangeStyle.at(findVariable(name, false));
    return item ? item->getNumTicks() : 1;
}

double PlotOptionsXY::unitMultiplierOf(const std::string& name) const
{
    const std::string key = trimmedCopy(name, kBlanks);
    if (equalsIgnoreCase(key, "TIME") || equalsIgnoreCase(key, "DATE"))
        return 1.0;
    const VarRangeStyleItem* item = rangeStyle.at(findVariable(name, false));
    return !item || item->getScale() == 0.0 ? 1.0 : item->getScale();
}

bool PlotOptionsXY::isLogScaleByName(const std::string& name) const
{
    const VarRangeStyleItem* item = rangeStyle.at(findVariable(name, false));
    return item && item->isScaleZero();
}

std::optional<int> PlotOptionsXY::colorMapOf(const std::string& name) const
{
    const VarRangeStyleItem* item = rangeStyle.at(findVariable(name, true));
    if (findVariable(name, true) <= 0 || !item)
        return std::nullopt;
    return item->getColorMap();
}

// --- current style and scaling variables ------------------------------------------------------

void PlotOptionsXY::setCurrentXYStyleVariable(const std::string& name)
{
    const int n = findVariable(name, true);
    if (n > 0)
        currentXYStyleVariable = n;
}

void PlotOptionsXY::setCurrentScalingVariable(const std::string& name)
{
    const int n = findVariable(name, true);
    if (n > 0)
        currentScalingVariable = n;
}

std::string PlotOptionsXY::selectXYStyleVariableAt(int position)
{
    if (!variableListsUpToDate)
        updateVariableLists();
    if (position >= 1 && position <= getVariableListCount())
        currentXYStyleVariable = entryOfListPosition(position);
    return getVariableShortName(currentXYStyleVariable);
}

std::string PlotOptionsXY::selectScalingVariableAt(int position)
{
    if (!variableListsUpToDate)
        updateVariableLists();
    if (position >= 1 && position <= getVariableListCount())
        currentScalingVariable = entryOfListPosition(position);
    return getVariableShortName(currentScalingVariable);
}

std::string PlotOptionsXY::currentXYStyleVariableName()
{
    if (!variableListsUpToDate)
        updateVariableLists();
    const auto found = listPositionOfEntry.find(currentXYStyleVariable);
    const int position = found == listPositionOfEntry.end() ? -1 : found->second;
    return position <= 0 ? std::string() : getVariableLabel(position, false);
}

std::string PlotOptionsXY::currentScalingVariableName()
{
    if (!variableListsUpToDate)
        updateVariableLists();
    const auto found = listPositionOfEntry.find(currentScalingVariable);
    const int position = found == listPositionOfEntry.end() ? -1 : found->second;
    return position <= 0 ? std::string() : getVariableLabel(position, false);
}

} // namespace vantrexzq
