#include <zqcorebase/FileAbstract.h>

#include <zqcorebase/ByteSwap.h>
#include <zqcorebase/FileSystem.h>
#include <zqcorebase/LoaderErrors.h>
#include <zqcorebase/PathUtils.h>
#include <zqcorebase/StringUtils.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <random>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace vantrexzq {

namespace {

constexpr std::size_t streamBufferSize = 1u << 16;
constexpr std::size_t swapChunkItems = 4096;

bool modeHas(const char* mode, char c)
{
    return mode && std::strchr(mode, c) != nullptr;
}

// The mode with 'e' (close on exec) added.
std::string closeOnExecMode(const char* mode)
{
    std::string result = mode ? mode : "";
    if (result.find('e') == std::string::npos)
        result.push_back('e');
    return result;
}

std::string randomSuffix()
{
    static const char letters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    std::random_device device;
    std::string suffix;
    for (int i = 0; i < 8; ++i)
        suffix.push_back(letters[device() % (sizeof(letters) - 1)]);
    return suffix;
}

} // namespace

FileAbstract::FileAbstract()
    : m_byteOrder(nativeByteOrderCode())
{
}

FileAbstract::FileAbstract(int byteOrder, bool showProgress)
    : m_showProgress(showProgress)
    , m_byteOrder(byteOrder)
{
}

FileAbstract::~FileAbstract()
{
    close();
    std::free(m_lineBuffer);
}

// ---- opening and closing ------------------------------------------------------

bool FileAbstract::openStream(const std::string& path, const char* mode)
{
    std::FILE* file = std::fopen(path.c_str(), closeOnExecMode(mode).c_str());
    if (!file)
        return false;
    std::setvbuf(file, nullptr, _IOFBF, streamBufferSize);
    m_file = file;
    m_writeError = false;
    return true;
}

bool FileAbstract::open(const char* path, const char* mode)
{
    if (!path || !mode)
        return false;
    if (m_file)
        close();
    m_showProgress = m_showProgress && modeHas(mode, 'r');
    struct stat status {};
    const bool haveStatus = ::stat(path, &status) == 0;
    m_position = 0;
    m_size = 0;
    m_temporary = false;
    m_deleteOnClose = false;
    if (!openStream(path, mode))
        return false;
    if (modeHas(mode, 'b'))
        m_binary = true;
    else
        m_showProgress = false;
    m_path = path;
    m_lineCount = 0;
    if (haveStatus && !modeHas(mode, 'w')) {
        m_size = static_cast<std::int64_t>(status.st_size);
        startReadProgress();
    }
    return true;
}

bool FileAbstract::open(const std::string& path, const char* mode)
{
    return open(path.c_str(), mode);
}

bool FileAbstract::openTemporary(bool deleteOnClose)
{
    if (m_file)
        close();
    const std::string folder = privateTemporaryFolder();
    if (folder.empty())
        return false;
    std::string name = folder + "/zqtmpXXXXXX";
    const int fd = ::mkostemp(name.data(), O_CLOEXEC);
    if (fd < 0)
        return false;
    if (!adoptNewFile(fd, name))
        return false;
    m_temporary = true;
    m_deleteOnClose = deleteOnClose;
    m_byteOrder = nativeByteOrderCode();
    return true;
}

bool FileAbstract::adoptNewFile(int fd, const std::string& path)
{
    std::FILE* file = ::fdopen(fd, "w+b");
    if (!file) {
        ::close(fd);
        ::unlink(path.c_str());
        return false;
    }
    std::setvbuf(file, nullptr, _IOFBF, streamBufferSize);
    m_file = file;
    m_path = path;
    m_showProgress = false;
    m_position = 0;
    m_size = 0;
    m_lineCount = 0;
    m_writeError = false;
    m_binary = true;
    m_temporary = false;
    m_deleteOnClose = false;
    return true;
}

bool FileAbstract::openReplacing(const std::string& path)
{
    if (m_file)
        close();
    if (path.empty() || path.back() == '/' || isDirectory(path))
        return false;
    std::string folder;
    std::string name;
    splitPath(path, folder, name);
    struct stat existing {};
    const bool replacesFile = ::stat(path.c_str(), &existing) == 0;
    for (int attempt = 0; attempt < 100; ++attempt) {
        const std::string candidate = folder + "." + name + ".new-" + randomSuffix();
        const int fd = ::open(candidate.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0) {
            if (errno == EEXIST)
                continue;
            return false;
        }
        if (replacesFile)
            ::fchmod(fd, existing.st_mode & 07777);
        if (!adoptNewFile(fd, candidate))
            return false;
        m_replacedPath = path;
        return true;
    }
    return false;
}

bool FileAbstract::commit()
{
    if (!m_file || m_replacedPath.empty())
        return false;
    if (std::fflush(m_file) != 0 || std::ferror(m_file))
        m_writeError = true;
    const int closed = std::fclose(m_file);
    m_file = nullptr;
    if (closed != 0)
        m_writeError = true;
    const std::string written = m_path;
    const std::string destination = m_replacedPath;
    m_replacedPath.clear();
    m_size = 0;
    m_position = 0;
    releaseProgressMonitor();
    if (m_writeError || ::rename(written.c_str(), destination.c_str()) != 0) {
        ::unlink(written.c_str());
        return false;
    }
    m_path = destination;
    return true;
}

void FileAbstract::discardReplacement()
{
    if (m_replacedPath.empty())
        return;
    ::unlink(m_path.c_str());
    m_path = m_replacedPath;
    m_replacedPath.clear();
}

int FileAbstract::close()
{
    int result = -1;
    if (m_file) {
        result = std::fclose(m_file);
        if (result != 0)
            m_writeError = true;
        m_file = nullptr;
        m_size = 0;
        m_position = 0;
        if (m_temporary && m_deleteOnClose)
            ::unlink(m_path.c_str());
        discardReplacement();
    }
    releaseProgressMonitor();
    return result;
}

bool FileAbstract::isOpen() const
{
    return m_file != nullptr;
}

// ---- raw access -------------------------------------------------------------------

std::size_t FileAbstract::read(void* buffer, std::size_t itemSize, std::size_t count)
{
    if (!m_file || itemSize == 0 || count == 0)
        return 0;
    const std::size_t items = std::fread(buffer, itemSize, count, m_file);
    m_position += static_cast<std::int64_t>(items * itemSize);
    updateReadProgress();
    return items;
}

bool FileAbstract::readBytes(void* buffer, std::size_t n)
{
    return n == 0 || read(buffer, 1, n) == n;
}

std::size_t FileAbstract::write(const void* data, std::size_t itemSize, std::size_t count)
{
    if (!m_file) {
        if (itemSize != 0 && count != 0)
            m_writeError = true;
        return 0;
    }
    if (itemSize == 0 || count == 0)
        return 0;
    const std::size_t items = std::fwrite(data, itemSize, count, m_file);
    if (items != count)
        m_writeError = true;
    m_position += static_cast<std::int64_t>(items * itemSize);
    m_size = std::max(m_size, m_position);
    return items;
}

bool FileAbstract::writeBytes(const void* data, std::size_t n)
{
    return n == 0 || write(data, 1, n) == n;
}

bool FileAbstract::isEof() const
{
    return !m_file || !(m_position < m_size && !std::feof(m_file));
}

int FileAbstract::seek(std::int64_t offset, int origin)
{
    if (!m_file)
        return -1;
    std::int64_t target = 0;
    switch (origin) {
    case FromStart: target = offset; break;
    case FromPosition: target = m_position + offset; break;
    case FromEnd: target = m_size + offset; break;
    default: target = 0; break;
    }
    const int result = ::fseeko(m_file, static_cast<off_t>(target), SEEK_SET);
    if (result == 0)
        m_position = target;
    return result;
}

std::int64_t FileAbstract::tell() const
{
    if (!m_file)
        return 0;
    const off_t position = ::ftello(m_file);
    return position < 0 ? 0 : static_cast<std::int64_t>(position);
}

int FileAbstract::rewind()
{
    if (m_file)
        std::rewind(m_file);
    m_position = 0;
    m_lineCount = 0;
    return 0;
}

// ---- lines --------------------------------------------------------------------------

void FileAbstract::lineProgress()
{
    if (m_progress)
        updateReadProgress(std::clamp<std::int64_t>(m_charsRead, 0, m_size));
}

char* FileAbstract::readLine(char* buffer, int size)
{
    if (!buffer || size <= 0)
        return nullptr;
    char* result = m_file ? std::fgets(buffer, size, m_file) : nullptr;
    if (!result)
        buffer[0] = '\0';
    const std::size_t length = std::strlen(buffer);
    m_charsRead += static_cast<std::int64_t>(length);
    m_position += static_cast<std::int64_t>(length);
    ++m_lineCount;
    lineProgress();
    return result;
}

int FileAbstract::readTrimmedLine(std::string& out, int size, std::string_view trim)
{
    char buffer[1024];
    const int capacity = std::clamp(size, 1, 1024);
    if (!readLine(buffer, capacity))
        return 0;
    out = trimmedCopy(buffer, trim);
    return static_cast<int>(out.size());
}

bool FileAbstract::readLineText(std::string& line)
{
    line.clear();
    ++m_lineCount;
    if (!m_file)
        return false;
    const ssize_t length = ::getline(&m_lineBuffer, &m_lineCapacity, m_file);
    if (length <= 0)
        return false;
    line.assign(m_lineBuffer, static_cast<std::size_t>(length));
    m_charsRead += length;
    m_position += length;
    lineProgress();
    return true;
}

std::string FileAbstract::readNextLine(bool& endOfFile)
{
    std::string line;
    endOfFile = !readLineText(line);
    return line;
}

// ---- typed values ------------------------------------------------------------------

template <typename T>
T FileAbstract::readValue()
{
    T value{};
    if (read(&value, sizeof(T), 1) != 1)
        return T{};
    return needsSwap() ? byteSwappedValue(value) : value;
}

template <typename T>
bool FileAbstract::writeValue(T value)
{
    if (needsSwap())
        value = byteSwappedValue(value);
    return write(&value, sizeof(T), 1) == 1;
}

template <typename T>
bool FileAbstract::readArray(T* items, std::size_t count)
{
    if (count == 0)
        return true;
    const std::size_t got = read(items, sizeof(T), count);
    if (needsSwap())
        byteSwapInPlace(items, sizeof(T), got);
    return got == count;
}

template <typename T>
bool FileAbstract::writeArray(const T* items, std::size_t count)
{
    if (count == 0)
        return true;
    if (!needsSwap())
        return write(items, sizeof(T), count) == count;
    std::vector<T> chunk(std::min(count, swapChunkItems));
    for (std::size_t done = 0; done < count;) {
        const std::size_t n = std::min(chunk.size(), count - done);
        std::memcpy(chunk.data(), items + done, n * sizeof(T));
        byteSwapInPlace(chunk.data(), sizeof(T), n);
        if (write(chunk.data(), sizeof(T), n) != n)
            return false;
        done += n;
    }
    return true;
}

std::int16_t FileAbstract::readInt16()
{
    return readValue<std::int16_t>();
}

std::int32_t FileAbstract::readInt32()
{
    return readValue<std::int32_t>();
}

std::int64_t FileAbstract::readInt64()
{
    return readValue<std::int64_t>();
}

float FileAbstract::readFloat()
{
    return readValue<float>();
}

double FileAbstract::readDouble()
{
    return readValue<double>();
}

bool FileAbstract::writeInt32(std::int32_t value)
{
    return writeValue(value);
}

bool FileAbstract::writeInt64(std::int64_t value)
{
    return writeValue(value);
}

bool FileAbstract::writeFloat(float value)
{
    return writeValue(value);
}

bool FileAbstract::writeDouble(double value)
{
    return writeValue(value);
}

bool FileAbstract::readInt32Array(std::int32_t* items, std::size_t count)
{
    return readArray(items, count);
}

bool FileAbstract::readFloatArray(float* items, std::size_t count)
{
    return readArray(items, count);
}

bool FileAbstract::readInt64Array(std::int64_t* items, std::size_t count)
{
    return readArray(items, count);
}

bool FileAbstract::readDoubleArray(double* items, std::size_t count)
{
    return readArray(items, count);
}

bool FileAbstract::writeInt32Array(const std::int32_t* items, std::size_t count)
{
    return writeArray(items, count);
}

bool FileAbstract::writeFloatArray(const float* items, std::size_t count)
{
    return writeArray(items, count);
}

bool FileAbstract::writeInt64Array(const std::int64_t* items, std::size_t count)
{
    return writeArray(items, count);
}

bool FileAbstract::writeDoubleArray(const double* items, std::size_t count)
{
    return writeArray(items, count);
}

// ---- state ------------------------------------------------------------------------------

std::string FileAbstract::getPath() const
{
    return m_path;
}

std::int64_t FileAbstract::getSize() const
{
    return m_size;
}

std::int64_t FileAbstract::getPosition() const
{
    return m_position;
}

int FileAbstract::getLineCount() const
{
    return m_lineCount;
}

std::int64_t FileAbstract::getCharsRead() const
{
    return m_charsRead;
}

int FileAbstract::getByteOrder() const
{
    return m_byteOrder;
}

void FileAbstract::setByteOrder(int byteOrder)
{
    m_byteOrder = byteOrder;
}

int FileAbstract::useNativeByteOrder()
{
    m_byteOrder = nativeByteOrderCode();
    return m_byteOrder;
}

bool FileAbstract::needsSwap() const
{
    return m_byteOrder != nativeByteOrderCode();
}

bool FileAbstract::isBinary() const
{
    return m_binary;
}

bool FileAbstract::isTemporary() const
{
    return m_temporary;
}

std::int64_t FileAbstract::remainingBytes() const
{
    return m_position < m_size ? m_size - m_position : 0;
}

bool FileAbstract::fitsInRemaining(std::int64_t count, std::int64_t itemSize) const
{
    if (count < 0 || itemSize < 0)
        return false;
    if (count == 0 || itemSize == 0)
        return true;
    return count <= remainingBytes() / itemSize;
}

bool FileAbstract::hasWriteError() const
{
    return m_writeError;
}

void FileAbstract::setShowProgress(bool showProgress)
{
    m_showProgress = showProgress;
}

void FileAbstract::setBinary(bool binary)
{
    m_binary = binary;
}

// ---- read progress ------------------------------------------------------------------

void FileAbstract::startReadProgress()
{
    if (m_size <= 0 || !m_showProgress)
        return;
    setProgressMonitor(makeFileReadProgress("Reading file " + fileNameOf(m_path), m_size));
}

void FileAbstract::endReadProgress()
{
    releaseProgressMonitor();
}

void FileAbstract::updateReadProgress()
{
    if (!m_progress)
        return;
    std::int64_t value = tell();
    if (value < 0 || value > m_size)
        value = m_size;
    updateReadProgress(value);
}

void FileAbstract::updateReadProgress(std::int64_t value)
{
    if (!m_progress || isLoadCancelled())
        return;
    if (m_progress->update(value))
        setLoadCancelled(true);
}

void FileAbstract::setProgressMonitor(std::unique_ptr<FileReadProgressInterface> monitor)
{
    m_progress = std::move(monitor);
}

void FileAbstract::releaseProgressMonitor()
{
    m_progress.reset();
}

// ---- file-system queries ----------------------------------------------------------

bool FileAbstract::fileExists(const std::string& path)
{
    return vantrexzq::fileExists(path);
}

bool FileAbstract::isDirectory(const std::string& path)
{
    return vantrexzq::isDirectory(path);
}

bool FileAbstract::canCreate(const std::string& path)
{
    return vantrexzq::canCreate(path);
}

bool FileAbstract::isUpToDate(const std::string& path, const std::string& reference)
{
    return vantrexzq::isUpToDate(path, reference);
}

// ---- shared handles --------------------------------------------------------------------

FileHandle openShared(const std::string& path, const char* mode, bool showProgress, int byteOrder)
{
    auto file = std::make_shared<FileAbstract>(byteOrder, showProgress);
    if (!file->open(path, mode))
        return FileHandle();
    return file;
}

void closeFile(const FileHandle& file)
{
    if (file)
        file->close();
}

std::size_t readFileBlock(void* buffer, const FileHandle& file)
{
    return file ? file->read(buffer, 1, 36) : 0;
}

std::size_t writeFileBytes(const void* data, std::size_t length, FileAbstract& file)
{
    return length == 0 ? 0 : file.write(data, 1, length);
}

std::size_t writeFileBytes(const void* data, std::size_t length, const FileHandle& file)
{
    return file ? writeFileBytes(data, length, *file) : 0;
}

std::size_t writeFileString(std::string_view text, FileAbstract& file)
{
    return writeFileBytes(text.data(), text.size(), file);
}

std::size_t writeFileString(std::string_view text, const FileHandle& file)
{
    return writeFileBytes(text.data(), text.size(), file);
}

void rewindFile(const FileHandle& file)
{
    if (file)
        file->rewind();
}

char* readFileLineRaw(char* buffer, const FileHandle& file)
{
    return file ? file->readLine(buffer, 1024) : nullptr;
}

int readFileLine(const FileHandle& file, int length, char* buffer)
{
    if (!file || !buffer || length < 2)
        return 0;
    buffer[length - 1] = '\0';
    if (!file->readLine(buffer, length - 1))
        return 0;
    return static_cast<int>(std::strlen(buffer));
}

} // namespace vantrexzq
