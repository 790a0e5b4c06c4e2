#include <sr3access/core/CompoundTimeSeries.h>
#include <sr3access/core/FlexWellTimeSeries.h>
#include <sr3access/core/SR3File.h>
#include <sr3access/core/TimeTable.h>

#include "SR3Fixtures.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace SR3Core;

namespace {

const double nan = std::numeric_limits<double>::quiet_NaN();

TEST(WellsTest, WellsFromTheWellAndLayerTables)
{
    sr3fixtures::TempFolder folder;
    sr3fixtures::writeStandardRun(folder.file("std.sr3"));
    SR3File file(folder.file("std.sr3"));
    file.open(0);
    ASSERT_EQ(file.getNumberOfWells(), 3u);
    const std::shared_ptr<Well> p2 = file.getWellByIndex(1);
    EXPECT_EQ(p2->name(), "P2");
    EXPECT_EQ(p2->index(), 1);
    EXPECT_EQ(p2->parents(), (std::map<uint32_t, std::string>{{0, "G1"}, {2, "G2"}}));
    EXPECT_EQ(file.getWellNumber("I1"), 2);
    EXPECT_EQ(file.getWellNumber("X"), -1);
    const std::shared_ptr<Well> p1 = file.getWellByName("P1");
    ASSERT_EQ(p1->getPathTimesteps(), std::vector<uint32_t>{0});
    const WellPath& path = p1->paths().at(0);
    ASSERT_EQ(path.layers.size(), 2u);
    EXPECT_TRUE(path.layers[0].hasGeometry);
    EXPECT_EQ(path.layers[0].entry[2], 1000.0);
    EXPECT_FALSE(path.layers[1].hasGeometry);
    EXPECT_EQ(path.layers[1].connectTo, 1);
    EXPECT_EQ(path.layers[1].address.text, "1,1,2");
    EXPECT_EQ(path.layers[1].address.triples, (std::vector<BlockTriple>{{1, 1, 2}}));
    EXPECT_EQ(path.grid, file.getGridDefinitionAtTimestep(0));
    EXPECT_EQ(path.metaInformation, file.gridMetaInformation());
    EXPECT_EQ(file.getWellByName("I1")->operatingMode(), 1);  // last WELLOPMO value
    EXPECT_EQ(file.getWellByName("P1")->operatingMode(), -1);
    try {
        file.getWellByIndex(3);
        FAIL();
    } catch (const SR3Exception& e) {
        EXPECT_STREQ(e.what(), "Invalid well number (3) requested");
    }
    try {
        file.getWellByName("X");
        FAIL();
    } catch (const SR3Exception& e) {
        EXPECT_STREQ(e.what(), "Invalid well name (X) requested");
    }
    ASSERT_TRUE(file.attachWellStatus());
    EXPECT_EQ(*p2->statusChanges(), (std::vector<uint32_t>{StatusHistory::entry(0, 1), StatusHistory::entry(3, 2)}));
    EXPECT_EQ(*p1->statusChanges(), std::vector<uint32_t>{StatusHistory::entry(0, 1)});
    auto layers = std::dynamic_pointer_cast<LayerTimeSeries>(file.getTimeSeries(OriginLayers));
    EXPECT_TRUE(layers->getOriginsAtTimestep(0).empty());
    EXPECT_EQ(layers->getOriginsAtTimestep(1).front(), "P1{1,1,1}");
}

std::string writeWells(sr3fixtures::TempFolder& folder, const std::string& simulator,
                       const std::vector<std::vector<uint32_t>>& operatingModes)
{
    const std::string path = folder.file(simulator + std::to_string(operatingModes.size()) + ".sr3");
    sr3fixtures::FixtureWriter w(path);
    w.setRootAttribute("Simulator Name", simulator);
    w.masterTimeTable({{0, 0, 0}, {1, 1, 0}, {2, 2, 0}});
    w.unitsTable(sr3fixtures::FixtureWriter::standardUnits());
    w.nameRecords(sr3fixtures::FixtureWriter::standardNameRecords());
    sr3fixtures::SeriesSpec wells;
    wells.timesteps = {0, 1, 2};
    wells.origins = {"W1", "W2"};
    wells.variables = {"WELLOPMO"};
    wells.resize();
    for (size_t t = 0; t < 3; ++t) {
        wells.at(t, 0, 0) = -1.0;
        wells.at(t, 0, 1) = t == 2 ? nan : 1.0;
    }
    w.timeSeries("WELLS", wells);
    w.wellTable({{1, 1, "W1", "G1"}, {1, 2, "W2", "G1"}, {2, 1, "W1", "G2"}});
    if (!operatingModes.empty())
        w.statusHistory("WELLS", "OperatingMode", operatingModes);
    return path;
}

TEST(WellsTest, SimulatorRuleAndOperatingModes)
{
    sr3fixtures::TempFolder folder;
    struct Case {
        const char* simulator;
        std::vector<std::vector<uint32_t>> history;
        uint32_t firstStep;
        int32_t modeW1, modeW2;
    };
    const Case cases[] = {
        {"VELDO", {}, 0, -1, 0},
        {"ZEF", {}, 1, -1, 0},
        {"VELDO", {{StatusHistory::entry(0, 3)}, {StatusHistory::entry(0, 0xFE), StatusHistory::entry(2, 5)}}, 0, 3, 5},
    };
    for (const Case& c : cases) {
        SR3File file(writeWells(folder, c.simulator, c.history));
        file.open(0);
        const std::shared_ptr<Well> w1 = file.getWellByName("W1");
        EXPECT_EQ(w1->getParentTimesteps(), (std::vector<uint32_t>{c.firstStep, 2})) << c.simulator;
        EXPECT_EQ(w1->operatingMode(), c.modeW1);
        EXPECT_EQ(file.getWellByName("W2")->operatingMode(), c.modeW2); // NaN leaves it
        EXPECT_EQ(file.getNumberOfDefinedWells(0), c.firstStep == 0 ? 2 : 0);
    }
}

TEST(WellsTest, LayerStatusAtTimeSteps)
{
    sr3fixtures::TempFolder folder;
    const std::string path = folder.file("layers.sr3");
    {
        sr3fixtures::FixtureWriter w(path);
        std::vector<sr3fixtures::TimeRow> rows;
        for (uint32_t i = 0; i <= 25; ++i)
            rows.push_back({i, double(i), 0});
        w.masterTimeTable(rows);
        w.unitsTable(sr3fixtures::FixtureWriter::standardUnits());
        w.nameRecords(sr3fixtures::FixtureWriter::standardNameRecords());
        sr3fixtures::SeriesSpec layers;
        layers.timesteps = {10, 20};
        layers.origins = {"W{1}", "W{2}", "W{3}", "W{4}", "W{5}", "W{6}"};
        layers.variables = {"STATUS"};
        layers.resize();
        const double at10[] = {0, 0, 0, 0, 0, 0};
        const double at20[] = {0, 1, 2, 3.7, 1.9, nan};
        for (size_t o = 0; o < 6; ++o) {
            layers.at(0, 0, o) = at10[o];
            layers.at(1, 0, o) = at20[o];
        }
        w.timeSeries("LAYERS", layers);
    }
    SR3File file(path);
    file.open(0);
    const std::vector<uint32_t> stored20 = {1, 2, 3, 0, 2, 0};
    EXPECT_EQ(file.getLayerStatusAtTimestep(15), stored20);
    EXPECT_EQ(file.getLayerStatusAtTimestep(20), stored20);
    EXPECT_EQ(file.getLayerStatusAtTimestep(25), stored20);
    EXPECT_EQ(file.getLayerStatusAtTimestep(10), std::vector<uint32_t>(6, 1));
    EXPECT_EQ(file.getLayerStatusAtTimestep(5), std::vector<uint32_t>(6, 0));
}

TEST(WellsTest, ParentWellsGiveTheirEarlierPathsAndStatus)
{
    Well parent(0, "W", 0, 1.0);
    Well child(0, "W", 0, 1.0);
    LayerStruct layer;
    layer.number = 1;
    for (uint32_t t : {0u, 10u, 20u}) {
        layer.timestep = t;
        parent.addLayer(layer);
        parent.addParent(t, "P" + std::to_string(t));
    }
    layer.timestep = 20;
    child.addLayer(layer);
    child.addParent(20, "C20");
    parent.setStatusChanges({StatusHistory::entry(0, 1), StatusHistory::entry(20, 2)});
    child.setStatusChanges({StatusHistory::entry(20, 3), StatusHistory::entry(25, 4)});
    mergeParentWell(child, parent, 20);
    EXPECT_EQ(child.getPathTimesteps(), (std::vector<uint32_t>{0, 10, 20}));
    EXPECT_EQ(child.parents().at(10), "P10");
    EXPECT_EQ(child.parents().at(20), "C20");
    EXPECT_EQ(*child.statusChanges(), (std::vector<uint32_t>{StatusHistory::entry(0, 1), StatusHistory::entry(20, 3),
                                                             StatusHistory::entry(25, 4)}));
    Well empty(1, "E", 0, 1.0);
    empty.addParent(0, "G");
    empty.dropEmptyPaths();
    EXPECT_TRUE(empty.getPathTimesteps().empty());
}

TEST(FlexWellTest, EntriesConnectOverlappingWindows)
{
    FlexWellSegment segment;
    segment.kind = 0;
    FlexWellConnection c;
    c.first = 0;
    c.last = 5;
    segment.connections = {c, c};
    segment.connections[1].first = 8;
    segment.connections[1].last = 9;
    FlexWell flex("F", 20);
    flex.addSegment(segment, {4, 4}, {2, 1});
    ASSERT_EQ(flex.rawEntries().size(), 1u);
    EXPECT_EQ(flex.rawEntries()[0].first, 0);
    EXPECT_EQ(flex.rawEntries()[0].last, 9);
    EXPECT_EQ(flex.rawEntries()[0].origins, (std::vector<uint32_t>{1, 2}));

    FlexWellSegment outer = segment;
    outer.kind = 2;
    outer.connections = {c};
    flex.addSegment(outer, {5}, {3});
    FlexWellSegment inner = segment;
    inner.kind = 1;
    inner.connections = {c};
    inner.connections[0].first = 30;
    inner.connections[0].last = 40;
    flex.addSegment(inner, {6}, {4});
    flex.finish();
    ASSERT_EQ(flex.entries().size(), 2u);
    EXPECT_EQ(flex.entries()[0].wellIndex, 4);
    EXPECT_EQ(flex.entries()[0].connectsTo, -1);
    EXPECT_EQ(flex.entries()[1].wellIndex, 5);
    EXPECT_EQ(flex.entries()[1].connectsTo, 4); // the inner entry overlaps nothing and is left out
    EXPECT_EQ(flex.getPathRecords(),
              (std::vector<std::array<int32_t, 5>>{{4, 0, -1, 0, 9}, {5, 2, 4, 0, 5}}));
    EXPECT_EQ(flex.getOriginIdsAtTimestep(3), (std::vector<uint32_t>{1, 2, 3}));
    EXPECT_EQ(flex.getOriginIdsAtTimestep(8), (std::vector<uint32_t>{1, 2}));
    EXPECT_TRUE(flex.getOriginIdsAtTimestep(10).empty());
}

TEST(FlexWellTest, SegmentsFromStoredLayerValues)
{
    sr3fixtures::TempFolder folder;
    const std::string path = folder.file("flex.sr3");
    {
        sr3fixtures::FixtureWriter w(path);
        std::vector<sr3fixtures::TimeRow> rows;
        for (uint32_t i = 0; i <= 20; ++i)
            rows.push_back({i, double(i), 0});
        w.masterTimeTable(rows);
        w.unitsTable(sr3fixtures::FixtureWriter::standardUnits());
        auto records = sr3fixtures::FixtureWriter::standardNameRecords();
        for (const char* keyword : {"IGLTFWN", "IGLTFWSS", "IGLTFWBT"}) {
            sr3fixtures::NameRecordSpec r;
            r.keyword = keyword;
            r.name = keyword;
            r.type = "I";
            records.push_back(r);
        }
        for (const char* keyword : {"WLENLY", "FLXLYRELEV"}) {
            sr3fixtures::NameRecordSpec r;
            r.keyword = keyword;
            r.name = keyword;
            r.dimensionality = "4";
            r.type = "F";
            records.push_back(r);
        }
        w.nameRecords(records);
        sr3fixtures::SeriesSpec layers;
        layers.timesteps = {0, 5, 10, 15, 20};
        layers.origins = {"A1{1,1,1}", "A1{1,1,2}", "BARE"};
        layers.variables = {"STATUS"};
        layers.resize();
        w.timeSeries("LAYERS", layers);
        sr3fixtures::SeriesSpec flex = layers;
        flex.variables = {"IGLTFWN", "IGLTFWSS", "IGLTFWBT", "WLENLY", "FLXLYRELEV"};
        flex.resize();
        for (size_t t = 0; t < 5; ++t) {
            // Layer 0 in segment 3 until step 10, then segment 4; layer 1 in segment 3
            // throughout; layer 2 in no flex well.
            const double values[3][5] = {{1, t < 2 ? 3.0 : 4.0, 0, 100, -50}, {1, 3, 0, 200, -60}, {0, 0, 0, 0, 0}};
            for (size_t o = 0; o < 3; ++o)
                for (size_t v = 0; v < 5; ++v)
                    flex.at(t, v, o) = values[o][v];
        }
        w.timeSeries("FLEX-WELLS", flex);
        w.stringList("TimeSeries/FLEX-WELLS", "FlexWellNames", {"FW1"});
    }
    SR3File file(path);
    file.open(0);
    auto series = std::dynamic_pointer_cast<FlexWellTimeSeries>(file.getTimeSeries(OriginFlexWells));
    ASSERT_TRUE(series);
    EXPECT_EQ(series->getNumberOfOrigins(), 3u);
    EXPECT_EQ(series->getOrigins(), (std::vector<std::string>{"FW1(Annulus)A1{1,1,1}", "FW1(Annulus)A1{1,1,2}",
                                                              "FW1(Annulus)A1{1,1,1}"}));
    const std::vector<FlexWellSegment>& segments = series->getSegments();
    ASSERT_EQ(segments.size(), 4u);
    EXPECT_FALSE(segments[0].isSet());
    ASSERT_EQ(segments[2].connections.size(), 2u);
    EXPECT_EQ(segments[2].connections[0].first, 0);
    EXPECT_EQ(segments[2].connections[0].last, 9);
    EXPECT_EQ(segments[2].connections[0].wellName, "A1");
    EXPECT_EQ(segments[2].connections[1].last, 20);
    EXPECT_EQ(segments[3].connections[0].first, 10);
    EXPECT_EQ(segments[3].connections[0].last, 20);
    EXPECT_EQ(series->getLengthAndElevation(0), std::make_pair(100.0, -50.0));
    EXPECT_TRUE(std::isnan(series->getLengthAndElevation(3).first));
    // Values of a connection are those of its layer inside the connection's window.
    const TimeValues windowed = series->getTimeValues(2, series->getVariableIndexByKeyword("WLENLY"));
    EXPECT_EQ(windowed.timesteps, (std::vector<uint32_t>{10, 15, 20}));
    EXPECT_EQ(file.getNumberOfFlexWells(), 1u);
    const std::shared_ptr<FlexWell> fw1 = file.getFlexWellByIndex(0);
    ASSERT_TRUE(fw1);
    EXPECT_EQ(fw1->name(), "FW1");
    EXPECT_EQ(file.getFlexWellByIndex(1), nullptr);
    EXPECT_EQ(file.getFlexWellLengthsElevations({1, 7}).size(), 2u);
}

} // namespace
