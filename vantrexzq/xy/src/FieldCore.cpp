#include <zqxy/Field.h>

#include <zqxy/UiServices.h>
#include <zqxy/XYData.h>

#include <zqcore/ApplicationOptions.h>
#include <zqcore/Services.h>

#include <boost/format.hpp>

namespace vantrexzq {

XYDataStoreInterface::~XYDataStoreInterface() = default;

Field::Field(XYData* manager) : m_manager(manager)
{
    sourceInfo.sourceKind = SourceKindXY;
    m_loadOptions.zrmUnits = ApplicationOptions::getInstance().m_zrmUnits;
}

Field::~Field()
{
    clearWorkingLists();
    clearSubEntityLists();
    clearCompletionLists();
    clearRftLists();
    clearCollections();
}

bool Field::initialize(int n)
{
    if (n < 1 || n > 20)
        return false;
    clearCollections();
    for (int i = 0; i < n; ++i)
        addCollection();
    return true;
}

Collection* Field::findCollection(int kind) const
{
    for (const auto& collection : m_collections)
        if (collection->getKind() == kind)
            return collection.get();
    return nullptr;
}

Collection* Field::findOrAddCollection(int kind, bool& added)
{
    added = true;
    if (Collection* found = findCollection(kind)) {
        if (found->getNamedVariableCount() > 0)
            added = false;
        return found;
    }
    Collection* collection = addCollection();
    collection->initKind(kind);
    return collection;
}

Collection* Field::getCollectionAt(int index)
{
    if (index < 0)
        return nullptr;
    while (static_cast<int>(m_collections.size()) <= index)
        addCollection();
    return m_collections[index].get();
}

Collection* Field::resetCollection(int kind)
{
    if (Collection* found = findCollection(kind)) {
        found->clear();
        return found;
    }
    if (Collection* unassigned = findCollection(0))
        return unassigned;
    return addCollection();
}

Collection* Field::addCollection()
{
    m_collections.push_back(std::make_shared<Collection>());
    return m_collections.back().get();
}

bool Field::addSharedCollection(const std::shared_ptr<Collection>& collection)
{
    if (!collection || findCollection(collection->getKind()))
        return false;
    m_collections.push_back(collection);
    return true;
}

int Field::mergeCollections(const std::vector<std::shared_ptr<Collection>>& collections)
{
    for (const auto& collection : collections)
        addSharedCollection(collection);
    return getCollectionCount();
}

Collection* Field::getFirstCollection() const
{
    return m_collections.empty() ? nullptr : m_collections.front().get();
}

void Field::clearCollections()
{
    m_collections.clear();
    m_loader.reset();
}

void Field::prepareWorkingLists()
{
    int entities = 0;
    int variables = 0;
    buildSubEntityLists(true, entities, variables);
    clearCompletionLists();
    buildCompletionLists(entities, variables);
    selectOriginTypes(kDefaultOriginMask);
}

int Field::selectDefaultOriginTypes()
{
    if (m_originTypeMask == 0)
        m_originTypeMask = kDefaultOriginMask;
    selectOriginTypes(m_originTypeMask);
    return m_originTypeMask;
}

void Field::reloadWithLoader(bool& reloaded)
{
    if (!m_loader)
        return;
    m_loader->reload();
    reloaded = true;
}

bool Field::askAppendPolicy(int kind, bool appendWithoutAsking, const std::string& fileName, bool& noToAll)
{
    if ((kind != OriginRft && kind != OriginWellAllocs) || findCollection(kind))
        return false;
    if (appendWithoutAsking)
        return true;
    if (noToAll || programMacroCommandRunning())
        return false;
    XYAppendQuestionInterface* question = Service<XYAppendQuestionInterface>::find();
    if (!question)
        return false;
    const std::string label = kind == OriginRft ? "RFT" : "WAF";
    const std::string text =
        (boost::format("How do you want to handle the following file?\n  %1%\n\n%2% data may be appended to the "
                       "current data set.\nSelect \"Yes\" to append this file to the active XY data set.\nSelect "
                       "\"No\" to create a separate data set for this %2% data file.\nSelect \"No to All\" to "
                       "create a separate data set for all %2% files in this group, and do not ask again.") %
         fileName % label)
            .str();
    const std::string detail =
        (boost::format("Appending %1% data \"pairs\" it with the active dataset.\nOnly one %1% file may be appended "
                       "to the active dataset.\nIf \"Yes\" is selected, this file will be appended, and any "
                       "subsequent %1% data files provided in this group of files will be loaded as separate data "
                       "sets.\nIf \"No to All\" is selected, then all %1% files in this group of files will be "
                       "loaded as separate data sets.") %
         label)
            .str();
    switch (question->ask(text, detail)) {
    case XYAppendQuestionInterface::Yes:
        return true;
    case XYAppendQuestionInterface::NoToAll:
        noToAll = true;
        return false;
    default:
        return false;
    }
}

void Field::countOnlineWells(const std::string& variableName)
{
    Collection* wells = findCollection(OriginWells);
    Collection* fields = findCollection(OriginFields);
    if (!wells || !fields)
        return;
    const int variable = wells->findVariableOrAlias(variableName);
    if (variable < 0)
        return;
    const int online = fields->findOrAddVariable("ONLINE");
    fields->setVariableUnits(online, "");
    XYEntity* field = fields->getEntityAt(0);
    if (!field || !field->hasRows())
        return;
    const int wellCount = wells->countUsedEntities();
    for (int r = 0; r < field->rowCount(); ++r) {
        int count = 0;
        for (int w = 0; w < wellCount; ++w) {
            const XYEntity* well = wells->getEntityAt(w);
            if (well && r < well->rowCount() && variable < well->rowWidth(r) && well->valueAt(r, variable) > 0.0)
                ++count;
        }
        field->setValueAt(r, online, count);
    }
    fields->invalidateRanges();
}

} // namespace vantrexzq
