#pragma once
// The well table (wells by number, name, parent group and fraction) and the
// layer table (the completions of the wells), both time-varying by rows.

#include <sr3access/core/GenericTable.h>

#include <limits>
#include <string>

namespace SR3Core {

struct SR3ACCESS_EXPORT WellStruct {
    uint32_t number = 0xFFFFFFFFu;
    char name[101] = {};
    char parent[101] = {};
    double fraction = 1.0;
    uint32_t timestep = 0;
    int32_t operatingMode = 0; // memory only

    std::string getName() const;
    std::string getParent() const;
};
static_assert(sizeof(WellStruct) == 224);

struct SR3ACCESS_EXPORT LayerStruct {
    uint32_t number = 0;
    char name[101] = {};
    char parent[101] = {};
    uint32_t connectTo = 0xFFFFFFFFu;
    int32_t type = 0; // 0 PERF, 1 UNPERF
    double xEntry = std::numeric_limits<double>::quiet_NaN();
    double yEntry = std::numeric_limits<double>::quiet_NaN();
    double zEntry = std::numeric_limits<double>::quiet_NaN();
    double xExit = std::numeric_limits<double>::quiet_NaN();
    double yExit = std::numeric_limits<double>::quiet_NaN();
    double zExit = std::numeric_limits<double>::quiet_NaN();
    double perfLength = std::numeric_limits<double>::quiet_NaN();
    uint32_t timestep = 0;
    uint32_t csIndex = 0xFFFFFFFFu;
    uint32_t padding[2] = {0xFFFFFFFFu, 0};

    std::string getName() const;
    std::string getParent() const;
};
static_assert(sizeof(LayerStruct) == 288);

class SR3ACCESS_EXPORT WellTable : public GenericTable<WellStruct, 5> {
public:
    using RowType = WellStruct;
    WellTable();
    void describeColumns() override;
    void mergeParentRows(const WellTable& parent, uint32_t restartStep);
    // Row access for the well series, which sets the operating modes.
    std::vector<WellStruct>& mutableRows() { return rows_; }
};

class SR3ACCESS_EXPORT LayerTable : public GenericTable<LayerStruct, 14> {
public:
    using RowType = LayerStruct;
    LayerTable();
    void describeColumns() override;
    void mergeParentRows(const LayerTable& parent, uint32_t restartStep);
    std::vector<LayerStruct>& mutableRows() { return rows_; }
};

// The merge of a parent run's rows at a restart, shared by the well, layer and
// group tables: drops this table's leading time-step-0 rows and puts in front
// the parent's leading rows whose time step is at most `restartStep`.
template <class Row>
void mergeParentRowsOf(std::vector<Row>& rows, const std::vector<Row>& parentRows, uint32_t restartStep)
{
    auto p = rows.begin();
    while (p != rows.end() && p->timestep == 0)
        ++p;
    if (restartStep == 0)
        return;
    auto q = parentRows.begin();
    while (q != parentRows.end() && q->timestep <= restartStep)
        ++q;
    if (q == parentRows.begin())
        return;
    rows.erase(rows.begin(), p);
    rows.insert(rows.begin(), parentRows.begin(), q);
}

} // namespace SR3Core
