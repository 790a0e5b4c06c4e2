#pragma once
// The records of the generic grid file (".vexgrid"), the interchange form in
// which converters hand a grid to the generic grid type. Every word is in
// the file's byte order; a reader finds the order from the magic word.
//
//   header        int32 7001, grid kind, block-centred flag (0/1), 0, 0,
//                 grid count, 0
//   grid record   16-byte name, 16-byte parent name, int32 ni, nj, nk,
//                 int32[6] range in the parent, int32[ni * nj] column values
//   block cell    int32 cell number (1-based, never 0), int32 value,
//                 float32[3] centre, float32[3] size
//   corner cell   int32 cell number, int32 value, float32[24] (corners 0..7,
//                 x, y, z each)
//   end of cells  int32 0
//
// 16-byte names are read up to the first NUL, then stripped of trailing
// blanks, carriage returns and line feeds and of leading blanks.

#include <zqgrid/zqgrid_export.h>

#include <cstdint>
#include <string>

namespace vantrexzq {

class FileAbstract;

struct GenericGridHeader {
    static constexpr std::int32_t kMagic = 7001;
    std::int32_t gridKind = 0;
    bool blockCentred = false;
    std::int32_t flag1 = 0;
    std::int32_t flag2 = 0;
    std::int32_t gridCount = 0;
};

struct GenericGridRecord {
    std::string name;
    std::string parentName;
    std::int32_t dimensions[3] = {0, 0, 0};
    std::int32_t parentRange[6] = {0, 0, 0, 0, 0, 0};
};

// How a cell record read ended.
enum class GenericCellRead {
    Cell,      // a cell was read
    EndOfCells, // the end word 0 (the outputs are untouched)
    ShortRead, // the file ended inside the record
};

// Writers: true when every byte was written.
ZQGRID_EXPORT bool writeGenericGridHeader(FileAbstract& file, std::int32_t gridKind, bool blockCentred,
                                          std::int32_t gridCount);
// Rewinds and reads the header, setting the file's byte order; 0, or 2
// when the magic is found in neither byte order or the header is short.
ZQGRID_EXPORT int readGenericGridHeader(FileAbstract& file, GenericGridHeader& header);

// The grid record with ni * nj column values (names longer than 16 bytes
// are cut).
ZQGRID_EXPORT bool writeGenericGridRecord(FileAbstract& file, const GenericGridRecord& record,
                                          const std::int32_t* columnValues);
// The record up to its column values, which the caller reads; false on a
// short read.
ZQGRID_EXPORT bool readGenericGridRecord(FileAbstract& file, GenericGridRecord& record);

ZQGRID_EXPORT bool writeGenericBlockCell(FileAbstract& file, std::int32_t cellNumber, std::int32_t value,
                                         const float centre[3], const float size[3]);
ZQGRID_EXPORT GenericCellRead readGenericBlockCell(FileAbstract& file, std::int32_t& cellNumber, std::int32_t& value,
                                                   float centre[3], float size[3]);
ZQGRID_EXPORT bool writeGenericCornerCell(FileAbstract& file, std::int32_t cellNumber, std::int32_t value,
                                          const float corners[24]);
ZQGRID_EXPORT GenericCellRead readGenericCornerCell(FileAbstract& file, std::int32_t& cellNumber,
                                                    std::int32_t& value, float corners[24]);
ZQGRID_EXPORT bool writeGenericGridEnd(FileAbstract& file);

// Fixed text fields of the interchange files: the text padded with NUL
// bytes to the width (cut to it when longer).
ZQGRID_EXPORT bool writeFixedText(FileAbstract& file, const std::string& text, std::size_t width);
// A 16-byte field as read back (see above); false on a short read.
ZQGRID_EXPORT bool readFixedName16(FileAbstract& file, std::string& text);
// A 64-byte field: up to the first NUL, trimmed of blanks, tabs, carriage
// returns and line feeds; false on a short read.
ZQGRID_EXPORT bool readFixedText64(FileAbstract& file, std::string& text);

} // namespace vantrexzq
