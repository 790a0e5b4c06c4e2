// Entities and names looked up in the store: by name and level, by key text,
// by an entity of another store, by position among the selected ones.
#include <zqxy/Field.h>

#include "TextFormat.h"

#include <zqcore/EngineLock.h>
#include <zqcore/EngineText.h>

#include <zqcorebase/Tokens.h>

#include <vxsdkbase/VexUtil.h>

#include <cmath>

namespace vantrexzq {

namespace {

constexpr int kLevelKindOrder[] = {OriginCompletions, OriginSegments,  OriginBranches,
                                   OriginRft,         OriginWellAllocs, OriginWellPatterns};

// The member at a level counted from the entity (1 = itself), or null.
XYEntity* walkToLevel(XYEntity* entity, int level)
{
    return entity ? entity->getChainMemberAt(level) : nullptr;
}

XYEntity* nearestDateMember(XYEntity* head, double date)
{
    return head ? head->nearestByDate(date) : nullptr;
}

} // namespace

XYEntity* Field::findEntityByLevel(const std::string& name, int level) const
{
    if (level < 1) {
        for (const auto& collection : m_collections) {
            if (isChainedKind(collection->getKind()))
                continue;
            if (XYEntity* entity = collection->findEntity(name))
                return entity;
        }
        return nullptr;
    }
    for (int kind : kLevelKindOrder)
        if (const Collection* collection = findCollection(kind))
            if (XYEntity* entity = walkToLevel(collection->findEntity(name), level))
                return entity;
    return nullptr;
}

XYEntity* Field::findEntityInKinds(const std::string& name, int level, int mask) const
{
    const int candidates = mask & (level <= 0 ? kUnchainedKinds : kChainedKinds);
    for (int kind = 1; kind <= OriginNodes; kind <<= 1) {
        if ((candidates & kind) == 0)
            continue;
        const Collection* collection = findCollection(kind);
        if (!collection)
            continue;
        XYEntity* entity = collection->findEntity(name);
        if (level <= 0)
            return entity;
        if (XYEntity* member = walkToLevel(entity, level))
            return member;
    }
    return nullptr;
}

XYEntity* Field::findEntityByKeyText(const std::string& text) const
{
    std::vector<std::string> tokens;
    splitString(text, tokens, ",");
    if (tokens.size() != 3)
        return nullptr;
    const int kind = xytext::toInt(tokens[2]);
    const Collection* collection = findCollection(kind);
    if (!collection || kind == OriginRft)
        return nullptr;
    XYEntity* entity = collection->findEntity(tokens[0]);
    if (entity && (kind & kSubEntityKinds) != 0)
        return walkToLevel(entity, xytext::toInt(tokens[1]));
    return entity;
}

XYEntity* Field::findMatchingEntity(const XYEntity& other) const
{
    const Collection* collection = findCollection(other.getKind());
    XYEntity* entity = collection ? collection->findEntity(other.getName()) : nullptr;
    if (!entity)
        return nullptr;
    switch (other.getKind()) {
    case OriginRft:
        return entity->nearestByTimeOrDate(other.getTime(), other.getDate() > 0.0 ? other.getDate() : other.getTime());
    case OriginCompletions:
        if (entity->getCellI() > 0 && other.getCellI() > 0) {
            for (XYEntity* member = entity; member; member = member->getLink(1))
                if (member->getCellI() == other.getCellI() && member->getCellJ() == other.getCellJ() &&
                    member->getCellK() == other.getCellK())
                    return member;
            return nullptr;
        }
        return walkToLevel(entity, other.chainPosition());
    default:
        if (isChainedKind(other.getKind()))
            return walkToLevel(entity, other.chainPosition());
        return entity;
    }
}

int Field::findMatchingEntities(const std::vector<XYEntity*>& others, std::vector<XYEntity*>& matches) const
{
    matches.clear();
    for (const XYEntity* other : others) {
        if (!other)
            continue;
        XYEntity* match = findMatchingEntity(*other);
        if (match && std::find(matches.begin(), matches.end(), match) == matches.end())
            matches.push_back(match);
    }
    return static_cast<int>(matches.size());
}

XYEntity* Field::findRftEntityNearestDate(const std::string& name, double date) const
{
    const Collection* rft = findCollection(OriginRft);
    return rft ? nearestDateMember(rft->findEntity(name), date) : nullptr;
}

int Field::selectedPositionWhere(const std::function<bool(const XYEntity&)>& match) const
{
    int position = 0;
    for (const XYEntity* entity : m_workingEntities) {
        if (!entity->isSelected())
            continue;
        ++position;
        if (match(*entity))
            return position;
    }
    return 0;
}

int Field::getSelectedPosition(const std::string& name, int level) const
{
    return selectedPositionWhere([&](const XYEntity& entity) {
        int entityLevel = 0;
        return entity.nameAndLevel(entityLevel) == name && entityLevel == level;
    });
}

int Field::getSelectedPositionOfKind(const std::string& name, int level, int kind) const
{
    return selectedPositionWhere([&](const XYEntity& entity) {
        int entityLevel = 0;
        return entity.getKind() == kind && entity.nameAndLevel(entityLevel) == name && entityLevel == level;
    });
}

int Field::getSelectedPositionByKey(const std::string& key) const
{
    if (key.empty())
        return 0;
    return selectedPositionWhere([&](const XYEntity& entity) { return entity.key() == key; });
}

int Field::getSelectedPositionByPlainKey(const std::string& key) const
{
    if (key.empty())
        return 0;
    return selectedPositionWhere([&](const XYEntity& entity) { return entity.plainKey() == key; });
}

bool Field::getSelectedEntityKeyText(int n, std::string& text) const
{
    if (n < 1 || n > getWorkingEntityCount())
        return false;
    const XYEntity* entity = getSelectedEntity(n);
    if (!entity)
        return false;
    text = entity->key();
    return true;
}

bool Field::getSelectedEntityPlainKeyText(int n, std::string& text) const
{
    if (n < 1 || n > getWorkingEntityCount())
        return false;
    const XYEntity* entity = getSelectedEntity(n);
    if (!entity)
        return false;
    text = entity->plainKey();
    return true;
}

const std::string& Field::getWorkingEntityName(int n)
{
    if (const XYEntity* entity = getWorkingEntity(n))
        m_workingNameBuffer = entity->displayName();
    return m_workingNameBuffer;
}

int Field::findListName(const std::string& name, int listKind) const
{
    switch (listKind) {
    case ListWorkingVariables:
        return m_workingVariables.find(name);
    case ListSubEntityVariables:
        return m_subEntityVariables.find(name);
    case ListCompletionVariables:
        return m_completionVariables.find(name);
    case ListRftVariables:
        return m_rftVariables.find(name);
    case ListWellVariables: {
        const auto found = std::find(m_wellVariableNames.begin(), m_wellVariableNames.end(), name);
        return found == m_wellVariableNames.end() ? -1 : static_cast<int>(found - m_wellVariableNames.begin());
    }
    default:
        return -1;
    }
}

const std::string* Field::getListName(int index, int listKind) const
{
    const ZqVarList* list = nullptr;
    switch (listKind) {
    case ListWorkingVariables:
        list = &m_workingVariables;
        break;
    case ListSubEntityVariables:
        list = &m_subEntityVariables;
        break;
    case ListCompletionVariables:
        list = &m_completionVariables;
        break;
    case ListRftVariables:
        list = &m_rftVariables;
        break;
    default:
        return nullptr;
    }
    return index >= 0 && index < list->size() ? &list->at(index) : nullptr;
}

std::string Field::getSubEntityVariableName(int index) const
{
    const std::string* name = getListName(index, ListSubEntityVariables);
    return name ? *name : std::string();
}

int Field::getCompletionVariableIndex(const std::string& name) const
{
    const Collection* completions = findCollection(OriginCompletions);
    return completions ? completions->findVariable(name) + 1 : 0;
}

const std::string* Field::getCollectionVariableName(int kind, int n) const
{
    const Collection* collection = findCollection(kind);
    if (!collection)
        return nullptr;
    static const std::string empty;
    return n >= 1 && n <= collection->getNamedVariableCount() ? &collection->getVariableNames()[n - 1] : &empty;
}

int Field::decodeEntityList(const std::vector<std::string>& texts, std::vector<XYEntity*>& entities,
                            int& combination) const
{
    entities.clear();
    combination = 0;
    if (texts.empty())
        return 0;
    std::size_t start = 0;
    if (texts[0] == "SUM" || texts[0] == "AVG") {
        combination = texts[0] == "SUM" ? 1 : 2;
        start = 1;
    }
    for (std::size_t i = start; i + 3 <= texts.size(); i += 3) {
        const int kind = xytext::toInt(texts[i + 2]);
        XYEntity* entity = nullptr;
        if (kind == OriginRft)
            entity = findRftEntityNearestDate(texts[i], xytext::toDouble(texts[i + 1]));
        else
            entity = findEntityInKinds(texts[i], xytext::toInt(texts[i + 1]), kind);
        if (entity)
            entities.push_back(entity);
        if (combination == 0)
            break;
    }
    return static_cast<int>(entities.size());
}

void getLineMapEntityList(VexEntIndex_t lineMap, std::vector<std::string>& texts, std::string& styleName)
{
    ZQAppLock lock;
    AuxData_s* aux = VexUtilAuxDataLineMapGetRef(lineMap);
    if (!aux)
        return;
    EngineString list;
    if (VexUtilAuxDataGetStrItemByName(aux, "ZQCollType", list.out()) == TRUE) {
        texts.clear();
        splitString(list.str(), texts, ",");
    }
    EngineString style;
    if (VexUtilAuxDataGetStrItemByName(aux, "ZQStyleVar", style.out()) == TRUE)
        styleName = style.str();
}

} // namespace vantrexzq
