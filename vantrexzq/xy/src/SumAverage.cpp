#include <zqxy/SumAverage.h>

#include <zqxy/Collection.h>
#include <zqxy/OriginKinds.h>
#include <zqxy/XYEntity.h>

#include "TextFormat.h"

#include <set>

namespace vantrexzq {

namespace {

struct Accepted {
    XYEntity* entity;
    int x;
    int y;
};

std::string itemOf(const XYEntity& entity)
{
    int level = 0;
    const std::string name = entity.nameAndLevel(level);
    std::string second;
    if (!entity.isComputed() && entity.getKind() == OriginRft)
        second = xytext::formatDouble(entity.getDate() > 0.0 ? entity.getDate() : entity.getTime());
    else
        second = std::to_string(level);
    return name + "," + second + "," + std::to_string(entity.getKind());
}

} // namespace

std::shared_ptr<Collection> sumOrAverageEntities(const std::string& xVariable, const std::string& yVariable,
                                                 const std::vector<XYEntity*>& entities, bool average,
                                                 bool byContributors, bool holdLastValue)
{
    std::vector<Accepted> accepted;
    std::set<double> xs;
    std::string name;
    std::string subName = average ? "AVG," : "SUM,";
    std::string xUnits;
    std::string yUnits;
    for (XYEntity* entity : entities) {
        if (!entity || !entity->hasRows())
            continue;
        const int x = entity->findVariable(xVariable);
        const int y = entity->findVariable(yVariable);
        if (x < 0 || y < 0)
            continue;
        if (accepted.empty()) {
            xUnits = entity->getUnits(x);
            yUnits = entity->getUnits(y);
        } else {
            name += ", ";
            subName += ",";
        }
        accepted.push_back({entity, x, y});
        for (int r = 0; r < entity->rowCount(); ++r)
            xs.insert(entity->valueAt(r, x));
        name += entity->displayName();
        subName += itemOf(*entity);
    }
    if (accepted.empty())
        return nullptr;

    const std::string prefix = average ? "Avg of " : "Sum of ";
    name = prefix + name;
    if (name.size() > 40)
        name = prefix + std::to_string(entities.size()) + " entities";
    auto result = std::make_shared<Collection>(OriginWells, 1, static_cast<int>(xs.size()), 3);
    result->setVariableName(0, xVariable);
    result->setVariableUnits(0, xUnits);
    result->setVariableName(1, yVariable);
    result->setVariableUnits(1, yUnits);
    XYEntity* combined = result->getEntity(1);
    combined->setName(name);
    combined->setSubName(subName);
    combined->setUsed(true);

    int k = 0;
    for (double x : xs)
        combined->getRowAt(k++).setValue(0, x);
    for (const Accepted& item : accepted) {
        int cursor = 0;
        k = 0;
        for (double x : xs) {
            const double value = item.entity->lookupValue(item.y, item.x, x, holdLastValue, cursor);
            XYValueRow row = combined->getRowAt(k++);
            row.setValue(1, row.value(1) + value);
            if (value > 0.0)
                row.setValue(2, row.value(2) + 1.0);
        }
    }
    if (average) {
        const double share = 1.0 / static_cast<double>(accepted.size());
        for (int r = 0; r < combined->rowCount(); ++r) {
            XYValueRow row = combined->getRowAt(r);
            double factor = share;
            if (byContributors)
                factor = row.count() >= 3 && row.value(2) > 0.0 ? 1.0 / row.value(2) : 0.0;
            row.setValue(1, row.value(1) * factor);
        }
    }
    return result;
}

} // namespace vantrexzq
