#include <sr3access/core/SR3DataFile.h>
#include <sr3access/core/SR3File.h>
#include <sr3access/core/TimeSeries.h>
#include <sr3access/core/TimeTable.h>

#include "SR3Fixtures.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

using namespace SR3Core;

namespace {

class RestartChainTest : public testing::Test {
protected:
    std::string folder(const std::string& name)
    {
        const std::string path = folder_.file(name);
        std::filesystem::create_directories(path);
        return path;
    }
    sr3fixtures::TempFolder folder_;
};

TEST_F(RestartChainTest, ParentNamesResolveAgainstTheChildsFolder)
{
    struct Case {
        const char* parentFile; // written under runs/
        const char* attribute;  // the child's "Parent"
        const char* resolved;   // relative to runs/
    };
    const Case cases[] = {
        {"RUN1.sr3", "'RUN1.irf'", "RUN1.sr3"},
        {"RUN1.sr3", "RUN1.rstr.sr3", "RUN1.sr3"},
        {"RUN1.sr3", "RUN1", "RUN1.sr3"},
        {"RUN1.sr3", "D:\\old\\place\\RUN1.irf", "RUN1.sr3"},
        {"RUN1.sr3", "/elsewhere/RUN1.sr3", "RUN1.sr3"},
        {"Run1.SR3", "RUN1.sr3", "Run1.SR3"},
        {"sub/RUN1.sr3", "sub/RUN1", "sub/RUN1.sr3"},
        {"sub/RUN1.sr3", "./sub/../sub/RUN1.sr3", "sub/RUN1.sr3"},
    };
    int n = 0;
    for (const Case& c : cases) {
        const std::string runs = folder("runs" + std::to_string(n++));
        std::filesystem::create_directories(std::filesystem::path(runs + "/" + c.parentFile).parent_path());
        const std::string child = runs + "/RUN2.sr3";
        sr3fixtures::writeRestartChain(runs + "/" + c.parentFile, child, c.attribute);
        SR3File file(child);
        ASSERT_TRUE(file.open(0)) << c.attribute;
        EXPECT_EQ(file.getParentPath(), runs + "/" + c.resolved) << c.attribute;
        ASSERT_NE(file.parentRun(), nullptr) << c.attribute;
        const std::vector<ParentChainEntry> chain = file.getParentChain();
        ASSERT_EQ(chain.size(), 1u);
        EXPECT_TRUE(chain[0].parentOpened);
        EXPECT_EQ(chain[0].restartTimestep, 2);
    }
}

TEST_F(RestartChainTest, MissingParentsAndCyclesAreRefused)
{
    const std::string runs = folder("runs");
    const std::string child = runs + "/RUN2.sr3";
    sr3fixtures::writeRestartChain(runs + "/OTHER.sr3", child, "RUN1.sr3");
    try {
        SR3File file(child);
        file.open(0);
        FAIL();
    } catch (const SR3Exception& e) {
        EXPECT_EQ(std::string(e.what()),
                  "Unable to open " + child + " (reason: Parent run " + runs + "/RUN1.sr3 does not exist)");
    }

    // A run that names itself, and two runs that name each other.
    sr3fixtures::writeRestartChain(runs + "/SELF.sr3", runs + "/SELF.sr3", "SELF");
    try {
        SR3File file(runs + "/SELF.sr3");
        file.open(0);
        FAIL();
    } catch (const SR3Exception& e) {
        EXPECT_NE(std::string(e.what()).find("The restart chain returns to"), std::string::npos) << e.what();
    }
    sr3fixtures::writeRestartChain(runs + "/B.sr3", runs + "/A.sr3", "B");
    {
        sr3fixtures::FixtureWriter w(runs + "/B.sr3");
        w.setRootAttribute("Parent", "A");
        w.masterTimeTable({{0, 0, 0}});
        w.unitsTable(sr3fixtures::FixtureWriter::standardUnits());
    }
    for (const char* start : {"/A.sr3", "/B.sr3"}) {
        SR3File file(runs + start);
        try {
            file.open(0);
            FAIL() << start;
        } catch (const SR3Exception& e) {
            EXPECT_NE(std::string(e.what()).find("The restart chain returns to"), std::string::npos) << e.what();
        }
        EXPECT_FALSE(file.isOpen());
        EXPECT_EQ(file.dataFile()->files()->count(), 0u); // nothing left open
    }
}

TEST_F(RestartChainTest, ParentThatCannotBeOpenedIsLeftOut)
{
    const std::string runs = folder("runs");
    {
        std::ofstream broken(runs + "/RUN1.sr3");
        broken << "not HDF5";
    }
    sr3fixtures::writeRestartChain(runs + "/UNUSED.sr3", runs + "/RUN2.sr3", "RUN1");
    SR3File file(runs + "/RUN2.sr3");
    ASSERT_TRUE(file.open(0));
    EXPECT_EQ(file.parentRun(), nullptr);
    const std::vector<ParentChainEntry> chain = file.getParentChain();
    ASSERT_EQ(chain.size(), 1u);
    EXPECT_FALSE(chain[0].parentOpened);
    EXPECT_EQ(file.getRestartIndex(), 0); // no parent: 0 whatever the table says
}

class OpenChainTest : public RestartChainTest {
protected:
    void SetUp() override
    {
        runs_ = folder("runs");
        sr3fixtures::writeRestartChain(runs_ + "/RUN1.sr3", runs_ + "/RUN2.sr3", "RUN1");
        file_ = std::make_unique<SR3File>(runs_ + "/RUN2.sr3");
        file_->open(0);
    }
    std::string runs_;
    std::unique_ptr<SR3File> file_;
};

TEST_F(OpenChainTest, TimeStepsAndTablesCombineOverTheChain)
{
    EXPECT_EQ(file_->getRestartIndex(), 3);
    std::vector<uint32_t> indexes;
    for (const TimeStepStruct& row : file_->getMasterTimeTable()->combinedRows())
        indexes.push_back(row.index);
    EXPECT_EQ(indexes, (std::vector<uint32_t>{0, 1, 2, 3, 4, 5, 6, 7}));
    EXPECT_EQ(file_->dataFile(), file_->parentRun()->dataFile());
    EXPECT_EQ(file_->dataFile()->files()->count(), 2u);
}

TEST_F(OpenChainTest, TimeSeriesTakeTheParentsEarlierValues)
{
    EXPECT_EQ(file_->getAvailableOriginTypes(), (std::vector<int32_t>{OriginWells, OriginLayers}));
    std::shared_ptr<TimeSeries> wells = file_->getTimeSeries(OriginWells);
    EXPECT_EQ(wells->getOrigins(), (std::vector<std::string>{"P1", "NEW", "OLD"}));
    EXPECT_EQ(wells->getTimesteps(), (std::vector<uint32_t>{0, 1, 2, 3, 4, 5, 6, 7}));
    const TimeValues p1 = wells->getTimeValuesByName("P1", "Oil Rate SC");
    EXPECT_EQ(p1.timesteps, (std::vector<uint32_t>{0, 1, 2, 3, 4, 5, 6, 7}));
    EXPECT_EQ(p1.values, (std::vector<double>{0, 10, 20, 1030, 1040, 1050, 1060, 1070}));
    const TimeValues old = wells->getTimeValuesByName("OLD", "Oil Rate SC");
    EXPECT_EQ(old.timesteps, (std::vector<uint32_t>{0, 1, 2}));
    EXPECT_EQ(old.values, (std::vector<double>{1, 11, 21}));
    const TimeValues fresh = wells->getTimeValuesByName("NEW", "Oil Rate SC");
    EXPECT_EQ(fresh.timesteps.front(), 3u);
}

TEST_F(OpenChainTest, SpatialPropertiesBeforeTheRestartComeFromTheParent)
{
    std::vector<SpatialProperty> properties = file_->getSpatialProperties();
    ASSERT_GE(properties.size(), 2u);
    auto byName = [&properties](const std::string& name) {
        for (SpatialProperty& p : properties)
            if (p.name == name)
                return &p;
        return static_cast<SpatialProperty*>(nullptr);
    };
    SpatialProperty* pressure = byName("Pressure");
    ASSERT_TRUE(pressure);
    EXPECT_EQ(pressure->timesteps, (std::vector<uint32_t>{0, 2, 3, 6}));
    EXPECT_EQ(file_->getSpatialPropertyData(*pressure, 2), (std::vector<float>{200.0f, 201.0f}));
    EXPECT_EQ(file_->getSpatialPropertyData(*pressure, 6), (std::vector<float>{600.0f, 601.0f}));
    SpatialProperty* porosity = byName("Porosity");
    ASSERT_TRUE(porosity);
    EXPECT_EQ(porosity->timesteps, (std::vector<uint32_t>{0}));
    EXPECT_EQ(properties.back().name, "Porosity"); // parent-only properties come last
    EXPECT_EQ(file_->getTimestepsForAllSpatialProperties(), (std::vector<uint32_t>{0, 2, 3, 6}));
    EXPECT_EQ(file_->getTimestepsForGridDefinitions(), (std::vector<uint32_t>{0, 3}));
}

TEST_F(OpenChainTest, WellsTakeTheParentsRowsBeforeTheRestart)
{
    ASSERT_EQ(file_->getNumberOfWells(), 3u);
    EXPECT_EQ(file_->getWellByIndex(0)->name(), "P1");
    EXPECT_EQ(file_->getWellByIndex(1)->name(), "OLD");
    EXPECT_EQ(file_->getWellByIndex(2)->name(), "NEW");
    const std::shared_ptr<Well> p1 = file_->getWellByName("P1");
    EXPECT_EQ(p1->parents(), (std::map<uint32_t, std::string>{{0, "G1"}, {3, "G3"}}));
    EXPECT_EQ(p1->getPathTimesteps(), (std::vector<uint32_t>{0})); // the parent's path
    EXPECT_EQ(file_->getNumberOfDefinedWells(0), 2);
    EXPECT_EQ(file_->getNumberOfDefinedWells(3), 3);
}

} // namespace
