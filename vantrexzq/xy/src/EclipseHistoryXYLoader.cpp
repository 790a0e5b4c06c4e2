#include <zqxy/EclipseHistoryXYLoader.h>

#include <zqxy/Collection.h>
#include <zqxy/Field.h>
#include <zqxy/XYEntity.h>

#include <zqcore/EngineLock.h>

#include <zqcorebase/FileIOError.h>

#include <set>

namespace vantrexzq {

namespace {

std::string withoutTrailingH(const std::string& name)
{
    return !name.empty() && name.back() == 'H' ? name.substr(0, name.size() - 1) : name;
}

} // namespace

EclipseHistoryXYLoader::EclipseHistoryXYLoader(Field* source) : m_source(source) {}

EclipseHistoryXYLoader::~EclipseHistoryXYLoader() = default;

bool EclipseHistoryXYLoader::hasHistoryPairs(const Collection& collection)
{
    std::set<std::string> seen;
    for (const std::string& name : collection.getVariableNames())
        if (!seen.insert(withoutTrailingH(name)).second)
            return true;
    return false;
}

std::vector<EclipseHistoryXYLoader::HistoryVariable> EclipseHistoryXYLoader::historyVariables(
    const Collection& collection)
{
    std::vector<HistoryVariable> variables;
    const int count = collection.getNamedVariableCount();
    if (count < 1)
        return variables;
    variables.push_back({collection.getVariableNameAt(0), 0});
    const bool dated = collection.hasDateVariable();
    if (dated && count > 1)
        variables.push_back({collection.getVariableNameAt(1), 1});
    for (int k = dated ? 2 : 1; k < count; ++k) {
        const std::string name = collection.getVariableNameAt(k);
        if (name.size() < 2 || name.back() != 'H')
            continue;
        const std::string twin = withoutTrailingH(name);
        if (collection.findVariable(twin) >= 0)
            variables.push_back({twin, k});
    }
    return variables;
}

void EclipseHistoryXYLoader::setUpCollection(Collection& destination, const Collection& source,
                                             const std::vector<HistoryVariable>& variables, int entityCount)
{
    destination.initialize(source.getKind(), entityCount, 10, static_cast<int>(variables.size()));
    destination.setVariableFlag(0);
    if (source.hasDateVariable())
        destination.setVariableFlag(1);
    for (std::size_t i = 0; i < variables.size(); ++i) {
        destination.setVariableName(static_cast<int>(i), variables[i].name);
        destination.setVariableUnits(static_cast<int>(i), source.getUnitsAt(variables[i].source));
    }
}

void EclipseHistoryXYLoader::copyEntity(XYEntity& source, XYEntity& destination,
                                        const std::vector<HistoryVariable>& variables)
{
    destination.setNameAndKeys(source.getName(), source.getKey0(), source.getCellI(), source.getCellJ(),
                               source.getCellK(), source.getKey4());
    for (int r = 0; r < source.rowCount(); ++r) {
        const XYValueRow from = source.getRowAt(r);
        XYValueRow to = destination.appendRow();
        for (std::size_t j = 0; j < variables.size(); ++j) {
            const int at = variables[j].source;
            to.setValue(static_cast<int>(j), at >= 0 && at < from.count() ? from.value(at) : 0.0);
        }
    }
}

void EclipseHistoryXYLoader::load(const XYLoadOptions& options, Field* store)
{
    ZQAppLock lock;
    ScopedPleaseWait wait("Extracting history data....");
    int built = 0;
    if (m_source && store) {
        for (const std::shared_ptr<Collection>& collection : m_source->collections()) {
            if (!collection || !hasHistoryPairs(*collection))
                continue;
            const std::vector<HistoryVariable> variables = historyVariables(*collection);
            // The entities in use, in order (an unused slot between them
            // loses none).
            std::vector<XYEntity*> entities;
            for (int n = 0; n < collection->getEntityCount(); ++n) {
                XYEntity* entity = collection->getEntityAt(n);
                if (entity && entity->isUsed())
                    entities.push_back(entity);
            }
            Collection* destination = store->addCollection();
            setUpCollection(*destination, *collection, variables, static_cast<int>(entities.size()));
            for (std::size_t k = 0; k < entities.size(); ++k)
                copyEntity(*entities[k], *destination->getEntity(static_cast<int>(k) + 1), variables);
            ++built;
        }
    }
    if (built == 0)
        throw FileIOError(FileIOError::customMessageCode, "No history data found in the file " + options.path + ".");
    store->buildRftLists();
    if (!options.appendToExisting)
        store->prepareWorkingLists();
}

} // namespace vantrexzq
