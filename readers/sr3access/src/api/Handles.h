#pragma once
// What the opaque handles of the exported functions hold.

#include <sr3access/core/SpatialProperty.h>
#include <sr3access/sr3access.h>

#include <cstdint>
#include <memory>
#include <string>

namespace SR3Core {
class FlexWell;
class GridDefinition;
class HistoryTable;
class SR3DataFile;
class SR3File;
class TimeSeries;
class TimeTable;
class UnitTable;
class Well;
} // namespace SR3Core

struct sr3_error {
    int32_t code = 0; // 0 or 1
    std::string message;
};

struct sr3_file {
    std::unique_ptr<SR3Core::SR3File> file;
    std::string idText; // the text sr3_get_file_id hands out
};

struct sr3_store {
    std::shared_ptr<SR3Core::SR3DataFile> dataFile;
};

struct sr3_history_table {
    std::shared_ptr<SR3Core::HistoryTable> impl;
};

struct sr3_master_time_table {
    std::shared_ptr<SR3Core::TimeTable> impl;
};

struct sr3_unit_table {
    std::shared_ptr<SR3Core::UnitTable> _impl;
    sr3_file* file = nullptr;
};

struct sr3_timeseries {
    std::shared_ptr<SR3Core::TimeSeries> impl;
};

struct sr3_grid_definition {
    std::shared_ptr<SR3Core::GridDefinition> impl;
};

struct sr3_subgrid_information {
    int32_t index = 0;
    int32_t ni = 0, nj = 0, nk = 0;
    int32_t type = 0;
    int32_t parentBlockComplete = -1;
    int32_t firstMatrixComplete = -1;
    int32_t firstFractureComplete = -1;
    int32_t completeFirst = -1, completeLast = -1;
    int32_t parentBlockSpatial = -1;
    int32_t spatialFirst = -1, spatialLast = -1;
    bool hasMatrix = false;
    bool hasFracture = false;
};

struct sr3_spatial_property {
    SR3Core::SpatialProperty property;
    sr3_file* file = nullptr;
};

struct sr3_color_scale {
    uint8_t startHue = 0; // hundredths
    uint8_t endHue = 0;
};

struct sr3_well {
    std::shared_ptr<SR3Core::Well> impl;
    sr3_file* file = nullptr;
};

struct sr3_flexwell {
    std::shared_ptr<SR3Core::FlexWell> impl;
    sr3_file* file = nullptr;
};
