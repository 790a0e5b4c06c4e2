/*
 * The exported interface from plain C: opens the fixture files of the folder
 * given as the only argument, reads through the handles, and meets each
 * distinct failure text once. Prints every mismatch; exits 0 when there is
 * none.
 */
#include <sr3access/sr3access.h>

#include <stdio.h>
#include <stdlib.h>
#include <string.h>

static int failures = 0;
static char folder[1024];

static const char* in_folder(const char* name)
{
    static char path[2048];
    snprintf(path, sizeof path, "%s/%s", folder, name);
    return path;
}

#define CHECK(condition)                                                                                               \
    do {                                                                                                               \
        if (!(condition)) {                                                                                            \
            fprintf(stderr, "%s:%d: check failed: %s\n", __FILE__, __LINE__, #condition);                             \
            ++failures;                                                                                                \
        }                                                                                                              \
    } while (0)

/* ---- handlers ---- */

static void count_int(void* user_data, int32_t value)
{
    (void)value;
    ++*(int*)user_data;
}

static void count_indexed_text(void* user_data, const char* text, int32_t position)
{
    (void)text;
    (void)position;
    ++*(int*)user_data;
}

static void keep_text(void* user_data, const char* text)
{
    snprintf((char*)user_data, 256, "%s", text);
}

static void count_indexes(void* user_data, uint64_t count, const int32_t* indexes)
{
    (void)indexes;
    *(uint64_t*)user_data = count;
}

static void count_floats(void* user_data, uint64_t count, const float* values)
{
    (void)values;
    *(uint64_t*)user_data = count;
}

struct Values {
    uint64_t count;
    double first_value;
    double last_time;
};

static void keep_values(void* user_data, uint64_t count, const double* dates, const double* times,
                        const double* values)
{
    struct Values* v = (struct Values*)user_data;
    (void)dates;
    v->count = count;
    if (count > 0) {
        v->first_value = values[0];
        v->last_time = times[count - 1];
    }
}

static void count_layers(void* user_data, int32_t layer_number, int32_t perforated, const char* block_address,
                         int32_t complete_storage_index, int32_t connect_to, int32_t has_geometry, double entry_x,
                         double entry_y, double entry_z, double exit_x, double exit_y, double exit_z,
                         double perforation_length)
{
    (void)layer_number, (void)perforated, (void)block_address, (void)complete_storage_index, (void)connect_to;
    (void)has_geometry, (void)entry_x, (void)entry_y, (void)entry_z, (void)exit_x, (void)exit_y, (void)exit_z;
    (void)perforation_length;
    ++*(int*)user_data;
}

/* ---- what the failure cases share ---- */

struct Context {
    sr3_file* file;
    sr3_grid_definition* grid;
    sr3_well* well;
    sr3_spatial_property* pressure;
    sr3_timeseries* wells;
    sr3_unit_table* units;
    sr3_error* error;
};

static void null_well(struct Context* c)
{
    int layers = 0;
    sr3_get_well_path(NULL, 0, count_layers, &layers, c->error);
}
static void null_handler(struct Context* c)
{
    sr3_get_parent_chain(c->file, NULL, NULL, c->error);
}
static void unknown_property(struct Context* c)
{
    char text[256];
    sr3_get_file_property(c->file, 4, NULL, text, c->error);
}
static void not_hdf5(struct Context* c)
{
    sr3_close_file(sr3_open_file(in_folder("plain.txt"), 1, c->error, NULL));
}
static void no_general(struct Context* c)
{
    sr3_close_file(sr3_open_file(in_folder("nogeneral.sr3"), 1, c->error, NULL));
}
static void no_time_table(struct Context* c)
{
    sr3_close_file(sr3_open_file(in_folder("notimetable.sr3"), 1, c->error, NULL));
}
static void writer_busy(struct Context* c)
{
    sr3_close_file(sr3_open_file(in_folder("writing.sr3"), 1, c->error, NULL));
}
static void not_open(struct Context* c)
{
    sr3_error* ignored = sr3_error_create();
    sr3_file* failed = sr3_open_file(in_folder("plain.txt"), 1, ignored, NULL);
    sr3_error_destruct(ignored);
    sr3_get_file_id(failed, c->error);
    sr3_close_file(failed);
}
static void no_leases(struct Context* c)
{
    sr3_destruct_timeseries(sr3_get_timeseries(c->file, 5, c->error));
}
static void unknown_origin(struct Context* c)
{
    struct Values v = {0, 0, 0};
    sr3_timeseries_get_timevalues_by_name(c->wells, "NOWELL", "Oil Rate SC", keep_values, &v, c->error);
}
static void no_grid(struct Context* c)
{
    sr3_destruct_grid_definition(sr3_load_grid_at_timestep(c->file, 3, c->error));
}
static void no_sector(struct Context* c)
{
    uint64_t count = 0;
    sr3_get_sector_definition_at_timestep(c->file, 5, 0, count_indexes, &count, c->error);
}
static void no_sector_grid(struct Context* c)
{
    uint64_t count = 0;
    sr3_get_sector_definition_at_timestep(c->file, 0, 2, count_indexes, &count, c->error);
}
static void block_types_short(struct Context* c)
{
    uint8_t types[12];
    sr3_get_block_types(c->grid, 11, types, c->error);
}
static void pore_volumes_long(struct Context* c)
{
    double volumes[12];
    sr3_get_block_pore_volumes(c->grid, 12, volumes, c->error);
}
static void connections(struct Context* c)
{
    int32_t first[1], second[1];
    sr3_get_grid_connections(c->grid, 1, first, second, c->error);
}
static void complete_to_packed_short(struct Context* c)
{
    int32_t table[12];
    sr3_get_complete_to_packed_storage_table(c->grid, 11, table, c->error);
}
static void spatial_to_packed_short(struct Context* c)
{
    int32_t table[12];
    sr3_get_spatial_to_packed_storage_tables(c->grid, 10, table, 0, NULL, c->error);
}
static void octets_short(struct Context* c)
{
    static double nodes[1000];
    static uint32_t octets[96];
    uint64_t size = 1000;
    sr3_get_grid_geometry(c->grid, &size, nodes, 95, octets, c->error);
}
static void nodes_short(struct Context* c)
{
    static double nodes[1000];
    static uint32_t octets[96];
    uint64_t size = 10;
    sr3_get_grid_geometry(c->grid, &size, nodes, 96, octets, c->error);
}
static void well_number(struct Context* c)
{
    sr3_destruct_well(sr3_get_well_by_index(c->file, 3, c->error));
}
static void well_name(struct Context* c)
{
    sr3_destruct_well(sr3_get_well_by_name(c->file, "X", c->error));
}
static void parent_step(struct Context* c)
{
    char text[256];
    sr3_get_well_parent_name(c->well, 1, keep_text, text, c->error);
}
static void path_step(struct Context* c)
{
    int layers = 0;
    sr3_get_well_path(c->well, 1, count_layers, &layers, c->error);
}
static void property_step(struct Context* c)
{
    uint64_t count = 0;
    sr3_get_spatial_property_data(c->pressure, 3, count_floats, &count, c->error);
}
static void block_beyond(struct Context* c)
{
    const int32_t blocks[2] = {0, 99};
    uint64_t count = 0;
    sr3_get_spatial_property_data_for_blocklist(c->pressure, 0, 2, blocks, count_floats, &count, c->error);
}
static void unit_name(struct Context* c)
{
    sr3_set_unit_table_external_unit_name(c->units, 3, "parsec", c->error);
}
static void dimensionality(struct Context* c)
{
    sr3_set_unit_table_external_unit_name(c->units, 23, "m", c->error);
}
static void address(struct Context* c)
{
    sr3_get_spatial_index_from_uba(c->grid, "9,9,9", c->error);
}

struct FailureCase {
    const char* name;
    void (*call)(struct Context*);
    const char* message; /* the text; a "*" in it stands for any text */
};

static int message_matches(const char* message, const char* expected)
{
    const char* star = strchr(expected, '*');
    size_t head, tail, length;
    if (!star)
        return strcmp(message, expected) == 0;
    head = (size_t)(star - expected);
    tail = strlen(star + 1);
    length = strlen(message);
    return length >= head + tail && strncmp(message, expected, head) == 0
           && strcmp(message + length - tail, star + 1) == 0;
}

static void run_failure_cases(struct Context* c)
{
    static const struct FailureCase cases[] = {
        {"null well", null_well, "API ERROR: Parameter [well] in method [sr3_get_well_path] was null"},
        {"null handler", null_handler,
         "API ERROR: Parameter [(const void*)handler] in method [sr3_get_parent_chain] was null"},
        {"unknown file property", unknown_property, "Unknown File Property"},
        {"not an HDF5 file", not_hdf5, "Unable to open *"},
        {"no General group", no_general, "Unable to open *(reason: Invalid File Structure)"},
        {"no master time table", no_time_table, "Unable to open *(reason: Master Time Table does not exist)"},
        {"a writer at work", writer_busy, "SR3ReadException:Timeout expired while waiting on writer"},
        {"file not open", not_open, "SR3File is not open"},
        {"origin type without series", no_leases, "Origin type 5 does not exist or has no data"},
        {"unknown origin", unknown_origin, "Invalid index requested"},
        {"no grid definition", no_grid, "No grid definition at timestep 3"},
        {"no sector", no_sector, "Sector number 5 not found"},
        {"no sector definition", no_sector_grid, "No sector definition at timestep 2"},
        {"block types buffer", block_types_short, "GetBlockTypes: buffer size incompatible. Given 11, required 12"},
        {"pore volume buffer", pore_volumes_long,
         "GetBlockPoreVolume: buffer size incompatible. Given 12, required 11"},
        {"connections buffer", connections, "Invalid buffer size for connections"},
        {"complete-to-packed buffer", complete_to_packed_short,
         "GetCompleteToPackedStorageTable: buffer size incompatible. Given 11, required 12"},
        {"spatial-to-packed buffer", spatial_to_packed_short,
         "GetSpatialToPackedStorageTables: buffer size incompatible. Given 10, required 12"},
        {"octet buffer", octets_short, "Insufficient memory allocated for octet buffer"},
        {"nodes buffer", nodes_short, "Insufficient memory allocated for nodes buffer"},
        {"well number", well_number, "Invalid well number (3) requested"},
        {"well name", well_name, "Invalid well name (X) requested"},
        {"parent time step", parent_step, "GetParentAtTimestep: unknown timestep [1]"},
        {"path time step", path_step, "GetWellPathAtTimestep: unknown timestep [1]"},
        {"property time step", property_step, "Property Pressure does not exist at timestep 3"},
        {"block beyond the values", block_beyond, "Block 99 is not among the 11 values of property Pressure at timestep 0"},
        {"unit name", unit_name, "Invalid unit name"},
        {"dimensionality", dimensionality, "Invalid dimensionality specified"},
        {"block address", address, "Block address [9,9,9] not found in the grid"},
    };
    size_t i;
    for (i = 0; i < sizeof cases / sizeof cases[0]; ++i) {
        const char* message;
        cases[i].call(c);
        message = sr3_error_get_message(c->error);
        if (sr3_error_get_code(c->error) != 1 || !sr3_error_has_error(c->error)
            || !message_matches(message, cases[i].message)) {
            fprintf(stderr, "%s: code %d, message \"%s\", expected \"%s\"\n", cases[i].name,
                    sr3_error_get_code(c->error), message, cases[i].message);
            ++failures;
        }
    }
}

/* ---- reads that succeed ---- */

static void read_the_standard_run(struct Context* c)
{
    int titles = 0, origin_types = 0, steps = 0;
    char name[256] = "";
    struct Values v = {0, 0, 0};
    uint64_t nodes_size = 0, octets_size = 0, count = 0;

    CHECK(sr3_file_is_open(c->file, c->error));
    CHECK(!sr3_error_has_error(c->error));
    CHECK(strcmp(sr3_get_file_id(c->file, c->error), "") == 0);
    sr3_get_titles(c->file, count_indexed_text, &titles, c->error);
    CHECK(titles == 2);
    CHECK(sr3_get_all_available_origin_types(c->file, count_int, &origin_types, c->error));
    CHECK(origin_types == 4);
    CHECK(sr3_timeseries_get_timesteps(c->wells, count_int, &steps, c->error) && steps == 5);
    CHECK(sr3_timeseries_get_timevalues_by_name(c->wells, "P1", "Oil Rate SC", keep_values, &v, c->error));
    CHECK(v.count == 5 && v.first_value == 100.0 && v.last_time == 59.0);
    CHECK(sr3_timeseries_queue_timevalues_by_name(c->wells, "P1", "Nothing", 1, c->error) == -1);
    CHECK(!sr3_is_valid_index(-1) && sr3_is_valid_index(0));
    CHECK(sr3_get_complete_storage_size(c->grid, c->error) == 12);
    CHECK(sr3_get_packed_storage_size(c->grid, c->error) == 11);
    CHECK(sr3_get_grid_buffer_sizes(c->grid, &nodes_size, &octets_size, c->error));
    CHECK(nodes_size == 288 && octets_size == 96);
    CHECK(sr3_get_spatial_index_from_uba(c->grid, "3 2 2", c->error) == 11);
    CHECK(sr3_get_maximum_number_of_wells(c->file, c->error) == 3);
    CHECK(sr3_get_well_name(c->well, keep_text, name, c->error) && strcmp(name, "P1") == 0);
    CHECK(sr3_get_spatial_property_data(c->pressure, 2, count_floats, &count, c->error) && count == 11);
    CHECK(sr3_get_synchronization_number(in_folder("std.sr3"), c->error) == 0);
    CHECK(!sr3_error_has_error(c->error));
}

int main(int argc, char** argv)
{
    struct Context c;
    if (argc != 2) {
        fprintf(stderr, "usage: %s <fixture folder>\n", argv[0]);
        return 2;
    }
    snprintf(folder, sizeof folder, "%s", argv[1]);
    memset(&c, 0, sizeof c);
    c.error = sr3_error_create();
    CHECK(!sr3_error_has_error(c.error) && sr3_error_get_code(c.error) == 0);
    CHECK(strcmp(sr3_error_get_message(c.error), "") == 0);
    c.file = sr3_open_file(in_folder("std.sr3"), 1, c.error, NULL);
    CHECK(c.file != NULL && !sr3_error_has_error(c.error));
    c.grid = sr3_load_grid_at_timestep(c.file, 0, c.error);
    c.well = sr3_get_well_by_name(c.file, "P1", c.error);
    c.pressure = sr3_get_spatial_property(c.file, "Pressure", c.error);
    c.wells = sr3_get_timeseries(c.file, 1, c.error);
    c.units = sr3_get_unit_table(c.file, c.error);
    CHECK(c.grid && c.well && c.pressure && c.wells && c.units);
    if (c.grid && c.well && c.pressure && c.wells && c.units) {
        read_the_standard_run(&c);
        run_failure_cases(&c);
    }
    sr3_destruct_unit_table(c.units);
    sr3_destruct_timeseries(c.wells);
    sr3_destruct_spatial_property(c.pressure);
    sr3_destruct_well(c.well);
    sr3_destruct_grid_definition(c.grid);
    sr3_close_file(c.file);
    sr3_close_file(NULL);
    sr3_error_destruct(c.error);
    sr3_error_destruct(NULL);
    if (failures == 0)
        printf("sr3access C interface: all checks passed\n");
    return failures == 0 ? 0 : 1;
}
