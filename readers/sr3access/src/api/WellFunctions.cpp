// The wells and flexible wells of a results file: counts, handles, names,
// parents, paths with their layers, bounding boxes, well and layer status,
// flexible-well paths and origins.

#include "HandleAccess.h"

#include <sr3access/core/SR3File.h>
#include <sr3access/core/Well.h>

using SR3Api::check_parameter;
using SR3Api::fileOf;
using SR3Api::guarded_call;
using SR3Api::handSteps;
using SR3Api::need;

namespace {

SR3Core::Well& wellOf(sr3_well* well, const char* function)
{
    return *need(well->impl.get(), "well", function);
}

SR3Core::FlexWell& flexWellOf(sr3_flexwell* flexwell, const char* function)
{
    return *need(flexwell->impl.get(), "flexwell", function);
}

// A new handle sharing `impl`; null when there is nothing to share.
template <class Holder, class Impl>
Holder* holderOf(std::shared_ptr<Impl> impl, sr3_file* file)
{
    if (!impl)
        return nullptr;
    auto holder = std::make_unique<Holder>();
    holder->impl = std::move(impl);
    holder->file = file;
    return holder.release();
}

// Stored layer statuses 1, 2 and 3 are handed out as 0, 1 and 2.
int32_t layerStatus(uint32_t stored)
{
    return stored >= 1 && stored <= 3 ? static_cast<int32_t>(stored) - 1 : -1;
}

int32_t blockTypeCode(int32_t stored)
{
    return stored >= -2 && stored <= 2 ? stored : -3;
}

} // namespace

extern "C" {

int32_t sr3_get_maximum_number_of_wells(sr3_file* file, sr3_error* error)
{
    int32_t result = 0;
    guarded_call(error, [&] { result = static_cast<int32_t>(fileOf(file, __func__).getNumberOfWells()); });
    return result;
}

int32_t sr3_get_number_of_defined_wells(sr3_file* file, int32_t timestep, sr3_error* error)
{
    int32_t result = 0;
    guarded_call(error, [&] { result = fileOf(file, __func__).getNumberOfDefinedWells(static_cast<uint32_t>(timestep)); });
    return result;
}

sr3_well* sr3_get_well_by_index(sr3_file* file, int32_t index, sr3_error* error)
{
    sr3_well* result = nullptr;
    guarded_call(error, [&] {
        result = holderOf<sr3_well>(fileOf(file, __func__).getWellByIndex(index), file);
    });
    return result;
}

sr3_well* sr3_get_well_by_name(sr3_file* file, const char* name, sr3_error* error)
{
    sr3_well* result = nullptr;
    guarded_call(error, [&] {
        result = holderOf<sr3_well>(fileOf(file, __func__).getWellByName(need(name, "name", __func__)), file);
    });
    return result;
}

void sr3_destruct_well(sr3_well* well)
{
    delete well;
}

bool sr3_get_well_name(sr3_well* well, sr3_text_handler handler, void* user_data, sr3_error* error)
{
    if (!check_parameter(well, "well", __func__, error))
        return false;
    bool result = false;
    guarded_call(error, [&] {
        need(handler, "(const void*)handler", __func__)(user_data, wellOf(well, __func__).name().c_str());
        result = true;
    });
    return result;
}

int32_t sr3_get_well_definition_timestep(sr3_well* well, sr3_error* error)
{
    if (!check_parameter(well, "well", __func__, error))
        return 0;
    int32_t result = 0;
    guarded_call(error, [&] {
        const std::map<uint32_t, std::string>& parents = wellOf(well, __func__).parents();
        // A well without parent entries has no definition time step.
        result = parents.empty() ? -1 : static_cast<int32_t>(parents.begin()->first);
    });
    return result;
}

int32_t sr3_get_well_operating_mode(sr3_well* well, sr3_error* error)
{
    if (!check_parameter(well, "well", __func__, error))
        return 0;
    int32_t result = 0;
    guarded_call(error, [&] { result = wellOf(well, __func__).operatingMode(); });
    return result;
}

double sr3_get_well_fraction(sr3_well* well, sr3_error* error)
{
    if (!check_parameter(well, "well", __func__, error))
        return 0;
    double result = 0;
    guarded_call(error, [&] { result = wellOf(well, __func__).fraction(); });
    return result;
}

int32_t sr3_get_well_number_of_parents(sr3_well* well, sr3_error* error)
{
    if (!check_parameter(well, "well", __func__, error))
        return 0;
    int32_t result = 0;
    guarded_call(error, [&] { result = static_cast<int32_t>(wellOf(well, __func__).parents().size()); });
    return result;
}

bool sr3_get_timesteps_for_well_parent_changes(sr3_well* well, sr3_int_handler handler, void* user_data,
                                               sr3_error* error)
{
    if (!check_parameter(well, "well", __func__, error))
        return false;
    bool result = false;
    guarded_call(error, [&] {
        handSteps(wellOf(well, __func__).getParentTimesteps(), need(handler, "(const void*)handler", __func__),
                  user_data);
        result = true;
    });
    return result;
}

bool sr3_get_well_parent_name(sr3_well* well, int32_t timestep, sr3_text_handler handler, void* user_data,
                              sr3_error* error)
{
    if (!check_parameter(well, "well", __func__, error))
        return false;
    bool result = false;
    guarded_call(error, [&] {
        const std::string parent = wellOf(well, __func__).getParentAtTimestep(static_cast<uint32_t>(timestep));
        need(handler, "(const void*)handler", __func__)(user_data, parent.c_str());
        result = true;
    });
    return result;
}

int32_t sr3_get_well_number_of_paths(sr3_well* well, sr3_error* error)
{
    if (!check_parameter(well, "well", __func__, error))
        return 0;
    int32_t result = 0;
    guarded_call(error, [&] { result = static_cast<int32_t>(wellOf(well, __func__).paths().size()); });
    return result;
}

bool sr3_get_timesteps_for_well_path_changes(sr3_well* well, sr3_int_handler handler, void* user_data,
                                             sr3_error* error)
{
    if (!check_parameter(well, "well", __func__, error)
        || !check_parameter(handler, "(const void*)handler", __func__, error))
        return false;
    bool result = false;
    guarded_call(error, [&] {
        handSteps(wellOf(well, __func__).getPathTimesteps(), handler, user_data);
        result = true;
    });
    return result;
}

bool sr3_get_well_path(sr3_well* well, int32_t timestep, sr3_well_path_handler handler, void* user_data,
                       sr3_error* error)
{
    if (!check_parameter(well, "well", __func__, error)
        || !check_parameter(handler, "(const void*)handler", __func__, error))
        return false;
    bool result = false;
    guarded_call(error, [&] {
        const SR3Core::WellPath& path = wellOf(well, __func__).getPathAtTimestep(static_cast<uint32_t>(timestep));
        for (const SR3Core::WellLayer& layer : path.layers)
            handler(user_data, layer.number, layer.unperforated ? 0 : 1, layer.address.text.c_str(),
                    layer.block != -1 ? layer.block : layer.completeStorageIndex, layer.connectTo,
                    layer.hasGeometry ? 1 : 0, layer.entry[0], layer.entry[1], layer.entry[2], layer.exit[0],
                    layer.exit[1], layer.exit[2], layer.perforationLength);
        result = true;
    });
    return result;
}

bool sr3_get_well_path_ijk_bounding_box(sr3_well* well, int32_t timestep, int32_t* min_i, int32_t* min_j,
                                        int32_t* min_k, int32_t* max_i, int32_t* max_j, int32_t* max_k,
                                        sr3_error* error)
{
    if (!check_parameter(well, "well", __func__, error) || !check_parameter(min_i, "min_i", __func__, error)
        || !check_parameter(min_j, "min_j", __func__, error) || !check_parameter(min_k, "min_k", __func__, error)
        || !check_parameter(max_i, "max_i", __func__, error) || !check_parameter(max_j, "max_j", __func__, error)
        || !check_parameter(max_k, "max_k", __func__, error))
        return false;
    bool result = false;
    guarded_call(error, [&] {
        const SR3Core::WellPath& path = wellOf(well, __func__).getPathAtTimestep(static_cast<uint32_t>(timestep));
        int32_t* targets[6] = {min_i, min_j, min_k, max_i, max_j, max_k};
        for (size_t a = 0; a < 3; ++a) {
            *targets[a] = static_cast<int32_t>(path.minimum[a]);
            *targets[3 + a] = static_cast<int32_t>(path.maximum[a]);
        }
        result = true;
    });
    return result;
}

bool sr3_get_timesteps_for_well_status_changes(sr3_well* well, sr3_int_handler handler, void* user_data,
                                               sr3_error* error)
{
    if (!check_parameter(well, "well", __func__, error))
        return false;
    bool result = false;
    guarded_call(error, [&] {
        SR3Core::Well& w = wellOf(well, __func__);
        need(handler, "(const void*)handler", __func__);
        if (fileOf(well->file, __func__).attachWellStatus())
            handSteps(w.getStatusChangeTimesteps(), handler, user_data);
        result = true;
    });
    return result;
}

int32_t sr3_get_well_status(sr3_well* well, int32_t timestep, sr3_error* error)
{
    if (!check_parameter(well, "well", __func__, error))
        return -1;
    int32_t result = -1;
    guarded_call(error, [&] {
        SR3Core::Well& w = wellOf(well, __func__);
        if (!fileOf(well->file, __func__).attachWellStatus())
            return;
        if (const std::optional<int32_t> status = w.getStatusAtTimestep(static_cast<uint32_t>(timestep)))
            result = *status;
    });
    return result;
}

bool sr3_get_layer_status_at_timestep(sr3_file* file, int32_t timestep, sr3_layer_status_handler handler,
                                      void* user_data, sr3_error* error)
{
    if (!check_parameter(file, "file", __func__, error))
        return false;
    bool result = false;
    guarded_call(error, [&] {
        std::vector<int32_t> statuses;
        for (uint32_t stored : fileOf(file, __func__).getLayerStatusAtTimestep(static_cast<uint32_t>(timestep)))
            statuses.push_back(layerStatus(stored));
        need(handler, "(const void*)handler", __func__)(user_data, static_cast<int32_t>(statuses.size()),
                                                         statuses.empty() ? nullptr : statuses.data());
        result = true;
    });
    return result;
}

int32_t sr3_get_maximum_number_of_flexwells(sr3_file* file, sr3_error* error)
{
    if (!check_parameter(file, "file", __func__, error))
        return 0;
    int32_t result = 0;
    guarded_call(error, [&] { result = static_cast<int32_t>(fileOf(file, __func__).getNumberOfFlexWells()); });
    return result;
}

sr3_flexwell* sr3_get_flexwell_by_index(sr3_file* file, int32_t index, sr3_error* error)
{
    if (!check_parameter(file, "file", __func__, error))
        return nullptr;
    sr3_flexwell* result = nullptr;
    guarded_call(error, [&] {
        result = holderOf<sr3_flexwell>(fileOf(file, __func__).getFlexWellByIndex(index), file);
    });
    return result;
}

sr3_flexwell* sr3_get_flexwell_by_name(sr3_file* file, const char* name, sr3_error* error)
{
    if (!check_parameter(file, "file", __func__, error))
        return nullptr;
    sr3_flexwell* result = nullptr;
    guarded_call(error, [&] {
        result = holderOf<sr3_flexwell>(fileOf(file, __func__).getFlexWellByName(need(name, "name", __func__)), file);
    });
    return result;
}

void sr3_destruct_flexwell(sr3_flexwell* flexwell)
{
    delete flexwell;
}

bool sr3_get_flexwell_name(sr3_flexwell* flexwell, sr3_text_handler handler, void* user_data, sr3_error* error)
{
    if (!check_parameter(flexwell, "flexwell", __func__, error))
        return false;
    bool result = false;
    guarded_call(error, [&] {
        need(handler, "(const void*)handler", __func__)(user_data, flexWellOf(flexwell, __func__).name().c_str());
        result = true;
    });
    return result;
}

bool sr3_get_flexwell_path(sr3_flexwell* flexwell, sr3_flexwell_path_handler handler, void* user_data,
                           sr3_error* error)
{
    if (!check_parameter(flexwell, "flexwell", __func__, error))
        return false;
    bool result = false;
    guarded_call(error, [&] {
        need(handler, "(const void*)handler", __func__);
        for (const std::array<int32_t, 5>& r : flexWellOf(flexwell, __func__).getPathRecords())
            handler(user_data, r[0], blockTypeCode(r[1]), r[2], r[3], r[4]);
        result = true;
    });
    return result;
}

bool sr3_get_flexwell_origin_ids(sr3_flexwell* flexwell, int32_t timestep, sr3_int_handler handler, void* user_data,
                                 sr3_error* error)
{
    if (!check_parameter(flexwell, "flexwell", __func__, error))
        return false;
    bool result = false;
    guarded_call(error, [&] {
        need(handler, "(const void*)handler", __func__);
        handSteps(flexWellOf(flexwell, __func__).getOriginIdsAtTimestep(timestep), handler, user_data);
        result = true;
    });
    return result;
}

bool sr3_get_lengths_elevs_for_flexwell_origins(sr3_file* file, uint64_t count, const int32_t* originidlist,
                                                sr3_length_elevation_handler handler, void* user_data,
                                                sr3_error* error)
{
    if (!check_parameter(file, "file", __func__, error)
        || !check_parameter(originidlist, "originidlist", __func__, error))
        return false;
    bool result = false;
    guarded_call(error, [&] {
        const std::vector<int64_t> ids(originidlist, originidlist + count);
        need(handler, "(const void*)handler", __func__);
        for (const auto& [length, elevation] : fileOf(file, __func__).getFlexWellLengthsElevations(ids))
            handler(user_data, length, elevation);
        result = true;
    });
    return result;
}

} // extern "C"
