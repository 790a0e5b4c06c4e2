// Keyword files for the reader tests: whole keywords held in memory, files
// written from them through the keyword writer, a walk that reads any binary
// or formatted keyword file back into them, and where the records of a
// binary one start.
#pragma once

#include <zqgridreaders/EclipseFileBase.h>

#include <cstdint>
#include <string>
#include <vector>

namespace keywordfiles {

// One keyword with its values in the member of its type.
struct Keyword {
    std::string name;
    int type = vantrexzq::EclInte;
    std::int32_t count = 0;
    std::vector<std::int32_t> ints; // INTE and LOGI
    std::vector<float> reals;
    std::vector<double> doubles;
    std::vector<std::string> strings; // CHAR and C0nn
    std::int64_t width = 8;
};

inline Keyword intKeyword(const std::string& name, std::vector<std::int32_t> values, int type = vantrexzq::EclInte)
{
    Keyword k;
    k.name = name;
    k.type = type;
    k.count = static_cast<std::int32_t>(values.size());
    k.ints = std::move(values);
    return k;
}

inline Keyword realKeyword(const std::string& name, std::vector<float> values)
{
    Keyword k;
    k.name = name;
    k.type = vantrexzq::EclReal;
    k.count = static_cast<std::int32_t>(values.size());
    k.reals = std::move(values);
    return k;
}

inline Keyword doubleKeyword(const std::string& name, std::vector<double> values)
{
    Keyword k;
    k.name = name;
    k.type = vantrexzq::EclDoub;
    k.count = static_cast<std::int32_t>(values.size());
    k.doubles = std::move(values);
    return k;
}

inline Keyword charKeyword(const std::string& name, std::vector<std::string> values, int type = vantrexzq::EclChar)
{
    Keyword k;
    k.name = name;
    k.type = type;
    k.count = static_cast<std::int32_t>(values.size());
    k.strings = std::move(values);
    return k;
}

inline Keyword messKeyword(const std::string& name)
{
    Keyword k;
    k.name = name;
    k.type = vantrexzq::EclMess;
    return k;
}

// Writes the keywords; 0 or the writer's code.
inline int writeKeywords(vantrexzq::EclipseFileBase& out, const std::vector<Keyword>& keywords)
{
    using namespace vantrexzq;
    for (const Keyword& k : keywords) {
        int code = 0;
        switch (k.type) {
        case EclInte:
        case EclLogi: code = out.writeIntKeyword(k.name, k.ints, k.type); break;
        case EclReal: code = out.writeFloatKeyword(k.name, k.reals); break;
        case EclDoub: code = out.writeDoubleKeyword(k.name, k.doubles); break;
        case EclChar:
        case EclCharN: code = out.writeStrings(k.name, k.count, k.type, k.strings); break;
        default: code = out.writeMessKeyword(k.name); break;
        }
        if (code != 0)
            return code;
    }
    return 0;
}

inline int writeKeywordFile(const std::string& path, const std::vector<Keyword>& keywords,
                            int byteOrder = vantrexzq::ByteOrderBigEndian)
{
    vantrexzq::EclipseFileBase out;
    if (const int code = out.openForWriting(path, byteOrder))
        return code;
    if (const int code = writeKeywords(out, keywords))
        return code;
    return out.finishWriting();
}

// Every keyword of a binary (the byte order detected) or formatted file;
// result gets the first non-zero code of the walk.
inline std::vector<Keyword> readKeywordFile(const std::string& path, bool formatted, int& result)
{
    using namespace vantrexzq;
    std::vector<Keyword> keywords;
    EclipseFileBase in;
    result = in.open(path, formatted ? "r" : "rb", false);
    if (result != 0)
        return keywords;
    if (!formatted)
        in.detectByteOrder();
    while (true) {
        Keyword k;
        int code = EclNoHeader;
        result = formatted ? in.readFormattedHeader(code, k.count, k.type, &k.name)
                           : in.readRecordHeader(code, k.count, k.type, &k.name);
        if (result != 0 || code == EclNoHeader)
            return keywords;
        k.width = k.type == EclCharN ? in.characterWidth() : 8;
        switch (k.type) {
        case EclInte:
            result = formatted ? in.readFormattedInts(k.count, k.ints) : in.readIntRecords(k.count, k.ints);
            break;
        case EclLogi:
            result = formatted ? in.readFormattedLogicals(k.count, k.ints) : in.readIntRecords(k.count, k.ints);
            if (!formatted) {
                for (std::int32_t& value : k.ints)
                    value = value != 0 ? 1 : 0;
            }
            break;
        case EclReal:
            result = formatted ? in.readFormattedFloats(k.count, k.reals) : in.readFloatRecords(k.count, k.reals);
            break;
        case EclDoub:
            result = formatted ? in.readFormattedDoubles(k.count, k.doubles) : in.readDoubleRecords(k.count, k.doubles);
            break;
        case EclChar:
        case EclCharN:
            result = formatted ? in.readFormattedStringsOfType(k.count, k.type, k.strings)
                               : in.readStringsOfType(k.count, k.type, k.strings);
            break;
        default:
            result = formatted ? in.discardFormattedData(k.count, k.type) : in.skipData(k.count, k.type);
            break;
        }
        if (result != 0)
            return keywords;
        keywords.push_back(std::move(k));
    }
}

// The offsets at which the records of a binary keyword file start (and its
// size).
inline std::vector<std::int64_t> recordBoundaries(const std::string& bytes, bool bigEndian)
{
    std::vector<std::int64_t> boundaries;
    std::int64_t at = 0;
    const auto size = static_cast<std::int64_t>(bytes.size());
    while (at + 4 <= size) {
        boundaries.push_back(at);
        std::uint32_t length = 0;
        for (int i = 0; i < 4; ++i) {
            const auto byte = static_cast<std::uint8_t>(bytes[static_cast<std::size_t>(at + i)]);
            length |= static_cast<std::uint32_t>(byte) << (bigEndian ? 8 * (3 - i) : 8 * i);
        }
        at += 8 + static_cast<std::int64_t>(length);
    }
    boundaries.push_back(size);
    return boundaries;
}

} // namespace keywordfiles
