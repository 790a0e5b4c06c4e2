// Files read through a shared store (an asynchronous data file) give what
// files read on their own give.

#include <sr3access/sr3access.h>

#include "SR3Fixtures.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

namespace {

// A text of everything the interface hands out about a file.
class Digest {
public:
    explicit Digest(sr3_file* file)
        : file_(file)
    {
    }
    ~Digest() { sr3_error_destruct(e_); }

    std::string text()
    {
        sr3_get_titles(file_, &indexed, this, e_);
        sr3_get_all_available_origin_types(file_, &integer, this, e_);
        sr3_master_time_table* times = sr3_get_master_time_table(file_, e_);
        sr3_get_master_time_table_entries(times, &time, this, e_);
        sr3_destruct_master_time_table(times);
        for (int32_t type = 1; type <= 3; ++type)
            series(type);
        grid();
        properties();
        wells();
        out_ << "error:" << sr3_error_get_message(e_);
        return out_.str();
    }

private:
    void series(int32_t type)
    {
        sr3_timeseries* s = sr3_get_timeseries(file_, type, e_);
        if (!s)
            return;
        sr3_timeseries_get_origins(s, &indexed, this, e_);
        sr3_timeseries_get_timesteps(s, &integer, this, e_);
        origins_ = 0;
        sr3_timeseries_get_origins(
            s, [](void* d, const char*, int32_t) { ++static_cast<Digest*>(d)->origins_; }, this, e_);
        variables_ = 0;
        sr3_timeseries_get_variables(
            s,
            [](void* d, const char* name, int32_t, const char* unit, int32_t, const int8_t*, int32_t kind, int32_t) {
                static_cast<Digest*>(d)->out_ << name << "[" << unit << "]" << kind << ";";
                ++static_cast<Digest*>(d)->variables_;
            },
            this, e_);
        for (int32_t o = 0; o < origins_; ++o)
            for (int32_t v = 0; v < variables_; ++v)
                sr3_timeseries_queue_timevalues_by_index(s, o, v, o * 100 + v, e_);
        sr3_timeseries_fetch_queue(
            s,
            [](void* d, int32_t tag, uint64_t n, const double* dates, const double* times, const double* values) {
                auto& out = static_cast<Digest*>(d)->out_;
                out << "#" << tag << ":";
                for (uint64_t i = 0; i < n; ++i)
                    out << dates[i] << "," << times[i] << "," << values[i] << ";";
            },
            this, e_);
        sr3_destruct_timeseries(s);
    }
    void grid()
    {
        sr3_grid_definition* g = sr3_load_grid_at_timestep(file_, firstGridStep(), e_);
        uint64_t nodesSize = 0, octetsSize = 0;
        sr3_get_grid_buffer_sizes(g, &nodesSize, &octetsSize, e_);
        std::vector<double> nodes(nodesSize);
        std::vector<uint32_t> octets(octetsSize);
        uint64_t written = nodesSize;
        sr3_get_grid_geometry(g, &written, nodes.data(), octetsSize, octets.data(), e_);
        nodes.resize(written);
        for (double n : nodes)
            out_ << n << " ";
        for (uint32_t o : octets)
            out_ << o << " ";
        out_ << sr3_get_grid_checksum(g, e_) << "/" << sr3_get_packed_storage_size(g, e_);
        sr3_destruct_grid_definition(g);
    }
    int32_t firstGridStep()
    {
        int32_t first = -1;
        sr3_get_timesteps_for_grid_definitions(
            file_,
            [](void* f, int32_t step) {
                if (*static_cast<int32_t*>(f) == -1)
                    *static_cast<int32_t*>(f) = step;
            },
            &first, e_);
        return first;
    }
    void properties()
    {
        std::vector<std::string> names;
        sr3_get_all_available_spatial_properties(
            file_, [](void* n, const char* name) { static_cast<std::vector<std::string>*>(n)->push_back(name); },
            &names, e_);
        for (const std::string& name : names) {
            sr3_spatial_property* p = sr3_get_spatial_property(file_, name.c_str(), e_);
            std::vector<int32_t> steps;
            sr3_get_timesteps_for_spatial_property(
                p, [](void* s, int32_t t) { static_cast<std::vector<int32_t>*>(s)->push_back(t); }, &steps, e_);
            for (int32_t t : steps)
                sr3_get_spatial_property_data(
                    p, t,
                    [](void* d, uint64_t n, const float* v) {
                        for (uint64_t i = 0; i < n; ++i)
                            static_cast<Digest*>(d)->out_ << v[i] << " ";
                    },
                    this, e_);
            sr3_destruct_spatial_property(p);
        }
    }
    void wells()
    {
        const int32_t count = sr3_get_maximum_number_of_wells(file_, e_);
        for (int32_t w = 0; w < count; ++w) {
            sr3_well* well = sr3_get_well_by_index(file_, w, e_);
            sr3_get_well_name(well, [](void* d, const char* n) { static_cast<Digest*>(d)->out_ << n; }, this, e_);
            out_ << sr3_get_well_status(well, 3, e_);
            sr3_destruct_well(well);
        }
    }
    static void indexed(void* d, const char* text, int32_t i) { static_cast<Digest*>(d)->out_ << i << text << ";"; }
    static void integer(void* d, int32_t v) { static_cast<Digest*>(d)->out_ << v << ";"; }
    static void time(void* d, int32_t i, double t, double date)
    {
        static_cast<Digest*>(d)->out_ << i << "," << t << "," << date << ";";
    }

    sr3_file* file_;
    sr3_error* e_ = sr3_error_create();
    std::ostringstream out_;
    int32_t origins_ = 0, variables_ = 0;
};

std::string digestOf(const std::string& path, sr3_store* store)
{
    sr3_error* e = sr3_error_create();
    sr3_file* file = sr3_open_file(path.c_str(), 1, e, store);
    std::string text = sr3_error_get_message(e);
    text += Digest(file).text();
    sr3_close_file(file);
    sr3_error_destruct(e);
    return text;
}

TEST(ApiStoresTest, StoresGiveTheSameResultsAsFilesOfTheirOwn)
{
    sr3fixtures::TempFolder folder;
    sr3fixtures::writeStandardRun(folder.file("std.sr3"));
    sr3fixtures::writeRestartChain(folder.file("RUN1.sr3"), folder.file("RUN2.sr3"), "RUN1.sr3");
    for (const char* name : {"std.sr3", "RUN2.sr3"}) {
        const std::string alone = digestOf(folder.file(name), nullptr);
        sr3_store* store = sr3_create_store();
        const std::string shared = digestOf(folder.file(name), store);
        sr3_destruct_store(store);
        EXPECT_EQ(shared, alone) << name;
        EXPECT_GT(alone.size(), 1000u);
        EXPECT_EQ(alone.substr(alone.size() - 6), "error:") << alone.substr(alone.size() - 200);
    }
}

TEST(ApiStoresTest, FilesOutliveTheirStoreHandle)
{
    sr3fixtures::TempFolder folder;
    sr3fixtures::writeStandardRun(folder.file("a.sr3"));
    sr3fixtures::writeStandardRun(folder.file("b.sr3"));
    sr3_error* e = sr3_error_create();
    sr3_store* store = sr3_create_store();
    sr3_file* a = sr3_open_file(folder.file("a.sr3").c_str(), 1, e, store);
    sr3_file* b = sr3_open_file(folder.file("b.sr3").c_str(), 1, e, store);
    sr3_destruct_store(store);
    const std::string first = Digest(a).text();
    const std::string second = Digest(b).text();
    EXPECT_EQ(first, second);
    EXPECT_EQ(first, digestOf(folder.file("a.sr3"), nullptr));
    sr3_close_file(a);
    EXPECT_TRUE(sr3_file_is_open(b, e));
    sr3_close_file(b);
    sr3_error_destruct(e);
}

} // namespace
