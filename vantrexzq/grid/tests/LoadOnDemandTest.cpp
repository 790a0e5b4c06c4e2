// Connection values read from the grid when the engine first needs them:
// the entries the zone draws land at positions 1, 2, ..., a refused
// registration throws, the values come again after an unload, and the
// records end with the variable, the zone or the grid.
#include "GridFixtures.h"

#include <zqgrid/GridDataRecord.h>
#include <zqgrid/LoadOnDemand.h>

#include <zqcore/EngineLock.h>

#include <vxsdkbase_testsupport/EngineHelpers.h>

#include <gtest/gtest.h>

#include <memory>
#include <new>
#include <vector>

using namespace vantrexzq;
using gridtest::ValueGrid;
using Values = std::vector<double>;

namespace {

// A grid whose connection arrays hold 1000 x geometry + 100 x array +
// entry (1-based), `connections` entries each.
class ConnectionValueGrid : public ValueGrid {
public:
    int connections = 10;
    int reads = 0;

    int readValues35(int g, int entry, std::vector<float>& values) override
    {
        ++reads;
        values.resize(static_cast<std::size_t>(connections));
        for (int n = 0; n < connections; ++n)
            values[static_cast<std::size_t>(n)] = static_cast<float>(1000 * g + 100 * entry + n + 1);
        return connections;
    }
};

// Face flags with bit 0x40 on the 1-based entries listed; other bits on
// the rest show that only the drawn bit counts.
std::vector<std::int16_t> drawnAt(std::size_t count, const std::vector<int>& entries)
{
    std::vector<std::int16_t> flags(count, 0);
    for (std::size_t n = 0; n < count; ++n)
        flags[n] = static_cast<std::int16_t>(n % 2 == 0 ? 0x3F : 0x80);
    for (const int entry : entries)
        flags[static_cast<std::size_t>(entry - 1)] = static_cast<std::int16_t>(0x40 | 8);
    return flags;
}

class LoadOnDemandValues : public gridtest::GridEngineTest {
protected:
    void SetUp() override
    {
        gridtest::GridEngineTest::SetUp();
        // Zone 1 of 10 points; variable 4 takes the connection values.
        buildDataSet({"X", "Y", "Z", "V"}, {{"NNC", 10, 1, 1, ZoneType_Ordered}});
        GridGeometry* geometry = grid.getOrCreateGeometry(0);
        ASSERT_TRUE(geometry->allocateFaces(10));
        geometry->getFaceFlags(true) = drawnAt(10, {2, 5, 9});
        geometry->getFaceFlags(false) = drawnAt(10, {1, 4, 10});
    }

    static void registerValues(int zone, int variable, int zoneKind, OpGrid& grid, int arrayIndex = 3)
    {
        ZQAppLock lock;
        registerCustomLoadOnDemand(zone, variable, zoneKind, grid, 0, arrayIndex);
    }

    static bool unload(VexEntIndex_t zone, VexEntIndex_t variable)
    {
        ZQAppLock lock;
        return VexUtilDataValueUnload(zone, variable) == TRUE;
    }

    static int status(VexEntIndex_t zone, VexEntIndex_t variable)
    {
        ZQAppLock lock;
        return VexUtilVarGetStatus(zone, variable);
    }

    ConnectionValueGrid grid;
};

TEST_F(LoadOnDemandValues, TheZoneKindChoosesTheSideWhoseDrawnEntriesAreWritten)
{
    struct Case {
        int zoneKind;
        Values expected;
    };
    const Case cases[] = {
        // Entries 2, 5 and 9 of array 3 at positions 1 to 3.
        {1, {302, 305, 309, 0, 0, 0, 0, 0, 0, 0}},
        // The second side: entries 1, 4 and 10.
        {2, {301, 304, 310, 0, 0, 0, 0, 0, 0, 0}},
        {0, Values(10, 0.0)},
        {3, Values(10, 0.0)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.zoneKind);
        registerValues(1, 4, c.zoneKind, grid);
        EXPECT_EQ(4, status(1, 4)) << "nothing read at the registration";
        EXPECT_EQ(c.expected, values(1, 4));
        EXPECT_EQ(1, status(1, 4));
    }
}

TEST_F(LoadOnDemandValues, ValuesComeAgainAfterTheEngineDroppedThem)
{
    registerValues(1, 4, 1, grid);
    EXPECT_EQ(0, grid.reads);
    const Values first = values(1, 4);
    EXPECT_EQ(1, grid.reads);
    values(1, 4);
    EXPECT_EQ(1, grid.reads) << "loaded values are not read again";

    ASSERT_TRUE(unload(1, 4));
    EXPECT_EQ(4, status(1, 4));
    EXPECT_EQ(first, values(1, 4));
    EXPECT_EQ(2, grid.reads);
}

TEST_F(LoadOnDemandValues, AnArrayShorterOrLongerThanTheFlagsWritesWhatBothHave)
{
    registerValues(1, 4, 1, grid);
    grid.connections = 6; // entry 9 has no value
    EXPECT_EQ((Values{302, 305, 0, 0, 0, 0, 0, 0, 0, 0}), values(1, 4));
    ASSERT_TRUE(unload(1, 4));
    grid.connections = 40;
    EXPECT_EQ((Values{302, 305, 309, 0, 0, 0, 0, 0, 0, 0}), values(1, 4));
}

TEST_F(LoadOnDemandValues, MoreDrawnEntriesThanTheZoneHoldsStopAtItsLastValue)
{
    grid.getGeometry(0)->getFaceFlags(true) = std::vector<std::int16_t>(10, 0x40);
    ZQAppLock lock;
    ASSERT_EQ(TRUE, VexUtilDataSetAddZone("SMALL", 4, 1, 1, ZoneType_Ordered, nullptr));
    registerCustomLoadOnDemand(2, 4, 1, grid, 0, 3);
    EXPECT_EQ((Values{301, 302, 303, 304}), values(2, 4));
}

TEST_F(LoadOnDemandValues, ARefusedRegistrationThrowsAndKeepsNothing)
{
    registerValues(1, 4, 1, grid);
    const Values loaded = values(1, 4);
    struct Case {
        int zone;
        int variable;
    };
    for (const Case& c : {Case{7, 4}, Case{1, 9}, Case{0, 4}}) {
        SCOPED_TRACE(std::to_string(c.zone) + "/" + std::to_string(c.variable));
        EXPECT_THROW(registerValues(c.zone, c.variable, 1, grid), std::bad_alloc);
    }
    // The registration in place is untouched.
    EXPECT_EQ(1, status(1, 4));
    EXPECT_EQ(loaded, values(1, 4));
    EXPECT_EQ(1, grid.reads);
}

// The records go with the variable, the zone or a later registration; the
// memory checkers see none of them left.
TEST_F(LoadOnDemandValues, TheEngineDeletesTheRecordWithTheVariableOrTheZone)
{
    registerValues(1, 4, 1, grid);
    registerValues(1, 4, 2, grid); // replaces the first
    EXPECT_EQ((Values{301, 304, 310, 0, 0, 0, 0, 0, 0, 0}), values(1, 4));
    registerValues(1, 3, 1, grid); // never loaded
    {
        ZQAppLock lock;
        const testsupport::EngineSet variables{4};
        ASSERT_EQ(TRUE, VexUtilDataSetDeleteVar(variables.get()));
    }
    {
        ZQAppLock lock;
        const testsupport::EngineSet zones{1};
        ASSERT_EQ(TRUE, VexUtilDataSetDeleteZone(zones.get()));
        EXPECT_EQ(0, VexUtilDataSetGetNumZones());
    }
    EXPECT_EQ(1, grid.reads);
}

// Values that cannot be had fail the load: the engine gives no values, not
// zeros, and asks again next time.
TEST_F(LoadOnDemandValues, NothingReadOrAGridThatIsGoneFailsTheLoad)
{
    grid.connections = 0;
    registerValues(1, 4, 1, grid);
    EXPECT_TRUE(values(1, 4).empty());
    EXPECT_EQ(4, status(1, 4));
    grid.connections = 10;
    EXPECT_EQ((Values{302, 305, 309, 0, 0, 0, 0, 0, 0, 0}), values(1, 4));

    {
        ZQAppLock lock;
        registerCustomLoadOnDemand(1, 4, 1, grid, 1, 3); // no geometry 1
    }
    EXPECT_TRUE(values(1, 4).empty());

    auto gone = std::make_unique<ConnectionValueGrid>();
    gone->getOrCreateGeometry(0)->allocateFaces(10);
    gone->getGeometry(0)->getFaceFlags(true) = drawnAt(10, {1});
    registerValues(1, 4, 1, *gone);
    gone.reset();
    EXPECT_TRUE(values(1, 4).empty());
    EXPECT_EQ(4, status(1, 4));
}

// A grid with connection values registers them on the connection zones it
// draws: each zone receives the values of the connections it shows.
class ConnectionZoneValues : public gridtest::GridEngineTest {};

TEST_F(ConnectionZoneValues, ConnectionVariablesOfAGridLoadTheirDrawnConnections)
{
    ConnectionValueGrid nnc;
    nnc.connections = 3;
    nnc.lattice(0, 2, 2, 1);
    nnc.computeExtents();
    nnc.setNncData(true);
    // Three connections across I, one of them a duplicate on each side
    // and not drawn there: the second on the first side, the third on the
    // second.
    GridGeometry* main = nnc.getGeometry(0);
    ASSERT_TRUE(main->allocateFaces(3));
    main->getFaceCells(true) = {1, 1, 3};
    main->getFaceCells(false) = {2, 2, 4};
    main->getFaceFlags(true) = {8, 8 | 128, 8};
    main->getFaceFlags(false) = {1, 1, 1 | 128};
    nnc.recordVariableRange("TRANNNC", 0, 1);
    ASSERT_TRUE(nnc.addVolumeZones());
    ASSERT_EQ(1u, zoneNames().size());
    ASSERT_EQ(2, nnc.addConnectionZones(1));
    ASSERT_TRUE(nnc.addConnectionVariables());
    const int variable = nnc.getConnectionValueList().firstVariable;
    EXPECT_EQ(0, nnc.reads);
    struct Case {
        VexEntIndex_t zone;
        Values expected;
    };
    for (const Case& c : {Case{2, {1, 3, 0}}, Case{3, {1, 2, 0}}}) {
        const Values read = values(c.zone, static_cast<VexEntIndex_t>(variable));
        ASSERT_GE(read.size(), 3u);
        EXPECT_EQ(c.expected, Values(read.begin(), read.begin() + 3)) << "zone " << c.zone;
    }
    EXPECT_EQ(2, nnc.reads);
}

} // namespace
