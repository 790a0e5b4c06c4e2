#include <sr3access/core/SR3DataFile.h>

#include "SR3Fixtures.h"

#include <gtest/gtest.h>

#include <chrono>
#include <mutex>
#include <thread>

using namespace SR3Core;
using Mode = SR3DataFile::Mode;

namespace {

// Records the order and the thread in which test tasks run.
struct RunLog {
    std::mutex mutex;
    std::vector<std::string> labels;
    std::vector<std::thread::id> threads;
    void add(const std::string& label)
    {
        std::lock_guard<std::mutex> lock(mutex);
        labels.push_back(label);
        threads.push_back(std::this_thread::get_id());
    }
};

class RecordingTask : public Tasks::ResultTask<int> {
public:
    RecordingTask(RunLog& log, std::string label, uint32_t fileId = 0)
        : ResultTask(fileId)
        , log_(log)
        , label_(std::move(label))
    {
    }
    void execute(FilePtr) override
    {
        log_.add(label_);
        setValue(1);
    }
    std::string name() const override { return "RecordingTask"; }

private:
    RunLog& log_;
    std::string label_;
};

// Holds the thread that runs it until released.
class BlockingTask : public Tasks::ResultTask<int> {
public:
    explicit BlockingTask(std::shared_future<void> release)
        : ResultTask(0)
        , release_(std::move(release))
    {
    }
    void execute(FilePtr) override
    {
        started.set_value();
        release_.wait();
        setValue(1);
    }
    std::string name() const override { return "BlockingTask"; }
    std::promise<void> started;

private:
    std::shared_future<void> release_;
};

enum class Failure { Hdf5, Standard };

class FailingTask : public Tasks::ResultTask<int> {
public:
    explicit FailingTask(Failure kind)
        : ResultTask(0)
        , kind_(kind)
    {
    }
    void execute(FilePtr) override
    {
        if (kind_ == Failure::Hdf5)
            throw H5::DataSetIException("H5Dread", "broken on purpose");
        throw std::runtime_error("plain failure");
    }
    std::string name() const override { return "FailingTask"; }

private:
    Failure kind_;
};

// Posts a task from inside a running task and waits for it.
class NestingTask : public Tasks::ResultTask<int> {
public:
    NestingTask(SR3DataFile& dataFile, RunLog& log)
        : ResultTask(0)
        , dataFile_(dataFile)
        , log_(log)
    {
    }
    void execute(FilePtr) override
    {
        auto inner = std::make_shared<RecordingTask>(log_, "inner");
        auto done = inner->future();
        dataFile_.postTask(inner);
        setValue(done.get());
    }
    std::string name() const override { return "NestingTask"; }

private:
    SR3DataFile& dataFile_;
    RunLog& log_;
};

int run(SR3DataFile& dataFile, std::shared_ptr<Tasks::ResultTask<int>> task)
{
    auto result = task->future();
    dataFile.postTask(task);
    return result.get();
}

class DataFileTest : public testing::TestWithParam<Mode> {
protected:
    void SetUp() override
    {
        path_ = folder_.file("query.sr3");
        sr3fixtures::FixtureWriter writer(path_);
        writer.setRootAttribute("Quoted", "'abc'");
        writer.setRootAttribute("Quote", "'");
        writer.setRootAttribute("Plain", "RUN1");
        H5::Group general = writer.file().openGroup("General");
        const hsize_t five = 5;
        H5::DataSet values = general.createDataSet("Values", H5::PredType::IEEE_F64LE, H5::DataSpace(1, &five));
        const double data[5] = {1, 2, 3, 4, 5};
        values.write(data, H5::PredType::NATIVE_DOUBLE);
        const H5::StrType text(H5::PredType::C_S1, 6);
        values.createAttribute("crc", text, H5::DataSpace(H5S_SCALAR)).write(text, std::string("123abc"));
        general.createDataSet("NoCrc", H5::PredType::STD_I32LE, H5::DataSpace(1, &five));
        general.createGroup("Sub");
        const hsize_t twoByTwo[2] = {2, 2};
        general.createDataSet("Matrix", H5::PredType::IEEE_F64LE, H5::DataSpace(2, twoByTwo));
    }

    sr3fixtures::TempFolder folder_;
    std::string path_;
};

TEST_P(DataFileTest, QueriesAnswerTheSameInBothModes)
{
    SR3DataFile dataFile(GetParam());
    const uint32_t id = dataFile.openFile(path_, 0);
    ASSERT_NE(id, 0u);
    EXPECT_EQ(dataFile.isWorkerRunning(), GetParam() == Mode::Asynchronous);

    EXPECT_TRUE(dataFile.hasGroup(id, "General"));
    EXPECT_TRUE(dataFile.hasGroup(id, "General/Sub/"));
    EXPECT_FALSE(dataFile.hasGroup(id, "General/Missing"));
    EXPECT_FALSE(dataFile.hasGroup(id, ""));
    EXPECT_FALSE(dataFile.hasGroup(id, "/General"));

    EXPECT_TRUE(dataFile.hasDataSet(id, "General/Values"));
    EXPECT_TRUE(dataFile.hasDataSet(id, "General/Sub")); // any link counts
    EXPECT_TRUE(dataFile.hasDataSet(id, "General"));     // one piece: looked up in the root
    EXPECT_FALSE(dataFile.hasDataSet(id, "General/Nothing"));
    EXPECT_FALSE(dataFile.hasDataSet(id, "Missing/Values"));

    EXPECT_EQ(dataFile.getGroupContents(id, "General"),
              (std::vector<std::string>{"Matrix", "NoCrc", "Sub", "Values"}));
    EXPECT_TRUE(dataFile.getGroupContents(id, "Missing").empty());
    EXPECT_TRUE(dataFile.getGroupContents(id, "").empty());

    EXPECT_EQ(dataFile.readFileProperty(id, "Quoted"), "abc");
    EXPECT_EQ(dataFile.readFileProperty(id, "Quote"), "");
    EXPECT_EQ(dataFile.readFileProperty(id, "Plain"), "RUN1");
    EXPECT_EQ(dataFile.readFileProperty(id, "Absent"), "");

    EXPECT_EQ(dataFile.readDataSetCrc(id, "General/Values"), 123u);
    EXPECT_EQ(dataFile.readDataSetCrc(id, "General/NoCrc"), 0u);
    EXPECT_EQ(dataFile.readDataSetProperty(id, "Missing/Values", "crc"), "");
    EXPECT_THROW(dataFile.readDataSetProperty(id, "General/Nothing", "crc"), SR3Exception);
    EXPECT_EQ(dataFile.readGroupProperty(id, "General", "absent"), "");
    try {
        dataFile.readGroupProperty(id, "Missing", "x");
        FAIL();
    } catch (const SR3Exception& e) {
        EXPECT_STREQ(e.what(), "Could not open or create group [Missing]");
    }

    EXPECT_EQ(dataFile.readOneDimDataSet<double>(id, "General/Values"), (std::vector<double>{1, 2, 3, 4, 5}));
    double small[3] = {0, 0, 0};
    EXPECT_EQ(dataFile.readOneDimDataSet<double>(id, "General/Values", small, 3), 5u);
    EXPECT_EQ(small[2], 3.0);
    double large[8] = {};
    EXPECT_EQ(dataFile.readOneDimDataSet<double>(id, "General/Values", large, 8), 5u);
    EXPECT_EQ(large[4], 5.0);
    EXPECT_EQ(large[5], 0.0);
    EXPECT_EQ(dataFile.readOneDimDataSet<int32_t>(id, "General/Values"), (std::vector<int32_t>{1, 2, 3, 4, 5}));
    EXPECT_THROW(dataFile.readOneDimDataSet<double>(id, "General/Matrix"), SR3Exception);

    EXPECT_EQ(dataFile.readOneDimDataSetSize(id, "General/Values"), 5u);
    EXPECT_EQ(dataFile.readOneDimDataSetSize(id, "General/Nothing"), 0u);
    try {
        dataFile.readOneDimDataSetSize(id, "Missing/Values");
        FAIL();
    } catch (const SR3Exception& e) {
        EXPECT_STREQ(e.what(), "Group [Missing/Values] not found");
    }
    try {
        dataFile.readOneDimDataSet<float>(id, "Missing/Values");
        FAIL();
    } catch (const SR3Exception& e) {
        EXPECT_STREQ(e.what(), "Group [Missing/Values] not found");
    }
    dataFile.closeFile(id);
    EXPECT_FALSE(dataFile.files()->isRegistered(id));
    EXPECT_FALSE(dataFile.isWorkerRunning());
}

TEST_P(DataFileTest, ClosedIdentifiers)
{
    SR3DataFile dataFile(GetParam());
    try {
        dataFile.hasGroup(7, "General");
        FAIL();
    } catch (const SR3Exception& e) {
        EXPECT_STREQ(e.what(), "Datafile must be open");
    }
    EXPECT_THROW(dataFile.readFileProperty(7, "x"), SR3Exception);
    EXPECT_FALSE(dataFile.hasDataSet(7, "General/Values")); // built and run without a file
    const uint64_t posted = dataFile.postedCount();
    dataFile.closeFile(7);
    EXPECT_EQ(dataFile.postedCount(), posted);
}

TEST_P(DataFileTest, FailuresReachTheWaiterWithTheirMessage)
{
    SR3DataFile dataFile(GetParam());
    const uint32_t id = dataFile.openFile(path_, 0);
    RunLog log;
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    try {
        run(dataFile, std::make_shared<FailingTask>(Failure::Hdf5));
        FAIL();
    } catch (const SR3Exception& e) {
        EXPECT_NE(std::string(e.what()).find("[broken on purpose] in function [H5Dread]"), std::string::npos);
    }
    try {
        run(dataFile, std::make_shared<FailingTask>(Failure::Standard));
        FAIL();
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "plain failure");
    }
    const std::string out = testing::internal::GetCapturedStdout();
    testing::internal::GetCapturedStderr();
    if (GetParam() == Mode::Asynchronous) {
        EXPECT_NE(out.find("Exception caught while executing task\n   [FailingTask]\n   plain failure\n"),
                  std::string::npos);
    }
    // The worker goes on, and closing the last file still returns.
    EXPECT_EQ(run(dataFile, std::make_shared<RecordingTask>(log, "after")), 1);
    EXPECT_NE(dataFile.postedCount(), dataFile.executedCount());
    dataFile.closeFile(id);
    EXPECT_FALSE(dataFile.isWorkerRunning());
}

TEST_P(DataFileTest, PathOpenedTwiceSharesOneRegistrationUntilTheLastClose)
{
    SR3DataFile dataFile(GetParam());
    const uint32_t first = dataFile.openFile(path_, 0);
    const uint32_t second = dataFile.openFile(path_, 0);
    EXPECT_EQ(first, second);
    EXPECT_EQ(dataFile.files()->count(), 1u);
    dataFile.closeFile(first);
    // The other user's file is still open and usable.
    ASSERT_TRUE(dataFile.files()->isRegistered(second));
    EXPECT_EQ(dataFile.isWorkerRunning(), GetParam() == Mode::Asynchronous);
    EXPECT_EQ(dataFile.readOneDimDataSet<double>(second, "General/Values").size(), 5u);
    EXPECT_TRUE(dataFile.hasGroup(second, "General"));
    dataFile.closeFile(second);
    EXPECT_FALSE(dataFile.files()->isRegistered(second));
    EXPECT_FALSE(dataFile.isWorkerRunning());
}

TEST_P(DataFileTest, TasksPostedFromATaskRunAtOnce)
{
    SR3DataFile dataFile(GetParam());
    const uint32_t id = dataFile.openFile(path_, 0);
    RunLog log;
    EXPECT_EQ(run(dataFile, std::make_shared<NestingTask>(dataFile, log)), 1);
    EXPECT_EQ(log.labels, (std::vector<std::string>{"inner"}));
    dataFile.closeFile(id);
}

TEST_P(DataFileTest, MissingFileIsReportedAndLeavesNothingRegistered)
{
    SR3DataFile dataFile(GetParam());
    const std::string missing = folder_.file("missing.sr3");
    try {
        dataFile.openFile(missing, 0);
        FAIL();
    } catch (const SR3Exception& e) {
        EXPECT_EQ(std::string(e.what()).rfind("Unable to open " + missing + " [", 0), 0u) << e.what();
    }
    EXPECT_EQ(dataFile.files()->count(), 0u);
    EXPECT_FALSE(dataFile.isWorkerRunning());
}

INSTANTIATE_TEST_SUITE_P(Modes, DataFileTest, testing::Values(Mode::Synchronous, Mode::Asynchronous),
                         [](const testing::TestParamInfo<Mode>& info) {
                             return info.param == Mode::Synchronous ? "Synchronous" : "Asynchronous";
                         });

TEST(DataFileWorkerTest, SynchronousDataFileNeverStartsAThread)
{
    sr3fixtures::TempFolder folder;
    sr3fixtures::FixtureWriter(folder.file("a.sr3"));
    SR3DataFile dataFile(Mode::Synchronous);
    const uint32_t id = dataFile.openFile(folder.file("a.sr3"), 0);
    RunLog log;
    run(dataFile, std::make_shared<RecordingTask>(log, "A", id));
    EXPECT_FALSE(dataFile.isWorkerRunning());
    EXPECT_EQ(log.threads.front(), std::this_thread::get_id());
    dataFile.closeFile(id);
}

TEST(DataFileWorkerTest, WorkerStartsWithTheFirstFileAndStopsWithTheLast)
{
    sr3fixtures::TempFolder folder;
    sr3fixtures::FixtureWriter(folder.file("a.sr3"));
    sr3fixtures::FixtureWriter(folder.file("b.sr3"));
    SR3DataFile dataFile(Mode::Asynchronous);
    RunLog log;
    EXPECT_FALSE(dataFile.isWorkerRunning());
    run(dataFile, std::make_shared<RecordingTask>(log, "before"));
    const uint32_t a = dataFile.openFile(folder.file("a.sr3"), 0);
    const uint32_t b = dataFile.openFile(folder.file("b.sr3"), 0);
    EXPECT_NE(a, b);
    EXPECT_TRUE(dataFile.isWorkerRunning());
    run(dataFile, std::make_shared<RecordingTask>(log, "first"));
    dataFile.closeFile(a);
    EXPECT_TRUE(dataFile.isWorkerRunning());
    dataFile.closeFile(b);
    EXPECT_FALSE(dataFile.isWorkerRunning());
    const uint32_t again = dataFile.openFile(folder.file("a.sr3"), 0);
    EXPECT_NE(again, a); // identifiers are never reused
    run(dataFile, std::make_shared<RecordingTask>(log, "second"));
    dataFile.closeFile(again);

    ASSERT_EQ(log.threads.size(), 3u);
    EXPECT_EQ(log.threads[0], std::this_thread::get_id());
    EXPECT_NE(log.threads[1], std::this_thread::get_id());
    EXPECT_NE(log.threads[2], std::this_thread::get_id());
}

TEST(DataFileWorkerTest, TasksRunInTheOrderTheyWerePosted)
{
    sr3fixtures::TempFolder folder;
    sr3fixtures::FixtureWriter(folder.file("a.sr3"));
    SR3DataFile dataFile(Mode::Asynchronous);
    const uint32_t id = dataFile.openFile(folder.file("a.sr3"), 0);
    std::promise<void> release;
    auto blocker = std::make_shared<BlockingTask>(release.get_future().share());
    auto started = blocker->started.get_future();
    dataFile.postTask(blocker);
    started.wait();
    RunLog log;
    std::vector<std::future<int>> results;
    for (const char* label : {"A", "B", "C", "D", "E"}) {
        auto task = std::make_shared<RecordingTask>(log, label);
        results.push_back(task->future());
        dataFile.postTask(task);
    }
    release.set_value();
    for (auto& r : results)
        r.get();
    EXPECT_EQ(log.labels, (std::vector<std::string>{"A", "B", "C", "D", "E"}));
    dataFile.closeFile(id);
}

TEST(DataFileWorkerTest, AFullQueueMakesThePosterWaitWithoutDeadlock)
{
    sr3fixtures::TempFolder folder;
    sr3fixtures::FixtureWriter(folder.file("a.sr3"));
    SR3DataFile dataFile(Mode::Asynchronous);
    const uint32_t id = dataFile.openFile(folder.file("a.sr3"), 0);
    std::promise<void> release;
    auto blocker = std::make_shared<BlockingTask>(release.get_future().share());
    auto started = blocker->started.get_future();
    dataFile.postTask(blocker);
    started.wait();

    RunLog log;
    const size_t total = SR3DataFile::queueCapacity + 100;
    std::vector<std::future<int>> results;
    std::atomic<size_t> posted{0};
    std::thread poster([&] {
        for (size_t i = 0; i < total; ++i) {
            auto task = std::make_shared<RecordingTask>(log, "t");
            results.push_back(task->future());
            dataFile.postTask(task);
            ++posted;
        }
    });
    // The poster fills the queue and then waits for room.
    while (posted < SR3DataFile::queueCapacity)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    EXPECT_EQ(posted.load(), SR3DataFile::queueCapacity);
    release.set_value();
    poster.join();
    for (auto& r : results)
        EXPECT_EQ(r.get(), 1);
    EXPECT_EQ(log.labels.size(), total);
    dataFile.closeFile(id);
}

TEST(DataFileWorkerTest, DestroyingADataFileWithOpenFilesJoinsTheWorker)
{
    sr3fixtures::TempFolder folder;
    sr3fixtures::FixtureWriter(folder.file("a.sr3"));
    RunLog log;
    {
        auto dataFile = std::make_shared<SR3DataFile>(Mode::Asynchronous);
        dataFile->openFile(folder.file("a.sr3"), 0);
        run(*dataFile, std::make_shared<RecordingTask>(log, "A"));
        EXPECT_TRUE(dataFile->isWorkerRunning());
    }
    EXPECT_EQ(log.labels.size(), 1u);
}

} // namespace
