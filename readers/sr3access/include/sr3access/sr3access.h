/*
 * sr3access.h - the exported functions of the SR3 results library, usable
 * from C and C++.
 *
 * Callers hold opaque handles and free each with the destruct function of its
 * kind. No function lets an exception out: a caller creates an error object
 * once (sr3_error_create), passes it with each call and reads it afterwards.
 * Lists come out through a handler called once per element on the calling
 * thread before the function returns; texts and arrays handed to a handler
 * live only during that call. -1 marks a missing index (sr3_is_valid_index).
 * Time steps are the "Index" values of the master time table.
 *
 * The functions come from the table sr3access.def; each is exported a second
 * time as CSharp_<name> for a managed binding.
 */
#ifndef SR3ACCESS_SR3ACCESS_H
#define SR3ACCESS_SR3ACCESS_H

#include <sr3access/sr3access_export.h>

#ifdef __cplusplus
#include <cstdint>
extern "C" {
#else
#include <stdbool.h>
#include <stdint.h>
#endif

typedef struct sr3_error sr3_error;
typedef struct sr3_file sr3_file;
typedef struct sr3_store sr3_store;
typedef struct sr3_history_table sr3_history_table;
typedef struct sr3_master_time_table sr3_master_time_table;
typedef struct sr3_unit_table sr3_unit_table;
typedef struct sr3_timeseries sr3_timeseries;
typedef struct sr3_grid_definition sr3_grid_definition;
typedef struct sr3_subgrid_information sr3_subgrid_information;
typedef struct sr3_spatial_property sr3_spatial_property;
typedef struct sr3_color_scale sr3_color_scale;
typedef struct sr3_well sr3_well;
typedef struct sr3_flexwell sr3_flexwell;

/* Handlers: the user data pointer always comes first. */
typedef void (*sr3_text_handler)(void* user_data, const char* text);
typedef void (*sr3_indexed_text_handler)(void* user_data, const char* text, int32_t position);
typedef void (*sr3_int_handler)(void* user_data, int32_t value);
typedef void (*sr3_parent_chain_handler)(void* user_data, const char* path, int32_t opened, int32_t last_timestep);
typedef void (*sr3_history_handler)(void* user_data, int32_t timestep, int32_t category, const char* action,
                                    int32_t context);
/* Master time table entries: index, time in the output time unit, date.
 * Restart time steps: index, offset in days, date as stored. */
typedef void (*sr3_time_handler)(void* user_data, int32_t index, double time, double date);
typedef void (*sr3_unit_handler)(void* user_data, int32_t dimensionality, const char* name, const char* internal_unit,
                                 const char* external_unit);
typedef void (*sr3_gain_offset_handler)(void* user_data, int32_t dimensionality, const char* unit_name, double gain,
                                        double offset);
typedef void (*sr3_variable_handler)(void* user_data, const char* name, int32_t position, const char* unit,
                                     int32_t dimensionality_count, const int8_t* dimensionalities, int32_t kind,
                                     int32_t flag);
/* Dates are YYYYMMDD plus the elapsed fraction of the day. */
typedef void (*sr3_values_handler)(void* user_data, uint64_t count, const double* dates, const double* times,
                                   const double* values);
typedef void (*sr3_fetch_handler)(void* user_data, int32_t tag, uint64_t count, const double* dates,
                                  const double* times, const double* values);
typedef void (*sr3_index_list_handler)(void* user_data, uint64_t count, const int32_t* indexes);
typedef void (*sr3_float_list_handler)(void* user_data, uint64_t count, const float* values);
typedef void (*sr3_byte_list_handler)(void* user_data, uint64_t count, const int8_t* bytes);
typedef void (*sr3_layer_status_handler)(void* user_data, int32_t count, const int32_t* statuses);
typedef void (*sr3_well_path_handler)(void* user_data, int32_t layer_number, int32_t perforated,
                                      const char* block_address, int32_t complete_storage_index, int32_t connect_to,
                                      int32_t has_geometry, double entry_x, double entry_y, double entry_z,
                                      double exit_x, double exit_y, double exit_z, double perforation_length);
typedef void (*sr3_flexwell_path_handler)(void* user_data, int32_t well_index, int32_t block_type,
                                          int32_t connects_to, int32_t first_timestep, int32_t last_timestep);
typedef void (*sr3_length_elevation_handler)(void* user_data, double length, double elevation);

/* Callbacks of a managed binding. */
typedef void (*sr3_exception_callback)(const char* message, int32_t code);
typedef char* (*sr3_string_callback)(const char* text);
typedef void (*sr3_binding_exception_callback)(const char* message);
typedef void (*sr3_binding_argument_callback)(const char* message, const char* parameter);

#define SR3_FN(kind, ret, name, params, args, error) SR3ACCESS_EXPORT ret name params;
#include <sr3access/sr3access.def>
#undef SR3_FN

#define SR3_FN(kind, ret, name, params, args, error) SR3ACCESS_EXPORT ret CSharp_##name params;
#include <sr3access/sr3access.def>
#undef SR3_FN

SR3ACCESS_EXPORT void* CSharp_NULL_get(void);
SR3ACCESS_EXPORT void SR3ExceptionRegisterCallback(sr3_exception_callback callback);
SR3ACCESS_EXPORT void SWIGRegisterStringCallback_SR3Reader(sr3_string_callback callback);
SR3ACCESS_EXPORT void SWIGRegisterExceptionCallbacks_SR3Reader(
    sr3_binding_exception_callback application, sr3_binding_exception_callback arithmetic,
    sr3_binding_exception_callback divide_by_zero, sr3_binding_exception_callback index_out_of_range,
    sr3_binding_exception_callback invalid_cast, sr3_binding_exception_callback invalid_operation,
    sr3_binding_exception_callback io, sr3_binding_exception_callback null_reference,
    sr3_binding_exception_callback out_of_memory, sr3_binding_exception_callback overflow,
    sr3_binding_exception_callback system);
SR3ACCESS_EXPORT void SWIGRegisterExceptionArgumentCallbacks_SR3Reader(sr3_binding_argument_callback argument,
                                                                       sr3_binding_argument_callback argument_null,
                                                                       sr3_binding_argument_callback out_of_range);

#ifdef __cplusplus
}
#endif

#endif /* SR3ACCESS_SR3ACCESS_H */
