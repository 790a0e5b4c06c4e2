#include <sr3access/core/CompoundTimeSeries.h>
#include <sr3access/core/Dictionary.h>
#include <sr3access/core/FormulaTables.h>
#include <sr3access/core/HistoryTable.h>
#include <sr3access/core/SR3DataFile.h>
#include <sr3access/core/SR3File.h>
#include <sr3access/core/TimeTable.h>
#include <sr3access/core/UnitTable.h>

#include "SR3Fixtures.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace SR3Core;

namespace {

const double nan = std::numeric_limits<double>::quiet_NaN();

// A series that records the raw requests of every fetch.
class RecordingSeries : public TimeSeries {
public:
    std::vector<TimeValues> readRawValues(const std::set<TimeSeriesRequest>& requests, uint32_t firstRow,
                                          uint32_t rowStep) override
    {
        lastRequests = requests;
        return TimeSeries::readRawValues(requests, firstRow, rowStep);
    }
    std::set<TimeSeriesRequest> lastRequests;
};

// One open file and a series over one of its groups, wired as the SR3 file wires its own.
class SeriesTest : public testing::Test {
protected:
    void open(const std::string& path, const std::string& group)
    {
        file_ = std::make_unique<SR3File>(path);
        file_->open(0);
        series_ = std::make_shared<RecordingSeries>();
        series_->setDataFile(file_->dataFile(), file_->fileId());
        series_->setGroupPath(group);
        series_->setDictionary(file_->getDictionary());
        series_->setUnitTable(file_->getUnitTable());
        series_->setComponentTable(file_->getComponentTable());
        series_->setMasterTimeTable(file_->getMasterTimeTable());
        series_->setWriterMode(false);
        series_->setLoaded(false);
    }
    // A file with one WELLS series of one variable per origin list given.
    std::string writeSeries(const std::vector<uint32_t>& steps, const std::vector<std::string>& variables,
                            const std::vector<std::vector<double>>& valuesByVariable)
    {
        const std::string path = folder_.file("s" + std::to_string(n_++) + ".sr3");
        sr3fixtures::FixtureWriter w(path);
        std::vector<sr3fixtures::TimeRow> rows;
        for (uint32_t i = 0; i <= 8; ++i)
            rows.push_back({i, 10.0 * i, 0});
        w.masterTimeTable(rows);
        w.unitsTable(sr3fixtures::FixtureWriter::standardUnits());
        w.nameRecords(sr3fixtures::FixtureWriter::standardNameRecords());
        sr3fixtures::SeriesSpec spec;
        spec.timesteps = steps;
        spec.origins = {"W"};
        spec.variables = variables;
        spec.resize();
        for (size_t v = 0; v < variables.size(); ++v)
            for (size_t t = 0; t < steps.size(); ++t)
                spec.at(t, v, 0) = valuesByVariable[v][t];
        w.timeSeries("WELLS", spec);
        return path;
    }
    int32_t variable(const std::string& name) { return series_->getVariableIndexByName(name); }

    sr3fixtures::TempFolder folder_;
    int n_ = 0;
    std::unique_ptr<SR3File> file_;
    std::shared_ptr<RecordingSeries> series_;
};

TEST_F(SeriesTest, EntriesForOneColumnShareOneRequest)
{
    sr3fixtures::writeStandardRun(folder_.file("std.sr3"));
    open(folder_.file("std.sr3"), "TimeSeries/WELLS/");
    const int32_t oil = variable("Oil Rate SC");
    EXPECT_EQ(series_->queueTimeValues(0, oil, 7), 0);
    EXPECT_EQ(series_->queueTimeValues(0, oil, 9), 1);
    const std::vector<TimeValues> values = series_->fetchQueue();
    ASSERT_EQ(values.size(), 2u);
    EXPECT_EQ(values[0].tag, 7);
    EXPECT_EQ(values[1].tag, 9);
    EXPECT_EQ(values[1].values, values[0].values);
    EXPECT_EQ(series_->lastRequests.size(), 1u);
    EXPECT_TRUE(series_->fetchQueue().empty()); // the fetch emptied the queue

    // A stored series and a series derived from it in one fetch both get their values.
    series_->queueTimeValues(1, variable("Cumulative Water SC"), 1);
    series_->queueTimeValues(1, variable("Water Rate SC"), 2);
    const std::vector<TimeValues> both = series_->fetchQueue();
    ASSERT_EQ(both.size(), 2u);
    EXPECT_EQ(both[0].values, (std::vector<double>{0, 20, 40, 60, 80}));
    EXPECT_NEAR(both[1].values[1], 2.0, 1e-12);
}

TEST_F(SeriesTest, DerivedRateReadsOnlyItsCumulative)
{
    sr3fixtures::writeStandardRun(folder_.file("std.sr3"));
    open(folder_.file("std.sr3"), "TimeSeries/WELLS/");
    const int32_t rate = variable("Water Rate SC");
    const int32_t cumulative = variable("Cumulative Water SC");
    ASSERT_NE(rate, -1);
    const TimeSeriesVariable& derived = series_->getVariables()[static_cast<size_t>(rate)];
    EXPECT_FALSE(derived.stored);
    EXPECT_EQ(derived.formulaCode, 1040);
    EXPECT_EQ(derived.components, std::vector<uint32_t>{static_cast<uint32_t>(cumulative)});
    EXPECT_TRUE(derived.calculatorFlag);
    const TimeValues values = series_->getTimeValues(1, rate);
    EXPECT_EQ(series_->lastRequests, (std::set<TimeSeriesRequest>{{1, static_cast<uint32_t>(cumulative)}}));
    EXPECT_EQ(values.timesteps, (std::vector<uint32_t>{0, 1, 2, 3, 4}));
    const double expected[] = {0, 2, 2, 20.0 / 11.0, 20.0 / 28.0};
    for (size_t i = 0; i < 5; ++i)
        EXPECT_NEAR(values.values[i], expected[i], 1e-12);
}

TEST_F(SeriesTest, NanValuesAndUnitConversion)
{
    open(writeSeries({0, 1, 2, 3, 4}, {"BHP"}, {{nan, nan, 5, nan, 7}}), "TimeSeries/WELLS");
    TimeValues raw = series_->getTimeValues(0, 0);
    EXPECT_EQ(raw.timesteps, (std::vector<uint32_t>{2, 3, 4}));
    ASSERT_EQ(raw.values.size(), 3u);
    EXPECT_TRUE(std::isnan(raw.values[1]));
    file_->getUnitTable()->setExternalUnitName(3, "bar");
    const TimeValues converted = series_->getTimeValues(0, 0);
    EXPECT_EQ(converted.timesteps, (std::vector<uint32_t>{2, 4}));
    EXPECT_NEAR(converted.values[0], 0.05, 1e-12);
    EXPECT_EQ(series_->getVariables()[0].unitText, "bar");
}

TEST_F(SeriesTest, CumulativesStartFromZero)
{
    struct Case {
        double first;
        std::vector<uint32_t> steps;
    };
    const Case cases[] = {{120.0, {4, 5, 6}}, {0.0, {5, 6}}};
    for (const Case& c : cases) {
        open(writeSeries({5, 6}, {"WATVOLSC"}, {{c.first, 130.0}}), "TimeSeries/WELLS");
        const TimeValues values = series_->getTimeValues(0, variable("Cumulative Water SC"));
        EXPECT_EQ(values.timesteps, c.steps) << c.first;
        EXPECT_EQ(values.values.front(), c.steps.size() == 3 ? 0.0 : c.first);
    }
}

TEST_F(SeriesTest, MissingDataGivesEmptyResults)
{
    const std::string path = folder_.file("nodata.sr3");
    {
        sr3fixtures::FixtureWriter w(path);
        w.masterTimeTable({{0, 0, 0}});
        w.unitsTable(sr3fixtures::FixtureWriter::standardUnits());
        w.nameRecords(sr3fixtures::FixtureWriter::standardNameRecords());
        w.stringList("TimeSeries/WELLS", "Origins", {"A", "B"}, 100);
        w.stringList("TimeSeries/WELLS", "Variables", {"BHP"});
    }
    open(path, "TimeSeries/WELLS/");
    EXPECT_EQ(series_->getOrigins(), (std::vector<std::string>{"A", "B"}));
    EXPECT_FALSE(series_->hasData());
    EXPECT_TRUE(series_->queueAllOrigins(0));
    EXPECT_TRUE(series_->fetchQueue().empty());
    EXPECT_TRUE(series_->fetchQueue().empty());
    const TimeValues none = series_->getTimeValues(1, 0);
    EXPECT_TRUE(none.values.empty());
    for (auto [origin, var] : {std::pair<int32_t, int32_t>{-1, 0}, {0, -1}, {2, 0}, {0, 5}}) {
        try {
            series_->queueTimeValues(origin, var, 0);
            FAIL();
        } catch (const SR3Exception& e) {
            EXPECT_STREQ(e.what(), "Invalid index requested");
        }
    }
}

TEST_F(SeriesTest, UnknownKeywordsKeepTheirColumns)
{
    open(writeSeries({0}, {"MYSTERY", "BHP"}, {{1.0}, {2.0}}), "TimeSeries/WELLS");
    ASSERT_EQ(series_->getVariableNames(), (std::vector<std::string>{"MYSTERY", "Well Bottom-hole Pressure"}));
    EXPECT_EQ(series_->getTimeValues(0, 1).values, std::vector<double>{2.0});
    EXPECT_EQ(series_->getTimeValues(0, 0).values, std::vector<double>{1.0});
}

TEST_F(SeriesTest, ReadTasksSelectRowsAndCheckTheDataSet)
{
    std::vector<double> ten;
    std::vector<uint32_t> steps;
    for (uint32_t i = 0; i < 10; ++i) {
        ten.push_back(i);
        steps.push_back(i < 9 ? i : 8);
    }
    const std::string path = writeSeries(steps, {"BHP"}, {ten});
    open(path, "TimeSeries/WELLS");
    auto read = [this](uint32_t first, uint32_t step) {
        auto task = std::make_shared<Tasks::ReadRawTimeSeriesData>(file_->fileId(), "TimeSeries/WELLS");
        task->requests = {{0, 0}};
        task->originCount = 1;
        task->firstRow = first;
        task->rowStep = step;
        auto result = task->future();
        file_->dataFile()->postTask(task);
        return result.get()->columnValues(0, 0);
    };
    EXPECT_EQ(read(1, 3), (std::vector<double>{1, 4, 7}));
    EXPECT_EQ(read(0, 1).size(), 10u);
    EXPECT_EQ(read(8, 1), (std::vector<double>{8, 9}));
    EXPECT_TRUE(read(12, 1).empty());
    EXPECT_EQ(series_->readValuesAtTimestepRow(0, 3), std::vector<double>{3});
    EXPECT_THROW(series_->readValuesAtTimestepRow(0, 10), SR3Exception);

    const std::string bad = folder_.file("bad.sr3");
    {
        sr3fixtures::FixtureWriter w(bad);
        H5::Group g = w.file().createGroup("Ints");
        const hsize_t dims[3] = {2, 1, 1};
        g.createDataSet("Data", H5::PredType::STD_I32LE, H5::DataSpace(3, dims));
        H5::Group flat = w.file().createGroup("Flat");
        const hsize_t two[2] = {2, 2};
        flat.createDataSet("Data", H5::PredType::IEEE_F64LE, H5::DataSpace(2, two));
    }
    SR3DataFile dataFile(SR3DataFile::Mode::Synchronous);
    const uint32_t id = dataFile.openFile(bad, 0);
    for (const char* group : {"Ints", "Flat"}) {
        auto task = std::make_shared<Tasks::ReadRawTimeSeriesData>(id, group);
        task->requests = {{0, 0}};
        auto result = task->future();
        dataFile.postTask(task);
        try {
            result.get();
            FAIL() << group;
        } catch (const SR3Exception& e) {
            EXPECT_STREQ(e.what(), "Dataset is not of right type or dimensions");
        }
        auto row = std::make_shared<Tasks::ReadRawValuesForTimestep>(id, group, 0, 0);
        auto values = row->future();
        dataFile.postTask(row);
        EXPECT_THROW(values.get(), SR3Exception);
    }
    auto missing = std::make_shared<Tasks::ReadRawTimeSeriesData>(id, "General");
    auto none = missing->future();
    dataFile.postTask(missing);
    EXPECT_EQ(none.get(), nullptr);
}

TEST(ReadBufferTest, ColumnsFollowTheRequestOrder)
{
    TimeSeriesReadBuffer buffer(1, 2);
    buffer.originCount = 10;
    buffer.addColumn(5, 0, 0);
    buffer.addColumn(1, 2, 1);
    EXPECT_EQ(buffer.columnOf(5, 0), 0u);
    EXPECT_EQ(buffer.columnOf(1, 2), 1u);
    EXPECT_THROW(buffer.columnOf(1, 0), std::out_of_range);
}

class WriterTest : public testing::Test {
protected:
    void SetUp() override
    {
        file_ = std::make_shared<H5::H5File>(folder_.file("w.h5"), H5F_ACC_TRUNC);
        group_ = std::make_shared<H5::Group>(file_->createGroup("WELLS"));
    }
    std::vector<hsize_t> chunkOfData()
    {
        const H5::DataSet data = group_->openDataSet("Data");
        hsize_t chunk[3] = {0, 0, 0};
        data.getCreatePlist().getChunk(3, chunk);
        return {chunk[0], chunk[1], chunk[2]};
    }
    void writeSlice(uint64_t variables, uint64_t origins, int32_t level)
    {
        TimeSlice slice;
        slice.variableCount = variables;
        slice.originCount = origins;
        slice.values = std::make_shared<std::vector<double>>(variables * origins, 1.5);
        Tasks::WriteTimeSlice(1, slice, "WELLS", level).execute(file_);
    }
    sr3fixtures::TempFolder folder_;
    FilePtr file_;
    GroupPtr group_;
};

TEST_F(WriterTest, TimeSlicesCreateAndExtendData)
{
    writeSlice(3, 10000, 1);
    EXPECT_EQ(chunkOfData(), (std::vector<hsize_t>{1, 2, 10000}));
    writeSlice(3, 10000, 1);
    hsize_t dims[3];
    group_->openDataSet("Data").getSpace().getSimpleExtentDims(dims);
    EXPECT_EQ(dims[0], 2u);
    EXPECT_THROW(writeSlice(4, 10000, 1), SR3Exception); // counts of the first slice
    file_->unlink("WELLS/Data");
    writeSlice(4, 100, 0);
    EXPECT_EQ(chunkOfData(), (std::vector<hsize_t>{1, 4, 100}));
    EXPECT_EQ(group_->openDataSet("Data").getCreatePlist().getNfilters(), 0);
}

TEST_F(WriterTest, SeriesMetadataRoundTrip)
{
    auto dictionary = std::make_shared<Dictionary>();
    auto history = std::make_shared<HistoryTable>();
    TimeSeries series;
    series.setGroupPath("TimeSeries/WELLS/");
    series.setDictionary(dictionary);
    series.setHistoryTable(history);
    try {
        series.addVariable("OILVOLSC");
        FAIL();
    } catch (const SR3Exception& e) {
        EXPECT_STREQ(e.what(), "Maximum number of variables (0) has been defined. Cannot add keyword [OILVOLSC]");
    }
    EXPECT_THROW(series.setMaxVariables(0), SR3Exception);
    EXPECT_THROW(series.setMaxOrigins(0), SR3Exception);
    series.setMaxVariables(2);
    EXPECT_TRUE(series.addVariable("OILVOLSC"));
    testing::internal::CaptureStdout();
    EXPECT_FALSE(series.addVariable("OILVOLSC"));
    EXPECT_NE(testing::internal::GetCapturedStdout().find("Keyword [OILVOLSC] has already been defined"),
              std::string::npos);
    EXPECT_THROW(series.addVariable("NOSUCHKEY"), SR3Exception);
    EXPECT_THROW(series.addVariable(""), SR3Exception);
    EXPECT_EQ(series.getVariableIndexByKeyword("OILVOLSC"), 0);
    series.setOriginNames({"A", "B", "C", "D", "E"});
    series.setOriginNames({"X", "Y", "Z"}); // another count: nothing changes
    series.setOriginName(6, "G");
    EXPECT_EQ(history->rowCount(), 1u); // one "ADD SOURCE" however often origins are set
    EXPECT_EQ(history->getRow(1).action, ActionAddSource);
    TimeSlice slice;
    slice.variableCount = 1;
    slice.originCount = 7;
    EXPECT_THROW(series.addTimeSlice(0, slice), SR3Exception);
    slice.variableCount = 2;
    slice.originCount = 8;
    EXPECT_THROW(series.addTimeSlice(0, slice), SR3Exception);

    series.writeToGroup(group_);
    StringVectorDataSet origins("Origins", 100);
    EXPECT_EQ(origins.read(*group_), (std::vector<std::string>{"A", "B", "C", "D", "E", "", "G"}));
    StringVectorDataSet variables("Variables", StringVectorDataSet::fittedWidth);
    EXPECT_EQ(variables.read(*group_), std::vector<std::string>{"OILVOLSC"});
}

TEST(StringVectorDataSetTest, WritesChangedEntriesOnly)
{
    sr3fixtures::TempFolder folder;
    H5::H5File file(folder.file("s.h5"), H5F_ACC_TRUNC);
    {
        StringVectorDataSet names("Names", StringVectorDataSet::fittedWidth);
        names.setAll({"a", "abc"});
        names.write(file);
        EXPECT_EQ(file.openDataSet("Names").getStrType().getSize(), 4u);
    }
    {
        std::vector<std::string> many;
        for (int i = 0; i < 120; ++i)
            many.push_back("n" + std::to_string(i));
        StringVectorDataSet names("Many", 100);
        names.setAll(many);
        names.write(file);
        hsize_t chunk = 0;
        file.openDataSet("Many").getCreatePlist().getChunk(1, &chunk);
        EXPECT_EQ(chunk, 12u);
        StringVectorDataSet reread("Many", 100);
        EXPECT_EQ(reread.read(file), many);
        reread.set(3, std::string(100, 'x'));
        reread.write(file);
        EXPECT_EQ(StringVectorDataSet("Many", 100).read(file)[3], std::string(100, 'x'));
    }
    const hsize_t dims[2] = {3, 2};
    file.createDataSet("Shaped", H5::StrType(H5::PredType::C_S1, 4), H5::DataSpace(2, dims));
    file.createDataSet("Numbers", H5::PredType::STD_I32LE, H5::DataSpace(1, dims));
    for (const char* name : {"Shaped", "Numbers"}) {
        try {
            StringVectorDataSet(name, 100).read(file);
            FAIL() << name;
        } catch (const SR3Exception& e) {
            EXPECT_STREQ(e.what(), "Origin names dataset has incorrect dimensions or type");
        }
    }
    EXPECT_THROW(StringVectorDataSet("Missing", 100).read(file), H5::Exception);
}

TEST(StatusHistoryTest, ChangesAreKeptInTimeOrder)
{
    struct Case {
        std::vector<std::pair<uint32_t, uint32_t>> changes;
        std::vector<uint32_t> expected;
    };
    auto e = StatusHistory::entry;
    const Case cases[] = {
        {{{0, 1}, {5, 1}, {7, 2}}, {e(0, 1), e(7, 2)}},
        {{{5, 1}, {2, 3}}, {e(2, 3), e(5, 1)}},
        {{{5, 1}, {5, 2}}, {e(5, 1)}},
    };
    for (const Case& c : cases) {
        std::vector<uint32_t> entries;
        for (auto [t, v] : c.changes)
            StatusHistory::recordChange(entries, t, v);
        EXPECT_EQ(entries, c.expected);
    }
    std::vector<uint32_t> repeats = {e(0, 3), e(1, 3), e(2, 1), e(3, 1), e(4, 3)};
    StatusHistory::dropRepeats(repeats);
    EXPECT_EQ(repeats, (std::vector<uint32_t>{e(0, 3), e(2, 1), e(4, 3)}));

    StatusHistory history("Status");
    history.addValues(0, {1.0, nan});
    history.addValues(3, {2.0, 4.0});
    EXPECT_EQ(history.getChanges(0), (std::vector<uint32_t>{e(0, 1), e(3, 2)}));
    EXPECT_EQ(history.getChanges(1), (std::vector<uint32_t>{e(3, 4)}));
}

TEST(StatusHistoryTest, StoredFormAndVersion)
{
    sr3fixtures::TempFolder folder;
    {
        sr3fixtures::FixtureWriter w(folder.file("h.sr3"));
        w.statusHistory("WELLS", "Status", {{StatusHistory::entry(0, 1), StatusHistory::entry(4, 2)}, {}});
        w.statusHistory("WELLS", "Old", {{StatusHistory::entry(0, 1)}}, 1);
    }
    H5::H5File file(folder.file("h.sr3"), H5F_ACC_RDWR);
    auto group = std::make_shared<H5::Group>(file.openGroup("TimeSeries/WELLS"));
    StatusHistory status("Status");
    status.read(group);
    ASSERT_EQ(status.originCount(), 2u);
    EXPECT_EQ(status.getChanges(0).size(), 2u);
    EXPECT_EQ(status.getChanges(1), std::vector<uint32_t>{0}); // padding reads as one entry at step 0
    StatusHistory old("Old");
    old.read(group);
    EXPECT_EQ(old.originCount(), 0u);
    StatusHistory missing("Missing");
    missing.read(group);
    EXPECT_EQ(missing.originCount(), 0u);

    StatusHistory written("Written");
    written.resize(2);
    written.changes(0) = {StatusHistory::entry(1, 1), StatusHistory::entry(2, 2)};
    written.write(group);
    hsize_t dims[2];
    group->openDataSet("Written").getSpace().getSimpleExtentDims(dims);
    EXPECT_EQ(dims[0], 2u);
    EXPECT_EQ(dims[1], 2u);
}

} // namespace
