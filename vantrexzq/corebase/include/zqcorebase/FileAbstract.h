#pragma once
// FileAbstract: the common access to binary and text files. A buffered C
// stream with a recorded size and byte position, a byte order for multi-byte
// values (2 little-endian, 3 big-endian; values are swapped when it differs
// from the machine's), a line counter, temporary files, files written beside
// their destination and renamed into place, and read progress (see
// FileReadProgress.h).
//
// Short reads are no errors here: single values read as 0, read() gives the
// item count, array reads answer false; callers decide. Every failed or short
// write raises the file's write error (hasWriteError), which stays raised
// until the file is opened again, and makes commit() fail. Counts read from a
// file are bounded with remainingBytes()/fitsInRemaining() before anything
// is allocated for them.
//
// One object serves one thread at a time.

#include <zqcorebase/zqcorebase_export.h>

#include <zqcorebase/FileReadProgress.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <string_view>

namespace vantrexzq {

class ZQCOREBASE_EXPORT FileAbstract {
public:
    // Seek origins.
    enum { FromStart = 0, FromPosition = 1, FromEnd = 2 };

    // The machine's byte order, no read progress.
    FileAbstract();
    FileAbstract(int byteOrder, bool showProgress);
    FileAbstract(const FileAbstract&) = delete;
    FileAbstract& operator=(const FileAbstract&) = delete;
    // Closes the file as close() does.
    virtual ~FileAbstract();

    // ---- opening and closing ---------------------------------------------

    // Opens path with a standard fopen mode ("rb", "wb", "r+b", "r", "w"
    // ...), closing an open file first. Read progress is shown only when it
    // was asked for, the mode reads ('r') in binary ('b'), the file is not
    // empty and the installed progress factory makes a display. The size is
    // the file's size (0 for a mode that truncates it). False when the file
    // cannot be opened; the path is then left as it was.
    virtual bool open(const char* path, const char* mode);
    bool open(const std::string& path, const char* mode);
    // A new, empty binary file ("w+b") in the user's private temporary folder
    // (FileSystem.h), in the machine's byte order; deleteOnClose removes it
    // when it is closed. False when none can be made.
    bool openTemporary(bool deleteOnClose);
    // Opens a new file beside path ("w+b") that commit() renames to path.
    // Until then a file at path stays untouched; closing without a commit
    // removes the new file. The new file gets the permissions of the file it
    // replaces, or the user's default ones.
    bool openReplacing(const std::string& path);
    // Ends a file opened with openReplacing: flushes and closes it and, when
    // every write succeeded, renames it to its destination. On any failure
    // the new file is removed, the destination is left as it was, and the
    // result is false (also when no replacing file is open).
    bool commit();
    // Closes the stream; size and position become 0; a temporary file marked
    // deleteOnClose is removed, an uncommitted replacing file too; the
    // progress display is released (also when no file was open). The stream's
    // close result (non-zero when buffered data could not be written, which
    // also raises the write error), or -1 when no file was open.
    int close();
    bool isOpen() const;

    // ---- raw access ---------------------------------------------------------

    // Items read; the position grows by the bytes of the whole items read.
    std::size_t read(void* buffer, std::size_t itemSize, std::size_t count);
    // True when all n bytes were read.
    bool readBytes(void* buffer, std::size_t n);
    // Items written; the size becomes at least the position.
    std::size_t write(const void* data, std::size_t itemSize, std::size_t count);
    bool writeBytes(const void* data, std::size_t n);
    // False only while the position is below the size and the stream has
    // not met the end of the file.
    bool isEof() const;
    // Target: offset from the start (origin 0), from the recorded position
    // (1) or from the recorded size (2); any other origin goes to 0. The
    // position becomes the target when the stream could go there. 0 on
    // success.
    int seek(std::int64_t offset, int origin);
    // The stream's own byte position (0 when it cannot be read).
    std::int64_t tell() const;
    // Back to byte 0; line count 0. Returns 0.
    int rewind();

    // ---- lines -----------------------------------------------------------------

    // Like fgets: at most size - 1 characters up to and including a line
    // feed. Null (and an empty buffer) when nothing could be read. Every call
    // counts a line.
    char* readLine(char* buffer, int size);
    // readLine with at most min(size, 1024) - 1 characters; out becomes the
    // line without the trim characters at either end. Its length, 0 when no
    // line could be read.
    int readTrimmedLine(std::string& out, int size, std::string_view trim);
    // The next whole line, its line feed kept, however long. At the end of
    // the file: the flag is raised and the text is empty. Counts a line.
    std::string readNextLine(bool& endOfFile);
    // The same into line; false at the end of the file.
    bool readLineText(std::string& line);

    // ---- typed values (swapped when the byte orders differ) ------------------

    // 0 when the value cannot be read.
    std::int16_t readInt16();
    std::int32_t readInt32();
    std::int64_t readInt64();
    float readFloat();
    double readDouble();
    // False when the value could not be written whole.
    bool writeInt32(std::int32_t value);
    bool writeInt64(std::int64_t value);
    bool writeFloat(float value);
    bool writeDouble(double value);
    // True when count items were read; the items read are swapped in place.
    // Count 0 gives true without reading.
    bool readInt32Array(std::int32_t* items, std::size_t count);
    bool readFloatArray(float* items, std::size_t count);
    bool readInt64Array(std::int64_t* items, std::size_t count);
    bool readDoubleArray(double* items, std::size_t count);
    // True when every item was written; the caller's items stay unchanged.
    bool writeInt32Array(const std::int32_t* items, std::size_t count);
    bool writeFloatArray(const float* items, std::size_t count);
    bool writeInt64Array(const std::int64_t* items, std::size_t count);
    bool writeDoubleArray(const double* items, std::size_t count);

    // ---- state ---------------------------------------------------------------

    std::string getPath() const;
    std::int64_t getSize() const;
    std::int64_t getPosition() const;
    int getLineCount() const;
    std::int64_t getCharsRead() const;
    int getByteOrder() const;
    void setByteOrder(int byteOrder);
    // The machine's byte order becomes the file's; returns it.
    int useNativeByteOrder();
    bool needsSwap() const;
    bool isBinary() const;
    bool isTemporary() const;
    // Bytes between the position and the size (0 past the end).
    std::int64_t remainingBytes() const;
    // count items of itemSize bytes fit between the position and the size
    // (false for negative arguments).
    bool fitsInRemaining(std::int64_t count, std::int64_t itemSize) const;
    bool hasWriteError() const;

    // ---- read progress ----------------------------------------------------------

    // A display "Reading file <name>" over the size, when progress is on, the
    // size is above 0 and the factory makes one.
    void startReadProgress();
    void endReadProgress();
    // From the stream position (the size when it cannot be read or lies
    // beyond it).
    void updateReadProgress();
    // With a value; nothing happens without a display or once loadCancelled
    // is raised; a display that reports a cancel raises loadCancelled.
    void updateReadProgress(std::int64_t value);
    void setProgressMonitor(std::unique_ptr<FileReadProgressInterface> monitor);
    void releaseProgressMonitor();

    // ---- file-system queries (FileSystem.h, LoaderErrors.h) -----------------------

    static bool fileExists(const std::string& path);
    static bool isDirectory(const std::string& path);
    static bool canCreate(const std::string& path);
    static bool isUpToDate(const std::string& path, const std::string& reference);

protected:
    void setShowProgress(bool showProgress);
    void setBinary(bool binary);

private:
    bool openStream(const std::string& path, const char* mode);
    // A new empty file created as path with the descriptor: open "w+b",
    // position and size 0; on failure the file is removed.
    bool adoptNewFile(int fd, const std::string& path);
    void lineProgress();
    template <typename T>
    T readValue();
    template <typename T>
    bool writeValue(T value);
    template <typename T>
    bool readArray(T* items, std::size_t count);
    template <typename T>
    bool writeArray(const T* items, std::size_t count);
    void discardReplacement();

    std::FILE* m_file = nullptr;
    std::string m_path;
    std::int64_t m_size = 0;
    std::int64_t m_position = 0;
    bool m_showProgress = false;
    std::unique_ptr<FileReadProgressInterface> m_progress;
    bool m_binary = false;
    int m_lineCount = 0;
    std::int64_t m_charsRead = 0;
    bool m_temporary = false;
    bool m_deleteOnClose = false;
    int m_byteOrder;
    bool m_writeError = false;
    // Destination of a file opened with openReplacing.
    std::string m_replacedPath;
    char* m_lineBuffer = nullptr;
    std::size_t m_lineCapacity = 0;
};

using FileHandle = std::shared_ptr<FileAbstract>;

// A FileAbstract with the byte order and progress wish, opened with path and
// mode; empty when it cannot be opened.
ZQCOREBASE_EXPORT FileHandle openShared(const std::string& path, const char* mode, bool showProgress,
                                        int byteOrder);
ZQCOREBASE_EXPORT void closeFile(const FileHandle& file);
// Reads a block of 36 bytes; the bytes read.
ZQCOREBASE_EXPORT std::size_t readFileBlock(void* buffer, const FileHandle& file);
// The bytes written (length 0 writes nothing).
ZQCOREBASE_EXPORT std::size_t writeFileBytes(const void* data, std::size_t length, FileAbstract& file);
ZQCOREBASE_EXPORT std::size_t writeFileBytes(const void* data, std::size_t length, const FileHandle& file);
// The text's characters, no terminator.
ZQCOREBASE_EXPORT std::size_t writeFileString(std::string_view text, FileAbstract& file);
ZQCOREBASE_EXPORT std::size_t writeFileString(std::string_view text, const FileHandle& file);
ZQCOREBASE_EXPORT void rewindFile(const FileHandle& file);
// readLine into a buffer of 1024 bytes.
ZQCOREBASE_EXPORT char* readFileLineRaw(char* buffer, const FileHandle& file);
// Terminates buffer[length - 1], then readLine with size length - 1; the
// length of the text read, 0 when no line could be read.
ZQCOREBASE_EXPORT int readFileLine(const FileHandle& file, int length, char* buffer);

} // namespace vantrexzq
