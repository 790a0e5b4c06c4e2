#pragma once
// The two file interfaces the Morvane grid readers read through, and their
// implementations over the file layer: ZQFileInterface for binary files of
// length-framed records (ZQBinaryFile over a FileFortran), and
// ZQAsciiFileInterface for text files (ZQAsciiFile over a FileAscii).
// Readers hold them through shared pointers. Every number read follows the
// byte order set on the binary file (the interface detects none).
//
// Nothing here throws. Reads that end early give an empty list or text, or
// false; a real that cannot be read is NaN. Counts are bounded by what is
// left of the file before anything is allocated for them.

#include <zqgridreaders/zqgridreaders_export.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace vantrexzq {

class FileAbstract;
class FileAscii;
class FileFortran;

class ZQGRIDREADERS_EXPORT ZQAsciiFileInterface {
public:
    // Opens the file at its start with the line count reset.
    virtual bool open(const std::string& path) = 0;
    virtual std::string path() const = 0;
    // Whole lines from the current one until at least n values were read:
    // the values when exactly n were, else an empty list.
    virtual std::vector<float> readFloats(std::int64_t n) = 0;
    // Reads and drops n lines (none for n of 0 or less).
    virtual void skipLines(std::int64_t n) = 0;
    // The position of the next line; 0 when no file is open.
    virtual std::int64_t tell() const = 0;
    // To an absolute position; nothing when no file is open.
    virtual void seek(std::int64_t position) = 0;
    virtual int lineNumber() const = 0;
    virtual ~ZQAsciiFileInterface();
};

class ZQGRIDREADERS_EXPORT ZQFileInterface {
public:
    // Closes an open file and opens the path with the fopen mode (flag: read
    // progress); 0, or 1 when it cannot be opened.
    virtual int open(const std::string& path, const std::string& mode, bool flag) = 0;
    virtual void close() = 0;
    // The position reached the size, or the stream met the end of the file.
    virtual bool atEnd() const = 0;
    // The open file (not owned), or null.
    virtual FileAbstract* file() const = 0;
    virtual std::string path() const = 0;
    // n int32 over records (records) or as consecutive words; an empty list
    // when they cannot all be read.
    virtual std::vector<std::int32_t> readInts(std::int64_t n, bool records) = 0;
    // n 8-byte reals into the buffer; true when all were read.
    virtual bool readDoubles(double* buffer, std::int64_t n, bool records) = 0;
    // Exactly n bytes (zero bytes included), or empty when fewer arrived.
    virtual std::string readText(std::int64_t n) = 0;
    // One record as text: empty unless its bytes and an equal trailing
    // length were read.
    virtual std::string readTextRecord() = 0;
    // One int32 (0 when it cannot be read: atEnd tells) and one 8-byte real
    // (NaN when it cannot be read).
    virtual std::int32_t readInt() = 0;
    virtual double readDouble() = 0;
    // A record length, widened.
    virtual std::int64_t readMarker() = 0;
    // Reads one int32: true when it differs from expected (or is missing).
    virtual bool markerDiffers(std::int32_t expected) = 0;
    // Passes records holding count items of itemSize bytes: 0, or 2.
    virtual int skipRecords(int itemSize, std::int64_t count) = 0;
    // Origin 0 start, 1 current, 2 end; 0 on success.
    virtual int seek(std::int64_t offset, int origin) = 0;
    // To the start; the position and line count 0.
    virtual void rewind() = 0;
    // 2 little-endian, 3 big-endian.
    virtual void setByteOrder(int byteOrder) = 0;
    virtual int byteOrder() const = 0;
    // The stream's own position, and a move there.
    virtual std::int64_t position() const = 0;
    virtual void setPosition(std::int64_t position) = 0;
    // The range of n 8-byte reals over records (the undefined value left
    // out); true on success.
    virtual bool scanDoubleRange(std::int64_t n, double& minimum, double& maximum) = 0;
    // n 8-byte reals of the records starting at the position, from the
    // first element on; true on success.
    virtual bool readDoublesAt(std::int64_t position, std::int64_t first, std::int64_t n, double* buffer) = 0;
    virtual ~ZQFileInterface();
};

class ZQGRIDREADERS_EXPORT ZQAsciiFile : public ZQAsciiFileInterface {
public:
    ZQAsciiFile();
    ~ZQAsciiFile() override;

    bool open(const std::string& path) override;
    std::string path() const override;
    std::vector<float> readFloats(std::int64_t n) override;
    void skipLines(std::int64_t n) override;
    std::int64_t tell() const override;
    void seek(std::int64_t position) override;
    int lineNumber() const override;

private:
    std::unique_ptr<FileAscii> m_reader;
};

class ZQGRIDREADERS_EXPORT ZQBinaryFile : public ZQFileInterface {
public:
    ZQBinaryFile();
    ~ZQBinaryFile() override;

    int open(const std::string& path, const std::string& mode, bool flag) override;
    void close() override;
    bool atEnd() const override;
    FileAbstract* file() const override;
    std::string path() const override;
    std::vector<std::int32_t> readInts(std::int64_t n, bool records) override;
    bool readDoubles(double* buffer, std::int64_t n, bool records) override;
    std::string readText(std::int64_t n) override;
    std::string readTextRecord() override;
    std::int32_t readInt() override;
    double readDouble() override;
    std::int64_t readMarker() override;
    bool markerDiffers(std::int32_t expected) override;
    int skipRecords(int itemSize, std::int64_t count) override;
    int seek(std::int64_t offset, int origin) override;
    void rewind() override;
    void setByteOrder(int byteOrder) override;
    int byteOrder() const override;
    std::int64_t position() const override;
    void setPosition(std::int64_t position) override;
    bool scanDoubleRange(std::int64_t n, double& minimum, double& maximum) override;
    bool readDoublesAt(std::int64_t position, std::int64_t first, std::int64_t n, double* buffer) override;

private:
    std::unique_ptr<FileFortran> m_reader;
    std::string m_path;
};

} // namespace vantrexzq
