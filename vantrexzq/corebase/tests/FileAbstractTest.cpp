#include "FileTestSupport.h"

#include <zqcorebase/ByteSwap.h>
#include <zqcorebase/FileAbstract.h>
#include <zqcorebase/FileIOError.h>
#include <zqcorebase/FileSystem.h>
#include <zqcorebase/LoaderErrors.h>

#include <gtest/gtest.h>

#include <csignal>
#include <fcntl.h>
#include <functional>
#include <cstring>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace vantrexzq;
using namespace vantrexzq::testing;

namespace {

const int otherByteOrder = nativeByteOrderCode() == ByteOrderLittleEndian ? ByteOrderBigEndian
                                                                         : ByteOrderLittleEndian;

// Sets TMPDIR for its scope.
class ScopedTmpDir {
public:
    explicit ScopedTmpDir(const std::string& folder)
    {
        const char* old = std::getenv("TMPDIR");
        m_had = old != nullptr;
        if (old)
            m_old = old;
        ::setenv("TMPDIR", folder.c_str(), 1);
    }
    ~ScopedTmpDir()
    {
        if (m_had)
            ::setenv("TMPDIR", m_old.c_str(), 1);
        else
            ::unsetenv("TMPDIR");
    }

private:
    bool m_had = false;
    std::string m_old;
};

// A progress display that records what it is shown.
struct RecordedProgress {
    std::vector<std::string> texts;
    std::vector<std::int64_t> totals;
    std::vector<std::int64_t> positions;
    bool cancelAt = false;
    std::int64_t cancelPosition = 0;
};

class RecordingDisplay : public FileReadProgressInterface {
public:
    explicit RecordingDisplay(RecordedProgress& record)
        : m_record(record)
    {
    }
    bool update(std::int64_t position) override
    {
        m_record.positions.push_back(position);
        return m_record.cancelAt && position >= m_record.cancelPosition;
    }

private:
    RecordedProgress& m_record;
};

// Installs a factory of recording displays for its scope and leaves the
// cancel flag down.
class ScopedProgress {
public:
    ScopedProgress()
    {
        m_previous = setFileReadProgressFactory([this](const std::string& text, std::int64_t total) {
            record.texts.push_back(text);
            record.totals.push_back(total);
            return std::make_unique<RecordingDisplay>(record);
        });
        setLoadCancelled(false);
    }
    ~ScopedProgress()
    {
        setFileReadProgressFactory(std::move(m_previous));
        setLoadCancelled(false);
    }
    RecordedProgress record;

private:
    FileReadProgressFactory m_previous;
};

} // namespace

TEST(FileAbstract, TypedValuesFollowTheByteOrder)
{
    TempFolder folder;
    const std::string path = folder.file("values.bin");
    writeBytes(path, std::string("\x01\x02\x03\x04", 4));
    for (const int order : {ByteOrderBigEndian, ByteOrderLittleEndian}) {
        FileAbstract file(order, false);
        ASSERT_TRUE(file.open(path, "rb"));
        EXPECT_EQ(order == ByteOrderBigEndian ? 0x01020304 : 0x04030201, file.readInt32()) << order;
        EXPECT_EQ(4, file.getPosition());
        EXPECT_EQ(0, file.readInt32()) << "nothing left to read";
    }

    // Every width written in either order reads back, and big-endian bytes
    // are most significant first.
    for (const int order : {ByteOrderBigEndian, ByteOrderLittleEndian}) {
        SCOPED_TRACE(order);
        const std::string written = folder.file("typed" + std::to_string(order));
        {
            FileAbstract file(order, false);
            ASSERT_TRUE(file.open(written, "wb"));
            EXPECT_TRUE(file.writeInt32(-123456));
            EXPECT_TRUE(file.writeInt64(0x0102030405060708LL));
            EXPECT_TRUE(file.writeFloat(1.5f));
            EXPECT_TRUE(file.writeDouble(-2.25));
            EXPECT_EQ(24, file.getSize());
            EXPECT_EQ(0, file.close());
        }
        const std::string bytes = readBytes(written);
        ASSERT_EQ(24u, bytes.size());
        EXPECT_EQ(order == ByteOrderBigEndian ? '\x01' : '\x08', bytes[4]);
        FileAbstract file(order, false);
        ASSERT_TRUE(file.open(written, "rb"));
        EXPECT_EQ(-123456, file.readInt32());
        EXPECT_EQ(0x0102030405060708LL, file.readInt64());
        EXPECT_EQ(1.5f, file.readFloat());
        EXPECT_EQ(-2.25, file.readDouble());
        EXPECT_TRUE(file.isEof());
    }
}

TEST(FileAbstract, ArrayReadsReportShortReads)
{
    TempFolder folder;
    const std::string path = folder.file("short.bin");
    writeBytes(path, std::string("\x00\x00\x00\x07\x00\x00", 6));
    FileAbstract file(ByteOrderBigEndian, false);
    ASSERT_TRUE(file.open(path, "rb"));
    std::int32_t items[10] = {};
    EXPECT_FALSE(file.readInt32Array(items, 10));
    EXPECT_EQ(7, items[0]) << "the one whole item is read and swapped";
    EXPECT_EQ(0, items[1]);
    EXPECT_TRUE(file.isEof());
    EXPECT_TRUE(file.readInt32Array(items, 0));
}

TEST(FileAbstract, WritingInTheOtherOrderLeavesTheCallersItems)
{
    TempFolder folder;
    const std::string path = folder.file("array.bin");
    std::vector<std::int32_t> items(10000);
    for (std::size_t i = 0; i < items.size(); ++i)
        items[i] = static_cast<std::int32_t>(i * 7919);
    const std::vector<std::int32_t> copy = items;
    {
        FileAbstract file(otherByteOrder, false);
        ASSERT_TRUE(file.open(path, "wb"));
        EXPECT_TRUE(file.writeInt32Array(items.data(), items.size()));
    }
    EXPECT_EQ(copy, items);
    FileAbstract file(otherByteOrder, false);
    ASSERT_TRUE(file.open(path, "rb"));
    std::vector<std::int32_t> back(items.size());
    EXPECT_TRUE(file.readInt32Array(back.data(), back.size()));
    EXPECT_EQ(items, back);
    FileAbstract raw;
    ASSERT_TRUE(raw.open(path, "rb"));
    raw.seek(4, FileAbstract::FromStart);
    EXPECT_EQ(byteSwappedValue<std::int32_t>(7919), raw.readInt32()) << "the bytes on disk are in the other order";
}

TEST(FileAbstract, SeekPositionAndEnd)
{
    TempFolder folder;
    const std::string path = folder.file("seek.bin");
    writeBytes(path, std::string(32, 'x'));
    FileAbstract file;
    ASSERT_TRUE(file.open(path, "rb"));
    EXPECT_EQ(32, file.getSize());
    EXPECT_EQ(0, file.seek(-8, FileAbstract::FromEnd));
    EXPECT_EQ(24, file.getPosition());
    EXPECT_EQ(24, file.tell());
    EXPECT_EQ(0, file.seek(4, FileAbstract::FromPosition));
    EXPECT_EQ(28, file.getPosition());
    EXPECT_EQ(4, file.remainingBytes());
    EXPECT_TRUE(file.fitsInRemaining(1, 4));
    EXPECT_FALSE(file.fitsInRemaining(2, 4));
    EXPECT_FALSE(file.fitsInRemaining(-1, 4));
    EXPECT_FALSE(file.isEof());
    char bytes[4];
    EXPECT_TRUE(file.readBytes(bytes, 4));
    EXPECT_TRUE(file.isEof());
    EXPECT_EQ(0, file.seek(5, 7)) << "an unknown origin goes to the start";
    EXPECT_EQ(0, file.getPosition());
    EXPECT_NE(0, file.seek(-1, FileAbstract::FromStart));
    EXPECT_EQ(0, file.getPosition());
    EXPECT_EQ(0, file.rewind());
    EXPECT_EQ(0, file.close());
    EXPECT_EQ(-1, file.close());
    EXPECT_EQ(0, file.getSize());
}

TEST(FileAbstract, TemporaryFilesLiveInAPrivateFolder)
{
    TempFolder base;
    ScopedTmpDir tmp(base.path());
    const std::string privateFolder = privateTemporaryFolder();
    ASSERT_EQ(base.file("vantrexzq-" + std::to_string(::geteuid())), privateFolder);
    struct stat status {};
    ASSERT_EQ(0, ::lstat(privateFolder.c_str(), &status));
    EXPECT_EQ(0700u, status.st_mode & 0777);

    for (const bool deleteOnClose : {true, false}) {
        FileAbstract file(otherByteOrder, true);
        ASSERT_TRUE(file.openTemporary(deleteOnClose));
        EXPECT_TRUE(file.isTemporary());
        EXPECT_EQ(nativeByteOrderCode(), file.getByteOrder());
        EXPECT_EQ(privateFolder + "/", file.getPath().substr(0, privateFolder.size() + 1));
        EXPECT_TRUE(file.writeInt32(5));
        const std::string path = file.getPath();
        EXPECT_EQ(0, file.close());
        EXPECT_EQ(!deleteOnClose, fileExists(path)) << deleteOnClose;
    }
}

TEST(FileAbstract, PrivateFolderNeverTrustsAForeignEntry)
{
    TempFolder base;
    ScopedTmpDir tmp(base.path());
    const std::string usual = base.file("vantrexzq-" + std::to_string(::geteuid()));
    struct Case {
        const char* what;
        std::function<void()> plant;
    };
    const std::vector<Case> cases = {
        {"a file", [&] { writeBytes(usual, "planted"); }},
        {"an open folder", [&] { ::mkdir(usual.c_str(), 0777); ::chmod(usual.c_str(), 0777); }},
        {"a link to a folder", [&] { ::symlink(base.path().c_str(), usual.c_str()); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::filesystem::remove_all(usual);
        c.plant();
        const std::string folder = privateTemporaryFolder();
        ASSERT_FALSE(folder.empty());
        EXPECT_NE(usual, folder);
        struct stat status {};
        ASSERT_EQ(0, ::lstat(folder.c_str(), &status));
        EXPECT_TRUE(S_ISDIR(status.st_mode));
        EXPECT_EQ(0700u, status.st_mode & 0777);
        EXPECT_EQ(folder, privateTemporaryFolder()) << "one fallback folder per process";
    }
}

TEST(FileAbstract, ReplacingFilesTouchTheOldFileOnlyOnCommit)
{
    TempFolder folder;
    const std::string path = folder.file("state.xml");
    writeBytes(path, "old");
    ::chmod(path.c_str(), 0640);

    FileAbstract file;
    ASSERT_TRUE(file.openReplacing(path));
    EXPECT_TRUE(file.writeBytes("new content", 11));
    EXPECT_EQ("old", readBytes(path));
    EXPECT_TRUE(file.commit());
    EXPECT_EQ("new content", readBytes(path));
    struct stat status {};
    ASSERT_EQ(0, ::stat(path.c_str(), &status));
    EXPECT_EQ(0640u, status.st_mode & 0777) << "the replaced file's permissions stay";

    // Closing (or destroying) without a commit leaves the old file.
    {
        FileAbstract abandoned;
        ASSERT_TRUE(abandoned.openReplacing(path));
        abandoned.writeBytes("half", 4);
    }
    EXPECT_EQ("new content", readBytes(path));
    EXPECT_FALSE(file.commit()) << "nothing to commit";

    const std::string fresh = folder.file("fresh.bin");
    ASSERT_TRUE(file.openReplacing(fresh));
    EXPECT_TRUE(file.commit());
    EXPECT_TRUE(fileExists(fresh));
    EXPECT_FALSE(file.openReplacing(folder.path())) << "a folder is never replaced";

    std::size_t entries = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(folder.path()))
        ++entries;
    EXPECT_EQ(2u, entries) << "no new file is left behind";
}

TEST(FileAbstract, AFailedWriteFailsTheCommitAndKeepsTheOldFile)
{
    TempFolder folder;
    const std::string path = folder.file("cache.bin");
    writeBytes(path, "intact");

    // Files may grow to 4 KiB only; writes beyond fail instead of signalling.
    struct rlimit saved {};
    ASSERT_EQ(0, ::getrlimit(RLIMIT_FSIZE, &saved));
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    struct rlimit limited = saved;
    limited.rlim_cur = 4096;
    ASSERT_EQ(0, ::setrlimit(RLIMIT_FSIZE, &limited));

    FileAbstract file;
    const bool opened = file.openReplacing(path);
    const std::vector<char> block(200000, 'z');
    const bool written = opened && file.writeBytes(block.data(), block.size());
    const bool committed = opened && file.commit();

    ::setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, oldHandler);

    ASSERT_TRUE(opened);
    EXPECT_FALSE(written);
    EXPECT_TRUE(file.hasWriteError());
    EXPECT_FALSE(committed);
    EXPECT_EQ("intact", readBytes(path));
    std::size_t entries = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(folder.path()))
        ++entries;
    EXPECT_EQ(1u, entries);
}

TEST(FileAbstract, WriteErrorsAreNeverSilent)
{
    FileAbstract file;
    ASSERT_TRUE(file.open("/dev/full", "wb"));
    const std::vector<char> block(1 << 20, 'x');
    const bool written = file.writeBytes(block.data(), block.size());
    const int closed = file.close();
    EXPECT_TRUE(!written || closed != 0);
    EXPECT_TRUE(file.hasWriteError());

    FileAbstract closedFile;
    EXPECT_FALSE(closedFile.writeInt32(1));
    EXPECT_TRUE(closedFile.hasWriteError());
}

TEST(FileAbstract, ReadProgressOnlyForBinaryReadsOfFilledFiles)
{
    TempFolder folder;
    const std::string path = folder.file("data.bin");
    writeBytes(path, std::string(4000, 'd'));
    const std::string empty = folder.file("empty.bin");
    writeBytes(empty, "");

    struct Case {
        const char* mode;
        std::string path;
        bool wanted;
        bool shown;
    };
    const std::vector<Case> cases = {
        {"rb", path, true, true},  {"r", path, true, false},   {"rb", empty, true, false},
        {"rb", path, false, false}, {"r+b", path, true, true}, {"wb", folder.file("out.bin"), true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.mode) + " " + c.path + (c.wanted ? " wanted" : ""));
        ScopedProgress progress;
        FileAbstract file(ByteOrderBigEndian, c.wanted);
        ASSERT_TRUE(file.open(c.path, c.mode));
        char buffer[1000];
        for (int i = 0; i < 4; ++i)
            file.read(buffer, 1, sizeof(buffer));
        file.close();
        if (!c.shown) {
            EXPECT_TRUE(progress.record.texts.empty());
            continue;
        }
        ASSERT_EQ(1u, progress.record.texts.size());
        EXPECT_EQ("Reading file data.bin", progress.record.texts[0]);
        EXPECT_EQ(4000, progress.record.totals[0]);
        EXPECT_EQ((std::vector<std::int64_t>{1000, 2000, 3000, 4000}), progress.record.positions);
    }
}

TEST(FileAbstract, ACancelStaysRaisedAndStopsTheUpdates)
{
    TempFolder folder;
    const std::string path = folder.file("data.bin");
    writeBytes(path, std::string(4000, 'd'));
    ScopedProgress progress;
    progress.record.cancelAt = true;
    progress.record.cancelPosition = 2000;

    FileAbstract file(ByteOrderBigEndian, true);
    ASSERT_TRUE(file.open(path, "rb"));
    char buffer[1000];
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(1000u, file.read(buffer, 1, sizeof(buffer))) << "reads go on after a cancel";
    EXPECT_TRUE(isLoadCancelled());
    EXPECT_EQ((std::vector<std::int64_t>{1000, 2000}), progress.record.positions);

    FileAbstract other(ByteOrderBigEndian, true);
    ASSERT_TRUE(other.open(path, "rb"));
    other.read(buffer, 1, sizeof(buffer));
    EXPECT_TRUE(isLoadCancelled()) << "only readers clear the flag";
    EXPECT_EQ(2u, progress.record.positions.size());
}

TEST(FileAbstract, LineReads)
{
    TempFolder folder;
    const std::string path = folder.file("lines.txt");
    const std::string longLine(10000, 'L');
    writeBytes(path, "  first \r\n" + longLine + "\nlast");

    FileAbstract file;
    ASSERT_TRUE(file.open(path, "r"));
    std::string trimmed;
    EXPECT_EQ(5, file.readTrimmedLine(trimmed, 2000, " \r\n"));
    EXPECT_EQ("first", trimmed);
    bool end = true;
    EXPECT_EQ(longLine + "\n", file.readNextLine(end)) << "lines of any length arrive whole";
    EXPECT_FALSE(end);
    EXPECT_EQ("last", file.readNextLine(end));
    EXPECT_FALSE(end);
    EXPECT_EQ("", file.readNextLine(end));
    EXPECT_TRUE(end);
    EXPECT_EQ(4, file.getLineCount()) << "the read that meets the end counts";
    EXPECT_EQ(static_cast<std::int64_t>(10 + longLine.size() + 1 + 4), file.getCharsRead());

    auto shared = openShared(path, "r", false, ByteOrderBigEndian);
    ASSERT_TRUE(shared);
    char buffer[8];
    EXPECT_EQ(6, readFileLine(shared, 8, buffer)) << "at most length - 2 characters";
    EXPECT_STREQ("  firs", buffer);
    rewindFile(shared);
    EXPECT_EQ(0, shared->getLineCount());
    char raw[1024];
    EXPECT_STREQ("  first \r\n", readFileLineRaw(raw, shared));
    EXPECT_FALSE(openShared(folder.file("missing"), "rb", false, ByteOrderBigEndian));
}

TEST(FileIOError, MessagesFromCodesAndTexts)
{
    setLoaderReaderMessage("");
    struct Case {
        FileIOError error;
        int code;
        std::string message;
    };
    const std::vector<Case> cases = {
        {FileIOError(), 255, "Error when reading the file"},
        {FileIOError(1), 1, "Unable to open file."},
        {FileIOError("Bad record 5%s %d"), 255, "Bad record 5%s %d"},
        {FileIOError(14, "own text"), 14, "own text"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.code, c.error.code());
        EXPECT_EQ(c.message, c.error.what());
    }

    const FileIOError custom(24, "Empty file");
    EXPECT_EQ("Empty file", std::string(FileIOError(24).what())) << "code 24 shows the last custom message";
    EXPECT_EQ("Empty file", FileIOError::customMessage());
    setLoaderReaderMessage("");
    EXPECT_EQ("Error during file read.", std::string(FileIOError(24).what()));

    CapturedMessages shown;
    VDBError("Case missing 100%").report();
    ASSERT_EQ(1u, shown.messages.size());
    EXPECT_EQ(FileMessageInformation, shown.messages[0].first);
    EXPECT_EQ("Case missing 100%", shown.messages[0].second);
    try {
        throw VDBError(26);
    } catch (const FileIOError& error) {
        EXPECT_EQ(26, error.code());
        EXPECT_EQ("No VDB case name was specified, or the specified case does not exist.", std::string(error.what()));
    }
}

TEST(FileSystem, QueriesAndFreshness)
{
    TempFolder folder;
    const std::string source = folder.file("CASE.EGRID");
    const std::string cache = folder.file("CASE.zqgrid");
    writeBytes(source, "source");
    writeBytes(cache, "cache");
    EXPECT_TRUE(FileAbstract::fileExists(source));
    EXPECT_FALSE(FileAbstract::fileExists(folder.path()));
    EXPECT_TRUE(FileAbstract::isDirectory(folder.path()));
    EXPECT_FALSE(FileAbstract::isDirectory(source));

    auto setTime = [](const std::string& path, std::time_t seconds, long nanoseconds) {
        const struct timespec times[2] = {{seconds, nanoseconds}, {seconds, nanoseconds}};
        ::utimensat(AT_FDCWD, path.c_str(), times, 0);
    };
    struct Case {
        long cacheNanoseconds;
        std::time_t cacheSeconds;
        bool upToDate;
    };
    const std::vector<Case> cases = {
        {500, 1000, true},  // equal times keep the cache
        {501, 1000, true},  {499, 1000, false}, {0, 1001, true}, {999999999, 999, false},
    };
    for (const Case& c : cases) {
        setTime(source, 1000, 500);
        setTime(cache, c.cacheSeconds, c.cacheNanoseconds);
        EXPECT_EQ(c.upToDate, FileAbstract::isUpToDate(cache, source)) << c.cacheSeconds << "." << c.cacheNanoseconds;
    }
    EXPECT_FALSE(FileAbstract::isUpToDate(folder.file("missing"), source));
    EXPECT_FALSE(FileAbstract::isUpToDate(cache, folder.file("missing")));

    EXPECT_TRUE(FileAbstract::canCreate(cache));
    EXPECT_EQ("cache", readBytes(cache)) << "an existing file is neither truncated nor removed";
    EXPECT_TRUE(FileAbstract::canCreate(folder.file("new.zqgrid")));
    EXPECT_FALSE(fileExists(folder.file("new.zqgrid")));
    EXPECT_FALSE(FileAbstract::canCreate(folder.path()));
    EXPECT_FALSE(FileAbstract::canCreate(folder.file("no/such/folder/file")));

    std::string current;
    ASSERT_TRUE(getCurrentDirectory(current));
    EXPECT_EQ(std::filesystem::current_path().string(), current);
}

TEST(FileSystem, NamesAreFoundIgnoringCase)
{
    TempFolder folder;
    writeBytes(folder.file("CASE.INIT"), "i");
    writeBytes(folder.file("Case.Init"), "i");
    writeBytes(folder.file("CASE.RFT"), "r");
    std::filesystem::create_directories(folder.file("Sub"));
    writeBytes(folder.file("Sub/Grid.INC"), "g");
    std::filesystem::create_directories(folder.file("case.dir"));

    struct Case {
        std::string wanted;
        std::string found;
    };
    const std::vector<Case> cases = {
        {folder.file("CASE.RFT"), folder.file("CASE.RFT")},
        {folder.file("case.rft"), folder.file("CASE.RFT")},
        {folder.file("case.init"), folder.file("CASE.INIT")}, // the first of two in byte order
        {folder.file("Case.Init"), folder.file("Case.Init")},
        {folder.file("CASE.DIR"), ""},
        {folder.file("case.unrst"), ""},
        {folder.file("sub/grid.inc"), ""}, // only the name, not the folders, is matched
        {folder.file("nofolder/x"), ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.found, findFileIgnoringCase(c.wanted)) << c.wanted;

    EXPECT_EQ(folder.file("Sub/Grid.INC"), locateNamedFile(folder.path(), "Sub\\grid.inc"));
    EXPECT_EQ(folder.file("Sub/Grid.INC"), locateNamedFile(folder.path() + "/", "Sub/GRID.INC"));
    EXPECT_EQ(folder.file("CASE.RFT"), locateNamedFile("/elsewhere", folder.file("case.rft")));
    EXPECT_EQ("", locateNamedFile(folder.path(), ""));
    EXPECT_EQ("a/b/c", nativePathFromStored("a\\b/c"));
}
