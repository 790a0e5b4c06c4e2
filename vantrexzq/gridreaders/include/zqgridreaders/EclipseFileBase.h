#pragma once
// EclipseFileBase: the keyword-record layer of every Eclipse-family file.
//
// A binary keyword file is a sequence of Fortran records (FileFortran) in one
// byte order: a 16-byte header record (8-character name, element count,
// 4-character type) followed by the keyword's elements spread over whole-
// element records. This class reads and writes headers, detects the byte
// order, tests a file's kind by its first keyword, and skips, reads, copies
// and writes the data after a header. The formatted (text) form is read by
// the readFormatted... members (EclipseFormattedFile.cpp).
//
// Results are status codes: 0 success, 1 cannot open, 2 a broken record or a
// count that does not fit, 34 not a file of the expected kind, 37 a record
// could not be written. Counts and lengths read from a file are bounded by
// what is left of it before anything is allocated. The end of the data is
// no error: the header readers give the code EclNoHeader.
//
// Files we write are written beside their destination and renamed into
// place by finishWriting (openForWriting + finishWriting); a file never
// finished leaves the destination as it was. One thread at a time.

#include <zqgridreaders/zqgridreaders_export.h>

#include <zqgridreaders/EclipseKeywords.h>

#include <zqcorebase/FileFortran.h>
#include <zqcorebase/LoaderErrors.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace vantrexzq {

class FileAbstract;

class ZQGRIDREADERS_EXPORT EclipseFileBase : public FileFortran {
public:
    enum Result {
        Ok = 0,
        CannotOpen = 1,
        BadRecord = 2,
        NoMemory = 15,
        NotCornerPoint = 16,
        WrongKind = 34,
        WriteFailed = 37,
    };
    // Character elements per record written by the word and string
    // writers (numbers go 1000 to a record), and bytes per record of
    // writeBytes: the block sizes every reader of the format expects.
    static constexpr std::int64_t wordsPerRecord = 105;
    static constexpr std::int64_t bytesPerRecord = 1000;

    EclipseFileBase();
    ~EclipseFileBase() override;

    // ---- files -------------------------------------------------------------------

    // Rewinds, reads the first length little-endian: 16 keeps little-endian,
    // anything else sets big-endian; rewinds again.
    void detectByteOrder();
    // Opens "rb" (progress as asked), detects the byte order and checks the
    // kind. 1 when the file cannot be opened; 34 (file closed, name cleared)
    // when its first keyword does not fit the kind.
    int openForReading(const std::string& path, int kind, bool showProgress);
    // Opens "rb" in the given byte order; no detection, no kind test.
    int openWithByteOrder(const std::string& path, int byteOrder, bool showProgress);
    // Opens a new file beside path in the given byte order (big-endian by
    // default); finishWriting puts it in place. 1 when it cannot be made.
    int openForWriting(const std::string& path, int byteOrder = ByteOrderBigEndian);
    // Ends writing: 0 when every write succeeded and the file took its
    // destination's place, else 37 (the destination is left as it was).
    int finishWriting();
    bool isWriting() const { return m_writing; }
    // The first 4-byte number of the file reads 16 in either byte order.
    static bool isBinaryKeywordFile(const std::string& path);

    void resetTimer();
    std::int64_t elapsedSeconds() const;

    // ---- headers ---------------------------------------------------------------------

    // Reads the next header. code EclNoHeader, count 0 and type EclNoType
    // first; at the end of the data (a leading length of 0 or less, or none)
    // 0 with those values. 2 for a header record that is not 16 bytes long,
    // an unknown type text or a trailing length that differs; code, count and
    // type are then those read so far. name (optional) gets the 8 name
    // characters, zero bytes and what follows them replaced by blanks.
    int readRecordHeader(int& code, std::int32_t& count, int& type, std::string* name = nullptr);
    // eclipseKeywordCode.
    static int keywordCode(std::string_view name);
    // 0 and the code of the type text (a C0nn text sets characterWidth), or 2.
    int typeCode(std::string_view text, int& code);
    static int kindAccepts(int kind, int code, std::int64_t count);
    // The first header fits the kind (or names a performance keyword); the
    // file is rewound before and after.
    bool checkFileKind(int kind);
    // One header record: the name's first 8 characters (blank-padded), the
    // count and the type text (EclCharN with width 1-99 as C0nn). 37 when the
    // type has no text or a write failed.
    int writeRecordHeader(std::int32_t count, int type, std::string_view name, std::int64_t width);

    // ---- data after a header -----------------------------------------------------------

    // Passes the data records of one keyword without reading them. 0 for a
    // count of 0 or less, 2 for an unknown type, or a MESS keyword with data.
    int skipData(std::int32_t count, int type);
    // At least count fixed-width strings, record by record (a record's
    // strings are all kept, so more may come back). They replace strings on
    // success; on failure (2) strings is left as it was. count <= 0 empties
    // strings.
    int readStrings(std::int32_t count, std::int64_t width, std::vector<std::string>& strings);
    // With the width of the type: characterWidth for EclCharN, else 8.
    int readStringsOfType(std::int32_t count, int type, std::vector<std::string>& strings);
    // An LGR record: the local grid's name and its parent ("GLOBAL" unless
    // the record holds a second string), trimmed.
    int readLgrName(std::int32_t count, int type, std::string& name, std::string& parent);
    // count 8-byte elements, unconverted, into words (8 bytes each).
    int readWords(std::int32_t count, char* words);
    // byteCount bytes of record payloads into bytes.
    int readBytes(std::int64_t byteCount, char* bytes);
    // Copies one keyword (header and data) into target, which is open for
    // writing: INTE, LOGI, REAL and DOUB converted to the target's byte
    // order, CHAR as 8-byte words. EclCharN cannot be copied (37).
    int copyRecord(std::int32_t count, int type, std::string_view name, EclipseFileBase& target);
    // Reads count INTE values and writes the name code, the count and the
    // values to target in its byte order; the read's code.
    int copyIntRecord(int nameCode, std::int32_t count, FileAbstract& target);
    // count 8-byte words in records of at most 105 words.
    int writeWords(std::int64_t count, const char* words);
    // A header and the first count strings, 105 to a record: width 8, or for
    // EclCharN the longest string (at least 8). Shorter strings are padded
    // with blanks. 37 when count exceeds the strings or the header or a
    // record could not be written.
    int writeStrings(std::string_view name, std::int32_t count, int type, const std::vector<std::string>& strings);
    // A whole keyword: header and values, 1000 to a record (INTE, or LOGI
    // with type EclLogi; REAL; DOUB), or a MESS header. 37 when a write
    // failed.
    int writeIntKeyword(std::string_view name, const std::vector<std::int32_t>& values, int type = EclInte);
    int writeFloatKeyword(std::string_view name, const std::vector<float>& values);
    int writeDoubleKeyword(std::string_view name, const std::vector<double>& values);
    int writeMessKeyword(std::string_view name);
    // count bytes in records of at most 1000 bytes; 2 when a write failed.
    int writeBytes(std::int64_t count, const char* bytes);
    // Reads count INTE values and prints them to text: "name, count, INT",
    // then the values perLine to a line, a blank line after every
    // linesPerGroup lines. Values that could not be read print as 0.
    void dumpIntRecord(FileAbstract& text, std::string_view name, std::int32_t count, int perLine,
                       int linesPerGroup);
    // The minimum and maximum of the first half (positions below count / 2)
    // and of the rest of count REAL (INTE) values, the undefined value
    // skipped; 9.99e99 / -9.99e99 for a half without values.
    int readFloatRanges(std::int32_t count, double& min1, double& max1, double& min2, double& max2);
    int readIntRanges(std::int32_t count, double& min1, double& max1, double& min2, double& max2);

    // The width of the last C0nn type text read (0 before any).
    std::int64_t characterWidth() const { return m_characterWidth; }

    // ---- formatted files (opened with FileFortran::open(path, "r", ...)) ---------

    // One header line: quoted name, count, quoted type. At the end of the
    // file or on an empty line 0 with code EclNoHeader. 2 for a type text
    // that does not convert or a fourth token (code, count and type are
    // still set).
    int readFormattedHeader(int& code, std::int32_t& count, int& type, std::string* name = nullptr);
    // Exactly count numbers from the following lines (0), else 2. Numbers
    // read as decimals with an E or D exponent; a token without a number
    // gives 0. values is resized to count (never beyond what the file's
    // remaining bytes can hold).
    int readFormattedInts(std::int32_t count, std::vector<std::int32_t>& values);
    int readFormattedFloats(std::int32_t count, std::vector<float>& values);
    int readFormattedDoubles(std::int32_t count, std::vector<double>& values);
    // T / F tokens as 1 / 0.
    int readFormattedLogicals(std::int32_t count, std::vector<std::int32_t>& values);
    // Quoted strings of exactly width characters; they replace strings only
    // when exactly count were found (0), else 2 and strings is unchanged.
    int readFormattedStrings(std::int32_t count, std::int64_t width, std::vector<std::string>& strings);
    int readFormattedStringsOfType(std::int32_t count, int type, std::vector<std::string>& strings);
    // count quoted 8-byte words (shorter texts filled with zero bytes).
    int readFormattedWords(std::int32_t count, char* words);
    // Reads one keyword's data and drops it; 2 for an unknown type.
    int discardFormattedData(std::int32_t count, int type);

protected:
    // Reads one line of at most limit - 1 characters; false at the end.
    bool readFormattedLine(std::string& line, int limit);

private:
    // Reads a leading length that must lie in the file; false otherwise.
    bool readLength(std::int32_t& length);
    template <typename T>
    int readRanges(std::int32_t count, double& min1, double& max1, double& min2, double& max2);
    template <typename T, typename Convert>
    int readFormattedNumbers(std::int32_t count, std::vector<T>& values, Convert&& convert);

    bool m_writing = false;
    std::int64_t m_startTime = 0;
    std::int64_t m_characterWidth = 0;
};

} // namespace vantrexzq
