// The exported functions over the fixture files: files, tables, time series,
// grids, subgrids, spatial properties and wells.

#include <sr3access/sr3access.h>

#include "api/Handles.h"

#include <sr3access/core/GridDefinition.h>

#include "SR3Fixtures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

using sr3fixtures::GridDefinitionSpec;
using sr3fixtures::GridSpec;

namespace {

// Collects what handlers hand out.
struct Collected {
    std::vector<std::string> texts;
    std::vector<int32_t> ints;
    std::vector<double> doubles;
    int calls = 0;

    static void text(void* c, const char* t) { static_cast<Collected*>(c)->texts.push_back(t); }
    static void indexedText(void* c, const char* t, int32_t i)
    {
        auto* self = static_cast<Collected*>(c);
        self->texts.push_back(t);
        self->ints.push_back(i);
    }
    static void integer(void* c, int32_t v) { static_cast<Collected*>(c)->ints.push_back(v); }
    static void time(void* c, int32_t index, double t, double date)
    {
        auto* self = static_cast<Collected*>(c);
        self->ints.push_back(index);
        self->doubles.insert(self->doubles.end(), {t, date});
    }
    static void indexes(void* c, uint64_t n, const int32_t* v)
    {
        auto* self = static_cast<Collected*>(c);
        ++self->calls;
        self->ints.insert(self->ints.end(), v, v + n);
    }
    static void floats(void* c, uint64_t n, const float* v)
    {
        auto* self = static_cast<Collected*>(c);
        ++self->calls;
        self->doubles.insert(self->doubles.end(), v, v + n);
    }
    static void bytes(void* c, uint64_t n, const int8_t* v)
    {
        auto* self = static_cast<Collected*>(c);
        ++self->calls;
        self->ints.push_back(static_cast<int32_t>(n));
        self->ints.push_back(v == nullptr ? -1 : 1);
    }
    static void fetched(void* c, int32_t tag, uint64_t n, const double*, const double*, const double* values)
    {
        auto* self = static_cast<Collected*>(c);
        self->ints.push_back(tag);
        if (n)
            self->doubles.push_back(values[0]);
    }
};

class ApiFileTest : public testing::Test {
protected:
    void SetUp() override
    {
        sr3fixtures::writeStandardRun(folder_.file("std.sr3"));
        file_ = sr3_open_file(folder_.file("std.sr3").c_str(), 1, e_, nullptr);
        ASSERT_FALSE(sr3_error_has_error(e_)) << sr3_error_get_message(e_);
    }
    void TearDown() override
    {
        sr3_close_file(file_);
        sr3_error_destruct(e_);
    }
    void expectNoError() { EXPECT_FALSE(sr3_error_has_error(e_)) << sr3_error_get_message(e_); }
    void expectError(const std::string& message)
    {
        EXPECT_EQ(sr3_error_get_code(e_), 1);
        EXPECT_EQ(std::string(sr3_error_get_message(e_)), message);
    }
    sr3fixtures::TempFolder folder_;
    sr3_error* e_ = sr3_error_create();
    sr3_file* file_ = nullptr;
};

TEST_F(ApiFileTest, FileTitlesPropertiesAndChain)
{
    EXPECT_TRUE(sr3_file_is_open(file_, e_));
    EXPECT_FALSE(sr3_file_is_open(nullptr, e_));
    EXPECT_FALSE(sr3_file_is_simulating(file_, e_));
    Collected titles;
    sr3_get_titles(file_, &Collected::indexedText, &titles, e_);
    EXPECT_EQ(titles.texts, (std::vector<std::string>{"Standard run", "third"})); // Title 2 is empty
    EXPECT_EQ(titles.ints, (std::vector<int32_t>{0, 1}));
    const std::pair<int32_t, const char*> properties[] = {{0, "ZEF"}, {1, "2024.1"}, {2, "2024-01-02"}, {3, ""}};
    for (const auto& [code, text] : properties) {
        Collected c;
        EXPECT_TRUE(sr3_get_file_property(file_, code, &Collected::indexedText, &c, e_));
        expectNoError();
        EXPECT_EQ(c.texts, std::vector<std::string>{text});
    }
    Collected none;
    EXPECT_TRUE(sr3_get_file_property(file_, 4, &Collected::indexedText, &none, e_));
    expectError("Unknown File Property");
    EXPECT_TRUE(none.texts.empty());
    Collected chain;
    EXPECT_TRUE(sr3_get_parent_chain(file_, [](void*, const char*, int32_t, int32_t) {}, &chain, e_));
    EXPECT_EQ(sr3_get_synchronization_number(folder_.file("std.sr3").c_str(), e_), 0u);
}

TEST(ApiRestartTest, TheParentChainAndTimeStepsBeforeTheRestart)
{
    sr3fixtures::TempFolder folder;
    sr3fixtures::writeRestartChain(folder.file("RUN1.sr3"), folder.file("RUN2.sr3"), "RUN1.sr3");
    sr3_error* e = sr3_error_create();
    sr3_file* child = sr3_open_file(folder.file("RUN2.sr3").c_str(), 1, e, nullptr);
    ASSERT_FALSE(sr3_error_has_error(e)) << sr3_error_get_message(e);
    struct Link {
        std::string path;
        int32_t opened, last;
    };
    std::vector<Link> links;
    EXPECT_TRUE(sr3_get_parent_chain(
        child,
        [](void* l, const char* path, int32_t opened, int32_t last) {
            static_cast<std::vector<Link>*>(l)->push_back({path, opened, last});
        },
        &links, e));
    ASSERT_EQ(links.size(), 1u);
    EXPECT_EQ(links[0].path, folder.file("RUN1.sr3"));
    EXPECT_EQ(links[0].opened, 1);
    EXPECT_EQ(links[0].last, 2);
    Collected property;
    sr3_get_file_property(child, 3, &Collected::indexedText, &property, e);
    EXPECT_EQ(property.texts, std::vector<std::string>{folder.file("RUN1.sr3")});
    sr3_close_file(child);
    sr3_error_destruct(e);
}

TEST_F(ApiFileTest, HistoryTimeTableRestartsUnitsAndComponents)
{
    sr3_history_table* history = sr3_get_history_table(file_, e_);
    EXPECT_EQ(sr3_get_num_history_table_entries(history, e_), 9);
    struct Row {
        int32_t step, category, context;
        std::string action;
    };
    std::vector<Row> rows;
    EXPECT_TRUE(sr3_get_history_table_entries(
        history,
        [](void* r, int32_t step, int32_t category, const char* action, int32_t context) {
            static_cast<std::vector<Row>*>(r)->push_back({step, category, context, action});
        },
        &rows, e_));
    ASSERT_EQ(rows.size(), 9u);
    EXPECT_EQ(rows[0].category, 2);
    EXPECT_EQ(rows[0].context, 2);
    EXPECT_EQ(rows[0].action, "GRID");
    EXPECT_EQ(rows[7].category, 0);
    EXPECT_EQ(rows[7].context, 1);
    sr3_destruct_history_table(history);

    sr3_master_time_table* times = sr3_get_master_time_table(file_, e_);
    EXPECT_EQ(sr3_get_num_master_time_table_entries(times, e_), 5u);
    EXPECT_TRUE(sr3_time_table_has_absolute_dates(times, e_));
    EXPECT_EQ(sr3_time_table_get_simulation_start_date(times, e_), 20180101.0);
    sr3_unit_table* units = sr3_get_unit_table(file_, e_);
    // Hours as the output time unit: the times of the entries follow.
    EXPECT_TRUE(sr3_set_unit_table_external_unit_name(units, 1, "HR", e_));
    expectNoError();
    Collected entries;
    EXPECT_TRUE(sr3_get_master_time_table_entries(times, &Collected::time, &entries, e_));
    EXPECT_EQ(entries.ints, (std::vector<int32_t>{0, 1, 2, 3, 4}));
    EXPECT_EQ(entries.doubles[2], 240.0); // 10 days
    EXPECT_EQ(entries.doubles[3], 20180111.0);
    sr3_destruct_master_time_table(times);

    Collected restarts;
    EXPECT_TRUE(sr3_get_timesteps_for_restarts(file_, &Collected::time, &restarts, e_));
    EXPECT_EQ(restarts.ints, (std::vector<int32_t>{2, 4}));
    EXPECT_EQ(restarts.doubles, (std::vector<double>{20, 20180121, 59, 20180301})); // raw offsets

    EXPECT_EQ(sr3_get_num_unit_table_entries(units, e_), 22u);
    Collected names;
    EXPECT_TRUE(sr3_get_valid_external_unit_names(units, 3, &Collected::text, &names, e_));
    EXPECT_FALSE(names.texts.empty());
    Collected zero;
    EXPECT_TRUE(sr3_get_valid_external_unit_names(units, 0, &Collected::text, &zero, e_));
    EXPECT_TRUE(zero.texts.empty());
    EXPECT_FALSE(sr3_get_valid_external_unit_names(units, 23, &Collected::text, &zero, e_));
    expectError("Invalid dimensionality specified");
    EXPECT_FALSE(sr3_set_unit_table_external_unit_name(units, 3, "furlong", e_));
    expectError("Invalid unit name");
    struct GainOffset {
        std::string name;
        double gain = 0, offset = 0;
        int calls = 0;
    };
    const std::pair<const char*, std::pair<double, double>> conversions[] = {{"unknown", {1.0, 0.0}}, {"C", {1.0, 0.0}}};
    for (const auto& [unit, expected] : conversions) {
        GainOffset g;
        EXPECT_TRUE(sr3_get_unit_gain_and_offset(
            units, 2, unit,
            [](void* g, int32_t, const char* name, double gain, double offset) {
                auto* self = static_cast<GainOffset*>(g);
                self->name = name;
                self->gain = gain;
                self->offset = offset;
                ++self->calls;
            },
            &g, e_));
        EXPECT_EQ(g.calls, 1);
        EXPECT_EQ(g.name, unit);
        EXPECT_EQ(g.gain, expected.first);
        EXPECT_EQ(g.offset, expected.second);
    }
    sr3_destruct_unit_table(units);

    Collected components;
    EXPECT_TRUE(sr3_get_component_table(file_, &Collected::indexedText, &components, e_));
    EXPECT_EQ(components.texts, (std::vector<std::string>{"H2O", "CO2", "C1"}));

    sr3_color_scale scale{0, 240};
    EXPECT_EQ(sr3_color_scale_get_start_hue(&scale, e_), 0.0f);
    EXPECT_FLOAT_EQ(sr3_color_scale_get_end_hue(&scale, e_), 2.4f);
    EXPECT_EQ(sr3_color_scale_get_end_hue(nullptr, e_), 0.0f);
    expectNoError();
}

TEST_F(ApiFileTest, TimeSeriesQueuedAndRead)
{
    Collected types;
    EXPECT_TRUE(sr3_get_all_available_origin_types(file_, &Collected::integer, &types, e_));
    EXPECT_EQ(types.ints, (std::vector<int32_t>{1, 2, 3, 4}));
    EXPECT_TRUE(sr3_has_timeseries(file_, 4, e_));
    EXPECT_FALSE(sr3_has_timeseries(file_, 5, e_));
    EXPECT_EQ(sr3_get_timeseries(file_, 6, e_), nullptr);
    expectError("Origin type 6 does not exist or has no data");
    sr3_timeseries* wells = sr3_get_timeseries(file_, 9, e_); // taken as wells
    ASSERT_NE(wells, nullptr);
    Collected origins;
    sr3_timeseries_get_origins(wells, &Collected::indexedText, &origins, e_);
    EXPECT_EQ(origins.texts, (std::vector<std::string>{"P1", "P2", "I1"}));
    EXPECT_EQ(sr3_timeseries_get_origin_index(wells, "P2", e_), 1);
    EXPECT_EQ(sr3_timeseries_get_origin_index(wells, "p2", e_), -1);
    EXPECT_EQ(sr3_timeseries_get_variable_index_by_keyword(wells, "BHP", e_), 2);
    const int32_t oil = sr3_timeseries_get_variable_index_by_name(wells, "Oil Rate SC", e_);
    EXPECT_EQ(oil, 0);
    struct Variable {
        std::string name, unit;
        int32_t position, count, kind, flag;
        bool dimensionsGiven;
    };
    std::vector<Variable> variables;
    sr3_timeseries_get_variables(
        wells,
        [](void* v, const char* name, int32_t position, const char* unit, int32_t count, const int8_t* dims,
           int32_t kind, int32_t flag) {
            static_cast<std::vector<Variable>*>(v)->push_back({name, unit, position, count, kind, flag, dims != nullptr});
        },
        &variables, e_);
    ASSERT_GE(variables.size(), 5u);
    EXPECT_EQ(variables[0].name, "Oil Rate SC");
    EXPECT_EQ(variables[0].count, 2);
    EXPECT_EQ(variables[0].kind, 1);
    EXPECT_EQ(variables[0].flag, 1);
    EXPECT_EQ(variables[3].count, 0);
    EXPECT_FALSE(variables[3].dimensionsGiven);

    // Tags come back in queue order, and the list is empty afterwards.
    for (int32_t tag : {7, 8, 9})
        EXPECT_EQ(sr3_timeseries_queue_timevalues_by_index(wells, tag - 7, oil, tag, e_), tag - 7);
    Collected fetched;
    EXPECT_TRUE(sr3_timeseries_fetch_queue(wells, &Collected::fetched, &fetched, e_));
    EXPECT_EQ(fetched.ints, (std::vector<int32_t>{7, 8, 9}));
    EXPECT_EQ(fetched.doubles[0], 100.0);
    Collected again;
    EXPECT_TRUE(sr3_timeseries_fetch_queue(wells, &Collected::fetched, &again, e_));
    EXPECT_TRUE(again.ints.empty());
    EXPECT_EQ(sr3_timeseries_queue_timevalues_by_name(wells, "P1", "No such variable", 1, e_), -1);
    expectNoError();
    EXPECT_EQ(sr3_timeseries_queue_timevalues_by_index(wells, -1, 0, 1, e_), -1);
    expectError("Invalid index requested");
    EXPECT_FALSE(sr3_timeseries_get_timevalues_by_name(wells, "P1", "No such variable",
                                                       [](void*, uint64_t, const double*, const double*, const double*) {},
                                                       nullptr, e_));
    expectError("Invalid index requested");
    struct Values {
        std::vector<double> dates, times, values;
    } v;
    EXPECT_TRUE(sr3_timeseries_get_timevalues_by_index(
        wells, 0, oil,
        [](void* v, uint64_t n, const double* dates, const double* times, const double* values) {
            auto* self = static_cast<Values*>(v);
            self->dates.assign(dates, dates + n);
            self->times.assign(times, times + n);
            self->values.assign(values, values + n);
        },
        &v, e_));
    EXPECT_EQ(v.values, (std::vector<double>{100, 101, 102, 103, 104}));
    EXPECT_EQ(v.times, (std::vector<double>{0, 10, 20, 31, 59}));
    EXPECT_EQ(v.dates[4], 20180301.0);
    EXPECT_FALSE(sr3_timeseries_get_timesteps(nullptr, &Collected::integer, nullptr, e_));
    expectError("API ERROR: Parameter [timeseries] in method [sr3_timeseries_get_timesteps] was null");
    sr3_destruct_timeseries(wells);
}

TEST_F(ApiFileTest, GridThroughTheInterface)
{
    Collected steps;
    EXPECT_TRUE(sr3_get_timesteps_for_grid_definitions(file_, &Collected::integer, &steps, e_));
    EXPECT_EQ(steps.ints, std::vector<int32_t>{0});
    sr3_grid_definition* grid = sr3_load_grid_at_timestep(file_, 0, e_);
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(sr3_get_k_direction(grid, e_), 2);
    EXPECT_EQ(sr3_get_topology_checksum(grid, e_), grid->impl->topologyChecksum());
    EXPECT_NE(sr3_get_topology_checksum(grid, e_), 0u);
    EXPECT_EQ(sr3_get_geometry_checksum(grid, e_), 0u);
    EXPECT_NE(sr3_get_grid_checksum(grid, e_), 0u);
    EXPECT_EQ(sr3_get_spatial_storage_size(grid, e_), 12u);
    EXPECT_EQ(sr3_get_spatial_storage_fracture_size(grid, e_), 0u);
    std::vector<int32_t> packedToComplete(11);
    EXPECT_TRUE(sr3_get_packed_to_complete_storage_table(grid, 11, packedToComplete.data(), e_));
    EXPECT_EQ(packedToComplete[5], 6);
    EXPECT_FALSE(sr3_get_packed_to_complete_storage_table(grid, 12, packedToComplete.data(), e_));
    expectError("GetPackedToCompleteStorageTable: buffer size incompatible. Given 12, required 11");
    std::vector<int32_t> completeToPacked(12);
    EXPECT_TRUE(sr3_get_complete_to_packed_storage_table(grid, 12, completeToPacked.data(), e_));
    EXPECT_EQ(completeToPacked[5], -1);

    uint64_t nodesSize = 0, octetsSize = 0;
    EXPECT_TRUE(sr3_get_grid_buffer_sizes(grid, &nodesSize, &octetsSize, e_));
    std::vector<double> nodes(nodesSize);
    std::vector<uint32_t> octets(octetsSize);
    uint64_t written = nodesSize;
    EXPECT_TRUE(sr3_get_grid_geometry(grid, &written, nodes.data(), octetsSize, octets.data(), e_));
    EXPECT_EQ(written, 3u * 4 * 3 * 3);
    double low[3], high[3], offset[3];
    EXPECT_TRUE(sr3_get_node_table_min_max(grid, &low[0], &low[1], &low[2], &high[0], &high[1], &high[2], e_));
    EXPECT_EQ(high[0] - low[0], 30.0);
    EXPECT_EQ(high[2], 5.0);
    EXPECT_TRUE(sr3_get_grid_offset(grid, &offset[0], &offset[1], &offset[2], e_));
    EXPECT_EQ(offset[2], 1005.0);
    EXPECT_FALSE(sr3_get_grid_offset(grid, &offset[0], nullptr, &offset[2], e_));
    expectError("API ERROR: Parameter [offset_y] in method [sr3_get_grid_offset] was null");

    std::vector<uint8_t> types(12);
    EXPECT_TRUE(sr3_get_block_types(grid, 12, types.data(), e_));
    std::vector<double> volumes(11);
    EXPECT_TRUE(sr3_get_block_pore_volumes(grid, 11, volumes.data(), e_));
    EXPECT_EQ(volumes[0], 100.0);
    EXPECT_EQ(sr3_get_grid_connections_size(grid, e_), 0u);
    expectNoError();
    EXPECT_EQ(sr3_get_spatial_index_from_uba(grid, "2, 1, 2", e_), 7);
    EXPECT_FALSE(sr3_get_block_types(grid, 12, nullptr, e_));
    expectError("API ERROR: Parameter [blocktypes] in method [sr3_get_block_types] was null");

    Collected sectors, sectorSteps, members;
    EXPECT_TRUE(sr3_get_sector_names(file_, &Collected::indexedText, &sectors, e_));
    EXPECT_EQ(sectors.texts, (std::vector<std::string>{"Sector A", "Sector B"}));
    EXPECT_TRUE(sr3_get_timesteps_for_sectors(file_, &Collected::integer, &sectorSteps, e_));
    EXPECT_EQ(sectorSteps.ints, std::vector<int32_t>{0});
    EXPECT_TRUE(sr3_get_sector_definition_at_timestep(file_, 1, 0, &Collected::indexes, &members, e_));
    EXPECT_EQ(members.ints, (std::vector<int32_t>{3, 4}));
    EXPECT_EQ(sr3_get_max_number_of_dynamic_amalgamations(file_, e_), 0);

    EXPECT_EQ(sr3_get_number_of_subgrids(grid, e_), 1);
    sr3_subgrid_information* info = sr3_get_subgrid_information(grid, 0, e_);
    ASSERT_NE(info, nullptr);
    int32_t ni = 0, nj = 0, nk = 0, first = 0, last = 0;
    sr3_get_subgrid_dimension(info, &ni, &nj, &nk);
    EXPECT_EQ(std::vector<int32_t>({ni, nj, nk}), (std::vector<int32_t>{3, 2, 2}));
    sr3_get_subgrid_spatial_storage_range(info, &first, &last);
    EXPECT_EQ(last, 11);
    EXPECT_EQ(sr3_get_subgrid_type(info), 3);
    EXPECT_EQ(sr3_get_subgrid_parent_block_complete_storage_index(info), -1);
    EXPECT_TRUE(sr3_get_subgrid_has_matrix(info));
    EXPECT_FALSE(sr3_get_subgrid_has_fracture(info));
    sr3_destruct_subgrid_information(info);
    EXPECT_EQ(sr3_get_subgrid_information(grid, 1, e_), nullptr);
    expectNoError();
    sr3_destruct_grid_definition(grid);
}

TEST(ApiSubgridTest, TypesOfSubgridKinds)
{
    sr3fixtures::TempFolder folder;
    const std::string path = folder.file("kinds.sr3");
    {
        sr3fixtures::FixtureWriter w(path);
        w.masterTimeTable({{0, 0, 20200101}});
        w.unitsTable(sr3fixtures::FixtureWriter::standardUnits());
        w.nameRecords(sr3fixtures::FixtureWriter::standardNameRecords());
        w.historyTable({{0, sr3fixtures::GridCategory, sr3fixtures::AddGrid, "GRID"}});
        GridDefinitionSpec spec;
        spec.grids = {GridSpec{2, 2, 1, 12}, GridSpec{1, 1, 2, 10, false, 0}, GridSpec{1, 1, 2, 5, false, 1},
                      GridSpec{1, 1, 2, 9, false, 2}};
        spec.cornerPoints = true;
        w.gridDefinition(0, spec);
    }
    sr3_error* e = sr3_error_create();
    sr3_file* file = sr3_open_file(path.c_str(), 1, e, nullptr);
    sr3_grid_definition* grid = sr3_load_grid_at_timestep(file, 0, e);
    ASSERT_NE(grid, nullptr) << sr3_error_get_message(e);
    const int32_t expected[] = {1, 2, 0, 1};
    ASSERT_EQ(sr3_get_number_of_subgrids(grid, e), 4);
    for (int32_t g = 0; g < 4; ++g) {
        sr3_subgrid_information* info = sr3_get_subgrid_information(grid, g, e);
        EXPECT_EQ(sr3_get_subgrid_type(info), expected[g]) << g;
        if (g == 1) {
            EXPECT_EQ(sr3_get_subgrid_parent_block_complete_storage_index(info), 0);
            int32_t firstMatrix = 0, firstFracture = 0;
            sr3_get_subgrid_first_matrix_fracture_complete_storage_index(info, &firstMatrix, &firstFracture);
            EXPECT_EQ(firstMatrix, 4);
            EXPECT_EQ(firstFracture, 6);
        }
        sr3_destruct_subgrid_information(info);
    }
    sr3_destruct_grid_definition(grid);
    sr3_close_file(file);
    sr3_error_destruct(e);
}

TEST_F(ApiFileTest, SpatialPropertiesThroughTheInterface)
{
    Collected names;
    EXPECT_TRUE(sr3_get_all_available_spatial_properties(file_, &Collected::text, &names, e_));
    EXPECT_NE(std::find(names.texts.begin(), names.texts.end(), "Pressure"), names.texts.end());
    EXPECT_EQ(sr3_get_spatial_property(file_, "pressure", e_), nullptr);
    expectNoError();
    EXPECT_EQ(sr3_get_spatial_property_index(file_, "pressure", e_), -1);
    const int32_t index = sr3_get_spatial_property_index(file_, "Pressure", e_);
    EXPECT_EQ(names.texts.at(static_cast<size_t>(index)), "Pressure");
    sr3_spatial_property* pressure = sr3_get_spatial_property(file_, "Pressure", e_);
    ASSERT_NE(pressure, nullptr);
    Collected steps, list, unit;
    EXPECT_TRUE(sr3_get_timesteps_for_spatial_property(pressure, &Collected::integer, &steps, e_));
    EXPECT_EQ(steps.ints, (std::vector<int32_t>{0, 2, 4}));
    EXPECT_TRUE(sr3_get_spatial_property_time_steps(pressure, &Collected::indexes, &list, e_));
    EXPECT_EQ(list.calls, 1);
    EXPECT_EQ(list.ints, steps.ints);
    EXPECT_TRUE(sr3_get_spatial_property_unit_string(pressure, &Collected::text, &unit, e_));
    EXPECT_EQ(unit.texts, std::vector<std::string>{"kPa"});
    EXPECT_EQ(sr3_get_spatial_property_packing(pressure, e_), 2);
    EXPECT_EQ(sr3_get_spatial_property_type(pressure, e_), 0);
    Collected blocks;
    const int32_t picked[] = {5, 5, 0};
    EXPECT_TRUE(sr3_get_spatial_property_data_for_blocklist(pressure, 2, 3, picked, &Collected::floats, &blocks, e_));
    EXPECT_EQ(blocks.doubles, (std::vector<double>{9005, 9005, 9000}));
    sr3_color_scale* scale = sr3_get_spatial_property_color_scale(pressure, e_);
    EXPECT_EQ(sr3_color_scale_get_start_hue(scale, e_), 0.0f);
    sr3_destruct_color_scale(scale);

    pressure->property.gain = 2;
    pressure->property.offset = 1;
    pressure->property.minimum = 0;
    pressure->property.maximum = 10;
    double low = 0, high = 0;
    EXPECT_TRUE(sr3_get_spatial_property_min_max(pressure, &low, &high, e_));
    EXPECT_EQ(low, 1.0);
    EXPECT_EQ(high, 21.0);
    sr3_destruct_spatial_property(pressure);

    sr3_spatial_property* porosity = sr3_get_spatial_property(file_, "Porosity", e_);
    Collected dims;
    EXPECT_TRUE(sr3_get_spatial_property_dimensionalities(porosity, &Collected::bytes, &dims, e_));
    EXPECT_EQ(dims.ints, (std::vector<int32_t>{0, -1})); // no dimensions: count 0 and a null pointer
    sr3_destruct_spatial_property(porosity);
    sr3_destruct_spatial_property(nullptr);

    sr3_spatial_property* top = sr3_get_spatial_property(file_, "Grid Top", e_);
    Collected tops;
    EXPECT_TRUE(sr3_get_spatial_property_data(top, 0, &Collected::floats, &tops, e_));
    EXPECT_EQ(tops.doubles.size(), 12u);
    EXPECT_EQ(tops.doubles[11], 1005.0);
    sr3_destruct_spatial_property(top);
}

TEST_F(ApiFileTest, WellsThroughTheInterface)
{
    EXPECT_EQ(sr3_get_maximum_number_of_wells(file_, e_), 3);
    EXPECT_EQ(sr3_get_number_of_defined_wells(file_, 0, e_), 3);
    EXPECT_EQ(sr3_get_well_by_index(file_, 3, e_), nullptr);
    expectError("Invalid well number (3) requested");
    sr3_well* p2 = sr3_get_well_by_name(file_, "P2", e_);
    ASSERT_NE(p2, nullptr);
    EXPECT_EQ(sr3_get_well_definition_timestep(p2, e_), 0);
    EXPECT_EQ(sr3_get_well_number_of_parents(p2, e_), 2);
    Collected parents, name;
    sr3_get_timesteps_for_well_parent_changes(p2, &Collected::integer, &parents, e_);
    EXPECT_EQ(parents.ints, (std::vector<int32_t>{0, 2}));
    EXPECT_TRUE(sr3_get_well_parent_name(p2, 2, &Collected::text, &name, e_));
    EXPECT_EQ(name.texts, std::vector<std::string>{"G2"});
    EXPECT_FALSE(sr3_get_well_parent_name(p2, 1, &Collected::text, &name, e_));
    expectError("GetParentAtTimestep: unknown timestep [1]");
    EXPECT_EQ(sr3_get_well_fraction(p2, e_), 1.0);
    // Status: P2 is shut (2) from step 3.
    Collected changes;
    EXPECT_TRUE(sr3_get_timesteps_for_well_status_changes(p2, &Collected::integer, &changes, e_));
    EXPECT_EQ(changes.ints, (std::vector<int32_t>{0, 3}));
    EXPECT_EQ(sr3_get_well_status(p2, 2, e_), 1);
    EXPECT_EQ(sr3_get_well_status(p2, 4, e_), 2);
    sr3_destruct_well(p2);

    sr3_well* p1 = sr3_get_well_by_index(file_, 0, e_);
    struct Layer {
        int32_t number, perforated, block, connectTo, geometry;
        std::string address;
        double entryZ;
    };
    std::vector<Layer> layers;
    EXPECT_TRUE(sr3_get_well_path(
        p1, 0,
        [](void* l, int32_t number, int32_t perforated, const char* address, int32_t block, int32_t connectTo,
           int32_t geometry, double, double, double entryZ, double, double, double, double) {
            static_cast<std::vector<Layer>*>(l)->push_back({number, perforated, block, connectTo, geometry, address, entryZ});
        },
        &layers, e_));
    ASSERT_EQ(layers.size(), 2u);
    EXPECT_EQ(layers[0].number, 1);
    EXPECT_EQ(layers[0].perforated, 1);
    EXPECT_EQ(layers[0].block, 0); // complete index 1 - 1
    EXPECT_EQ(layers[0].geometry, 1);
    EXPECT_EQ(layers[0].entryZ, 1000.0);
    EXPECT_EQ(layers[1].address, "1,1,2");
    EXPECT_EQ(layers[1].block, 6); // complete index 7 - 1
    EXPECT_EQ(layers[1].connectTo, 1);
    EXPECT_EQ(layers[1].geometry, 0);
    int32_t box[6];
    EXPECT_TRUE(sr3_get_well_path_ijk_bounding_box(p1, 0, &box[0], &box[1], &box[2], &box[3], &box[4], &box[5], e_));
    EXPECT_EQ(std::vector<int32_t>(box, box + 6), (std::vector<int32_t>{1, 1, 1, 1, 1, 2}));
    EXPECT_EQ(sr3_get_well_number_of_paths(p1, e_), 1);
    sr3_destruct_well(p1);

    Collected statuses;
    EXPECT_TRUE(sr3_get_layer_status_at_timestep(
        file_, 2,
        [](void* c, int32_t n, const int32_t* v) {
            static_cast<Collected*>(c)->ints.assign(v, v + n);
        },
        &statuses, e_));
    EXPECT_EQ(statuses.ints, (std::vector<int32_t>{0, 1, 0, 0}));
    EXPECT_EQ(sr3_get_maximum_number_of_flexwells(file_, e_), 0);
    EXPECT_EQ(sr3_get_flexwell_by_index(file_, 0, e_), nullptr);
    expectNoError();
}

TEST(ApiWellStatusTest, AFileWithoutStatusData)
{
    sr3fixtures::TempFolder folder;
    const std::string path = folder.file("w.sr3");
    {
        sr3fixtures::FixtureWriter w(path);
        w.masterTimeTable({{0, 0, 0}, {1, 1, 0}});
        w.unitsTable(sr3fixtures::FixtureWriter::standardUnits());
        w.nameRecords(sr3fixtures::FixtureWriter::standardNameRecords());
        sr3fixtures::SeriesSpec wells;
        wells.timesteps = {0, 1};
        wells.origins = {"W1"};
        wells.variables = {"BHP"};
        wells.resize();
        w.timeSeries("WELLS", wells);
        w.wellTable({{0, 1, "W1", "G"}});
    }
    sr3_error* e = sr3_error_create();
    sr3_file* file = sr3_open_file(path.c_str(), 1, e, nullptr);
    sr3_well* well = sr3_get_well_by_index(file, 0, e);
    ASSERT_NE(well, nullptr) << sr3_error_get_message(e);
    EXPECT_EQ(sr3_get_well_status(well, 1, e), -1);
    Collected changes;
    EXPECT_TRUE(sr3_get_timesteps_for_well_status_changes(well, &Collected::integer, &changes, e));
    EXPECT_TRUE(changes.ints.empty());
    EXPECT_FALSE(sr3_error_has_error(e));
    sr3_destruct_well(well);
    sr3_close_file(file);
    sr3_error_destruct(e);
}

} // namespace
