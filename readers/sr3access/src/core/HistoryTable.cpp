#include <sr3access/core/HistoryTable.h>

#include <cstring>
#include <regex>

namespace SR3Core {

std::string HistoryStruct::getContext() const
{
    return std::string(context, strnlen(context, sizeof context));
}

HistoryTable::HistoryTable()
    : GenericTable("HistoryTable")
{
}

void HistoryTable::describeColumns()
{
    dropOwnedTypes();
    describe(0, offsetof(HistoryStruct, timestep), 4, H5T_STD_U32LE, "Timestep");
    describe(1, offsetof(HistoryStruct, category), 4, enumType({{"TIMESERIES", 0}, {"SPATPROP", 1}, {"GRID", 2}}),
             "Category");
    describe(2, offsetof(HistoryStruct, context), 50, stringType(50), "Context");
    describe(3, offsetof(HistoryStruct, action), 4,
             enumType({{"ADD DATA", 0}, {"ADD SOURCE", 1}, {"ADD GRID", 2}}), "Action");
    markDescribed();
}

void HistoryTable::read(const GroupPtr& group)
{
    if (wasRead())
        return;
    GenericTable::read(group);
}

HistoryStruct makeHistoryRow(uint32_t timestep, const std::string& groupPath, HistoryAction action)
{
    static const std::regex pattern("TimeSeries/(.*?)/");
    HistoryStruct row;
    row.timestep = timestep;
    row.category = CategoryTimeSeries;
    row.action = action;
    const std::string name = std::regex_replace(groupPath, pattern, "$1").substr(0, 32);
    std::memcpy(row.context, name.data(), name.size());
    return row;
}

} // namespace SR3Core
