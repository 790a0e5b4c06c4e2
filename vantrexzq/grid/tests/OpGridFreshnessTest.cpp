#include "GridFileSupport.h"

#include <zqgrid_testsupport/TestGrid.h>

#include <zqgrid/DetachedGridController.h>
#include <zqgrid/GridCacheHeader.h>

#include <zqcore/Services.h>

#include <zqcorebase/FileAbstract.h>

#include <gtest/gtest.h>

#include <functional>

using namespace vantrexzq;
using gridtest::TempFolder;

namespace {

// A grid that records the filter handed to it and answers its own check.
class FilterGrid : public gridtest::TestGrid {
public:
    std::vector<std::string> filters;
    bool valid = true;
    int askedMode = -1;
    void setFilter(const std::string& variable, double threshold, int comparison) override
    {
        filters.push_back(variable + " " + std::to_string(threshold) + " " + std::to_string(comparison));
    }
    bool isPreprocessedGridValid(const GridLoadOptions&, int mode) const override
    {
        const_cast<FilterGrid*>(this)->askedMode = mode;
        return valid;
    }
    PreprocessSettings& settings() { return static_cast<DetachedGridController&>(getController()).preprocess; }
};

struct CacheSpec {
    std::int32_t version = 2715;
    std::int32_t kind = 13;
    std::int32_t mergeMode = 1;
    std::string selection = "KID";
    std::int32_t selectionIndex = 2;
    double selectionValue = 0.0;
    std::string firstName = "GLOBAL";
    std::int32_t firstCells = 4;
};

void writeCache(const std::string& path, const CacheSpec& spec)
{
    FileAbstract file;
    ASSERT_TRUE(file.open(path, "wb"));
    GridCacheHeader header;
    header.version = spec.version;
    header.gridKind = spec.kind;
    header.loadOption = spec.mergeMode;
    header.selectionName = spec.selection;
    header.selectionIndex = spec.selectionIndex;
    header.selectionValue = spec.selectionValue;
    writeGridFileHeader(file, header);
    writeGridNamePair(file, spec.firstName, "");
    for (std::int32_t v : {2, 2, 1, spec.firstCells})
        file.writeInt32(v);
}

struct Fixture {
    TempFolder folder;
    std::string source = folder.file("CASE.GRDECL");
    std::string cache = folder.file("CASE.zqgrid");
    Fixture(const CacheSpec& spec, long sourceTime, long cacheTime)
    {
        gridtest::touch(source);
        writeCache(cache, spec);
        gridtest::setModificationTime(source, sourceTime);
        gridtest::setModificationTime(cache, cacheTime);
    }
};

struct MacroRunning : MacroRunnerInterface {
    std::vector<std::string> recentMacroFiles() const override { return {}; }
    bool isRunning() const override { return true; }
};

} // namespace

TEST(CacheFreshness, ModesTimesAndStoredSettings)
{
    struct Case {
        const char* what;
        int mode;
        long sourceTime, cacheTime;
        int gridKind;
        int mergeMode;
        std::function<void(CacheSpec&)> stored;
        bool rebuild;
    };
    const auto none = [](CacheSpec&) {};
    const Case cases[] = {
        {"current", 1, 1000, 2000, 13, 1, none, false},
        {"equal times", 1, 1000, 1000, 13, 1, none, false},
        {"older cache", 1, 1001, 1000, 13, 1, none, true},
        {"mode 3", 3, 1000, 2000, 13, 1, none, true},
        {"mode 1 other merge", 1, 1000, 2000, 13, 2, none, false},
        {"mode 2 other merge", 2, 1000, 2000, 13, 2, none, true},
        {"mode 2 same merge", 2, 1000, 2000, 13, 1, none, false},
        {"unknown version", 1, 1000, 2000, 13, 1, [](CacheSpec& s) { s.version = 2000; }, true},
        {"Eclipse plain main grid", 1, 1000, 2000, 1, 1, [](CacheSpec& s) { s.kind = 1; s.firstCells = 0; }, true},
        {"Eclipse usable main grid", 1, 1000, 2000, 1, 1, [](CacheSpec& s) { s.kind = 1; }, false},
        {"VIP mode 2 same settings", 2, 1000, 2000, 2, 1,
         [](CacheSpec& s) { s.kind = 2; s.selectionValue = 0.1; }, false},
        {"VIP mode 2 other name", 2, 1000, 2000, 2, 1,
         [](CacheSpec& s) { s.kind = 2; s.selectionValue = 0.1; s.selection = "KIDX"; }, true},
        {"VIP mode 1 other name", 1, 1000, 2000, 2, 1,
         [](CacheSpec& s) { s.kind = 2; s.selectionValue = 0.1; s.selection = "KIDX"; }, false},
        {"VIP mode 2 other comparison", 2, 1000, 2000, 2, 1,
         [](CacheSpec& s) { s.kind = 2; s.selectionValue = 0.1; s.selectionIndex = 3; }, true},
    };
    for (const Case& c : cases) {
        CacheSpec spec;
        c.stored(spec);
        Fixture f(spec, c.sourceTime, c.cacheTime);
        FilterGrid grid;
        grid.setGridKind(c.gridKind);
        grid.settings().mode = c.mode;
        grid.settings().inactiveThreshold = 0.1;
        int merge = c.mergeMode;
        bool rebuild = !c.rebuild;
        int version = -1;
        EXPECT_TRUE(grid.checkPreprocessedGrid(f.source, false, merge, rebuild, "zqgrid", &version));
        EXPECT_EQ(c.rebuild, rebuild) << c.what;
        EXPECT_EQ(c.mergeMode, merge) << c.what;
    }
}

TEST(CacheFreshness, FiltersVersionAndHooks)
{
    CacheSpec vip;
    vip.kind = 2;
    vip.selection = "SWAT";
    vip.selectionIndex = 3;
    vip.selectionValue = 0.25;
    {
        Fixture f(vip, 1000, 2000);
        FilterGrid grid;
        grid.setGridKind(2);
        int merge = 1;
        bool rebuild = true;
        int version = -1;
        grid.checkPreprocessedGrid(f.source, false, merge, rebuild, "zqgrid", &version);
        EXPECT_FALSE(rebuild);
        EXPECT_EQ(2715, version);
        EXPECT_EQ(3, grid.askedMode) << "the hook gets the stored settings integer";
        EXPECT_EQ((std::vector<std::string>{"SWAT 0.250000 3"}), grid.filters) << "the stored filter stays in force";

        grid.filters.clear();
        grid.valid = false;
        grid.checkPreprocessedGrid(f.source, false, merge, rebuild, "zqgrid", &version);
        EXPECT_TRUE(rebuild) << "the grid type's own check";
        EXPECT_EQ((std::vector<std::string>{"KID 0.000000 2"}), grid.filters) << "the requested filter for a rebuild";
    }
    {
        // A path holding ".zqgrid" is a cache itself (case-sensitive).
        TempFolder folder;
        FilterGrid grid;
        grid.setGridKind(2);
        int merge = 1;
        bool rebuild = true;
        grid.checkPreprocessedGrid(folder.file("run.zqgrid.d/CASE.GRDECL"), false, merge, rebuild, "zqgrid");
        EXPECT_FALSE(rebuild);
        EXPECT_EQ((std::vector<std::string>{" 0.000000 0"}), grid.filters);
        grid.checkPreprocessedGrid(folder.file("run.ZQGRID.d/CASE.GRDECL"), false, merge, rebuild, "zqgrid");
        EXPECT_TRUE(rebuild) << "upper case does not count; no cache there";
    }
    {
        // A VDB source skips the age test; with the header check skipped its
        // cache is kept without reading it.
        CacheSpec spec;
        spec.version = 1;
        Fixture f(spec, 2000, 1000);
        FilterGrid grid;
        grid.setGridKind(4);
        int merge = 1;
        bool rebuild = true;
        int version = -1;
        grid.checkPreprocessedGrid(f.source, true, merge, rebuild, "zqgrid", &version);
        EXPECT_FALSE(rebuild);
        EXPECT_EQ(-1, version) << "the header was not read";
        grid.settings().mode = 3;
        grid.checkPreprocessedGrid(f.source, true, merge, rebuild, "zqgrid", &version);
        EXPECT_TRUE(rebuild) << "mode 3 rebuilds VDB caches too";
    }
    {
        // A rebuild decided while a macro runs keeps the stored merge mode.
        CacheSpec spec;
        spec.mergeMode = 3;
        Fixture f(spec, 1000, 2000);
        FilterGrid grid;
        grid.setGridKind(13);
        grid.settings().mode = 2;
        MacroRunning macros;
        Service<MacroRunnerInterface>::setInstance(&macros);
        int merge = 1;
        bool rebuild = false;
        grid.checkPreprocessedGrid(f.source, false, merge, rebuild, "zqgrid");
        Service<MacroRunnerInterface>::setInstance(nullptr);
        EXPECT_TRUE(rebuild);
        EXPECT_EQ(3, merge);
    }
}
