#include "GridsTestSupport.h"

#include <zqgridreaders/EngineDataFileGrid.h>

#include <zqgrid/GridLoaderFactory.h>

#include <zqcore/EngineLock.h>
#include <zqcore/Zones.h>

#include <zqcorebase/LoaderErrors.h>

#include <vxtoolbox/ArgList.h>

#include <vxsdkbase/VexUtil.h>

#include <gtest/gtest.h>

#include <cmath>

using namespace vantrexzq;
using gridstest::TempDir;
using vantrex::toolbox::ArgList;

namespace {

struct ZoneAt {
    const char* name;
    ZoneType_e type;
    std::int32_t strand;
    double time;
};

class EngineDataFileGridLoad : public gridstest::GridEngineTest {
protected:
    // A data set of X, Y, Z, P with the zones, written by the engine itself
    // as a data file (and, asked for, as a layout with its data).
    void writeDataSet(const std::vector<ZoneAt>& zones, const std::string& path, const std::string& layout = "")
    {
        ZQAppLock lock;
        StringList_s* names = VexUtilStringListAlloc();
        for (const char* name : {"X", "Y", "Z", "P"})
            VexUtilStringListAppendString(names, name);
        ASSERT_EQ(TRUE, VexUtilDataSetCreate("engine data", names, TRUE));
        VexUtilStringListDealloc(&names);
        for (const ZoneAt& zone : zones) {
            const bool ordered = zone.type == ZoneType_Ordered;
            ArgList args;
            args.appendString("Name", zone.name);
            args.appendInt("ZoneType", zone.type);
            args.appendInt("IMax", ordered ? 2 : 8);
            args.appendInt("JMax", ordered ? 2 : 1);
            args.appendInt("KMax", ordered ? 2 : 8);
            args.appendInt("StrandID", zone.strand);
            args.appendDouble("SolutionTime", zone.time);
            ASSERT_EQ(TRUE, VexUtilDataSetAddZoneX(args.getRef())) << zone.name;
        }
        const VexEntIndex_t count = VexUtilDataSetGetNumZones();
        for (VexEntIndex_t zone = 1; zone <= count; ++zone) {
            for (VexEntIndex_t variable = 1; variable <= 4; ++variable) {
                FieldData_s* data = VexUtilDataValueGetWritableNativeRef(zone, variable);
                ASSERT_NE(nullptr, data);
                for (LgIndex_t point = 1; point <= 8; ++point)
                    VexUtilDataValueSetByRef(data, point, 10.0 * variable + point + zone);
            }
        }
        ArgList write;
        write.appendString("FName", path);
        ASSERT_EQ(TRUE, VexUtilDataSetWriteX(write.getRef()));
        if (!layout.empty()) {
            ArgList save;
            save.appendString("FName", layout);
            save.appendInt("IncludeData", 1);
            ASSERT_EQ(TRUE, VexUtilSaveLayoutX(save.getRef()));
        }
    }

    static int frameCount()
    {
        ZQAppLock lock;
        return VexUtilFrameGetCount();
    }

    std::unique_ptr<OpGrid> open(const std::string& path, int& result)
    {
        GridLoaderFactory factory;
        registerEngineDataFileGridType(factory);
        int kind = -1;
        std::unique_ptr<OpGrid> grid = factory.createGridForPath(path, kind);
        EXPECT_EQ(7, kind);
        result = grid ? grid->loadGrid(GridLoadOptions(path, {})) : -1;
        return grid;
    }
};

} // namespace

TEST_F(EngineDataFileGridLoad, SolutionTimesBecomeTimeStepsOfTheVariables)
{
    TempDir folder("plt");
    const std::string path = folder.file("CASE.plt");
    writeDataSet({{"t0", ZoneType_FEBrick, 1, 0.0},
                  {"t0 again", ZoneType_FEBrick, 1, 0.000001},
                  {"t1", ZoneType_FEBrick, 1, 1.0},
                  {"t2", ZoneType_FEBrick, 1, 2.0}},
                 path);
    const int frames = frameCount();
    int result = -1;
    std::unique_ptr<OpGrid> grid = open(path, result);
    ASSERT_EQ(0, result);
    EXPECT_EQ(frames, frameCount()) << "the frame of the load is gone again";
    auto& engineGrid = dynamic_cast<VantrexGrid&>(*grid);
    EXPECT_EQ((std::vector<double>{0.0, 1.0, 2.0}), engineGrid.getTimeList());
    ASSERT_EQ(3, grid->getTimeStepCount());
    EXPECT_EQ(2451545.0, grid->getDateAt(0));
    EXPECT_EQ(2451545.0 + 365.25, grid->getDateAt(1));
    EXPECT_EQ(2451545.0 + 730.5, grid->getDateAt(2));
    EXPECT_EQ((std::vector<std::int32_t>{1, 2, 3, 4}), engineGrid.getFiniteElementZones());
    EXPECT_EQ((std::vector<std::string>{"P"}), grid->getDynamicVariableNames()) << "time-dependent with strands";
    EXPECT_TRUE(grid->getStaticVariableNames().empty());
    EXPECT_EQ("X", grid->getFixedVariableName(1));
    EXPECT_EQ("Z", grid->getFixedVariableName(3));
    EXPECT_EQ("ERROR", grid->getFixedVariableName(4));
    EXPECT_EQ(3, grid->getFixedVariableCount());
    double xMin = 0, xMax = 0, yMin = 0, yMax = 0, zMin = 0, zMax = 0;
    grid->getExtents(xMin, xMax, yMin, yMax, zMin, zMax);
    EXPECT_EQ(12.0, xMin) << "variable 1's range";
    EXPECT_EQ(22.0, xMax);
    EXPECT_TRUE(std::isnan(grid->getCellValue(0, 0, 1, 1, 1, 0, 1)));

    // The plot's zones: the file read again into the current frame.
    ASSERT_TRUE(grid->addVolumeZones());
    EXPECT_TRUE(grid->zoneMatchesGeometry(0));
    EXPECT_NO_THROW(grid->setTimeStep(3));
    EXPECT_EQ(2, grid->getCurrentStep());
    EXPECT_THROW(grid->setTimeStepIndex(3), std::out_of_range);
    EXPECT_EQ(3, grid->getCurrentStep()) << "the step is stored first";
}

TEST_F(EngineDataFileGridLoad, WithoutStrandsTheVariablesAreStatic)
{
    TempDir folder("plt");
    const std::string path = folder.file("STATIC.plt");
    const std::string layout = folder.file("STATIC.lay");
    writeDataSet({{"a", ZoneType_FEBrick, 0, 0.0}}, path, layout);
    for (const std::string& file : {path, layout}) {
        SCOPED_TRACE(file);
        int result = -1;
        std::unique_ptr<OpGrid> grid = open(file, result);
        ASSERT_EQ(0, result);
        EXPECT_EQ(0, grid->getTimeStepCount());
        EXPECT_EQ((std::vector<std::string>{"P"}), grid->getStaticVariableNames());
        EXPECT_TRUE(grid->getDynamicVariableNames().empty());
    }
}

TEST_F(EngineDataFileGridLoad, FilesThatAreNoGrid)
{
    TempDir folder("plt");
    const std::string ordered = folder.file("ORDERED.plt");
    writeDataSet({{"block", ZoneType_Ordered, 0, 0.0}}, ordered);
    int result = -1;
    open(ordered, result);
    EXPECT_EQ(25, result) << "no finite-element zone";

    gridstest::writeText(folder.file("NOTES.txt"), "text");
    VantrexGrid grid;
    EXPECT_EQ(5, grid.loadGrid(GridLoadOptions(folder.file("NOTES.txt"), {})));
    EXPECT_EQ(1, grid.loadGrid(GridLoadOptions(folder.file("MISSING.plt"), {})));
    gridstest::writeText(folder.file("BROKEN.plt"), "not an engine file");
    EXPECT_EQ(1, grid.loadGrid(GridLoadOptions(folder.file("BROKEN.plt"), {})));
}

TEST_F(EngineDataFileGridLoad, ZonesBySetByName)
{
    TempDir folder("plt");
    const std::string path = folder.file("SETS.plt");
    writeDataSet({{"ARBSLICE_1", ZoneType_FEQuad, 0, 0.0},
                  {"BND_TOP", ZoneType_FEBrick, 0, 0.0},
                  {"volume", ZoneType_FEBrick, 0, 0.0},
                  {"surface", ZoneType_FEQuad, 0, 0.0}},
                 path);
    VantrexGrid grid;
    OpGrid::ZoneSets sets;
    ZQAppLock lock;
    for (int zone = 1; zone <= 4; ++zone)
        grid.addZoneToSets(zone, sets);
    EXPECT_TRUE(sets.arbSlices.contains(1));
    EXPECT_TRUE(sets.boundary.contains(2));
    EXPECT_TRUE(sets.activeGrid.contains(3));
    EXPECT_FALSE(sets.activeGrid.contains(4));
    EXPECT_FALSE(sets.activeGrid.contains(2));
}
