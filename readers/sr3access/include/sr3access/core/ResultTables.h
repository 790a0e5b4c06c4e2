#pragma once
// The small row tables of a results file: events, spatial-property
// statistics, restart origin names and the group definitions.

#include <sr3access/core/GenericTable.h>

#include <string>

namespace SR3Core {

struct EventStruct {
    char type[21] = {};
    char message[151] = {};
    uint32_t timestep = 0;
};
static_assert(sizeof(EventStruct) == 176);

class SR3ACCESS_EXPORT EventTable : public GenericTable<EventStruct, 3> {
public:
    EventTable();
    void describeColumns() override;
};

struct SR3ACCESS_EXPORT StatisticsTableStruct {
    char keyword[40] = {};
    float minimum = 3.4028235e38f;
    float maximum = -3.4028235e38f;

    StatisticsTableStruct() = default;
    // At most the first 39 characters of the text.
    explicit StatisticsTableStruct(const std::string& text);
    std::string getKeyword() const;
};
static_assert(sizeof(StatisticsTableStruct) == 48);

class SR3ACCESS_EXPORT SpatPropStatisticsTable : public GenericTable<StatisticsTableStruct, 3> {
public:
    SpatPropStatisticsTable();
    void describeColumns() override;
    // The first row whose keyword equals `keyword` exactly, else the default
    // row (largest float as minimum, its negative as maximum).
    StatisticsTableStruct find(const std::string& keyword) const;
};

struct RestartOriginNamesStruct {
    uint32_t type = 0;
    char name[100] = {};
    uint32_t timestep = 0;
    uint32_t sequence = 0;
    char parent[100] = {};
    char cData[20] = {};
    int32_t iData = 0;
};
static_assert(sizeof(RestartOriginNamesStruct) == 236);

class SR3ACCESS_EXPORT RestartOriginNamesTable : public GenericTable<RestartOriginNamesStruct, 7> {
public:
    RestartOriginNamesTable();
    void describeColumns() override;
};

struct SR3ACCESS_EXPORT GroupStruct {
    uint32_t number = 0;
    char name[101] = {};
    char parent[101] = {};
    int32_t type = 0; // 0 CONTROL, 1 REPORT
    uint32_t typeNumber = 0;
    uint32_t timestep = 0;

    std::string getName() const;
    std::string getParent() const;
};
static_assert(sizeof(GroupStruct) == 220);

class SR3ACCESS_EXPORT GroupTable : public GenericTable<GroupStruct, 6> {
public:
    using RowType = GroupStruct;
    GroupTable();
    void describeColumns() override;
    // Replaces the leading time-step-0 rows by the parent's leading rows with
    // a time step up to `restartStep`.
    void mergeParentRows(const GroupTable& parent, uint32_t restartStep);
};

} // namespace SR3Core
