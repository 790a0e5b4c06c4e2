#include <zqxyreaders/FileEclipseUser.h>

#include "TextNumbers.h"

#include <zqxy/Field.h>
#include <zqxy/OriginKinds.h>

#include <zqcorebase/DateUtils.h>
#include <zqcorebase/FileAbstract.h>
#include <zqcorebase/FileIOError.h>
#include <zqcorebase/StringUtils.h>
#include <zqcorebase/Tokens.h>

#include <algorithm>
#include <map>

namespace vantrexzq {

namespace {

constexpr std::size_t kMaxNameLength = 64;
constexpr double kDayNumberStart = 1721119.0;

struct UserVector {
    std::string name;
    std::string units;
    std::vector<double> values;
};

struct UserVectorGroup {
    int kind = 0;
    std::vector<std::unique_ptr<UserVector>> vectors;
};

using EntityMap = std::map<std::string, UserVectorGroup>;

std::shared_ptr<Collection> findCollectionOfKind(const std::vector<std::shared_ptr<Collection>>& collections,
                                                 int kind)
{
    for (const auto& collection : collections)
        if (collection->getKind() == kind)
            return collection;
    return nullptr;
}
using KindMap = std::map<int, std::vector<const UserVector*>>;

UserVector* addUserVector(EntityMap& entities, const std::string& entity, int kind, std::string name,
                          std::string units)
{
    UserVectorGroup& group = entities[entity];
    if (group.vectors.empty() && group.kind == 0)
        group.kind = kind;
    FileEclipseUser::normaliseVectorName(name, kind);
    if (units.size() > kMaxNameLength)
        units.resize(kMaxNameLength);
    group.vectors.push_back(std::make_unique<UserVector>(UserVector{std::move(name), std::move(units), {}}));
    return group.vectors.back().get();
}

// The keyword lines and number blocks of the file into the entity map.
bool parseUserFile(FileAbstract& file, EntityMap& entities)
{
    std::string entity;
    std::string vectorName;
    std::string units;
    int kind = 0;
    UserVector* filling = nullptr;
    char buffer[2048];
    std::vector<std::string> tokens;
    while (file.readLine(buffer, 2047)) {
        std::string line(buffer);
        trimCString(line);
        upperCaseAsciiInPlace(line);
        splitString(line, tokens, " ,\t\r\n");
        if (tokens.empty())
            continue;
        double number = 0.0;
        if (xyreaders::readWholeDouble(tokens[0], number)) {
            if (!filling) {
                if (entity.empty() || kind == 0 || vectorName.empty())
                    return false;
                filling = addUserVector(entities, entity, kind, vectorName, units);
            }
            for (const std::string& token : tokens) {
                double value = 0.0;
                filling->values.push_back(xyreaders::readWholeDouble(token, value) ? value : kXYMissingValue);
            }
            continue;
        }
        filling = nullptr;
        if (tokens.size() < 2)
            continue;
        if (const int keywordKind = FileEclipseUser::kindOfKeyword(tokens[0])) {
            if (keywordKind == OriginBlocks) {
                // A block is named by its cell: three indexes are needed.
                if (tokens.size() < 4)
                    continue;
                entity = "BLK" + tokens[1] + "," + tokens[2] + "," + tokens[3];
            } else if (keywordKind == OriginFlow) {
                entity = "FLOW " + entity + " TO " + tokens[1];
            } else {
                entity = tokens[1];
            }
            kind = keywordKind;
        } else if (startsWith(tokens[0], "VECTOR")) {
            vectorName = tokens[1];
        } else if (startsWith(tokens[0], "UNITS")) {
            units = tokens[1];
        }
    }
    file.rewind();
    return true;
}

bool mergeVariableNames(EntityMap& entities, KindMap& kinds)
{
    for (auto& entry : entities) {
        UserVectorGroup& group = entry.second;
        if (group.vectors.size() < 2)
            return false;
        if (group.kind == OriginWells &&
            std::any_of(group.vectors.begin(), group.vectors.end(),
                        [](const std::unique_ptr<UserVector>& v) { return v->name == "DEPTH"; }))
            group.kind = OriginRft;
        std::vector<const UserVector*>& list = kinds[group.kind];
        for (const auto& vector : group.vectors) {
            if (group.kind == OriginRft && (vector->name == "TIME" || vector->name == "DATE"))
                continue;
            if (std::none_of(list.begin(), list.end(), [&](const UserVector* v) { return v->name == vector->name; }))
                list.push_back(vector.get());
        }
    }
    return true;
}

void buildCollections(const KindMap& kinds, std::vector<std::shared_ptr<Collection>>& result)
{
    for (const auto& entry : kinds) {
        const int kind = entry.first;
        const auto& list = entry.second;
        std::shared_ptr<Collection> collection = findCollectionOfKind(result, kind);
        if (!collection) {
            collection = std::make_shared<Collection>(kind, 1, 2, static_cast<int>(list.size()));
            result.push_back(collection);
        }
        for (std::size_t k = 0; k < list.size(); ++k) {
            const int index = static_cast<int>(k);
            collection->setVariableName(index, list[k]->name);
            collection->setVariableUnits(index, list[k]->units);
            if (kind != OriginRft && (equalsIgnoreCase(list[k]->units, "DAY") ||
                                      equalsIgnoreCase(list[k]->units, "DAYS") ||
                                      equalsIgnoreCase(list[k]->name, "DATE")))
                collection->setVariableFlag(index);
        }
    }
}

// The depth values into rows 0, 1 ... of the survey of (date, time).
void storeIntoSurvey(const UserVector& depths, XYEntity& well, int depthVariable, double date, double time)
{
    XYEntity* survey = well.findOrAddByTime(date, time);
    for (std::size_t j = 0; j < depths.values.size(); ++j)
        survey->getRowAt(static_cast<int>(j)).setValue(depthVariable, depths.values[j]);
}

void storeDepths(XYEntity& well, const UserVector* dates, const UserVector* times, const UserVector& depths)
{
    const int depth = well.findVariable("DEPTH");
    if (!dates && !times) {
        storeIntoSurvey(depths, well, depth, 0.0, 0.0);
        return;
    }
    double date = 0.0;
    double time = 0.0;
    const std::size_t count = std::max(dates ? dates->values.size() : 0, times ? times->values.size() : 0);
    for (std::size_t i = 0; i < count; ++i) {
        if (dates && i < dates->values.size())
            date = dates->values[i];
        if (times && i < times->values.size())
            time = times->values[i];
        storeIntoSurvey(depths, well, depth, date, time);
    }
}

void fillRftEntity(XYEntity& well, const UserVectorGroup& group, double& date, double& time)
{
    const UserVector* times = nullptr;
    const UserVector* dates = nullptr;
    const UserVector* depths = nullptr;
    bool pending = false;
    for (std::size_t n = 0; n < group.vectors.size(); ++n) {
        const UserVector& vector = *group.vectors[n];
        if (vector.name == "TIME" || vector.name == "DATE") {
            (vector.name == "TIME" ? times : dates) = &vector;
            pending = true;
            continue;
        }
        if (vector.name == "DEPTH") {
            depths = &vector;
            if (n + 1 < group.vectors.size() && group.vectors[n + 1]->name != "TIME" &&
                group.vectors[n + 1]->name != "DATE") {
                storeDepths(well, dates, times, vector);
                pending = false;
            }
            continue;
        }
        if (pending) {
            pending = false;
            if (depths)
                storeDepths(well, dates, times, *depths);
        }
        const int variable = well.findVariable(vector.name);
        for (std::size_t i = 0; i < vector.values.size(); ++i) {
            if (dates && i < dates->values.size())
                date = dates->values[i];
            if (times && i < times->values.size())
                time = times->values[i];
            well.findOrAddByTime(date, time)->getRowAt(static_cast<int>(i)).setValue(variable, vector.values[i]);
        }
    }
}

void fillEntities(const EntityMap& entities, const std::vector<std::shared_ptr<Collection>>& result)
{
    // The survey date and time carry over from one entity to the next.
    double date = 0.0;
    double time = 0.0;
    for (const auto& entry : entities) {
        const UserVectorGroup& group = entry.second;
        const std::shared_ptr<Collection> collection = findCollectionOfKind(result, group.kind);
        if (!collection)
            continue;
        bool added = false;
        XYEntity* entity = collection->findOrAddEntity(entry.first, added);
        if (group.kind == OriginRft) {
            fillRftEntity(*entity, group, date, time);
            continue;
        }
        for (const auto& vector : group.vectors) {
            const int variable = collection->findVariable(vector->name);
            const bool isDate = equalsIgnoreCase(vector->name, "DATE");
            for (std::size_t i = 0; i < vector->values.size(); ++i) {
                double value = vector->values[i];
                if (isDate && value < kDayNumberStart && !isXYMissingValue(value))
                    value = julianDayFromDecimalYear(value);
                entity->getRowAt(static_cast<int>(i)).setValue(variable, value);
            }
        }
    }
}

} // namespace

FileEclipseUser::FileEclipseUser() = default;

FileEclipseUser::~FileEclipseUser() = default;

int FileEclipseUser::kindOfKeyword(const std::string& token)
{
    static const std::pair<const char*, int> table[] = {
        {"WELL", OriginWells}, {"GROUP", OriginGroups}, {"BLOCK", OriginBlocks}, {"REGION", OriginRegions},
        {"TO", OriginFlow}};
    for (const auto& entry : table)
        if (startsWith(token, entry.first))
            return entry.second;
    return 0;
}

void FileEclipseUser::normaliseVectorName(std::string& name, int kind)
{
    const char prefix = kind == OriginWells ? 'W' : kind == OriginGroups ? 'G' : kind == OriginRegions ? 'R' : '\0';
    if (prefix && !name.empty() && name[0] == prefix)
        name.erase(0, 1);
    if (!name.empty() && name[0] == '_')
        name.erase(0, 1);
    if (name.size() > kMaxNameLength)
        name.resize(kMaxNameLength);
}

int FileEclipseUser::readUserFile(const std::string& path, std::vector<std::shared_ptr<Collection>>& result)
{
    FileAbstract file;
    if (!file.open(path, "r"))
        return 1;
    EntityMap entities;
    KindMap kinds;
    if (!parseUserFile(file, entities) || !mergeVariableNames(entities, kinds)) {
        result.clear();
        return 14;
    }
    buildCollections(kinds, result);
    fillEntities(entities, result);
    return 0;
}

void FileEclipseUser::load(const XYLoadOptions& options, Field* store)
{
    std::vector<std::shared_ptr<Collection>> result;
    if (const int code = readUserFile(options.path, result))
        throw FileIOError(code);
    store->mergeCollections(result);
    store->prepareWorkingLists();
    if (store->findCollection(OriginRft))
        store->buildRftLists();
}

} // namespace vantrexzq
