#include "HistoryTables.h"

#include "TextNumbers.h"

#include <zqxy/Field.h>
#include <zqxy/OriginKinds.h>

#include <algorithm>
#include <set>

namespace vantrexzq::xyreaders {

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

bool isCommentLine(const std::string& trimmed, const std::string& commentStarts)
{
    return trimmed.empty() || commentStarts.find(trimmed[0]) != std::string::npos;
}

} // namespace vantrexzq::xyreaders
