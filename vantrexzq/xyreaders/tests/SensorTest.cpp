// SENSOR output written from the record layout in both byte orders: the
// sections, dates, failures and damaged copies.
#include "BinaryRecords.h"
#include "CorruptionSupport.h"
#include "ReaderTestSupport.h"

#include <zqxyreaders/FileSensor61.h>

#include <zqxy/OriginKinds.h>

#include <zqcorebase/DateUtils.h>
#include <zqcorebase/FileIOError.h>

#include <gtest/gtest.h>

using namespace vantrexzq;
using namespace xyreaderstest;

namespace {

struct SensorFile {
    bool bigEndian = false;
    int day = 1;
    int platforms = 0;
    int fieldRows = 3;
    int wellNames = 2;
    int listedWellNames = 2;
};

void valueRecord(RecordWriter& w, double time, int sectionVariables, double base)
{
    std::string payload = w.f64(time);
    for (int v = 0; v < 12 + sectionVariables; ++v)
        payload += w.f64(base + v);
    w.record(payload);
}

std::string sensorBytes(const SensorFile& f)
{
    RecordWriter w(f.bigEndian);
    w.record(w.f64(0) + w.f64(0) + w.i32(f.day) + w.i32(6) + w.i32(2001) + w.i32(f.wellNames) + w.i32(1) +
             w.i32(0) + w.i32(0) + w.i32(2));
    std::string names;
    for (int n = 0; n < f.listedWellNames; ++n)
        names += RecordWriter::text("W" + std::to_string(n + 1), 8);
    w.record(names);
    w.record(RecordWriter::text("PLAT1", 8));
    // Wells: two with two rows.
    w.record(RecordWriter::text("WELLS", 12) + w.i32(2));
    for (int n = 1; n <= 2; ++n) {
        w.record(RecordWriter::text("W" + std::to_string(n), 8) + w.i32(2));
        valueRecord(w, 0, 7, 10.0 * n);
        valueRecord(w, 30, 7, 20.0 * n);
    }
    w.record(RecordWriter::text("PLATFORMS", 12) + w.i32(f.platforms));
    for (int n = 0; n < f.platforms; ++n) {
        w.record(RecordWriter::text("PLT", 4) + w.i32(1));
        valueRecord(w, 0, 5, 1);
    }
    w.record(RecordWriter::text("REGIONS", 12) + w.i32(3));
    for (int n = 0; n < 3; ++n) {
        w.record(RecordWriter::text("REG", 4) + w.i32(1));
        valueRecord(w, 0, 3, n);
    }
    w.record(RecordWriter::text("SUBREGIONS", 12) + w.i32(2));
    for (int n = 0; n < 2; ++n) {
        w.record(RecordWriter::text("SRG", 4) + w.i32(1));
        valueRecord(w, 0, 3, 100 + n);
    }
    w.record(RecordWriter::text("FIELD", 12) + w.i32(f.fieldRows));
    for (int r = 0; r < f.fieldRows; ++r)
        valueRecord(w, 10.0 * r, 6, 1000);
    return w.bytes();
}

class SensorTest : public ReaderTest {
protected:
    int load(const std::string& bytes)
    {
        writeFile(path("run.61"), bytes);
        return loadFile<FileSensor61>(path("run.61")).code;
    }
};

} // namespace

TEST_F(SensorTest, SectionsOfADatedFileInEitherByteOrder)
{
    for (bool bigEndian : {false, true}) {
        SensorFile f;
        f.bigEndian = bigEndian;
        ASSERT_EQ(load(sensorBytes(f)), 0) << bigEndian;
        std::vector<std::string> wells = variables(OriginWells);
        ASSERT_EQ(wells.size(), 21u);
        EXPECT_EQ(wells[0], "TIME");
        EXPECT_EQ(wells[1], "DATE");
        EXPECT_EQ(wells[2], "QOIL");
        EXPECT_EQ(wells[20], "PGRID");
        EXPECT_EQ(collection(OriginWells)->getUnitsAt(0), "days");
        XYEntity* w2 = entity(OriginWells, "W2");
        ASSERT_TRUE(w2);
        ASSERT_EQ(w2->rowCount(), 2);
        EXPECT_EQ(w2->valueAt(1, 0), 30.0);
        EXPECT_EQ(w2->valueAt(1, 1), julianDayFromDate(1, 6, 2001) + 30.0);
        EXPECT_EQ(value(w2, 1, "QOIL"), 40.0);
        EXPECT_FALSE(collection(OriginGroups)) << "no platforms";
        Collection* regions = collection(OriginRegions);
        ASSERT_TRUE(regions);
        EXPECT_EQ(regions->countUsedEntities(), 5);
        for (const char* name : {"REGION_1", "REGION_2", "REGION_3", "SREGION_1", "SREGION_2"})
            EXPECT_TRUE(entity(OriginRegions, name)) << name;
        XYEntity* field = entity(OriginFields, "FIELD");
        ASSERT_TRUE(field);
        EXPECT_EQ(field->rowCount(), 3);
        EXPECT_EQ(value(field, 2, "CUMGLIFT"), 1017.0);
    }
}

TEST_F(SensorTest, WithoutAStartDateTimeAlone)
{
    SensorFile f;
    f.day = 0;
    f.platforms = 1;
    f.fieldRows = 24;
    ASSERT_EQ(load(sensorBytes(f)), 0);
    EXPECT_EQ(variables(OriginWells)[1], "QOIL");
    EXPECT_TRUE(entity(OriginGroups, "PLATFORM_1"));
    EXPECT_EQ(entity(OriginFields, "FIELD")->rowCount(), 24);
}

TEST_F(SensorTest, Failures)
{
    // The file ends inside the second name list.
    const std::string bytes = sensorBytes(SensorFile());
    EXPECT_EQ(load(bytes.substr(0, recordBoundaries(bytes, false)[2])), 14);
    EXPECT_EQ(load("not a sensor file at all"), 14);
    const std::string good = sensorBytes(SensorFile());
    EXPECT_EQ(load(good.substr(0, good.size() - 30)), 2);
}

TEST_F(SensorTest, DamagedFilesLoadOrAreRefused)
{
    const std::string good = sensorBytes(SensorFile());
    const std::string file = path("run.61");
    const auto loadCopy = [&] {
        newStore();
        FileSensor61 reader;
        XYLoadOptions options;
        options.path = file;
        reader.load(options, store.get());
    };
    std::vector<std::size_t> cuts = recordBoundaries(good, false);
    for (std::size_t boundary : std::vector<std::size_t>(cuts))
        if (boundary + 9 < good.size())
            cuts.push_back(boundary + 9);
    EXPECT_GT(loadTruncatedCopies(file, good, cuts, loadCopy), 0);
    const long before = peakMemoryKilobytes();
    loadFlippedCopies(file, good, 616u, 400, loadCopy);
    EXPECT_LT(peakMemoryKilobytes() - before, 256 * 1024);
}
