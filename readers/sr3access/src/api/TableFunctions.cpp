// The small tables of a results file: history, master time table, restart
// time steps, units, components and a property's colour scale.

#include "HandleAccess.h"

#include <sr3access/core/ComponentTable.h>
#include <sr3access/core/Dictionary.h>
#include <sr3access/core/HistoryTable.h>
#include <sr3access/core/SR3File.h>
#include <sr3access/core/TimeTable.h>
#include <sr3access/core/UnitTable.h>

#include "core/Format.h"

using SR3Api::fileOf;
using SR3Api::guarded_call;
using SR3Api::need;

namespace {

SR3Core::UnitTable& unitsOf(sr3_unit_table* table, const char* function)
{
    return *need(need(table, "table", function)->_impl.get(), "table->_impl.get()", function);
}

void checkDimensionality(int32_t dimensionality)
{
    if (dimensionality < 0 || dimensionality > 22)
        throw SR3Core::SR3Exception("Invalid dimensionality specified");
}

int32_t zeroUnlessOneOrTwo(int32_t code)
{
    return code == 1 || code == 2 ? code : 0;
}

} // namespace

extern "C" {

sr3_history_table* sr3_get_history_table(sr3_file* file, sr3_error* error)
{
    sr3_history_table* result = nullptr;
    guarded_call(error, [&] {
        auto holder = std::make_unique<sr3_history_table>();
        holder->impl = fileOf(file, __func__).getHistoryTable();
        result = holder.release();
    });
    return result;
}

void sr3_destruct_history_table(sr3_history_table* table)
{
    delete table;
}

int32_t sr3_get_num_history_table_entries(sr3_history_table* table, sr3_error* error)
{
    int32_t result = 0;
    guarded_call(error, [&] {
        result = static_cast<int32_t>(need(need(table, "table", __func__)->impl.get(), "table", __func__)->rowCount());
    });
    return result;
}

bool sr3_get_history_table_entries(sr3_history_table* table, sr3_history_handler handler, void* user_data,
                                   sr3_error* error)
{
    bool result = false;
    guarded_call(error, [&] {
        const SR3Core::HistoryTable& history = *need(need(table, "table", __func__)->impl.get(), "table", __func__);
        need(handler, "(const void*)handler", __func__);
        for (size_t row = 1; row <= history.rowCount(); ++row) {
            const SR3Core::HistoryStruct entry = history.getRow(row);
            handler(user_data, static_cast<int32_t>(entry.timestep), zeroUnlessOneOrTwo(entry.category),
                    entry.getContext().c_str(), zeroUnlessOneOrTwo(entry.action));
        }
        result = true;
    });
    return result;
}

sr3_master_time_table* sr3_get_master_time_table(sr3_file* file, sr3_error* error)
{
    sr3_master_time_table* result = nullptr;
    guarded_call(error, [&] {
        auto holder = std::make_unique<sr3_master_time_table>();
        holder->impl = fileOf(file, __func__).getMasterTimeTable();
        result = holder.release();
    });
    return result;
}

void sr3_destruct_master_time_table(sr3_master_time_table* table)
{
    delete table;
}

uint64_t sr3_get_num_master_time_table_entries(sr3_master_time_table* table, sr3_error* error)
{
    uint64_t result = 0;
    guarded_call(error, [&] {
        result = need(need(table, "table", __func__)->impl.get(), "table", __func__)->combinedRows().size();
    });
    return result;
}

bool sr3_get_master_time_table_entries(sr3_master_time_table* table, sr3_time_handler handler, void* user_data,
                                       sr3_error* error)
{
    bool result = false;
    guarded_call(error, [&] {
        SR3Core::TimeTable& times = *need(need(table, "table", __func__)->impl.get(), "table", __func__);
        need(handler, "(const void*)handler", __func__);
        for (const SR3Core::TimeStep& step : times.getAllTimesteps())
            handler(user_data, step.index, step.time(), step.date);
        result = true;
    });
    return result;
}

bool sr3_time_table_has_absolute_dates(sr3_master_time_table* table, sr3_error* error)
{
    bool result = true;
    guarded_call(error, [&] {
        const SR3Core::TimeTable& times = *need(need(table, "table", __func__)->impl.get(), "table", __func__);
        result = times.rowCount() != 0 && times.getRow(1).date > 0;
    });
    return result;
}

double sr3_time_table_get_simulation_start_date(sr3_master_time_table* table, sr3_error* error)
{
    double result = 0;
    guarded_call(error, [&] {
        SR3Core::TimeTable& times = *need(need(table, "table", __func__)->impl.get(), "table", __func__);
        times.combinedRows(); // the start date follows from the first row
        result = times.simulationStartDate();
    });
    return result;
}

bool sr3_get_timesteps_for_restarts(sr3_file* file, sr3_time_handler handler, void* user_data, sr3_error* error)
{
    bool result = false;
    guarded_call(error, [&] {
        SR3Core::SR3File& f = fileOf(file, __func__);
        need(handler, "(const void*)handler", __func__);
        const std::shared_ptr<SR3Core::TimeTable> times = f.getMasterTimeTable();
        for (uint32_t index : f.getRestartTimesteps()) {
            const SR3Core::TimeStep step = times->getTimestep(index);
            handler(user_data, step.index, step.offsetInDays, step.tableDate);
        }
        result = true;
    });
    return result;
}

sr3_unit_table* sr3_get_unit_table(sr3_file* file, sr3_error* error)
{
    sr3_unit_table* result = nullptr;
    guarded_call(error, [&] {
        auto holder = std::make_unique<sr3_unit_table>();
        holder->_impl = fileOf(file, __func__).getUnitTable();
        holder->file = file;
        result = holder.release();
    });
    return result;
}

void sr3_destruct_unit_table(sr3_unit_table* table)
{
    delete table;
}

uint64_t sr3_get_num_unit_table_entries(sr3_unit_table* table, sr3_error* error)
{
    uint64_t result = 0;
    guarded_call(error, [&] { result = unitsOf(table, __func__).rowCount(); });
    return result;
}

bool sr3_get_unit_table_entries(sr3_unit_table* table, sr3_unit_handler handler, void* user_data, sr3_error* error)
{
    bool result = false;
    guarded_call(error, [&] {
        const SR3Core::UnitTable& units = unitsOf(table, __func__);
        need(handler, "(const void*)handler", __func__);
        for (const SR3Core::UnitStruct& row : units.rows())
            handler(user_data, row.index, row.getDimensionality().c_str(), row.getInternalUnit().c_str(),
                    row.getOutputUnit().c_str());
        result = true;
    });
    return result;
}

bool sr3_get_valid_external_unit_names(sr3_unit_table* table, int32_t dimensionality, sr3_text_handler handler,
                                       void* user_data, sr3_error* error)
{
    bool result = false;
    guarded_call(error, [&] {
        unitsOf(table, __func__);
        checkDimensionality(dimensionality);
        need(handler, "(const void*)handler", __func__);
        if (dimensionality > 0)
            for (const std::string& name : SR3Core::UnitTable::getValidExternalUnitNames(dimensionality))
                handler(user_data, name.c_str());
        result = true;
    });
    return result;
}

bool sr3_set_unit_table_external_unit_name(sr3_unit_table* table, int32_t dimensionality, const char* unit_name,
                                           sr3_error* error)
{
    bool result = false;
    guarded_call(error, [&] {
        SR3Core::UnitTable& units = unitsOf(table, __func__);
        checkDimensionality(dimensionality);
        units.setExternalUnitName(dimensionality, need(unit_name, "unit_name", __func__));
        result = true;
    });
    return result;
}

bool sr3_get_unit_gain_and_offset(sr3_unit_table* table, int32_t dimensionality, const char* unit_name,
                                  sr3_gain_offset_handler handler, void* user_data, sr3_error* error)
{
    bool result = false;
    guarded_call(error, [&] {
        SR3Core::UnitTable& units = unitsOf(table, __func__);
        const char* name = need(unit_name, "unit_name", __func__);
        need(handler, "(const void*)handler", __func__);
        double gain = 1.0;
        double offset = 0.0;
        if (const std::shared_ptr<SR3Core::Dictionary>& dictionary = units.dictionary())
            if (const SR3Core::DimensionUnits* known = dictionary->getDimensionUnits(dimensionality))
                known->find(name, gain, offset);
        handler(user_data, dimensionality, name, gain, offset);
        result = true;
    });
    return result;
}

bool sr3_get_component_table(sr3_file* file, sr3_indexed_text_handler handler, void* user_data, sr3_error* error)
{
    bool result = false;
    guarded_call(error, [&] {
        SR3Core::SR3File& f = fileOf(file, __func__);
        need(handler, "(const void*)handler", __func__);
        const std::vector<std::string> names = f.getComponentTable()->getComponentNames();
        for (size_t i = 0; i < names.size(); ++i)
            handler(user_data, names[i].c_str(), static_cast<int32_t>(i));
        result = true;
    });
    return result;
}

float sr3_color_scale_get_start_hue(sr3_color_scale* scale, sr3_error* error)
{
    float result = 0;
    guarded_call(error, [&] { result = scale ? static_cast<float>(scale->startHue) / 100.0f : 0.0f; });
    return result;
}

float sr3_color_scale_get_end_hue(sr3_color_scale* scale, sr3_error* error)
{
    float result = 0;
    guarded_call(error, [&] { result = scale ? static_cast<float>(scale->endHue) / 100.0f : 0.0f; });
    return result;
}

void sr3_destruct_color_scale(sr3_color_scale* scale)
{
    delete scale;
}

} // extern "C"
