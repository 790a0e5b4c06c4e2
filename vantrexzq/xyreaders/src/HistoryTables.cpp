#include "HistoryTables.h"

#include "TextNumbers.h"

#include <zqxyreaders/HistoryLineSplitter.h>

#include <zqxy/Field.h>
#include <zqxy/OriginKinds.h>

#include <zqcorebase/FileAscii.h>
#include <zqcorebase/StringUtils.h>
#include <zqcorebase/Tokens.h>

#include <algorithm>
#include <map>
#include <set>

namespace vantrexzq::xyreaders {

int historyEntityKind(const std::string& word)
{
    static const std::map<std::string, int> kinds = {
        {"WELL", OriginWells},     {"FIELD", OriginFields},   {"GROUP", OriginGroups},
        {"REGION", OriginRegions}, {"MTBREG", OriginRegions}, {"COMPLETION", OriginCompletions},
    };
    const auto found = kinds.find(toUpperCopy(word));
    return found == kinds.end() ? -1 : found->second;
}

bool parseHistoryHeader(const std::string& line, const HistoryLayout& layout, HistoryHeader& header)
{
    header = HistoryHeader();
    std::vector<std::string> words;
    splitString(line, words, " \t");
    header.columnCount = static_cast<int>(words.size());
    std::vector<HistoryLayout::Role> roles;
    int variableColumns = 0;
    for (int c = 0; c < header.columnCount; ++c) {
        const HistoryLayout::Role role = layout.role(words[c]);
        roles.push_back(role);
        switch (role) {
        case HistoryLayout::NameRole: header.nameColumn = c; break;
        case HistoryLayout::TimeRole: header.timeColumn = c; break;
        case HistoryLayout::DateRole: header.dateColumn = c; break;
        case HistoryLayout::TypeRole: header.typeColumn = c; break;
        default: ++variableColumns; break;
        }
    }
    if ((header.timeColumn < 0 && header.dateColumn < 0) || header.nameColumn < 0 || variableColumns == 0)
        return false;

    HistoryVariables& v = header.variables;
    v.columnVariable.assign(static_cast<std::size_t>(header.columnCount), -1);
    const auto add = [&v](const std::string& name, const std::string& units) {
        v.names.push_back(name);
        v.units.push_back(units);
        return static_cast<int>(v.names.size()) - 1;
    };
    if (header.timeColumn >= 0 || layout.timeAlways) {
        const int time = add("TIME", "DAYS");
        if (header.timeColumn >= 0)
            v.columnVariable[header.timeColumn] = time;
    }
    if (header.dateColumn >= 0)
        v.columnVariable[header.dateColumn] = add("DATE", "");
    v.axes = {0};
    if (v.names.size() == 2)
        v.axes.push_back(1);
    bool water = false;
    bool gas = false;
    for (int c = 0; c < header.columnCount; ++c) {
        if (roles[c] != HistoryLayout::VariableRole)
            continue;
        const HistoryColumn column = layout.column(words[c]);
        v.columnVariable[c] = add(column.variable, column.units);
        if (!column.rate.empty()) {
            v.cumulatives.push_back(v.columnVariable[c]);
            add(column.rate, column.rateUnits);
        }
        water = water || column.rate == "WPR";
        gas = gas || column.rate == "GPR";
    }
    if (water) {
        for (const char* ratio : {"OCT", "WCT", "WOR"})
            add(ratio, "");
    }
    if (gas)
        add("GOR", "");
    return true;
}

bool nextHistoryLine(FileAscii& file, const std::string& commentStarts, std::string& line)
{
    while (file.readLine(line, kBlanks))
        if (!line.empty() && commentStarts.find(line[0]) == std::string::npos)
            return true;
    return false;
}

void readHistoryData(FileAscii& file, const std::string& commentStarts, Field& store, const HistoryHeader& header,
                     int dateForm, const std::function<double(const std::string&)>& dateValue, int& mismatchedLines)
{
    const HistoryLineSplitter splitter(header.columnCount, header.nameColumn, header.dateColumn, dateForm);
    std::string line;
    std::vector<std::string> tokens;
    while (nextHistoryLine(file, commentStarts, line)) {
        if (!splitter.split(line, tokens)) {
            ++mismatchedLines;
            continue;
        }
        const int kind = header.typeColumn >= 0 ? historyEntityKind(tokens[header.typeColumn]) : OriginWells;
        if (kind < 0)
            continue;
        std::string name = tokens[header.nameColumn];
        const int position = kind == OriginCompletions ? splitCompletionSuffix(name) : 0;
        XYValueRow row = appendHistoryRow(store, kind, name, position, header.variables);
        for (int c = 0; c < header.columnCount; ++c) {
            const int variable = header.variables.columnVariable[c];
            if (variable >= 0)
                row.setValue(variable, c == header.dateColumn ? dateValue(tokens[c]) : leadingDouble(tokens[c]));
        }
    }
}

void initHistoryCollection(Collection& collection, int kind, const HistoryVariables& variables)
{
    collection.initialize(kind, 1, 1, static_cast<int>(variables.names.size()));
    collection.setVariableNames(variables.names);
    collection.setAllVariableUnits(variables.units);
    for (int axis : variables.axes)
        collection.setVariableFlag(axis);
}

XYValueRow appendHistoryRow(Field& store, int kind, const std::string& name, int chainPosition,
                            const HistoryVariables& variables)
{
    Collection* collection = store.findCollection(kind);
    if (!collection) {
        collection = store.addCollection();
        initHistoryCollection(*collection, kind, variables);
    }
    bool added = false;
    XYEntity* entity = collection->findOrAddEntity(name, added);
    if (kind == OriginCompletions && chainPosition > 1)
        entity = entity->getChainMember(chainPosition);
    return entity->appendRow();
}

XYEntity* addWellTotals(Field& store, int abscissa, int firstSummed, const HistoryVariables& variables)
{
    Collection* wells = store.findCollection(OriginWells);
    if (store.findCollection(OriginFields) || !wells || wells->countUsedEntities() == 0)
        return nullptr;
    std::vector<const XYEntity*> used;
    std::set<double> abscissae;
    for (int n = 0; n < wells->getEntityCount(); ++n) {
        const XYEntity* well = wells->getEntityAt(n);
        if (!well || !well->isUsed())
            continue;
        used.push_back(well);
        for (int r = 0; r < well->rowCount(); ++r)
            abscissae.insert(well->valueAt(r, abscissa));
    }
    Collection* fields = store.addCollection();
    initHistoryCollection(*fields, OriginFields, variables);
    bool added = false;
    XYEntity* field = fields->findOrAddEntity("FIELD", added);
    for (double x : abscissae)
        field->appendRow().setValue(abscissa, x);
    const int count = static_cast<int>(variables.names.size());
    for (const XYEntity* well : used) {
        if (!well->hasRows())
            continue;
        int cursor = 0;
        int row = 0;
        for (double x : abscissae) {
            double* values = field->getRowAt(row++).data();
            for (int v = firstSummed; v < count; ++v)
                values[v] += well->lookupValue(v, abscissa, x, true, cursor);
        }
    }
    return field;
}

void computeHistoryRates(Collection& collection, int timeVariable, const std::vector<int>& cumulatives)
{
    const int wpr = collection.findVariable("WPR");
    const int opr = collection.findVariable("OPR");
    const int gpr = collection.findVariable("GPR");
    const int wct = collection.findVariable("WCT");
    const int oct = collection.findVariable("OCT");
    const int gor = collection.findVariable("GOR");
    const int wor = collection.findVariable("WOR");
    for (int n = 0; n < collection.getEntityCount(); ++n) {
        XYEntity* head = collection.getEntityAt(n);
        if (!head || !head->isUsed())
            continue;
        for (XYEntity* entity = head; entity; entity = entity->getLink(1)) {
            for (int cumulative : cumulatives)
                entity->ratesFromCumulative(timeVariable, cumulative, cumulative + 1);
            entity->computeRatios(opr, gpr, wpr, oct, wct, gor, wor);
        }
    }
}

int splitCompletionSuffix(std::string& name)
{
    const std::size_t colon = name.rfind(':');
    if (colon == std::string::npos)
        return 0;
    std::size_t digits = colon + 1;
    if (digits < name.size() && (name[digits] == 'C' || name[digits] == 'c'))
        ++digits;
    const int position = leadingInt(std::string_view(name).substr(std::min(digits, name.size())));
    name.erase(colon);
    return position;
}

} // namespace vantrexzq::xyreaders
