// The grid of a results file: grid definitions by time step, checksums,
// storage sizes and tables, geometry, block types and pore volumes, block
// addresses, connections, sectors and dynamic amalgamations.

#include "HandleAccess.h"

#include <sr3access/core/BlockAddress.h>
#include <sr3access/core/GridDefinition.h>
#include <sr3access/core/SR3File.h>

#include "core/Format.h"

using SR3Api::check_parameter;
using SR3Api::fileOf;
using SR3Api::guarded_call;
using SR3Api::handSteps;
using SR3Api::need;

namespace {

SR3Core::GridDefinition& gridOf(sr3_grid_definition* grid, const char* function)
{
    return *need(need(grid, "grid", function)->impl.get(), "grid->impl.get()", function);
}

// One value of a grid with its dimensions loaded; `failure` when the call fails.
template <class T, class Get>
T gridValue(sr3_grid_definition* grid, sr3_error* error, const char* function, T failure, Get get)
{
    T result = failure;
    guarded_call(error, [&] {
        SR3Core::GridDefinition& g = gridOf(grid, function);
        g.LoadDimensions();
        result = get(g);
    });
    return result;
}

void requireLength(const char* operation, uint64_t given, uint64_t required)
{
    if (given != required)
        throw SR3Core::SR3Exception(SR3Core::format("%s: buffer size incompatible. Given %llu, required %llu", operation,
                                                    static_cast<unsigned long long>(given),
                                                    static_cast<unsigned long long>(required)));
}

} // namespace

extern "C" {

bool sr3_get_timesteps_for_grid_definitions(sr3_file* file, sr3_int_handler handler, void* user_data,
                                            sr3_error* error)
{
    bool result = false;
    guarded_call(error, [&] {
        SR3Core::SR3File& f = fileOf(file, __func__);
        handSteps(f.getTimestepsForGridDefinitions(), need(handler, "(const void*)handler", __func__), user_data);
        result = true;
    });
    return result;
}

sr3_grid_definition* sr3_load_grid_at_timestep(sr3_file* file, int32_t timestep, sr3_error* error)
{
    sr3_grid_definition* result = nullptr;
    guarded_call(error, [&] {
        auto holder = std::make_unique<sr3_grid_definition>();
        holder->impl = fileOf(file, __func__).getGridDefinitionAtTimestep(static_cast<uint32_t>(timestep));
        result = holder.release();
    });
    return result;
}

void sr3_destruct_grid_definition(sr3_grid_definition* grid)
{
    delete grid;
}

int32_t sr3_get_max_number_of_dynamic_amalgamations(sr3_file* file, sr3_error* error)
{
    int32_t result = 0;
    guarded_call(error, [&] { result = static_cast<int32_t>(fileOf(file, __func__).getMaxNumberOfDynamicAmalgamations()); });
    return result;
}

bool sr3_get_timesteps_for_dynamic_amalgamations(sr3_file* file, sr3_int_handler handler, void* user_data,
                                                 sr3_error* error)
{
    bool result = false;
    guarded_call(error, [&] {
        SR3Core::SR3File& f = fileOf(file, __func__);
        handSteps(f.getTimestepsForDynamicAmalgamations(), need(handler, "(const void*)handler", __func__), user_data);
        result = true;
    });
    return result;
}

bool sr3_get_dynamic_amalgamations_at_timestep(sr3_file* file, sr3_index_list_handler handler, int32_t timestep,
                                               void* user_data, sr3_error* error)
{
    bool result = false;
    guarded_call(error, [&] {
        SR3Core::SR3File& f = fileOf(file, __func__);
        need(handler, "(const void*)handler", __func__);
        for (const std::vector<int32_t>& blocks : f.getDynamicAmalgamationsAtTimestep(static_cast<uint32_t>(timestep)))
            handler(user_data, blocks.size(), blocks.empty() ? nullptr : blocks.data());
        result = true;
    });
    return result;
}

uint32_t sr3_get_topology_checksum(sr3_grid_definition* grid, sr3_error* error)
{
    return gridValue(grid, error, __func__, 0u, [](SR3Core::GridDefinition& g) { return g.topologyChecksum(); });
}

uint32_t sr3_get_geometry_checksum(sr3_grid_definition* grid, sr3_error* error)
{
    return gridValue(grid, error, __func__, 0u, [](SR3Core::GridDefinition& g) { return g.GetGeometryChecksum(); });
}

uint32_t sr3_get_grid_checksum(sr3_grid_definition* grid, sr3_error* error)
{
    return gridValue(grid, error, __func__, 0u, [](SR3Core::GridDefinition& g) { return g.GetGridChecksum(); });
}

int32_t sr3_get_k_direction(sr3_grid_definition* grid, sr3_error* error)
{
    return gridValue(grid, error, __func__, 0, [](SR3Core::GridDefinition& g) { return g.kDirectionDown() ? 2 : 1; });
}

uint64_t sr3_get_complete_storage_size(sr3_grid_definition* grid, sr3_error* error)
{
    return gridValue<uint64_t>(grid, error, __func__, 0, [](SR3Core::GridDefinition& g) { return g.completeSize(); });
}

uint64_t sr3_get_spatial_storage_size(sr3_grid_definition* grid, sr3_error* error)
{
    return gridValue<uint64_t>(grid, error, __func__, 0, [](SR3Core::GridDefinition& g) { return g.spatialSize(); });
}

uint64_t sr3_get_spatial_storage_fracture_size(sr3_grid_definition* grid, sr3_error* error)
{
    return gridValue<uint64_t>(grid, error, __func__, 0,
                               [](SR3Core::GridDefinition& g) { return g.fractureSpatialCount(); });
}

uint64_t sr3_get_packed_storage_size(sr3_grid_definition* grid, sr3_error* error)
{
    return gridValue<uint64_t>(grid, error, __func__, 0, [](SR3Core::GridDefinition& g) { return g.packedSize(); });
}

bool sr3_get_packed_to_complete_storage_table(sr3_grid_definition* grid, uint64_t length, int32_t* buffer,
                                              sr3_error* error)
{
    if (!check_parameter(buffer, "buffer", __func__, error))
        return false;
    bool result = false;
    guarded_call(error, [&] {
        SR3Core::GridDefinition& g = gridOf(grid, __func__);
        // A longer buffer would keep entries the table does not fill.
        if (length > g.packedSize())
            requireLength("GetPackedToCompleteStorageTable", length, g.packedSize());
        const uint64_t held = g.GetPackedToCompleteStorageTable(length, buffer);
        if (held < length)
            requireLength("GetPackedToCompleteStorageTable", length, held);
        result = true;
    });
    return result;
}

bool sr3_get_complete_to_packed_storage_table(sr3_grid_definition* grid, uint64_t length, int32_t* buffer,
                                              sr3_error* error)
{
    if (!check_parameter(buffer, "buffer", __func__, error))
        return false;
    bool result = false;
    guarded_call(error, [&] {
        SR3Core::GridDefinition& g = gridOf(grid, __func__);
        g.LoadDimensions();
        // The table is copied only whole: any other length is refused.
        requireLength("GetCompleteToPackedStorageTable", length, g.completeSize());
        g.GetCompleteToPackedStorageTable(length, buffer);
        result = true;
    });
    return result;
}

bool sr3_get_spatial_to_packed_storage_tables(sr3_grid_definition* grid, uint64_t matrix_length, int32_t* matrix_buffer,
                                              uint64_t fracture_length, int32_t* fracture_buffer, sr3_error* error)
{
    bool result = false;
    guarded_call(error, [&] {
        SR3Core::GridDefinition& g = gridOf(grid, __func__);
        g.GetSpatialToPackedStorageTables(matrix_buffer, matrix_buffer ? matrix_length : 0, fracture_buffer,
                                          fracture_buffer ? fracture_length : 0);
        result = true;
    });
    return result;
}

bool sr3_get_node_table_min_max(sr3_grid_definition* grid, double* min_x, double* min_y, double* min_z, double* max_x,
                                double* max_y, double* max_z, sr3_error* error)
{
    if (!check_parameter(grid, "grid", __func__, error))
        return false;
    bool result = false;
    guarded_call(error, [&] {
        SR3Core::GridDefinition& g = gridOf(grid, __func__);
        double* targets[6] = {min_x, min_y, min_z, max_x, max_y, max_z};
        const char* names[6] = {"min_x", "min_y", "min_z", "max_x", "max_y", "max_z"};
        for (int i = 0; i < 6; ++i)
            need(targets[i], names[i], __func__);
        for (int a = 0; a < 3; ++a) {
            *targets[a] = g.minimum()[static_cast<size_t>(a)];
            *targets[3 + a] = g.maximum()[static_cast<size_t>(a)];
        }
        result = true;
    });
    return result;
}

bool sr3_get_grid_offset(sr3_grid_definition* grid, double* offset_x, double* offset_y, double* offset_z,
                         sr3_error* error)
{
    if (!check_parameter(grid, "grid", __func__, error) || !check_parameter(offset_x, "offset_x", __func__, error)
        || !check_parameter(offset_y, "offset_y", __func__, error)
        || !check_parameter(offset_z, "offset_z", __func__, error))
        return false;
    bool result = false;
    guarded_call(error, [&] {
        const std::array<double, 3>& centre = gridOf(grid, __func__).centre();
        *offset_x = centre[0];
        *offset_y = centre[1];
        *offset_z = centre[2];
        result = true;
    });
    return result;
}

bool sr3_get_grid_buffer_sizes(sr3_grid_definition* grid, uint64_t* nodes_buffer_size, uint64_t* octets_buffer_size,
                               sr3_error* error)
{
    if (!check_parameter(grid, "grid", __func__, error)
        || !check_parameter(nodes_buffer_size, "nodes_buffer_size", __func__, error)
        || !check_parameter(octets_buffer_size, "octets_buffer_size", __func__, error))
        return false;
    bool result = false;
    guarded_call(error, [&] {
        gridOf(grid, __func__).GetGridBufferSizes(*nodes_buffer_size, *octets_buffer_size);
        result = true;
    });
    return result;
}

bool sr3_get_grid_geometry(sr3_grid_definition* grid, uint64_t* nodes_buffer_size, double* nodes,
                           uint64_t octets_buffer_size, uint32_t* octets, sr3_error* error)
{
    if (!check_parameter(nodes, "nodes", __func__, error) || !check_parameter(octets, "octets", __func__, error)
        || !check_parameter(nodes_buffer_size, "nodes_buffer_size", __func__, error))
        return false;
    bool result = false;
    guarded_call(error, [&] {
        *nodes_buffer_size = gridOf(grid, __func__).LoadGeometry(*nodes_buffer_size, nodes, octets_buffer_size, octets);
        result = true;
    });
    return result;
}

bool sr3_get_block_types(sr3_grid_definition* grid, uint64_t length, uint8_t* blocktypes, sr3_error* error)
{
    if (!check_parameter(blocktypes, "blocktypes", __func__, error) || !check_parameter(grid, "grid", __func__, error)
        || !check_parameter(grid->impl.get(), "grid->impl.get()", __func__, error))
        return false;
    bool result = false;
    guarded_call(error, [&] {
        grid->impl->GetBlockTypes(length, blocktypes);
        result = true;
    });
    return result;
}

bool sr3_get_block_pore_volumes(sr3_grid_definition* grid, uint64_t length, double* buffer, sr3_error* error)
{
    if (!check_parameter(buffer, "buffer", __func__, error) || !check_parameter(grid, "grid", __func__, error)
        || !check_parameter(grid->impl.get(), "grid->impl.get()", __func__, error))
        return false;
    bool result = false;
    guarded_call(error, [&] {
        grid->impl->GetBlockPoreVolume(length, buffer);
        result = true;
    });
    return result;
}

int32_t sr3_get_spatial_index_from_uba(sr3_grid_definition* grid, const char* uba, sr3_error* error)
{
    if (!check_parameter(grid, "grid", __func__, error) || !check_parameter(uba, "uba", __func__, error))
        return -1;
    int32_t result = -1;
    guarded_call(error, [&] {
        const SR3Core::BlockAddress address = SR3Core::parseBlockAddress(uba);
        const int32_t index = gridOf(grid, __func__).SpatialIndexFromUba(address.triples);
        if (index == -1)
            throw SR3Core::SR3Exception(SR3Core::format("Block address [%s] not found in the grid", uba));
        result = index;
    });
    return result;
}

uint64_t sr3_get_grid_connections_size(sr3_grid_definition* grid, sr3_error* error)
{
    if (!check_parameter(grid, "grid", __func__, error))
        return 0;
    uint64_t result = 0;
    guarded_call(error, [&] {
        SR3Core::GridDefinition& g = gridOf(grid, __func__);
        result = g.hasConnectionData() ? g.connectionCount() : 0;
    });
    return result;
}

bool sr3_get_grid_connections(sr3_grid_definition* grid, uint64_t count, int32_t* first_blocks, int32_t* second_blocks,
                              sr3_error* error)
{
    if (!check_parameter(grid, "grid", __func__, error))
        return false;
    bool result = false;
    guarded_call(error, [&] {
        SR3Core::GridDefinition& g = gridOf(grid, __func__);
        if (count != 0) {
            need(first_blocks, "first_blocks", __func__);
            need(second_blocks, "second_blocks", __func__);
        }
        g.GetConnections(count, reinterpret_cast<uint32_t*>(first_blocks), reinterpret_cast<uint32_t*>(second_blocks));
        result = true;
    });
    return result;
}

bool sr3_get_sector_names(sr3_file* file, sr3_indexed_text_handler handler, void* user_data, sr3_error* error)
{
    bool result = false;
    guarded_call(error, [&] {
        SR3Core::SR3File& f = fileOf(file, __func__);
        need(handler, "(const void*)handler", __func__);
        const std::vector<std::string> names = f.getSectorNames();
        for (size_t i = 0; i < names.size(); ++i)
            handler(user_data, names[i].c_str(), static_cast<int32_t>(i));
        result = true;
    });
    return result;
}

bool sr3_get_timesteps_for_sectors(sr3_file* file, sr3_int_handler handler, void* user_data, sr3_error* error)
{
    bool result = false;
    guarded_call(error, [&] {
        SR3Core::SR3File& f = fileOf(file, __func__);
        handSteps(f.getTimestepsForSectors(), need(handler, "(const void*)handler", __func__), user_data);
        result = true;
    });
    return result;
}

bool sr3_get_sector_definition_at_timestep(sr3_file* file, int32_t sector, int32_t timestep,
                                           sr3_index_list_handler handler, void* user_data, sr3_error* error)
{
    bool result = false;
    guarded_call(error, [&] {
        SR3Core::SR3File& f = fileOf(file, __func__);
        need(handler, "(const void*)handler", __func__);
        const std::vector<int32_t> blocks = f.getSectorDefinitionAtTimestep(sector, static_cast<uint32_t>(timestep));
        handler(user_data, blocks.size(), blocks.empty() ? nullptr : blocks.data());
        result = true;
    });
    return result;
}

} // extern "C"
