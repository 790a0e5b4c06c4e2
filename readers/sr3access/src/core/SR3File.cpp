#include <sr3access/core/SR3File.h>

#include <sr3access/core/CompoundTimeSeries.h>
#include <sr3access/core/ComponentTable.h>
#include <sr3access/core/Dictionary.h>
#include <sr3access/core/FlexWellTimeSeries.h>
#include <sr3access/core/HistoryTable.h>
#include <sr3access/core/ResultTables.h>
#include <sr3access/core/SR3DataFile.h>
#include <sr3access/core/TableTasks.h>
#include <sr3access/core/TimeTable.h>
#include <sr3access/core/UnitTable.h>

#include "Format.h"
#include "LockFiles.h"
#include "RestartChainError.h"

#include <algorithm>

namespace SR3Core {

namespace {

const char* const originTypeNames[] = {"WELLS",         "LAYERS",          "GROUPS",     "SECTORS",
                                       "LEASES",        "SPECIAL HISTORY", "FLEX-WELLS", "iSEGWELL"};

std::shared_ptr<TimeSeries> makeSeries(int32_t type)
{
    switch (type) {
    case OriginWells:
        return std::make_shared<WellTimeSeries>();
    case OriginLayers:
        return std::make_shared<LayerTimeSeries>();
    case OriginGroups:
        return std::make_shared<GroupTimeSeries>();
    case OriginSpecialHistory:
        return std::make_shared<SpecialHistoryTimeSeries>();
    case OriginFlexWells:
        return std::make_shared<FlexWellTimeSeries>();
    default:
        return std::make_shared<TimeSeries>();
    }
}

} // namespace

uint32_t getSynchronizationNumber(const std::string& path)
{
    LockFiles::LockWords words;
    if (!LockFiles::read(LockFiles::writerLockPath(path), words))
        return 0;
    return words.counter();
}

std::string SR3File::originTypeName(int32_t type)
{
    return type >= 0 && type <= 7 ? originTypeNames[type] : "";
}

SR3File::SR3File(std::string path)
    : path_(std::move(path))
{
    runInfoNames_ = {{0, "id"},          {1, "SR3 Version"}, {2, "Simulator Name"}, {3, "Simulator Version"},
                     {4, "File"},        {5, "Title 1"},     {6, "Title 2"},        {7, "Title 3"},
                     {8, "Case ID"},     {9, "Parent"},      {10, "RunDate"},       {11, "Simulation Complete"},
                     {12, "Rewind"}};
    options_ = {{0, 1}, {1, 1}, {2, 1}, {3, 1}};
    reset();
}

SR3File::~SR3File()
{
    try {
        close();
    } catch (const std::exception&) {
    }
}

void SR3File::reset()
{
    dictionary_ = std::make_shared<Dictionary>();
    unitTable_ = std::make_shared<UnitTable>();
    unitTable_->setDictionary(dictionary_);
    historyTable_ = std::make_shared<HistoryTable>();
    eventTable_ = std::make_shared<EventTable>();
    timeTableLoaded_ = false;
    timeTable_ = std::make_shared<TimeTable>(unitTable_);
    statisticsTable_ = std::make_shared<SpatPropStatisticsTable>();
    componentTable_ = std::make_shared<ComponentTable>();
    dictionary_->setComponentTable(componentTable_);
}

template <class T>
void SR3File::readTable(T& table, const std::string& group)
{
    auto task = std::make_shared<Tasks::ReadMethodWithGroup<T>>(fileId_, table, group);
    auto done = task->future();
    dataFile_->postTask(task);
    done.get();
}

bool SR3File::open(int64_t timeoutSeconds)
{
    if (closed_)
        reset();
    closed_ = false;
    mode_ = 1;
    if (!dataFile_)
        dataFile_ = std::make_shared<SR3DataFile>(SR3DataFile::Mode::Synchronous);
    try {
        fileId_ = dataFile_->openFile(path_, timeoutSeconds);
        if (!dataFile_->files()->isRegistered(fileId_))
            throw SR3Exception("Datafile must be open");
        simulating_ = dataFile_->files()->isWriterActive(fileId_);
        if (!dataFile_->hasGroup(fileId_, "General"))
            throw SR3Exception("Invalid File Structure");
        loadRunInfo();
        openParentFrom(descendants_);
        readTable(*unitTable_, "General");
        readTable(*dictionary_, "General");
        if (!hasMasterTimeTable())
            throw SR3Exception("Master Time Table does not exist");
        return dataFile_->postTask(
            std::make_shared<Tasks::ReadMethodWithGroup<ComponentTable>>(fileId_, *componentTable_, "General"));
    } catch (const SR3ReadException&) {
        close();
        throw;
    } catch (const RestartChainError& e) {
        const std::string reason = e.what();
        close();
        throw RestartChainError(format("Unable to open %s (reason: %s)", path_.c_str(), reason.c_str()));
    } catch (const SR3Exception& e) {
        const std::string reason = e.what();
        close();
        throw SR3Exception(format("Unable to open %s (reason: %s)", path_.c_str(), reason.c_str()));
    }
}

void SR3File::close()
{
    if (dataFile_)
        dataFile_->closeFile(fileId_);
    closed_ = true;
}

bool SR3File::isOpen() const
{
    return dataFile_ && dataFile_->files()->isRegistered(fileId_);
}

void SR3File::ensureOpen() const
{
    if (!isOpen())
        throw SR3Exception("SR3File is not open");
}

bool SR3File::hasMasterTimeTable()
{
    return dataFile_->hasDataSet(fileId_, format("%s/%s", "General", TimeTable::tableName));
}

std::shared_ptr<TimeTable> SR3File::getMasterTimeTable()
{
    if (!timeTableLoaded_) {
        ensureOpen();
        timeTable_->setCompress(options_[0] > 0);
        readTable(*timeTable_, "General");
        if (timeTable_->rowCount() == 0)
            throw SR3Exception("Invalid Time Table");
        if (parentRun_) {
            timeTable_->setParentTimeTable(parentRun_->getMasterTimeTable());
            timeTable_->combinedRows();
        }
        timeTableLoaded_ = true;
    }
    return timeTable_;
}

std::shared_ptr<HistoryTable> SR3File::getHistoryTable()
{
    if (mode_ == 1 && !historyTable_->wasRead())
        readTable(*historyTable_, "General");
    return historyTable_;
}

void SR3File::discoverTimeSeries()
{
    if (timeSeriesDiscovered_)
        return;
    for (int32_t type = 0; type <= 7; ++type) {
        const std::string groupPath = format("%s/%s/", "TimeSeries", originTypeNames[type]);
        if (!dataFile_->hasGroup(fileId_, groupPath))
            continue;
        std::shared_ptr<TimeSeries> series = makeSeries(type);
        timeSeriesByType_[type] = series;
        series->setDataFile(dataFile_, fileId_);
        series->setGroupPath(groupPath);
        series->setDictionary(dictionary_);
        series->setUnitTable(unitTable_);
        series->setComponentTable(componentTable_);
        series->setHistoryTable(historyTable_);
        series->setMasterTimeTable(getMasterTimeTable());
        series->setCompressionLevel(std::clamp(options_[2], 0, 9));
        series->setWriterMode(false);
        series->setLoaded(false);
        if (parentRun_)
            series->setParent(parentRun_->getTimeSeries(type));
    }
    auto layers = timeSeriesByType_.find(OriginLayers);
    auto flex = timeSeriesByType_.find(OriginFlexWells);
    if (layers != timeSeriesByType_.end() && flex != timeSeriesByType_.end())
        std::static_pointer_cast<FlexWellTimeSeries>(flex->second)
            ->setLayerSeries(std::static_pointer_cast<LayerTimeSeries>(layers->second));
    timeSeriesDiscovered_ = true;
}

std::vector<int32_t> SR3File::getAvailableOriginTypes()
{
    ensureOpen();
    discoverTimeSeries();
    std::vector<int32_t> types = parentRun_ ? parentRun_->getAvailableOriginTypes() : std::vector<int32_t>();
    for (const auto& [type, series] : timeSeriesByType_)
        if (std::find(types.begin(), types.end(), type) == types.end() && series->hasData())
            types.push_back(type);
    return types;
}

bool SR3File::hasTimeSeries(int32_t type)
{
    for (SR3File* file = this; file; file = file->parentRun_.get()) {
        file->discoverTimeSeries();
        if (file->timeSeriesByType_.count(type))
            return true;
    }
    return false;
}

std::shared_ptr<TimeSeries> SR3File::getTimeSeries(int32_t type)
{
    ensureOpen();
    discoverTimeSeries();
    auto it = timeSeriesByType_.find(type);
    return it == timeSeriesByType_.end() ? nullptr : it->second;
}

std::vector<uint32_t> SR3File::getRestartTimesteps()
{
    discoverRestarts();
    return std::vector<uint32_t>(restartTimesteps_.begin(), restartTimesteps_.end());
}

std::shared_ptr<RestartOriginNamesTable> SR3File::getRestartOriginNamesTable()
{
    if (!restartOriginNamesTable_)
        restartOriginNamesTable_ = std::make_shared<RestartOriginNamesTable>();
    return restartOriginNamesTable_;
}

void SR3File::discoverRestarts()
{
    if (restartsDiscovered_)
        return;
    try {
        std::vector<std::string> names = dataFile_->getGroupContents(fileId_, "Restart");
        std::sort(names.begin(), names.end());
        for (const std::string& name : names) {
            if (name.size() != 6 || !std::all_of(name.begin(), name.end(), ::isdigit))
                continue;
            if (dataFile_->hasGroup(fileId_, "Restart/" + name))
                restartTimesteps_.push_back(std::stoi(name));
        }
        if (dataFile_->hasDataSet(fileId_, format("%s/%s", "Restart", "RestartOriginNames")))
            readTable(*getRestartOriginNamesTable(), "Restart");
    } catch (const SR3Exception&) {
    }
    restartsDiscovered_ = true;
}

template void SR3File::readTable<SpatPropStatisticsTable>(SpatPropStatisticsTable&, const std::string&);

} // namespace SR3Core
