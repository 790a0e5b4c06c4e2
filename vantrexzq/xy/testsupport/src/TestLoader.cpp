#include <zqxy_testsupport/TestLoader.h>

#include <zqxy/Field.h>

#include <zqcorebase/FileAbstract.h>
#include <zqcorebase/FileIOError.h>

#include <sstream>

using namespace vantrexzq;

namespace xytest {

int TestTextLoader::reloads = 0;

void TestTextLoader::load(const XYLoadOptions& options, Field* store)
{
    FileAbstract file;
    if (!file.open(options.path, "r"))
        throw FileIOError(1);
    Collection* collection = nullptr;
    XYEntity* head = nullptr;
    XYEntity* entity = nullptr;
    int axes = 0;
    std::string line;
    while (file.readLineText(line)) {
        std::istringstream words(line);
        std::string word;
        if (!(words >> word) || word[0] == '#')
            continue;
        if (word == "KIND") {
            int kind = 0;
            std::string axesWord;
            if (!(words >> kind >> axesWord >> axes))
                throw FileIOError(14);
            bool added = false;
            collection = store->findOrAddCollection(kind, added);
            collection->setInitialRowCount(4);
            head = entity = nullptr;
        } else if (word == "VARS" && collection) {
            std::vector<std::string> variables;
            std::vector<std::string> units;
            for (std::string item; words >> item;) {
                const std::size_t colon = item.find(':');
                variables.push_back(item.substr(0, colon));
                units.push_back(colon == std::string::npos ? "" : item.substr(colon + 1));
            }
            if (variables.empty() || !collection->setVariableCount(static_cast<int>(variables.size())))
                throw FileIOError(14);
            collection->setVariableNames(variables);
            collection->setAllVariableUnits(units);
            for (int v = 0; v < axes; ++v)
                collection->setVariableFlag(v);
        } else if (!collection) {
            throw FileIOError(14);
        } else if (word == "ENTITY") {
            std::string name;
            std::getline(words >> std::ws, name);
            bool added = false;
            head = entity = collection->findOrAddEntity(name, added);
        } else if (word == "MEMBER" && head) {
            int n = 0;
            std::string subName;
            words >> n >> subName;
            entity = head->getChainMember(n);
            if (!subName.empty())
                entity->setSubName(subName);
        } else if (word == "SURVEY") {
            std::string name;
            double date = 0;
            double time = 0;
            words >> name >> date >> time;
            bool added = false;
            head = collection->findOrAddEntity(name, added);
            entity = head->findOrAddByTime(date, time);
        } else if (word == "TAG" && entity) {
            int tag = 0;
            words >> tag;
            entity->setTag(tag);
        } else if (word == "CELL" && entity) {
            int i = 0, j = 0, k = 0;
            words >> i >> j >> k;
            entity->setCell(i, j, k);
        } else if (word == "DEPTH" && entity) {
            double depth = 0;
            words >> depth;
            entity->setDepth(depth);
        } else if (entity) {
            XYValueRow row = entity->appendRow();
            int v = 0;
            std::istringstream values(line);
            for (double value; values >> value;)
                row.setValue(v++, value);
        } else {
            throw FileIOError(14);
        }
    }
    store->buildRftLists();
    if (!options.appendToExisting)
        store->prepareWorkingLists();
}

void TestHistoryLoader::load(const XYLoadOptions&, Field* store)
{
    for (const auto& collection : m_source->collections())
        if (collection->getKind() == OriginWells)
            store->addSharedCollection(collection);
    store->prepareWorkingLists();
}

TestLoaders::TestLoaders()
{
    m_registrations.push_back(std::make_unique<ScopedLoaderRegistration>(1, [](Field* source) {
        return source ? std::unique_ptr<XYLoaderInterface>(std::make_unique<TestHistoryLoader>(source))
                      : std::unique_ptr<XYLoaderInterface>(std::make_unique<TestTextLoader>());
    }));
    for (int kind : {3, 4, 6, 13, 15, 16, 17, 18})
        m_registrations.push_back(std::make_unique<ScopedLoaderRegistration>(
            kind, [](Field*) { return std::make_unique<TestTextLoader>(); }));
}

} // namespace xytest
