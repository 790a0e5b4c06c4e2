#pragma once
// One SR3 results file opened for reading: its tables, run information and
// restart chain, time series, wells, grid definitions, spatial properties and
// restart records, discovered on first use and cached.

#include <sr3access/core/SpatialProperty.h>
#include <sr3access/core/StructuralProperties.h>
#include <sr3access/core/Well.h>
#include <sr3access/sr3access_export.h>

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace SR3Core {

class ComponentTable;
class Dictionary;
class EventTable;
class FlexWellTimeSeries;
class GridDefinition;
class GridMetaInformation;
class HistoryTable;
class NameRecord;
class RestartOriginNamesTable;
class SR3DataFile;
class SpatPropStatisticsTable;
class TimeSeries;
class TimeTable;
class UnitTable;

enum OriginType : int32_t {
    OriginWells = 0,
    OriginLayers = 1,
    OriginGroups = 2,
    OriginSectors = 3,
    OriginLeases = 4,
    OriginSpecialHistory = 5,
    OriginFlexWells = 6,
    OriginSegmentedWells = 7,
};

enum RunInfoKey : int32_t {
    RunInfoId = 0,
    RunInfoVersion = 1,
    RunInfoSimulatorName = 2,
    RunInfoSimulatorVersion = 3,
    RunInfoFile = 4,
    RunInfoTitle1 = 5,
    RunInfoTitle2 = 6,
    RunInfoTitle3 = 7,
    RunInfoCaseId = 8,
    RunInfoParent = 9,
    RunInfoRunDate = 10,
    RunInfoSimulationComplete = 11,
    RunInfoRewind = 12,
};

struct ParentChainEntry {
    std::string path;
    bool parentOpened = false;
    int32_t restartTimestep = 0;
};

struct GridDefinitionEntry {
    int32_t timestep = 0;
    std::shared_ptr<GridDefinition> definition;
};


// "/" in a keyword is written "%2F" in data set names, and back.
SR3ACCESS_EXPORT std::string escapeDataSetName(const std::string& keyword);
SR3ACCESS_EXPORT std::string unescapeDataSetName(const std::string& name);

// The writer's synchronization number of a file a simulator is writing (the
// low 24 bits of the first word of "<path>.wt.lck"); 0 when there is none.
SR3ACCESS_EXPORT uint32_t getSynchronizationNumber(const std::string& path);

class SR3ACCESS_EXPORT SR3File {
public:
    explicit SR3File(std::string path);
    virtual ~SR3File();
    SR3File(const SR3File&) = delete;
    SR3File& operator=(const SR3File&) = delete;

    // The data file of a store; set before `open` to share its worker.
    void setDataFile(std::shared_ptr<SR3DataFile> dataFile) { dataFile_ = std::move(dataFile); }
    const std::shared_ptr<SR3DataFile>& dataFile() const { return dataFile_; }
    uint32_t fileId() const { return fileId_; }
    const std::string& path() const { return path_; }

    bool open(int64_t timeoutSeconds);
    void close();
    void reset();
    bool isOpen() const;
    void ensureOpen() const;
    bool isSimulating() const { return simulating_; }

    std::shared_ptr<TimeTable> getMasterTimeTable();
    bool hasMasterTimeTable();
    std::shared_ptr<HistoryTable> getHistoryTable();
    std::shared_ptr<UnitTable> getUnitTable() const { return unitTable_; }
    std::shared_ptr<Dictionary> getDictionary() const { return dictionary_; }
    std::shared_ptr<ComponentTable> getComponentTable() const { return componentTable_; }
    std::shared_ptr<SpatPropStatisticsTable> getStatisticsTable() const { return statisticsTable_; }

    // Time series.
    void discoverTimeSeries();
    std::vector<int32_t> getAvailableOriginTypes();
    bool hasTimeSeries(int32_t type);
    std::shared_ptr<TimeSeries> getTimeSeries(int32_t type);
    static std::string originTypeName(int32_t type);

    // Run information and restart chain.
    std::string getRunInfo(int32_t key);
    void loadRunInfo();
    std::string getLoadedRunInfo(int32_t key) const;
    std::vector<std::string> getTitles() const;
    int64_t getVersionNumber();
    std::string getParentPath();
    void openParent();
    std::vector<ParentChainEntry> getParentChain();
    int32_t getRestartIndex();
    SR3File* parentRun() const { return parentRun_.get(); }

    // Wells and flex wells.
    void loadWells();
    int32_t getWellNumber(const std::string& name) const;
    int32_t getNumberOfDefinedWells(uint32_t timestep);
    size_t getNumberOfWells();
    std::shared_ptr<Well> getWellByIndex(int32_t index);
    std::shared_ptr<Well> getWellByName(const std::string& name);
    // Whether the file carries well status data (each well then holds its
    // status changes).
    bool attachWellStatus();
    std::vector<uint32_t> getLayerStatusAtTimestep(uint32_t timestep);
    void loadFlexWells();
    std::shared_ptr<FlexWell> getFlexWellByIndex(int32_t index);
    std::shared_ptr<FlexWell> getFlexWellByName(const std::string& name);
    size_t getNumberOfFlexWells();
    std::vector<std::pair<double, double>> getFlexWellLengthsElevations(const std::vector<int64_t>& originIds);

    // Grid definitions, amalgamations and sectors.
    void loadGridDefinitions();
    std::vector<uint32_t> getTimestepsForGridDefinitions();
    std::shared_ptr<GridDefinition> getGridDefinitionAtTimestep(uint32_t timestep);
    std::shared_ptr<GridDefinition> getGridDefinitionForTimestep(uint32_t timestep);
    uint32_t getMaxNumberOfDynamicAmalgamations();
    std::vector<uint32_t> getTimestepsForDynamicAmalgamations();
    std::vector<std::vector<int32_t>> getDynamicAmalgamationsAtTimestep(uint32_t timestep);
    std::vector<std::string> getSectorNames();
    std::vector<uint32_t> getTimestepsForSectors();
    std::vector<int32_t> getSectorDefinitionAtTimestep(int32_t sector, uint32_t timestep);
    const std::shared_ptr<GridMetaInformation>& gridMetaInformation() const { return gridMetaInformation_; }

    // Spatial properties.
    void discoverSpatialProperties();
    std::vector<SpatialProperty> getSpatialProperties();
    std::vector<uint32_t> getTimestepsForAllSpatialProperties();
    std::vector<float> getSpatialPropertyData(SpatialProperty& property, uint32_t timestep);
    static std::string getDataSetPath(uint32_t timestep, const std::string& keyword);

    // Restart records.
    std::vector<uint32_t> getRestartTimesteps();
    void discoverRestarts();
    std::shared_ptr<RestartOriginNamesTable> getRestartOriginNamesTable();

private:
    template <class T>
    void readTable(T& table, const std::string& group);
    void openParentFrom(const std::vector<std::string>& chain);
    bool attachStatusLists();

    bool findGridDefinitionAtTimestep(uint32_t timestep, std::shared_ptr<GridDefinition>& out);
    void addParentPropertiesAtSharedGrids();
    bool discoverFromHistory();
    void discoverByScanning();
    SpatialProperty makeSpatialProperty(const std::string& keyword, const NameRecord& record,
                                        SpatialPropertyType type) const;
    void registerSpatialProperty(const std::string& keyword, const std::shared_ptr<NameRecord>& record,
                                 uint32_t timestep, SpatialPropertyType type);
    std::vector<float> readStoredPropertyData(const SpatialProperty& property, uint32_t timestep);
    std::vector<float> computeGridPropertyData(SpatialProperty& property, uint32_t timestep);
    void updateMinMax(SpatialProperty& property, GridDefinition& grid, const std::vector<float>& values);
    void addFormulaSpatialProperties();
    const SpatialProperty* findSpatialProperty(const std::string& keyword, const std::string& name) const;
    bool resolveFormulaParameters(const std::vector<std::string>& names, std::vector<std::string>& keys) const;
    void addFormulaSpatialProperty(const NameRecord& record, int32_t number, const std::vector<std::string>& keys);
    void computeFormulaTimesteps(SpatialProperty& property, int depth);
    std::vector<float> computeFormulaPropertyData(SpatialProperty& property, uint32_t timestep, int depth);
    std::vector<float> spatialPropertyData(SpatialProperty& property, uint32_t timestep, int depth);

    std::string path_;
    bool timeSeriesDiscovered_ = false;
    bool gridDefinitionsDiscovered_ = false;
    bool restartsDiscovered_ = false;
    bool wellsLoaded_ = false;
    bool wellStatusAttached_ = false;
    bool flexWellsLoaded_ = false;
    std::unique_ptr<SR3File> parentRun_;
    int32_t restartIndex_ = -1;
    std::shared_ptr<SR3DataFile> dataFile_;
    uint32_t fileId_ = 0;
    std::shared_ptr<TimeTable> timeTable_;
    bool timeTableLoaded_ = false;
    int32_t mode_ = 1;
    bool simulating_ = false;
    bool closed_ = false;
    std::map<int32_t, std::shared_ptr<TimeSeries>> timeSeriesByType_;
    std::shared_ptr<Dictionary> dictionary_;
    std::shared_ptr<UnitTable> unitTable_;
    std::shared_ptr<ComponentTable> componentTable_;
    std::shared_ptr<HistoryTable> historyTable_;
    std::shared_ptr<EventTable> eventTable_;
    std::map<std::string, SpatialProperty> spatialProperties_;
    std::shared_ptr<SpatPropStatisticsTable> statisticsTable_;
    bool spatialPropertiesDiscovered_ = false;
    std::map<uint32_t, std::vector<std::vector<int32_t>>> dynamicAmalgamations_;
    std::shared_ptr<RestartOriginNamesTable> restartOriginNamesTable_;
    std::shared_ptr<GridMetaInformation> gridMetaInformation_;
    std::vector<GridDefinitionEntry> gridDefinitions_;
    std::vector<std::string> sectorNames_;
    std::vector<int32_t> restartTimesteps_;
    std::map<int32_t, std::string> runInfoNames_;
    std::map<int32_t, std::string> runInfo_;
    std::vector<std::shared_ptr<Well>> wells_;
    std::map<std::string, std::shared_ptr<Well>> wellsByName_;
    std::vector<std::string> flexWellNames_;
    std::map<std::string, std::shared_ptr<FlexWell>> flexWellsByName_;
    std::map<int32_t, int32_t> options_;
    // Canonical paths of the runs that restart from this one, nearest first:
    // a parent found among them would close a cycle.
    std::vector<std::string> descendants_;
};

} // namespace SR3Core
