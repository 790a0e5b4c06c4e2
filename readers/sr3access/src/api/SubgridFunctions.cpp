// The subgrids of a grid definition and the fields of their records.

#include "CallGuard.h"

#include <sr3access/core/GridDefinition.h>

using SR3Api::check_parameter;
using SR3Api::guarded_call;

namespace {

// The subgrid type handed out for a grid kind.
int32_t subgridType(uint32_t kind)
{
    switch (kind) {
    case 1:
    case 3:
        return 3;
    case 2:
    case 4:
    case 10:
        return 2;
    case 7:
    case 8:
    case 9:
    case 11:
    case 12:
        return 1;
    default:
        return 0;
    }
}

int32_t signedIndex(uint32_t value)
{
    return static_cast<int32_t>(value);
}

} // namespace

extern "C" {

int32_t sr3_get_number_of_subgrids(sr3_grid_definition* grid, sr3_error* error)
{
    if (!check_parameter(grid, "grid", __func__, error))
        return 0;
    int32_t result = 0;
    guarded_call(error, [&] {
        result = static_cast<int32_t>(SR3Api::need(grid->impl.get(), "grid->impl.get()", __func__)->gridCount());
    });
    return result;
}

sr3_subgrid_information* sr3_get_subgrid_information(sr3_grid_definition* grid, int32_t subgrid, sr3_error* error)
{
    if (!check_parameter(grid, "grid", __func__, error))
        return nullptr;
    sr3_subgrid_information* result = nullptr;
    guarded_call(error, [&] {
        SR3Core::GridDefinition& g = *SR3Api::need(grid->impl.get(), "grid->impl.get()", __func__);
        if (subgrid < 0 || static_cast<uint32_t>(subgrid) >= g.gridCount())
            return;
        const SR3Core::GridInfo info = g.GetGridInfoCopy(static_cast<size_t>(subgrid));
        auto record = std::make_unique<sr3_subgrid_information>();
        record->index = subgrid;
        record->ni = signedIndex(info.ni);
        record->nj = signedIndex(info.nj);
        record->nk = signedIndex(info.nk);
        record->type = subgridType(info.kind);
        record->parentBlockComplete = signedIndex(info.parentBlock);
        record->firstMatrixComplete = signedIndex(info.firstCompleteIndex);
        record->firstFractureComplete = signedIndex(info.fractureStart);
        record->completeFirst = signedIndex(info.firstCompleteIndex);
        record->completeLast = signedIndex(info.lastCompleteIndex);
        record->parentBlockSpatial = signedIndex(info.parentSpatialIndex);
        record->spatialFirst = signedIndex(info.firstSpatialIndex);
        record->spatialLast = signedIndex(info.lastSpatialIndex);
        record->hasMatrix = info.hasMatrixBlocks;
        record->hasFracture = info.hasFractureBlocks;
        result = record.release();
    });
    return result;
}

void sr3_destruct_subgrid_information(sr3_subgrid_information* info)
{
    if (check_parameter(info, "info", __func__, nullptr))
        delete info;
}

int32_t sr3_get_subgrid_type(const sr3_subgrid_information* info)
{
    return check_parameter(info, "info", __func__, nullptr) ? info->type : 0;
}

void sr3_get_subgrid_dimension(const sr3_subgrid_information* info, int32_t* ni, int32_t* nj, int32_t* nk)
{
    if (!check_parameter(info, "info", __func__, nullptr) || !check_parameter(ni, "ni", __func__, nullptr)
        || !check_parameter(nj, "nj", __func__, nullptr) || !check_parameter(nk, "nk", __func__, nullptr))
        return;
    *ni = info->ni;
    *nj = info->nj;
    *nk = info->nk;
}

void sr3_get_subgrid_spatial_storage_range(const sr3_subgrid_information* info, int32_t* first, int32_t* last)
{
    if (!check_parameter(info, "info", __func__, nullptr) || !check_parameter(first, "first", __func__, nullptr)
        || !check_parameter(last, "last", __func__, nullptr))
        return;
    *first = info->spatialFirst;
    *last = info->spatialLast;
}

void sr3_get_subgrid_complete_storage_range(const sr3_subgrid_information* info, int32_t* first, int32_t* last)
{
    if (!check_parameter(info, "info", __func__, nullptr) || !check_parameter(first, "first", __func__, nullptr)
        || !check_parameter(last, "last", __func__, nullptr))
        return;
    *first = info->completeFirst;
    *last = info->completeLast;
}

void sr3_get_subgrid_first_matrix_fracture_complete_storage_index(const sr3_subgrid_information* info,
                                                                  int32_t* first_matrix_index,
                                                                  int32_t* first_fracture_index)
{
    if (!check_parameter(info, "info", __func__, nullptr)
        || !check_parameter(first_matrix_index, "first_matrix_index", __func__, nullptr)
        || !check_parameter(first_fracture_index, "first_fracture_index", __func__, nullptr))
        return;
    *first_matrix_index = info->firstMatrixComplete;
    *first_fracture_index = info->firstFractureComplete;
}

int32_t sr3_get_subgrid_parent_block_complete_storage_index(const sr3_subgrid_information* info)
{
    return check_parameter(info, "info", __func__, nullptr) ? info->parentBlockComplete : -1;
}

int32_t sr3_get_subgrid_parent_block_spatial_storage_index(const sr3_subgrid_information* info)
{
    return check_parameter(info, "info", __func__, nullptr) ? info->parentBlockSpatial : -1;
}

bool sr3_get_subgrid_has_matrix(const sr3_subgrid_information* info)
{
    return check_parameter(info, "info", __func__, nullptr) && info->hasMatrix;
}

bool sr3_get_subgrid_has_fracture(const sr3_subgrid_information* info)
{
    return check_parameter(info, "info", __func__, nullptr) && info->hasFracture;
}

} // extern "C"
