// The spatial properties of a results file: the list, a handle by name, the
// description and the values at a time step, whole or for a list of blocks.

#include "HandleAccess.h"

#include <sr3access/core/SR3File.h>

#include "core/Format.h"

using SR3Api::check_parameter;
using SR3Api::fileOf;
using SR3Api::guarded_call;
using SR3Api::need;

namespace {

bool checkProperty(sr3_spatial_property* property, const char* function, sr3_error* error)
{
    return check_parameter(property, "spatial_property", function, error);
}

std::vector<float> dataOf(sr3_spatial_property* property, int32_t timestep, const char* function)
{
    return fileOf(property->file, function).getSpatialPropertyData(property->property, static_cast<uint32_t>(timestep));
}

} // namespace

extern "C" {

bool sr3_get_all_available_spatial_properties(sr3_file* file, sr3_text_handler handler, void* user_data,
                                              sr3_error* error)
{
    bool result = false;
    guarded_call(error, [&] {
        SR3Core::SR3File& f = fileOf(file, __func__);
        need(handler, "(const void*)handler", __func__);
        for (const SR3Core::SpatialProperty& property : f.getSpatialProperties())
            handler(user_data, property.name.c_str());
        result = true;
    });
    return result;
}

sr3_spatial_property* sr3_get_spatial_property(sr3_file* file, const char* name, sr3_error* error)
{
    sr3_spatial_property* result = nullptr;
    guarded_call(error, [&] {
        const std::string wanted = need(name, "name", __func__);
        for (const SR3Core::SpatialProperty& property : fileOf(file, __func__).getSpatialProperties()) {
            if (property.name != wanted)
                continue;
            auto holder = std::make_unique<sr3_spatial_property>();
            holder->property = property;
            holder->file = file;
            result = holder.release();
            return;
        }
    });
    return result;
}

void sr3_destruct_spatial_property(sr3_spatial_property* spatial_property)
{
    delete spatial_property;
}

int32_t sr3_get_spatial_property_index(sr3_file* file, const char* spat_prop_name, sr3_error* error)
{
    if (!check_parameter(spat_prop_name, "spat_prop_name", __func__, error)
        || !check_parameter(file, "file", __func__, error))
        return -1;
    int32_t result = -1;
    guarded_call(error, [&] {
        const std::vector<SR3Core::SpatialProperty> properties = fileOf(file, __func__).getSpatialProperties();
        for (size_t i = 0; i < properties.size(); ++i)
            if (properties[i].name == spat_prop_name) {
                result = static_cast<int32_t>(i);
                return;
            }
    });
    return result;
}

bool sr3_get_timesteps_for_all_spatial_properties(sr3_file* file, sr3_int_handler handler, void* user_data,
                                                  sr3_error* error)
{
    bool result = false;
    guarded_call(error, [&] {
        SR3Core::SR3File& f = fileOf(file, __func__);
        need(handler, "(const void*)handler", __func__);
        for (uint32_t step : f.getTimestepsForAllSpatialProperties())
            handler(user_data, static_cast<int32_t>(step));
        result = true;
    });
    return result;
}

bool sr3_get_timesteps_for_spatial_property(sr3_spatial_property* spatial_property, sr3_int_handler handler,
                                            void* user_data, sr3_error* error)
{
    if (!checkProperty(spatial_property, __func__, error)
        || !check_parameter(handler, "(const void*)handler", __func__, error))
        return false;
    bool result = false;
    guarded_call(error, [&] {
        for (uint32_t step : spatial_property->property.timesteps)
            handler(user_data, static_cast<int32_t>(step));
        result = true;
    });
    return result;
}

bool sr3_get_spatial_property_time_steps(sr3_spatial_property* spatial_property, sr3_index_list_handler handler,
                                         void* user_data, sr3_error* error)
{
    if (!checkProperty(spatial_property, __func__, error))
        return false;
    bool result = false;
    guarded_call(error, [&] {
        const std::vector<uint32_t>& steps = spatial_property->property.timesteps;
        need(handler, "(const void*)handler", __func__)(
            user_data, steps.size(), steps.empty() ? nullptr : reinterpret_cast<const int32_t*>(steps.data()));
        result = true;
    });
    return result;
}

bool sr3_get_spatial_property_unit_string(sr3_spatial_property* spatial_property, sr3_text_handler handler,
                                          void* user_data, sr3_error* error)
{
    if (!checkProperty(spatial_property, __func__, error)
        || !check_parameter(handler, "(const void*)handler", __func__, error))
        return false;
    bool result = false;
    guarded_call(error, [&] {
        handler(user_data, spatial_property->property.unitString.c_str());
        result = true;
    });
    return result;
}

bool sr3_get_spatial_property_dimensionalities(sr3_spatial_property* spatial_property, sr3_byte_list_handler handler,
                                               void* user_data, sr3_error* error)
{
    if (!checkProperty(spatial_property, __func__, error))
        return false;
    bool result = false;
    guarded_call(error, [&] {
        const std::vector<int8_t>& dims = spatial_property->property.dimensionalities;
        need(handler, "(const void*)handler", __func__)(user_data, dims.size(), dims.empty() ? nullptr : dims.data());
        result = true;
    });
    return result;
}

bool sr3_get_spatial_property_min_max(sr3_spatial_property* spatial_property, double* min, double* max,
                                      sr3_error* error)
{
    if (!checkProperty(spatial_property, __func__, error) || !check_parameter(min, "min", __func__, error)
        || !check_parameter(max, "max", __func__, error))
        return false;
    bool result = false;
    guarded_call(error, [&] {
        const SR3Core::SpatialProperty& p = spatial_property->property;
        *min = p.gain * p.minimum + p.offset;
        *max = p.gain * p.maximum + p.offset;
        result = true;
    });
    return result;
}

int32_t sr3_get_spatial_property_packing(sr3_spatial_property* spatial_property, sr3_error* error)
{
    if (!checkProperty(spatial_property, __func__, error))
        return 0;
    int32_t result = 0;
    guarded_call(error, [&] { result = spatial_property->property.packing; });
    return result;
}

int32_t sr3_get_spatial_property_type(sr3_spatial_property* spatial_property, sr3_error* error)
{
    if (!checkProperty(spatial_property, __func__, error))
        return 0;
    int32_t result = 0;
    guarded_call(error, [&] { result = static_cast<int32_t>(spatial_property->property.type); });
    return result;
}

sr3_color_scale* sr3_get_spatial_property_color_scale(sr3_spatial_property* spatial_property, sr3_error* error)
{
    if (!checkProperty(spatial_property, __func__, error))
        return nullptr;
    sr3_color_scale* result = nullptr;
    guarded_call(error, [&] {
        auto scale = std::make_unique<sr3_color_scale>();
        scale->startHue = spatial_property->property.colorScale[0];
        scale->endHue = spatial_property->property.colorScale[1];
        result = scale.release();
    });
    return result;
}

bool sr3_get_spatial_property_data(sr3_spatial_property* spatial_property, int32_t timestep,
                                   sr3_float_list_handler handler, void* user_data, sr3_error* error)
{
    if (!checkProperty(spatial_property, __func__, error)
        || !check_parameter(handler, "(const void*)handler", __func__, error))
        return false;
    bool result = false;
    guarded_call(error, [&] {
        const std::vector<float> values = dataOf(spatial_property, timestep, __func__);
        handler(user_data, values.size(), values.empty() ? nullptr : values.data());
        result = true;
    });
    return result;
}

bool sr3_get_spatial_property_data_for_blocklist(sr3_spatial_property* spatial_property, int32_t timestep,
                                                 uint64_t block_count, const int32_t* blocklist,
                                                 sr3_float_list_handler handler, void* user_data, sr3_error* error)
{
    if (!checkProperty(spatial_property, __func__, error) || !check_parameter(blocklist, "blocklist", __func__, error)
        || !check_parameter(handler, "(const void*)handler", __func__, error))
        return false;
    bool result = false;
    guarded_call(error, [&] {
        const std::vector<int32_t> blocks(blocklist, blocklist + block_count);
        const std::vector<float> values = dataOf(spatial_property, timestep, __func__);
        std::vector<float> picked;
        picked.reserve(blocks.size());
        for (int32_t block : blocks) {
            if (block < 0 || static_cast<uint64_t>(block) >= values.size())
                throw SR3Core::SR3Exception(SR3Core::format(
                    "Block %d is not among the %zu values of property %s at timestep %d", static_cast<int>(block),
                    values.size(), spatial_property->property.name.c_str(), static_cast<int>(timestep)));
            picked.push_back(values[static_cast<size_t>(block)]);
        }
        handler(user_data, picked.size(), picked.empty() ? nullptr : picked.data());
        result = true;
    });
    return result;
}

} // extern "C"
