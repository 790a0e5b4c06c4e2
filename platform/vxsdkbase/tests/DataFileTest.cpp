// The engine's own data files: write and read back, journal state, and
// files that are damaged or lie about their sizes.
#include "DataFixtures.h"

#include <vxsdkbase_testsupport/EngineHelpers.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <tuple>

using namespace vxtest;
namespace fs = std::filesystem;

namespace {

class DataFile : public EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        initWithFrame();
    }

    std::string path(const std::string &name) const { return (fs::path(home_) / name).string(); }

    bool write(const std::string &file) { return writeDataSet(file); }

    bool read(const std::vector<std::string> &files, LgIndex_t includeData = 1, LgIndex_t plotType = 0)
    {
        StringList_s *list = names(files);
        ArgList_s *a = VexUtilArgListAlloc();
        VexUtilArgListAppendStringList(a, "FileNamesOrInstructions", list);
        VexUtilArgListAppendInt(a, "ResetStyle", 1);
        VexUtilArgListAppendInt(a, "IncludeData", includeData);
        if (plotType)
            VexUtilArgListAppendInt(a, "InitialPlotType", plotType);
        const bool ok = VexUtilDataSetReadX(a) == TRUE;
        VexUtilArgListDealloc(&a);
        VexUtilStringListDealloc(&list);
        return ok;
    }

};

VexBoolean_t loadSevens(FieldData_s *fd)
{
    std::vector<float> v(static_cast<size_t>(VexUtilDataValueGetCountByRef(fd)), 7.0f); // a float variable
    VexUtilDataValueArraySetByRef(fd, 1, static_cast<LgIndex_t>(v.size()), v.data());
    return TRUE;
}

TEST_F(DataFile, WrittenDataReadsBackWhole)
{
    makeBrickFixture();
    // Assigned face neighbours, a strand, a bit variable, and values that
    // come on demand are written too.
    ArgList_s *a = VexUtilArgListAlloc();
    VexUtilArgListAppendInt(a, "Zone", 1);
    VexUtilArgListAppendInt(a, "AutoAssignFN", 1);
    ASSERT_EQ(VexUtilDataFaceNbrBeginAssignX(a), TRUE);
    VexUtilArgListDealloc(&a);
    ASSERT_EQ(VexUtilDataFaceNbrEndAssign(), TRUE);
    ASSERT_TRUE(addZoneX("Line\nwith a break", ZoneType_Ordered, 3, 1, 1, {2, 6, 5, 1}, {1, 1, 1, 1}));
    setValues(2, 1, {0.25, -1e300, 3});
    setValues(2, 2, {1, 0, 1});
    ASSERT_EQ(VexUtilDataValueCustomLOD(2, 4, &loadSevens, nullptr, nullptr, nullptr, nullptr, 0), TRUE);
    ASSERT_EQ(VexUtilDataSetSetTitle("Title \\ with\nbreaks"), TRUE);
    const auto neighbours = vxsdkbase::testing::faceNeighbours(1);

    const std::string file = path("bricks.plt");
    EXPECT_EQ(VexUtilDataSetJournalIsValid(), FALSE);
    ASSERT_TRUE(write(file)) << vxsdkbase::testing::lastErrorMessage();
    EXPECT_EQ(VexUtilDataSetJournalIsValid(), TRUE);
    EXPECT_EQ(std::distance(fs::directory_iterator(home_), fs::directory_iterator()), 1) << "no temporary left";

    ASSERT_EQ(VexUtilFrameCreateNew(FALSE, 0, 0, 0, 0), TRUE);
    EventLog log;
    ASSERT_TRUE(read({file}, 1, PlotType_Cartesian3D)) << vxsdkbase::testing::lastErrorMessage();
    EXPECT_EQ(log.kinds().back(), StateChange_CompleteReset);
    EXPECT_EQ(VexUtilFrameGetPlotType(), PlotType_Cartesian3D);
    EXPECT_EQ(VexUtilDataSetJournalIsValid(), TRUE);
    EngineText title, zone;
    VexUtilDataSetGetInfo(title.out(), nullptr, nullptr);
    EXPECT_EQ(title.str(), "Title \\ with\nbreaks");
    ASSERT_EQ(VexUtilDataSetGetNumZones(), 2);
    ASSERT_EQ(VexUtilZoneGetName(2, zone.out()), TRUE);
    EXPECT_EQ(zone.str(), "Line\nwith a break");
    EXPECT_EQ(VexUtilZoneGetType(1), ZoneType_FEBrick);
    EXPECT_EQ(getValues(1, 1), (std::vector<double>{0, 1, 2, 0, 1, 2, 0, 1, 2, 0, 1, 2}));
    EXPECT_EQ(getValues(1, 4), (std::vector<double>{1, 2}));
    EXPECT_EQ(VexUtilDataNodeGetByRef(VexUtilDataNodeGetReadableRef(1), 2, 7), latticeNode(2, 1, 1));
    EXPECT_EQ(vxsdkbase::testing::faceNeighbours(1), neighbours);
    EXPECT_EQ(getValues(2, 1), (std::vector<double>{0.25, -1e300, 3}));
    EXPECT_EQ(VexUtilDataValueGetType(2, 2), FieldDataType_Bit);
    EXPECT_EQ(getValues(2, 2), (std::vector<double>{1, 0, 1}));
    EXPECT_EQ(getValues(2, 3), (std::vector<double>{0, 0, 0}));
    EXPECT_EQ(getValues(2, 4), (std::vector<double>{7, 7, 7}));

    // A change makes the journal invalid; suspended marking does not.
    VexUtilDataSetSuspendMarking(TRUE);
    setValues(2, 3, {1, 1, 1});
    VexUtilDataSetSuspendMarking(FALSE);
    EXPECT_EQ(VexUtilDataSetJournalIsValid(), TRUE);
    setValues(2, 3, {2, 2, 2});
    EXPECT_EQ(VexUtilDataSetJournalIsValid(), FALSE);

    // Two files: the second adds its zones.
    ASSERT_TRUE(read({file, file}));
    EXPECT_EQ(VexUtilDataSetGetNumZones(), 4);
    // Without data nothing changes.
    ASSERT_TRUE(read({file}, 0));
    EXPECT_EQ(VexUtilDataSetGetNumZones(), 4);
}

// What the data set holds, as far as a file keeps it: zone shapes, every
// variable's type, location and load status, the values of variables that
// hold any, and the node maps.
struct Snapshot {
    struct Zone {
        ZoneType_e type;
        LgIndex_t i, j, k;
        std::vector<FieldDataType_e> types;
        std::vector<ValueLocation_e> locations;
        std::vector<int32_t> status;
        std::vector<std::vector<double>> values;
        std::vector<LgIndex_t> nodes;
        bool operator==(const Zone &o) const
        {
            return std::tie(type, i, j, k, types, locations, status, values, nodes) ==
                   std::tie(o.type, o.i, o.j, o.k, o.types, o.locations, o.status, o.values, o.nodes);
        }
    };
    std::vector<Zone> zones;
    bool operator==(const Snapshot &o) const { return zones == o.zones; }
};

Snapshot snapshot()
{
    Snapshot s;
    const VexEntIndex_t vars = VexUtilDataSetGetNumVars();
    for (VexEntIndex_t z = 1; z <= VexUtilDataSetGetNumZones(); ++z) {
        Snapshot::Zone zone{VexUtilZoneGetType(z), 0, 0, 0, {}, {}, {}, {}, {}};
        VexUtilZoneGetIJK(z, &zone.i, &zone.j, &zone.k);
        for (VexEntIndex_t v = 1; v <= vars; ++v) {
            zone.types.push_back(VexUtilDataValueGetType(z, v));
            zone.locations.push_back(VexUtilDataValueGetLocation(z, v));
            // The status comes first: reading values would make them.
            zone.status.push_back(VexUtilVarGetStatus(z, v));
            zone.values.push_back(zone.status.back() != 0 ? getValues(z, v) : std::vector<double>{});
        }
        if (zone.type != ZoneType_Ordered) {
            const NodeMap_s *map = VexUtilDataNodeGetReadableRef(z);
            const int32_t corners = zone.type == ZoneType_FEBrick ? 8 : 0;
            for (LgIndex_t e = 1; e <= zone.j; ++e)
                for (int32_t c = 1; c <= corners; ++c)
                    zone.nodes.push_back(VexUtilDataNodeGetByRef(map, e, c));
        }
        s.zones.push_back(std::move(zone));
    }
    return s;
}

// Zones whose variables hold no values are written without value bytes and
// must read back however many nodes they declare.
TEST_F(DataFile, ZonesWithoutValuesReadBack)
{
    struct Case {
        const char *what;
        void (*build)();
        int valuesAbsent; // variables, over all zones, that hold no values
    };
    const Case cases[] = {
        {"a zone whose variables hold no values",
         [] {
             ASSERT_TRUE(createDataSet("Fixture", {"X", "Y", "Z", "P"}));
             ASSERT_TRUE(addZoneX("Block", ZoneType_Ordered, 3, 2, 2, {1, 1, 1, 2}, {1, 1, 1, 0}, true));
         },
         4},
        {"a large zone without values before a small zone with values",
         [] {
             ASSERT_TRUE(createDataSet("Two", {"X", "P"}));
             ASSERT_TRUE(addZoneX("Empty", ZoneType_Ordered, 100, 100, 10, {}, {}, true));
             ASSERT_TRUE(addZoneX("Small", ZoneType_Ordered, 2, 1, 1));
             setValues(2, 1, {1, 2});
             setValues(2, 2, {3, 4});
         },
         2},
        {"a brick zone of many nodes without values",
         [] {
             ASSERT_TRUE(createDataSet("Brick", {"X"}));
             ASSERT_TRUE(addZoneX("Brick", ZoneType_FEBrick, 100000, 1, 1, {}, {}, true));
             NodeMap_s *map = VexUtilDataNodeGetWritableRef(1);
             for (int32_t c = 1; c <= 8; ++c)
                 VexUtilDataNodeSetByRef(map, 1, c, 99990 + c);
         },
         1},
        {"a variable without values beside variables with values",
         [] {
             makeOrderedFixture();
             ArgList_s *a = VexUtilArgListAlloc();
             VexUtilArgListAppendString(a, "Name", "Sw");
             VexUtilArgListAppendInt(a, "DeferVarCreation", 1);
             ASSERT_EQ(VexUtilDataSetAddVarX(a), TRUE);
             VexUtilArgListDealloc(&a);
         },
         1},
    };
    for (const auto &c : cases) {
        c.build();
        const Snapshot before = snapshot();
        int absent = 0;
        for (const auto &z : before.zones)
            absent += static_cast<int>(std::count(z.status.begin(), z.status.end(), 0));
        ASSERT_EQ(absent, c.valuesAbsent) << c.what;

        const std::string file = path("novalues.plt");
        ASSERT_TRUE(write(file)) << c.what << ": " << vxsdkbase::testing::lastErrorMessage();
        VexUtilLastErrorMessageClear();
        if (!read({file})) {
            ADD_FAILURE() << c.what << ": " << vxsdkbase::testing::lastErrorMessage();
            continue;
        }
        EXPECT_TRUE(snapshot() == before) << c.what;
        // Written again, the file is the same.
        const std::string again = path("again.plt");
        ASSERT_TRUE(write(again)) << c.what;
        EXPECT_EQ(testsupport::readFile(again), testsupport::readFile(file)) << c.what;
    }
}

TEST_F(DataFile, DamagedFilesAreRefusedAndTheDataSetStays)
{
    makeOrderedFixture();
    const std::string good = path("good.plt");
    ASSERT_TRUE(write(good));
    const std::string text = testsupport::readFile(good);
    const size_t end = text.find("end\n") + 4;
    struct Case {
        const char *what;
        std::string contents;
        const char *reason = ""; // what the error must say, where it matters
    };
    const std::string header = "#!VXDATA 1\ntitle t\nvariables 0\nzones 1\n";
    const std::vector<Case> cases = {
        {"not a data file", "hello\n"},
        {"empty", ""},
        {"cut inside the values", text.substr(0, end + 40)},
        {"cut inside the header", text.substr(0, end - 10)},
        {"a zone larger than the file",
         "#!VXDATA 1\ntitle t\nvariables 1\nV\nzones 1\nzone 0 100000 100000 100000 0 0 0 0 big\nvalues 2:1:1\nend\n"},
        {"an element count larger than the file",
         "#!VXDATA 1\ntitle t\nvariables 0\nzones 1\nzone 4 8 4000000000000 1 0 0 0 0 bricks\nvalues\nend\n"},
        {"a variable count larger than the file", "#!VXDATA 1\ntitle t\nvariables 99999999\n"},
        {"an unknown field data type",
         "#!VXDATA 1\ntitle t\nvariables 1\nV\nzones 1\nzone 0 1 1 1 0 0 0 0 z\nvalues 9:1:1\nend\nxxxxxxxx"},
        {"a node beyond the zone",
         "#!VXDATA 1\ntitle t\nvariables 0\nzones 1\nzone 5 2 1 1 0 0 0 0 seg\nvalues\nend\n" +
             std::string("\x05\0\0\0\0\0\0\0\x00\0\0\0\0\0\0\0", 16)},
        // A million cells with six neighbours each are 24 MB, more than the
        // file holds: refused before anything is allocated.
        {"face neighbours of an ordered zone larger than the file",
         header + "zone 0 100 100 100 0 0 0 1 cube\nvalues\nend\n" + std::string(125000, '\0'),
         "zone 1: the zone is larger than the file"},
        {"face neighbours of a finite-element zone larger than the file",
         header + "zone 4 8 1000 1 0 0 0 1 bricks\nvalues\nend\n" + std::string(8 * 8 * 1000, '\0'),
         "zone 1: the zone is larger than the file"},
        // A zone without values needs no bytes, the zone after it still does.
        {"values after a zone without values larger than the file",
         "#!VXDATA 1\ntitle t\nvariables 1\nV\nzones 2\nzone 0 100000 100000 100 0 0 0 0 empty\nvalues 2:1:0\n"
         "zone 0 1000 1 1 0 0 0 0 full\nvalues 2:1:1\nend\n" +
             std::string(16, '\0'),
         "zone 2: the file ends inside the values"},
        {"an unknown zone type", header + "zone 9 1 1 1 0 0 0 0 z\nvalues\nend\n",
         "zone 1: zone type 9 is not a zone type"},
        {"a negative zone type", header + "zone -1 1 1 1 0 0 0 0 z\nvalues\nend\n",
         "zone 1: zone type -1 is not a zone type"},
        {"a zone type beyond 32 bits", header + "zone 4294967296 1 1 1 0 0 0 0 z\nvalues\nend\n",
         "zone 1: zone type 4294967296 is not a zone type"},
        {"a polygon zone of too many nodes per element",
         header + "zone 6 3 1 9223372036854775807 0 0 0 0 poly\nvalues\nend\n" + std::string(64, '\0'),
         "zone 1: the zone is larger than the file"},
    };
    for (const auto &c : cases) {
        const std::string file = path("bad.plt");
        testsupport::writeFile(file, c.contents);
        VexUtilLastErrorMessageClear();
        EXPECT_FALSE(read({file})) << c.what;
        EXPECT_NE(vxsdkbase::testing::lastErrorMessage().find("bad.plt"), std::string::npos) << c.what;
        EXPECT_NE(vxsdkbase::testing::lastErrorMessage().find(c.reason), std::string::npos)
            << c.what << ": " << vxsdkbase::testing::lastErrorMessage();
        EXPECT_EQ(VexUtilDataSetGetNumVars(), 4) << c.what;
        EXPECT_EQ(VexUtilDataValueGetByZoneVar(1, 4, 12), 21.0) << c.what;
    }
    EXPECT_FALSE(read({path("missing.plt")}));
    EXPECT_FALSE(read({}));
    // Files with other variables cannot be joined.
    ASSERT_TRUE(createDataSet("Other", {"A"}));
    const std::string other = path("other.plt");
    ASSERT_TRUE(write(other));
    EXPECT_FALSE(read({good, other}));
    EXPECT_FALSE(write(path("no/such/folder/x.plt")));
}

} // namespace
