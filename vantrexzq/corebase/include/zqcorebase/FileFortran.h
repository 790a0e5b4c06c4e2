#pragma once
// FileFortran: files of sequential unformatted records, each framed by a
// leading and a trailing 32-bit length in the file's byte order (big-endian
// after open). Counted reads and writes of 4- and 8-byte items spread over
// several records, skips, positioned reads, range scans that ignore the
// undefined value, and string records.
//
// Result codes: 0 success, 1 the file cannot be opened (open only), 2 a
// broken record (a negative or mismatched length, a record reaching past the
// requested count or past the end of the file, a short read), a failed write
// or a request that does not fit the records. Operations stop at the first
// broken record; items already read stay in the destination, items already
// written stay in the file. Nothing here throws or shows anything: callers
// turn a non-zero code into a FileIOError.

#include <zqcorebase/zqcorebase_export.h>

#include <zqcorebase/FileAbstract.h>

#include <cstdint>
#include <string>
#include <vector>

namespace vantrexzq {

class ZQCOREBASE_EXPORT FileFortran {
public:
    enum { Success = 0, CannotOpen = 1, BrokenRecord = 2 };
    // Items per record written by the counted writes.
    static constexpr std::int64_t itemsPerRecord = 1000;

    FileFortran();
    FileFortran(const FileFortran&) = delete;
    FileFortran& operator=(const FileFortran&) = delete;
    virtual ~FileFortran();

    // Closes an open file, then opens path (openShared) big-endian with the
    // progress wish. 1 when that fails (the object stays closed, fileName
    // unchanged); else fileName := path and 0.
    int open(const std::string& path, const char* mode, bool showProgress);
    // Closes an open file, then opens a new file beside path, big-endian,
    // that commit() renames to path (FileAbstract::openReplacing). 1 when it
    // cannot be made; else fileName := path and 0.
    int openReplacing(const std::string& path);
    // Ends a file opened with openReplacing: true when every write
    // succeeded and it took the place of its destination; the object is
    // closed either way.
    bool commit();
    void close();
    bool isOpen() const;
    void rewind();
    bool isEof() const;
    std::int64_t tell() const;
    // Absolute byte position.
    void seek(std::int64_t position);
    // The open file; empty while closed.
    const FileHandle& file() const;
    int getByteOrder() const;
    void setByteOrder(int byteOrder);
    const std::string& getFileName() const;
    void setFileName(const std::string& name);

    // The next 32-bit value; 0 when it cannot be read.
    std::int32_t readRecordMarker();
    // True when the next marker read differs from expected (also when none
    // can be read).
    bool recordMarkerDiffers(std::int32_t expected);

    // count items into destination, record by record; a record may not hold
    // more items than are still wanted.
    int readIntRecords(std::int64_t count, std::int32_t* destination);
    int readFloatRecords(std::int64_t count, float* destination);
    int readDoubleRecords(std::int64_t count, double* destination);
    // The same into a vector sized to count, after checking that count items
    // fit in what is left of the file (2 when they cannot, nothing
    // allocated).
    int readIntRecords(std::int64_t count, std::vector<std::int32_t>& destination);
    int readFloatRecords(std::int64_t count, std::vector<float>& destination);
    int readDoubleRecords(std::int64_t count, std::vector<double>& destination);

    // Records of at most 1000 items.
    int writeIntRecords(std::int64_t count, const std::int32_t* source);
    int writeFloatRecords(std::int64_t count, const float* source);
    int writeDoubleRecords(std::int64_t count, const double* source);

    // Passes records holding count items of itemSize bytes; an item size
    // below 1 gives 2.
    int skipRecords(int itemSize, std::int64_t count);
    // count 8-byte items that follow the first skip items of the records
    // starting at byte position.
    int readDoubleRecordsAt(std::int64_t position, std::int64_t skip, std::int64_t count, double* destination);

    // Minimum and maximum of count items, the undefined value skipped;
    // 9.99e99 and -9.99e99 when no value counts.
    int readIntRange(std::int64_t count, double& minimum, double& maximum);
    int readFloatRange(std::int64_t count, double& minimum, double& maximum);
    int readDoubleRange(std::int64_t count, double& minimum, double& maximum);

    // One record as text, up to its first zero byte.
    int readStringRecord(std::string& text);

    // |value + 999999| < 0.05 in single precision: the simulators' "no
    // value".
    static bool isUndefinedValue(double value);

private:
    template <typename T>
    int readRecords(std::int64_t count, T* destination);
    template <typename T>
    int readRecordsInto(std::int64_t count, std::vector<T>& destination);
    template <typename T>
    int writeRecords(std::int64_t count, const T* source);
    template <typename T>
    int readRange(std::int64_t count, double& minimum, double& maximum);
    // Walks the records that hold count items of itemSize bytes; each (first
    // item, items) reads a record's items and returns false on failure.
    template <typename Each>
    int walkRecords(std::int64_t count, std::int64_t itemSize, Each&& each);
    // Reads a leading marker into length; false when it cannot be read or
    // the record cannot lie within the file.
    bool readLeadingMarker(std::int32_t& length);
    // readLeadingMarker, then the record must hold whole items of itemSize
    // bytes, at most wanted of them (items).
    bool readRecordOfItems(std::int64_t wanted, std::int64_t itemSize, std::int32_t& length, std::int64_t& items);

    FileHandle m_file;
    std::string m_fileName;
};

} // namespace vantrexzq
