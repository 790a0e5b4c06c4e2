// The declarative function table: every entry point is exported, real ones
// are implemented, default ones answer their default and report themselves.
#include <vxsdkbase/VexApp.h>
#include <vxsdkbase/VexEng.h>
#include <vxsdkbase/VexUtil.h>
#include <vxsdkbase/testing.h>

#include <gtest/gtest.h>

#include <dlfcn.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

struct Entry {
    std::string name;
    bool real;
};

#define VX_STATUS_REAL true
#define VX_STATUS_DEFAULT false
#define VX_FN(area, status, ret, name, params, dflt) {#name, VX_STATUS_##status},
const std::vector<Entry> kUtil = {
#include <vxsdkbase/VexUtil.def>
};
const std::vector<Entry> kEng = {
#include <vxsdkbase/VexEng.def>
};
const std::vector<Entry> kApp = {
#include <vxsdkbase/VexApp.def>
};
#undef VX_FN

std::vector<Entry> allEntries()
{
    std::vector<Entry> all = kUtil;
    all.insert(all.end(), kEng.begin(), kEng.end());
    all.insert(all.end(), kApp.begin(), kApp.end());
    return all;
}

void *lookup(const std::string &name)
{
    return dlsym(RTLD_DEFAULT, name.c_str());
}

class StrictSwitch {
public:
    explicit StrictSwitch(const char *value)
    {
        const char *old = std::getenv("VXSDKBASE_STRICT");
        if (old) {
            hadOld_ = true;
            old_ = old;
        }
        if (value)
            setenv("VXSDKBASE_STRICT", value, 1);
        else
            unsetenv("VXSDKBASE_STRICT");
    }
    ~StrictSwitch()
    {
        if (hadOld_)
            setenv("VXSDKBASE_STRICT", old_.c_str(), 1);
        else
            unsetenv("VXSDKBASE_STRICT");
    }

private:
    bool hadOld_ = false;
    std::string old_;
};

} // namespace

TEST(FunctionTable, HoldsTheCensusAndTheExtras)
{
    auto count = [](const std::vector<Entry> &entries, const char *prefix) {
        return std::count_if(entries.begin(), entries.end(),
                             [&](const Entry &e) { return e.name.rfind(prefix, 0) == 0; });
    };
    // 477 VexUtil entry points plus 16 extras (array allocator, listener
    // add and remove, face-neighbour reference, data-set aux data, dynamic
    // label callbacks, contour group levels, geometry draw order, clipping
    // and style reads, style-name identifiers both ways).
    EXPECT_EQ(kUtil.size(), 493u);
    EXPECT_EQ(count(kUtil, "VexUtil"), 493);
    // 44 VexEng entry points plus the engine's life number.
    EXPECT_EQ(kEng.size(), 45u);
    EXPECT_EQ(count(kEng, "VexEng"), 45);
    // 44 VexApp entry points plus the registrations of add-on loaders and
    // writers.
    EXPECT_EQ(kApp.size(), 46u);
    EXPECT_EQ(count(kApp, "VexApp"), 46);

    std::vector<std::string> names;
    for (const auto &e : allEntries())
        names.push_back(e.name);
    std::sort(names.begin(), names.end());
    EXPECT_EQ(std::adjacent_find(names.begin(), names.end()), names.end()) << "duplicate name";
}

TEST(FunctionTable, LibraryTableMatchesTheHeaders)
{
    const auto table = vxsdkbase::testing::functionTable();
    const auto all = allEntries();
    ASSERT_EQ(table.size(), all.size());
    for (size_t i = 0; i < all.size(); ++i) {
        EXPECT_EQ(table[i].name, all[i].name);
        EXPECT_EQ(table[i].real, all[i].real) << all[i].name;
        EXPECT_FALSE(table[i].area.empty());
    }
}

TEST(FunctionTable, EveryFunctionIsExportedAndRealOnesAreNotStubs)
{
    for (const auto &e : allEntries()) {
        void *address = lookup(e.name);
        ASSERT_NE(address, nullptr) << e.name << " is not exported";
        if (e.real)
            EXPECT_FALSE(vxsdkbase::testing::isDefaultStub(address)) << e.name << " is marked real but is a stub";
        else
            EXPECT_TRUE(vxsdkbase::testing::isDefaultStub(address)) << e.name << " is marked default but is not a stub";
    }
}

namespace {

// A default body ignores its arguments, so calling it through a pointer
// without arguments is safe on this platform's calling convention.
using NoArgs = void (*)();

const Entry *firstDefault()
{
    static const std::vector<Entry> all = allEntries();
    for (const auto &e : all)
        if (!e.real)
            return &e;
    return nullptr;
}

} // namespace

TEST(FunctionTable, DefaultFunctionLogsOnceWithoutStrictMode)
{
    const Entry *e = firstDefault();
    if (!e)
        GTEST_SKIP() << "every function is real";
    StrictSwitch off(nullptr);
    vxsdkbase::testing::clearDefaultsReported();
    auto fn = reinterpret_cast<NoArgs>(lookup(e->name));
    fn();
    fn();
    const auto reported = vxsdkbase::testing::defaultsReported();
    ASSERT_EQ(reported.size(), 1u);
    EXPECT_EQ(reported[0], e->name);
}

TEST(FunctionTable, DefaultAnswersItsDefaultResult)
{
    if (!vxsdkbase::testing::isDefaultStub(reinterpret_cast<const void *>(&VexUtilExtendedScatterSymbolGetManager)))
        GTEST_SKIP() << "VexUtilExtendedScatterSymbolGetManager is real";
    StrictSwitch off(nullptr);
    EXPECT_EQ(VexUtilExtendedScatterSymbolGetManager(), nullptr);
}

TEST(FunctionTableDeathTest, DefaultFunctionAbortsInStrictMode)
{
    const Entry *e = firstDefault();
    if (!e)
        GTEST_SKIP() << "every function is real";
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    auto fn = reinterpret_cast<NoArgs>(lookup(e->name));
    EXPECT_DEATH(
        {
            setenv("VXSDKBASE_STRICT", "1", 1);
            fn();
        },
        "not yet implemented: " + e->name);
}
