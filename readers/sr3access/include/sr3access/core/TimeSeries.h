#pragma once
// The time series of one origin type: origins (wells, groups, layers, ...),
// variables (stored keywords of "Data", the restart parent's, and those the
// dictionary can derive), the time steps of the stored rows, and queued reads
// that fetch many (origin, variable) series in one read of "Data".

#include <sr3access/core/Dictionary.h>
#include <sr3access/core/StringVectorDataSet.h>
#include <sr3access/core/TimeSeriesTasks.h>
#include <sr3access/core/TimeValues.h>

#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

namespace SR3Core {

class ComponentTable;
class HistoryTable;
class SR3DataFile;
class TimeSeriesFormulaTable;
class TimeTable;
class UnitTable;

struct SR3ACCESS_EXPORT TimeSeriesVariable {
    TimeSeriesVariable(std::string keyword, std::string name);
    // Keeps the record and takes its hues and its kind (1 rate, 2 cumulative).
    void attachNameRecord(const NameRecordPtr& record);

    std::string keyword; // empty for derived variables
    std::string name;
    std::string unitText;
    double gain = 1.0;
    double offset = 0.0;
    std::vector<int8_t> dimensionality;
    int32_t kind = 0;
    uint8_t startHue = 0;
    uint8_t endHue = 0;
    bool calculatorFlag = true;
    bool cumulativeName = false; // the name holds "cumulative" or "cum."
    bool stored = false;
    // Stored: its own column in "Data". Derived: positions of its operands.
    std::vector<uint32_t> components;
    int32_t formulaCode = 0;
    NameRecordPtr nameRecord;
};

struct ReadQueue {
    struct Entry {
        int32_t origin;
        int32_t variable;
        int32_t tag;
    };
    std::vector<Entry> entries;
    uint32_t phase = 0;
    int32_t phaseCount = 1;
};

class SR3ACCESS_EXPORT TimeSeries {
public:
    enum ChangeFlag : uint32_t {
        TableChanged = 2,
        OriginsChanged = 4,
        VariablesChanged = 8,
        TimestepsChanged = 16,
    };

    TimeSeries();
    virtual ~TimeSeries();
    TimeSeries(const TimeSeries&) = delete;
    TimeSeries& operator=(const TimeSeries&) = delete;

    virtual void setGroupPath(const std::string& path);
    virtual void setDictionary(std::shared_ptr<Dictionary> dictionary);
    virtual void setUnitTable(std::shared_ptr<UnitTable> unitTable);
    virtual void setComponentTable(std::shared_ptr<ComponentTable> componentTable);
    virtual void setMasterTimeTable(std::shared_ptr<TimeTable> table);
    virtual void setMaxOrigins(uint32_t count);
    virtual uint32_t getNumberOfOrigins();
    virtual void setOriginName(uint32_t index, const std::string& name);
    virtual void setOriginNames(const std::vector<std::string>& names);
    virtual const std::vector<std::string>& getOrigins();
    virtual void setMaxVariables(int32_t count);
    virtual uint32_t getNumberOfVariables();
    virtual bool addVariable(const std::string& keyword);
    virtual std::vector<std::string> getStoredVariableKeywords();
    virtual int32_t getVariableIndexByKeyword(const std::string& keyword);
    virtual std::vector<std::string> getVariableNames();
    virtual const std::vector<TimeSeriesVariable>& getVariables();
    virtual int32_t getVariableIndexByName(const std::string& name);
    virtual const TimeSeriesVariable& getVariable(uint32_t index);
    virtual void addTimeSlice(int32_t timestep, const TimeSlice& slice);
    virtual void writeToGroup(const GroupPtr& group);
    virtual void readFromGroup(const GroupPtr& group);
    virtual void finalWriteToGroup(const GroupPtr& group);
    virtual std::vector<std::string> getOriginsAtTimestep(int32_t timestep);
    virtual std::vector<TimeValues> readRawValues(const std::set<TimeSeriesRequest>& requests, uint32_t firstRow,
                                                  uint32_t rowStep);
    virtual std::set<TimeSeriesRequest> mapRequestsToParent(const std::set<TimeSeriesRequest>& requests);

    void setDataFile(std::shared_ptr<SR3DataFile> dataFile, uint32_t fileId);
    std::shared_ptr<TimeTable> getMasterTimeTable() const { return masterTimeTable_; }
    const std::string& groupPath() const { return groupPath_; }
    // Reads the metadata once through a read task of the data file.
    void load();
    bool hasData();
    // The steps of the stored rows, with the parent run's earlier steps in front.
    std::vector<uint32_t> getTimesteps();

    // Queued reads: "Invalid index requested" for an index of -1 or beyond
    // the origins or variables.
    int32_t queueTimeValues(int32_t origin, int32_t variable, int32_t tag, uint32_t queue = 0);
    bool queueAllOrigins(int32_t variable);
    std::vector<TimeValues> fetchQueue(uint32_t queue = 0);
    TimeValues getTimeValues(int32_t origin, int32_t variable);
    TimeValues getTimeValuesByName(const std::string& origin, const std::string& variable);
    std::vector<double> readValuesAtTimestepRow(int32_t variable, int32_t row);

    void setHistoryTable(std::shared_ptr<HistoryTable> table) { historyTable_ = std::move(table); }
    void setParent(std::shared_ptr<TimeSeries> parent) { parent_ = std::move(parent); }
    const std::shared_ptr<TimeSeries>& parent() const { return parent_; }
    void setWriterMode(bool writer) { writerMode_ = writer; }
    bool writerMode() const { return writerMode_; }
    void setLoaded(bool loaded) { loaded_ = loaded; }
    bool loaded() const { return loaded_; }
    void setCompressionLevel(int32_t level) { compressionLevel_ = level; }
    int32_t compressionLevel() const { return compressionLevel_; }
    uint32_t changeFlags() const { return changeFlags_; }
    uint32_t maxVariables() const { return maxVariables_; }
    const std::shared_ptr<TimeSeriesFormulaTable>& formulaTable() const { return formulaTable_; }
    const std::shared_ptr<SR3DataFile>& dataFile() const { return dataFile_; }
    uint32_t fileId() const { return fileId_; }
    // Refreshes the unit text, gain and offset of every variable.
    void refreshUnits();

protected:
    // The raw read of this file alone (no parent).
    std::vector<TimeValues> readOwnRawValues(const std::set<TimeSeriesRequest>& requests, uint32_t firstRow,
                                             uint32_t rowStep);
    TimeSeriesVariable makeVariable(const std::string& keyword, const std::string& name,
                                    const NameRecordPtr& record) const;
    void noteOriginsChanged();
    int32_t firstOwnTimestep() const;
    // Merges the parent run's raw list into this file's, in this file's indices.
    void mergeParentValues(std::vector<TimeValues>& own, std::vector<TimeValues> parent,
                           const std::set<TimeSeriesRequest>& requests);

    uint32_t changeFlags_ = 0;
    std::string groupPath_;
    StringVectorDataSet originNames_;
    std::vector<std::string> originsCache_;
    uint32_t maxVariables_ = 0;
    std::vector<TimeSeriesVariable> storedVariables_;
    std::vector<TimeSeriesVariable> variables_;
    std::map<std::string, int32_t> keywordIndex_;
    std::vector<uint32_t> timesteps_;
    std::shared_ptr<TimeSeriesFormulaTable> formulaTable_;
    std::shared_ptr<Dictionary> dictionary_;
    std::shared_ptr<UnitTable> unitTable_;
    std::shared_ptr<SR3DataFile> dataFile_;
    uint32_t fileId_ = 0;
    std::shared_ptr<ComponentTable> componentTable_;
    std::shared_ptr<HistoryTable> historyTable_;
    std::shared_ptr<TimeTable> masterTimeTable_;
    bool loaded_ = true;
    bool writerMode_ = true;
    std::vector<ReadQueue> queues_;
    std::shared_ptr<TimeSeries> parent_;
    int32_t compressionLevel_ = 1;

private:
    void readTimesteps(const GroupPtr& group);
    void readOrigins(const GroupPtr& group);
    void readVariables(const GroupPtr& group);
    void writeTimesteps(const GroupPtr& group);
    void buildVariableList();
    void addDerivedVariables();
    void collectRequests(int32_t origin, uint32_t variable, std::set<TimeSeriesRequest>& requests, int depth);
    // `index` maps (origin, variable) keys to positions in `raw`.
    TimeValues valuesOf(const TimeSeriesVariable& variable, int32_t origin, const std::vector<TimeValues>& raw,
                        const std::unordered_map<uint64_t, size_t>& index, int depth);
};

// Task bindings of a series: read, write and final write in its group.
inline void readStored(TimeSeries& series, const GroupPtr& group)
{
    series.readFromGroup(group);
}
inline void writeStored(TimeSeries& series, const GroupPtr& group)
{
    series.writeToGroup(group);
}
inline bool hasUnsavedChanges(const TimeSeries& series)
{
    return (series.changeFlags() & (TimeSeries::TableChanged | TimeSeries::OriginsChanged
                                    | TimeSeries::VariablesChanged | TimeSeries::TimestepsChanged))
           != 0;
}
inline void finalWriteStored(TimeSeries& series, const GroupPtr& group)
{
    series.finalWriteToGroup(group);
}

} // namespace SR3Core
