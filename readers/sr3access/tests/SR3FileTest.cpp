#include <sr3access/core/SR3DataFile.h>
#include <sr3access/core/SR3File.h>
#include <sr3access/core/TimeSeries.h>
#include <sr3access/core/TimeTable.h>
#include <sr3access/core/UnitTable.h>

#include "SR3Fixtures.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iostream>

using namespace SR3Core;
using Mode = SR3DataFile::Mode;

namespace {

std::string openError(const std::string& path)
{
    SR3File file(path);
    try {
        file.open(0);
    } catch (const std::exception& e) {
        EXPECT_FALSE(file.isOpen());
        return e.what();
    }
    return "";
}

TEST(SR3FileTest, StructureChecksAtOpen)
{
    sr3fixtures::TempFolder folder;
    const std::string noGeneral = folder.file("noGeneral.sr3");
    {
        H5::H5File file(noGeneral, H5F_ACC_TRUNC);
        file.createGroup("Other");
    }
    const std::string noTable = folder.file("noTable.sr3");
    {
        sr3fixtures::FixtureWriter w(noTable);
        w.unitsTable(sr3fixtures::FixtureWriter::standardUnits());
    }
    const std::string noUnits = folder.file("noUnits.sr3");
    {
        sr3fixtures::FixtureWriter w(noUnits);
        w.masterTimeTable({{0, 0, 0}});
    }
    const std::string notHdf5 = folder.file("text.sr3");
    std::ofstream(notHdf5) << "not an HDF5 file";
    EXPECT_EQ(openError(noGeneral), "Unable to open " + noGeneral + " (reason: Invalid File Structure)");
    EXPECT_EQ(openError(noTable), "Unable to open " + noTable + " (reason: Master Time Table does not exist)");
    EXPECT_EQ(openError(noUnits), "Unable to open " + noUnits + " (reason: Row number out of range)");
    EXPECT_EQ(openError(notHdf5).rfind("Unable to open " + notHdf5 + " (reason: Unable to open " + notHdf5, 0), 0u);
}

TEST(SR3FileTest, MinimalFileOpensWithNothingElse)
{
    sr3fixtures::TempFolder folder;
    const std::string path = folder.file("minimal.sr3");
    {
        sr3fixtures::FixtureWriter w(path);
        w.masterTimeTable({{0, 0, 20200101}});
        w.unitsTable(sr3fixtures::FixtureWriter::standardUnits());
    }
    SR3File file(path);
    ASSERT_TRUE(file.open(0));
    EXPECT_TRUE(file.getAvailableOriginTypes().empty());
    EXPECT_EQ(file.getTimeSeries(OriginWells), nullptr);
    EXPECT_TRUE(file.getSpatialProperties().empty());
    EXPECT_TRUE(file.getTimestepsForGridDefinitions().empty());
    EXPECT_TRUE(file.getRestartTimesteps().empty());
    EXPECT_FALSE(file.isSimulating());
    EXPECT_EQ(file.getVersionNumber(), 10000);
    EXPECT_TRUE(file.getTitles().empty());
    EXPECT_EQ(file.getRestartIndex(), 0);
    file.close();
    EXPECT_FALSE(file.isOpen());
    EXPECT_THROW(file.getTimeSeries(OriginWells), SR3Exception);
}

TEST(SR3FileTest, EmptyMasterTimeTableFailsOnFirstUse)
{
    sr3fixtures::TempFolder folder;
    const std::string path = folder.file("empty.sr3");
    {
        sr3fixtures::FixtureWriter w(path);
        w.emptyMasterTimeTable();
        w.unitsTable(sr3fixtures::FixtureWriter::standardUnits());
    }
    SR3File file(path);
    ASSERT_TRUE(file.open(0));
    try {
        file.getMasterTimeTable();
        FAIL();
    } catch (const SR3Exception& e) {
        EXPECT_STREQ(e.what(), "Empty time table");
    }
}

TEST(SR3FileTest, RunInformation)
{
    sr3fixtures::TempFolder folder;
    const std::string path = folder.file("std.sr3");
    sr3fixtures::writeStandardRun(path);
    SR3File file(path);
    file.open(0);
    EXPECT_EQ(file.getLoadedRunInfo(RunInfoSimulatorName), "ZEF");
    EXPECT_EQ(file.getRunInfo(RunInfoCaseId), "STD");
    EXPECT_EQ(file.getRunInfo(RunInfoParent), "");
    EXPECT_EQ(file.getTitles(), (std::vector<std::string>{"Standard run", "third"}));
    EXPECT_EQ(file.getVersionNumber(), 10004);
    EXPECT_THROW(file.getRunInfo(13), std::out_of_range);
    EXPECT_THROW(file.getLoadedRunInfo(-1), std::out_of_range);
    EXPECT_EQ(file.getParentPath(), "");
    EXPECT_TRUE(file.getParentChain().empty());
    const std::shared_ptr<TimeTable> table = file.getMasterTimeTable();
    EXPECT_EQ(table->getAllTimesteps().size(), 5u);
    EXPECT_NEAR(table->getTimestep(3).date, 20180201.0, 1e-9);
}

TEST(SR3FileTest, VersionNumbers)
{
    sr3fixtures::TempFolder folder;
    struct Case {
        const char* text;
        int64_t number;
        const char* error;
    };
    const Case cases[] = {{"2.3.1", 20301, nullptr},        {"1.0", 10000, nullptr},
                          {"1.0.4", 10004, nullptr},        {"1.2", 10000, nullptr},
                          {" 3.-1.7", 29907, nullptr},      {"1..3", 0, "invalid stoi argument"},
                          {"1.0.99999999999", 0, "stoi argument out of range"}};
    int n = 0;
    for (const Case& c : cases) {
        const std::string path = folder.file("v" + std::to_string(n++) + ".sr3");
        {
            sr3fixtures::FixtureWriter w(path);
            w.setRootAttribute("SR3 Version", c.text);
            w.masterTimeTable({{0, 0, 0}});
            w.unitsTable(sr3fixtures::FixtureWriter::standardUnits());
        }
        SR3File file(path);
        file.open(0);
        if (!c.error) {
            EXPECT_EQ(file.getVersionNumber(), c.number) << c.text;
            continue;
        }
        try {
            file.getVersionNumber();
            FAIL() << c.text;
        } catch (const std::logic_error& e) {
            EXPECT_STREQ(e.what(), c.error);
        }
    }
}

TEST(SR3FileTest, SynchronizationNumberFromTheWritersLockFile)
{
    sr3fixtures::TempFolder folder;
    const std::string path = folder.file("run.sr3");
    EXPECT_EQ(getSynchronizationNumber(path), 0u);
    {
        std::ofstream lock(path + ".wt.lck", std::ios::binary);
        lock.write("abc", 3);
    }
    EXPECT_EQ(getSynchronizationNumber(path), 0u);
    {
        std::ofstream lock(path + ".wt.lck", std::ios::binary);
        const uint32_t words[2] = {(2u << 24) | 7u, 1u};
        lock.write(reinterpret_cast<const char*>(words), sizeof words);
    }
    EXPECT_EQ(getSynchronizationNumber(path), 7u);
}

// Reads everything the standard run offers into a text, so that the two
// data-file modes can be compared.
std::string summary(SR3File& file)
{
    std::ostringstream out;
    for (int32_t type : file.getAvailableOriginTypes()) {
        std::shared_ptr<TimeSeries> series = file.getTimeSeries(type);
        out << "type " << type << ":";
        for (const std::string& origin : series->getOrigins())
            out << " " << origin;
        for (const std::string& name : series->getVariableNames())
            out << " [" << name << "]";
        for (size_t o = 0; o < series->getOrigins().size(); ++o)
            for (size_t v = 0; v < series->getVariables().size(); ++v)
                series->queueTimeValues(static_cast<int32_t>(o), static_cast<int32_t>(v), static_cast<int32_t>(o * 100 + v));
        for (const TimeValues& values : series->fetchQueue()) {
            out << "\n " << values.tag << ":";
            for (size_t i = 0; i < values.values.size(); ++i)
                out << " " << values.timesteps[i] << "=" << values.values[i];
        }
        out << "\n";
    }
    for (SpatialProperty property : file.getSpatialProperties()) {
        out << property.name << " " << property.unitString;
        for (uint32_t t : property.timesteps) {
            out << " @" << t << ":";
            try {
                for (float v : file.getSpatialPropertyData(property, t))
                    out << " " << v;
            } catch (const SR3Exception& e) {
                out << " " << e.what();
            }
        }
        out << "\n";
    }
    for (uint32_t t : file.getRestartTimesteps())
        out << "restart " << t << "\n";
    out << "wells " << file.getNumberOfWells() << "\n";
    for (uint32_t status : file.getLayerStatusAtTimestep(3))
        out << status;
    return out.str();
}

TEST(SR3FileTest, SynchronousAndAsynchronousDataFilesGiveTheSameResults)
{
    sr3fixtures::TempFolder folder;
    const std::string path = folder.file("std.sr3");
    sr3fixtures::writeStandardRun(path);
    SR3File sync(path);
    sync.open(0);
    const std::string expected = summary(sync);
    EXPECT_NE(expected.find("type 0: P1 P2 I1"), std::string::npos) << expected;
    if (getenv("SR3_SUMMARY")) std::cout << expected;

    auto store = std::make_shared<SR3DataFile>(Mode::Asynchronous);
    {
        SR3File async(path);
        async.setDataFile(store);
        async.open(0);
        EXPECT_TRUE(store->isWorkerRunning());
        EXPECT_EQ(summary(async), expected);
    }
    EXPECT_FALSE(store->isWorkerRunning());
}

} // namespace
