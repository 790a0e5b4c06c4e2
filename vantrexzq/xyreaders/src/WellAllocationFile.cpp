#include <zqxyreaders/WellAllocationFile.h>

#include <zqxy/Field.h>
#include <zqxy/OriginKinds.h>

#include <zqcorebase/DateUtils.h>
#include <zqcorebase/FileIOError.h>

namespace vantrexzq {

namespace {

constexpr double kDayNumberStart = 1721119.0;

} // namespace

WellAllocationFile::~WellAllocationFile() = default;

XYEntity* WellAllocationFile::findOrAddParent(Collection& collection, const std::string& well, bool injector)
{
    return collection.findOrAddEntityWithTag((injector ? "INJ : " : "PROD : ") + well, injector ? 1 : 0, true);
}

XYEntity* WellAllocationFile::findOrAddChild(XYEntity& parent, const std::string& well, const std::string& child)
{
    bool added = false;
    return parent.findOrAddSubEntity(child, well + " : " + child, added);
}

double WellAllocationFile::dateOf(double time, double start)
{
    const double date = time + start;
    return date < kDayNumberStart ? julianDayFromDecimalYear(date) : date;
}

XYValueRow WellAllocationFile::stepRow(XYEntity& entity, int step, double time, double date)
{
    XYValueRow row = entity.rowCount() >= step ? entity.getRowAt(step - 1) : entity.appendRow();
    row.setValue(0, time);
    row.setValue(1, date);
    return row;
}

void WellAllocationFile::load(const XYLoadOptions& options, Field* store)
{
    clearVariables();
    const bool opened = open(options.path);
    if (!opened && needsOpenFile())
        throw FileIOError(1);
    if (const int code = scanHeader())
        throw FileIOError(code);
    if (needsVariables() && nameCount() < 2)
        throw FileIOError(4);
    Collection* collection = nullptr;
    if (options.appendToExisting)
        collection = store->resetCollection(OriginWellAllocs);
    else if (store->initialize(1))
        collection = store->getCollection(1);
    if (!collection)
        return;
    collection->clear();
    if (!collection->setVariableCount(nameCount()) || collection->getVariableCount() < 1 ||
        !collection->initializeEntities(OriginWellAllocs, 1, 2))
        throw FileIOError(4);
    applyVariables(*collection);
    readData(*collection);
    store->prepareWorkingLists();
}

} // namespace vantrexzq
