#include <sr3access/core/ResultTables.h>
#include <sr3access/core/WellTables.h>

#include <cstring>

namespace SR3Core {

namespace {

std::string fieldText(const char* field, size_t size)
{
    return std::string(field, strnlen(field, size));
}

} // namespace

EventTable::EventTable()
    : GenericTable("EventTable")
{
}

void EventTable::describeColumns()
{
    dropOwnedTypes();
    describe(0, offsetof(EventStruct, timestep), 4, H5T_STD_U32LE, "Timestep");
    describe(1, offsetof(EventStruct, type), 21, stringType(21), "Type");
    describe(2, offsetof(EventStruct, message), 151, stringType(151), "Message");
    markDescribed();
}

StatisticsTableStruct::StatisticsTableStruct(const std::string& text)
{
    std::memcpy(keyword, text.data(), std::min<size_t>(39, text.size()));
}

std::string StatisticsTableStruct::getKeyword() const
{
    return fieldText(keyword, sizeof keyword);
}

SpatPropStatisticsTable::SpatPropStatisticsTable()
    : GenericTable("Statistics")
{
}

void SpatPropStatisticsTable::describeColumns()
{
    dropOwnedTypes();
    describe(0, offsetof(StatisticsTableStruct, keyword), 40, stringType(39), "Keyword");
    describe(1, offsetof(StatisticsTableStruct, minimum), 4, H5T_IEEE_F32LE, "Min");
    describe(2, offsetof(StatisticsTableStruct, maximum), 4, H5T_IEEE_F32LE, "Max");
    markDescribed();
}

StatisticsTableStruct SpatPropStatisticsTable::find(const std::string& keyword) const
{
    for (const StatisticsTableStruct& row : rows_)
        if (row.getKeyword() == keyword)
            return row;
    return StatisticsTableStruct();
}

RestartOriginNamesTable::RestartOriginNamesTable()
    : GenericTable("RestartOriginNames")
{
}

void RestartOriginNamesTable::describeColumns()
{
    dropOwnedTypes();
    describe(0, offsetof(RestartOriginNamesStruct, type), 4, H5T_STD_U32LE, "Type");
    describe(1, offsetof(RestartOriginNamesStruct, name), 100, stringType(100), "Name");
    describe(2, offsetof(RestartOriginNamesStruct, timestep), 4, H5T_STD_U32LE, "Timestep");
    describe(3, offsetof(RestartOriginNamesStruct, sequence), 4, H5T_STD_U32LE, "Sequence");
    describe(4, offsetof(RestartOriginNamesStruct, parent), 100, stringType(100), "Parent");
    describe(5, offsetof(RestartOriginNamesStruct, cData), 20, stringType(20), "C_Data");
    describe(6, offsetof(RestartOriginNamesStruct, iData), 4, H5T_STD_I32LE, "I_Data");
    markDescribed();
}

std::string GroupStruct::getName() const
{
    return fieldText(name, sizeof name);
}

std::string GroupStruct::getParent() const
{
    return fieldText(parent, sizeof parent);
}

GroupTable::GroupTable()
    : GenericTable("GroupTable")
{
}

void GroupTable::describeColumns()
{
    dropOwnedTypes();
    describe(0, offsetof(GroupStruct, timestep), 4, H5T_STD_U32LE, "Timestep");
    describe(1, offsetof(GroupStruct, number), 4, H5T_STD_U32LE, "Number");
    describe(2, offsetof(GroupStruct, name), 101, stringType(101), "Name");
    describe(3, offsetof(GroupStruct, parent), 101, stringType(101), "Parent");
    describe(4, offsetof(GroupStruct, type), 4, enumType({{"CONTROL", 0}, {"REPORT", 1}}), "Type");
    describe(5, offsetof(GroupStruct, typeNumber), 4, H5T_STD_U32LE, "Type Number");
    markDescribed();
}

void GroupTable::mergeParentRows(const GroupTable& parent, uint32_t restartStep)
{
    mergeParentRowsOf(rows_, parent.rows_, restartStep);
}

std::string WellStruct::getName() const
{
    return fieldText(name, sizeof name);
}

std::string WellStruct::getParent() const
{
    return fieldText(parent, sizeof parent);
}

std::string LayerStruct::getName() const
{
    return fieldText(name, sizeof name);
}

std::string LayerStruct::getParent() const
{
    return fieldText(parent, sizeof parent);
}

WellTable::WellTable()
    : GenericTable("WellTable")
{
}

void WellTable::describeColumns()
{
    dropOwnedTypes();
    describe(0, offsetof(WellStruct, timestep), 4, H5T_STD_U32LE, "Timestep");
    describe(1, offsetof(WellStruct, number), 4, H5T_STD_U32LE, "Number");
    describe(2, offsetof(WellStruct, name), 101, stringType(101), "Name");
    describe(3, offsetof(WellStruct, parent), 101, stringType(101), "Parent");
    describe(4, offsetof(WellStruct, fraction), 8, H5T_IEEE_F64LE, "Fraction");
    markDescribed();
}

void WellTable::mergeParentRows(const WellTable& parent, uint32_t restartStep)
{
    mergeParentRowsOf(rows_, parent.rows_, restartStep);
}

LayerTable::LayerTable()
    : GenericTable("LayerTable")
{
}

void LayerTable::describeColumns()
{
    dropOwnedTypes();
    describe(0, offsetof(LayerStruct, timestep), 4, H5T_STD_U32LE, "Timestep");
    describe(1, offsetof(LayerStruct, number), 4, H5T_STD_U32LE, "Number");
    describe(2, offsetof(LayerStruct, name), 101, stringType(101), "Name");
    describe(3, offsetof(LayerStruct, parent), 101, stringType(101), "Parent");
    describe(4, offsetof(LayerStruct, connectTo), 4, H5T_STD_U32LE, "Connect To");
    describe(5, offsetof(LayerStruct, type), 4, enumType({{"PERF", 0}, {"UNPERF", 1}}), "Type");
    describe(6, offsetof(LayerStruct, xEntry), 8, H5T_IEEE_F64LE, "X Entry");
    describe(7, offsetof(LayerStruct, yEntry), 8, H5T_IEEE_F64LE, "Y Entry");
    describe(8, offsetof(LayerStruct, zEntry), 8, H5T_IEEE_F64LE, "Z Entry");
    describe(9, offsetof(LayerStruct, xExit), 8, H5T_IEEE_F64LE, "X Exit");
    describe(10, offsetof(LayerStruct, yExit), 8, H5T_IEEE_F64LE, "Y Exit");
    describe(11, offsetof(LayerStruct, zExit), 8, H5T_IEEE_F64LE, "Z Exit");
    describe(12, offsetof(LayerStruct, perfLength), 8, H5T_IEEE_F64LE, "Perf Length");
    describe(13, offsetof(LayerStruct, csIndex), 4, H5T_STD_U32LE, "CSIndex");
    markDescribed();
}

void LayerTable::mergeParentRows(const LayerTable& parent, uint32_t restartStep)
{
    mergeParentRowsOf(rows_, parent.rows_, restartStep);
}

} // namespace SR3Core
