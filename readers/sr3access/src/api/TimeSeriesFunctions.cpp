// Time series of a results file by origin type: origins, variables, time
// steps, and values read at once or queued and fetched in one batch.

#include "HandleAccess.h"

#include <sr3access/core/SR3File.h>
#include <sr3access/core/TimeSeries.h>
#include <sr3access/core/TimeTable.h>

#include "core/Format.h"

#include <algorithm>
#include <functional>

using SR3Api::check_parameter;
using SR3Api::fileOf;
using SR3Api::guarded_call;
using SR3Api::need;

namespace {

// Interface codes 2 to 8 are core types 1 to 7; any other code is wells.
int32_t coreType(int32_t code)
{
    return code >= 2 && code <= 8 ? code - 1 : 0;
}

int32_t interfaceCode(int32_t type)
{
    return type >= 0 && type <= 7 ? type + 1 : 0;
}

SR3Core::TimeSeries& seriesOf(sr3_timeseries* series, const char* function)
{
    return *need(need(series, "timeseries", function)->impl.get(), "timeseries", function);
}

int32_t originIndex(SR3Core::TimeSeries& series, const char* name)
{
    const std::vector<std::string>& origins = series.getOrigins();
    auto it = std::find(origins.begin(), origins.end(), name);
    return it == origins.end() ? -1 : static_cast<int32_t>(it - origins.begin());
}

// The dates and times of the value sets of one call; sets over the same time
// steps (the rule in a fetch) share them. A value set whose time steps the
// master time table does not know is refused.
class ValueSets {
public:
    void hand(const SR3Core::TimeValues& v, const std::function<void(uint64_t, const double*, const double*,
                                                                   const double*)>& handler)
    {
        if (v.timesteps != steps_ || v.masterTimeTable != table_) {
            v.datesAndTimes(dates_, times_);
            steps_ = v.timesteps;
            table_ = v.masterTimeTable;
        }
        const uint64_t count = v.values.size();
        if (dates_.size() < count || times_.size() < count)
            throw SR3Core::SR3Exception("The master time table holds no dates for the values");
        handler(count, count ? dates_.data() : nullptr, count ? times_.data() : nullptr,
                count ? v.values.data() : nullptr);
    }

private:
    std::vector<uint32_t> steps_;
    std::shared_ptr<SR3Core::TimeTable> table_;
    std::vector<double> dates_, times_;
};

} // namespace

extern "C" {

bool sr3_get_all_available_origin_types(sr3_file* file, sr3_int_handler handler, void* user_data, sr3_error* error)
{
    bool result = false;
    guarded_call(error, [&] {
        SR3Core::SR3File& f = fileOf(file, __func__);
        need(handler, "(const void*)handler", __func__);
        for (int32_t type : f.getAvailableOriginTypes())
            handler(user_data, interfaceCode(type));
        result = true;
    });
    return result;
}

bool sr3_has_timeseries(sr3_file* file, int32_t origin_type, sr3_error* error)
{
    bool result = false;
    guarded_call(error, [&] { result = fileOf(file, __func__).hasTimeSeries(coreType(origin_type)); });
    return result;
}

sr3_timeseries* sr3_get_timeseries(sr3_file* file, int32_t origin_type, sr3_error* error)
{
    sr3_timeseries* result = nullptr;
    guarded_call(error, [&] {
        std::shared_ptr<SR3Core::TimeSeries> series = fileOf(file, __func__).getTimeSeries(coreType(origin_type));
        if (!series || !series->hasData())
            throw SR3Core::SR3Exception(
                SR3Core::format("Origin type %d does not exist or has no data", static_cast<int>(origin_type)));
        auto holder = std::make_unique<sr3_timeseries>();
        holder->impl = std::move(series);
        result = holder.release();
    });
    return result;
}

void sr3_destruct_timeseries(sr3_timeseries* timeseries)
{
    delete timeseries;
}

bool sr3_timeseries_get_origins(sr3_timeseries* timeseries, sr3_indexed_text_handler handler, void* user_data,
                                sr3_error* error)
{
    bool result = false;
    guarded_call(error, [&] {
        SR3Core::TimeSeries& series = seriesOf(timeseries, __func__);
        need(handler, "(const void*)handler", __func__);
        const std::vector<std::string> origins = series.getOrigins();
        for (size_t i = 0; i < origins.size(); ++i)
            handler(user_data, origins[i].c_str(), static_cast<int32_t>(i));
        result = true;
    });
    return result;
}

bool sr3_timeseries_get_timesteps(sr3_timeseries* timeseries, sr3_int_handler handler, void* user_data,
                                  sr3_error* error)
{
    if (!check_parameter(timeseries, "timeseries", __func__, error))
        return false;
    bool result = false;
    guarded_call(error, [&] {
        SR3Core::TimeSeries& series = seriesOf(timeseries, __func__);
        need(handler, "(const void*)handler", __func__);
        for (uint32_t step : series.getTimesteps())
            handler(user_data, static_cast<int32_t>(step));
        result = true;
    });
    return result;
}

bool sr3_timeseries_get_variables(sr3_timeseries* timeseries, sr3_variable_handler handler, void* user_data,
                                  sr3_error* error)
{
    bool result = false;
    guarded_call(error, [&] {
        SR3Core::TimeSeries& series = seriesOf(timeseries, __func__);
        need(handler, "(const void*)handler", __func__);
        const std::vector<SR3Core::TimeSeriesVariable> variables = series.getVariables();
        for (size_t i = 0; i < variables.size(); ++i) {
            const SR3Core::TimeSeriesVariable& v = variables[i];
            handler(user_data, v.name.c_str(), static_cast<int32_t>(i), v.unitText.c_str(),
                    static_cast<int32_t>(v.dimensionality.size()), v.dimensionality.empty() ? nullptr : v.dimensionality.data(),
                    v.kind, v.calculatorFlag ? 1 : 0);
        }
        result = true;
    });
    return result;
}

int32_t sr3_timeseries_get_origin_index(sr3_timeseries* timeseries, const char* origin_name, sr3_error* error)
{
    int32_t result = -1;
    guarded_call(error, [&] {
        result = originIndex(seriesOf(timeseries, __func__), need(origin_name, "origin_name", __func__));
    });
    return result;
}

int32_t sr3_timeseries_get_variable_index_by_name(sr3_timeseries* timeseries, const char* variable_name,
                                                  sr3_error* error)
{
    int32_t result = -1;
    guarded_call(error, [&] {
        result = seriesOf(timeseries, __func__).getVariableIndexByName(need(variable_name, "variable_name", __func__));
    });
    return result;
}

int32_t sr3_timeseries_get_variable_index_by_keyword(sr3_timeseries* timeseries, const char* keyword, sr3_error* error)
{
    int32_t result = -1;
    guarded_call(error, [&] {
        result = seriesOf(timeseries, __func__).getVariableIndexByKeyword(need(keyword, "keyword", __func__));
    });
    return result;
}

bool sr3_timeseries_get_timevalues_by_index(sr3_timeseries* timeseries, int32_t origin_index, int32_t variable_index,
                                            sr3_values_handler handler, void* user_data, sr3_error* error)
{
    bool result = false;
    guarded_call(error, [&] {
        SR3Core::TimeSeries& series = seriesOf(timeseries, __func__);
        need(handler, "(const void*)handler", __func__);
        ValueSets().hand(series.getTimeValues(origin_index, variable_index),
                         [&](uint64_t n, const double* d, const double* t, const double* v) { handler(user_data, n, d, t, v); });
        result = true;
    });
    return result;
}

bool sr3_timeseries_get_timevalues_by_name(sr3_timeseries* timeseries, const char* origin_name,
                                           const char* variable_name, sr3_values_handler handler, void* user_data,
                                           sr3_error* error)
{
    bool result = false;
    guarded_call(error, [&] {
        SR3Core::TimeSeries& series = seriesOf(timeseries, __func__);
        const int32_t origin = originIndex(series, need(origin_name, "origin_name", __func__));
        const int32_t variable = series.getVariableIndexByName(need(variable_name, "variable_name", __func__));
        need(handler, "(const void*)handler", __func__);
        ValueSets().hand(series.getTimeValues(origin, variable),
                         [&](uint64_t n, const double* d, const double* t, const double* v) { handler(user_data, n, d, t, v); });
        result = true;
    });
    return result;
}

int32_t sr3_timeseries_queue_timevalues_by_index(sr3_timeseries* timeseries, int32_t origin_index,
                                                 int32_t variable_index, int32_t tag, sr3_error* error)
{
    int32_t result = -1;
    guarded_call(error, [&] { result = seriesOf(timeseries, __func__).queueTimeValues(origin_index, variable_index, tag); });
    return result;
}

int32_t sr3_timeseries_queue_timevalues_by_name(sr3_timeseries* timeseries, const char* origin_name,
                                                const char* variable_name, int32_t tag, sr3_error* error)
{
    int32_t result = -1;
    guarded_call(error, [&] {
        SR3Core::TimeSeries& series = seriesOf(timeseries, __func__);
        const int32_t origin = originIndex(series, need(origin_name, "origin_name", __func__));
        const int32_t variable = series.getVariableIndexByName(need(variable_name, "variable_name", __func__));
        if (origin != -1 && variable != -1)
            result = series.queueTimeValues(origin, variable, tag);
    });
    return result;
}

bool sr3_timeseries_fetch_queue(sr3_timeseries* timeseries, sr3_fetch_handler handler, void* user_data,
                                sr3_error* error)
{
    bool result = false;
    guarded_call(error, [&] {
        SR3Core::TimeSeries& series = seriesOf(timeseries, __func__);
        need(handler, "(const void*)handler", __func__);
        ValueSets sets;
        for (const SR3Core::TimeValues& values : series.fetchQueue())
            sets.hand(values, [&](uint64_t n, const double* d, const double* t, const double* v) {
                handler(user_data, values.tag, n, d, t, v);
            });
        result = true;
    });
    return result;
}

} // extern "C"
