// VIP plot files written from the record layout: kinds, entities, layers,
// steps, the failures and damaged copies.
#include "BinaryRecords.h"
#include "CorruptionSupport.h"
#include "ReaderTestSupport.h"

#include <zqxyreaders/FileVIP.h>

#include <zqxy/OriginKinds.h>

#include <zqcorebase/DateUtils.h>
#include <zqcorebase/FileIOError.h>

#include <gtest/gtest.h>

using namespace vantrexzq;
using namespace xyreaderstest;

namespace {

struct Kind {
    std::string keyword;
    std::vector<std::string> variables;
};

// The header of a plot file with these kinds, starting 1 March 1990.
RecordWriter vipHeader(const std::vector<Kind>& kinds)
{
    RecordWriter w;
    for (int t = 0; t < 5; ++t)
        w.record(RecordWriter::text("TITLE " + std::to_string(t), 80));
    std::string head = w.i32(static_cast<std::int32_t>(kinds.size())) + w.i32(1) + w.i32(3) + w.i32(1990);
    for (int i = 0; i < 4; ++i)
        head += w.i32(0);
    w.record(head);
    std::string keywords;
    std::string counts;
    for (const Kind& kind : kinds) {
        keywords += RecordWriter::text(kind.keyword, 8);
        counts += w.i32(static_cast<std::int32_t>(kind.variables.size()));
    }
    w.record(keywords).record(counts);
    for (const Kind& kind : kinds) {
        std::string names = RecordWriter::text("NAME", 8);
        for (const std::string& v : kind.variables)
            names += RecordWriter::text(v, 8);
        w.record(names);
    }
    return w;
}

void block(RecordWriter& w, const std::string& keyword, float step, float time, int entities)
{
    w.record(RecordWriter::text(keyword, 8));
    w.record(w.f32(step) + w.f32(time) + w.f32(static_cast<float>(entities)) + w.f32(0) + w.f32(0));
}

void entityRecord(RecordWriter& w, const std::string& name, int number, int layers = 0, int i = 0, int j = 0,
                  int tag = 0)
{
    std::string fields = RecordWriter::text(name, 8);
    for (int value : {number, layers, i, j, 0, 0, tag})
        fields += RecordWriter::text(std::to_string(value), 8);
    w.record(fields);
}

void values(RecordWriter& w, const std::vector<float>& numbers)
{
    std::string payload;
    for (float v : numbers)
        payload += w.f32(v);
    w.record(payload);
}

std::string sampleFile()
{
    RecordWriter w = vipHeader({{"WELL", {"OPR", "WPR"}}, {"WLLYR", {"IX", "IY", "IZ", "LPR"}}, {"NODE", {"P"}}});
    block(w, "WELL", 1, 12.75f, 2);
    entityRecord(w, "P1", 1, 0, 4, 5, 1);
    values(w, {100, 10});
    entityRecord(w, "", 7);
    values(w, {70, 7});
    block(w, "WLLYR", 1, 12.75f, 1);
    entityRecord(w, "P1", 1, 2);
    w.record(RecordWriter::text("1", 8) + RecordWriter::text("L1234567", 8));
    values(w, {4, 5, 1, 11});
    w.record(RecordWriter::text("2", 8) + RecordWriter::text("L2", 8));
    values(w, {4, 5, 2, 12});
    block(w, "NODE", 1, 12.75f, 1);
    entityRecord(w, "", 2);
    values(w, {3});
    block(w, "WELL", 2, 20.0f, 1);
    entityRecord(w, "P1", 1, 0, 4, 5, 1);
    values(w, {90, 20});
    block(w, "WELL", 2, 20.0f, 2);
    entityRecord(w, "P3", 3);
    values(w, {30, 3});
    entityRecord(w, "P1", 1, 0, 4, 5, 1);
    values(w, {95, 21});
    w.record(RecordWriter::text("STOP", 8));
    return w.bytes();
}

class VipPlotTest : public ReaderTest {
protected:
    int load(const std::string& bytes, std::string* message = nullptr)
    {
        writeFile(path("case.plt"), bytes);
        const LoadResult result = loadFile<FileVIP>(path("case.plt"));
        if (message)
            *message = result.message;
        return result.code;
    }
};

} // namespace

TEST_F(VipPlotTest, KindsEntitiesLayersAndSteps)
{
    ASSERT_EQ(load(sampleFile()), 0);
    EXPECT_EQ(variables(OriginWells), (std::vector<std::string>{"TIME", "DATE", "OPR", "WPR"}));
    XYEntity* p1 = entity(OriginWells, "P1");
    ASSERT_TRUE(p1);
    ASSERT_EQ(p1->rowCount(), 2);
    EXPECT_EQ(p1->valueAt(0, 0), 12.0) << "TIME in whole days";
    EXPECT_EQ(p1->valueAt(0, 1), julianDayFromDate(1, 3, 1990) + 12.0);
    EXPECT_EQ(value(p1, 1, "OPR"), 95.0) << "two blocks of one step write the same row";
    EXPECT_EQ(p1->getCellI(), 4);
    EXPECT_EQ(p1->getKey4(), 1);
    EXPECT_TRUE(entity(OriginWells, "WELL7"));
    XYEntity* p3 = entity(OriginWells, "P3");
    ASSERT_TRUE(p3);
    EXPECT_EQ(p3->rowCount(), 1) << "first seen at step 2, its first row";
    EXPECT_EQ(p3->valueAt(0, 0), 20.0);
    EXPECT_TRUE(entity(OriginNodes, "UNNAMED"));
    XYEntity* layers = entity(OriginCompletions, "P1");
    ASSERT_TRUE(layers);
    EXPECT_EQ(layers->chainLength(), 2);
    EXPECT_EQ(layers->getSubName(), "L123456") << "seven characters of the layer name";
    XYEntity* second = layers->getChainMemberAt(2);
    EXPECT_EQ(second->getCellK(), 2) << "IX layout: the cell from the values";
    EXPECT_EQ(value(second, 0, "LPR"), 12.0);
    EXPECT_EQ(store->getWorkingEntityCount() > 0, true);
}

TEST_F(VipPlotTest, Failures)
{
    std::string message;
    EXPECT_EQ(load("this is a text file\n", &message), 24);
    EXPECT_EQ(message, FileVIP::kUnreadableHeader);

    RecordWriter unknown = vipHeader({{"WELL", {"OPR"}}});
    block(unknown, "PLANET", 1, 1, 0);
    EXPECT_EQ(load(unknown.bytes()), 2);

    RecordWriter noCollection = vipHeader({{"WELL", {"OPR"}}});
    block(noCollection, "AREA", 1, 1, 0);
    EXPECT_EQ(load(noCollection.bytes()), 4);

    RecordWriter hugeEntity = vipHeader({{"WELL", {"OPR"}}});
    block(hugeEntity, "WELL", 1, 1, 1);
    entityRecord(hugeEntity, "P1", 2000000000);
    values(hugeEntity, {1});
    EXPECT_EQ(load(hugeEntity.bytes()), 0) << "an entity beyond the limit is read past";
    EXPECT_EQ(collection(OriginWells)->countUsedEntities(), 0);

    RecordWriter endsEarly = vipHeader({{"WELL", {"OPR"}}});
    block(endsEarly, "WELL", 1, 1, 1);
    entityRecord(endsEarly, "P1", 1);
    values(endsEarly, {1});
    endsEarly.record("");
    EXPECT_EQ(load(endsEarly.bytes()), 0) << "an empty keyword record ends the data like STOP";
    EXPECT_TRUE(entity(OriginWells, "P1"));

    EXPECT_EQ(loadFile<FileVIP>(path("none.plt")).code, 1);
}

TEST_F(VipPlotTest, DamagedFilesLoadOrAreRefused)
{
    const std::string good = sampleFile();
    const std::string file = path("case.plt");
    writeFile(file, good);
    const auto loadCopy = [&] {
        newStore();
        FileVIP reader;
        XYLoadOptions options;
        options.path = file;
        reader.load(options, store.get());
    };
    std::vector<std::size_t> cuts = recordBoundaries(good);
    for (std::size_t boundary : std::vector<std::size_t>(cuts))
        if (boundary + 5 < good.size())
            cuts.push_back(boundary + 5);
    EXPECT_GT(loadTruncatedCopies(file, good, cuts, loadCopy), 0);
    const long before = peakMemoryKilobytes();
    loadFlippedCopies(file, good, 4242u, 400, loadCopy);
    EXPECT_LT(peakMemoryKilobytes() - before, 256 * 1024);
}
