#pragma once
// The 96-byte header of a grid cache file (".zqgrid", its variants
// "_cn1", "_gc1", "_cpg", "_cgcp" and the inactive-cells companion
// ".zqgridi") and the two names that open every grid section of its body.
//
// Header, in file order, every word in the file's byte order:
//   int32 version         2715 written (2718 by a coarsened Eclipse build);
//                         2715, 2718 and 2741 read
//   int32 gridKind        the grid file kind of the source
//   int32 loadOption      the node merge mode of the build (1, 2, 3; other:
//                         none); a load asking for another one finds the
//                         cache stale
//   int32 gridFlag1       1: radial (nodes hold radius, angle, depth)
//   int32 gridFlag2       1: dual porosity
//   64 bytes selectionName  NUL-terminated text, zero padded: "KID" from
//                         most writers, "DUMMY" from the grid model's own,
//                         the inactive-cell variable of a VIP build
//   int32 selectionIndex  2, or the VIP build's inactive-cell comparison
//   float32 selectionValue 0, or the VIP build's inactive-cell threshold
//   int32 gridCount       grid sections that follow
//
// Section names: versions 2715 and 2718 store an int32 length (0 to 99)
// and that many bytes; version 2741 stores 16-byte fields (text up to the
// first NUL). Names read back are trimmed of blanks, tabs, carriage returns
// and line feeds. Writers always use the length-prefixed form.
//
// A reader finds the byte order from the version word: little-endian is
// tried first, then big-endian; the file keeps the order that matched.

#include <zqgrid/zqgrid_export.h>

#include <cstdint>
#include <string>

namespace vantrexzq {

class FileAbstract;

struct GridCacheHeader {
    static constexpr int kByteSize = 96;
    static constexpr int kSelectionNameBytes = 64;
    static constexpr std::int32_t kVersion = 2715;
    static constexpr std::int32_t kCoarsenedVersion = 2718;
    static constexpr std::int32_t kFixedNameVersion = 2741;
    // The longest length-prefixed name.
    static constexpr int kMaxNameLength = 99;
    // The fixed name field of version 2741.
    static constexpr int kFixedNameBytes = 16;

    std::int32_t version = kVersion;
    std::int32_t gridKind = -1;
    std::int32_t loadOption = 1;
    bool gridFlag1 = false;
    bool gridFlag2 = false;
    // At most 64 bytes are kept (the field ends in the text's terminator
    // when it is shorter).
    std::string selectionName = "KID";
    std::int32_t selectionIndex = 2;
    // Stored as a 32-bit float.
    double selectionValue = 0.0;
    std::int32_t gridCount = 1;

    // Set by readGridFileHeader: the sections' names are length-prefixed
    // (versions 2715 and 2718).
    bool lengthPrefixedNames = true;
    // Set by readGridFileHeader: false exactly when the first section is
    // named "GLOBAL" (case-sensitive) and its cell count is 0 (a main grid
    // without cells).
    bool notPlainGlobal = true;

    bool isRadial() const { return gridFlag1; }
    bool isDualPorosity() const { return gridFlag2; }
};

ZQGRID_EXPORT bool isKnownGridFileVersion(std::int32_t version);
// Versions 2715 and 2718.
ZQGRID_EXPORT bool usesLengthPrefixedNames(std::int32_t version);
ZQGRID_EXPORT bool isGridFileVersion2718(std::int32_t version);
// The VDB kinds 4, 10 and 11 only with 2715 and 2718; every other kind
// with any known version.
ZQGRID_EXPORT bool isGridFileVersionValidForKind(std::int32_t version, std::int32_t kind);

// Rewinds the file and writes the header in the file's byte order (so a
// writer may write it first and again once the grid count is known). True
// when all 96 bytes were written.
ZQGRID_EXPORT bool writeGridFileHeader(FileAbstract& file, const GridCacheHeader& header);

// Reads and checks the header from the start of the file, setting the
// file's byte order to the one the version word was found in, and fills
// every field including the two read results. 0 with the file positioned
// just after the header; 2 for an unknown version in both byte orders or a
// VDB kind with version 2741 (the fields read so far are kept).
ZQGRID_EXPORT int readGridFileHeader(FileAbstract& file, GridCacheHeader& header);

// The gridKind of the cache file at path, -1 when it cannot be opened or
// has no known version in either byte order.
ZQGRID_EXPORT int readGridTypeFromCache(const std::string& path);

// The cache of a source file: the path itself when its upper-cased
// extension contains the upper-cased cache extension and the path has at
// least 8 characters, else the path with its extension replaced by the
// cache extension ("BASE.EGRID", "zqgrid" -> "BASE.zqgrid";
// "BASE.zqgrid_cn1" stays).
ZQGRID_EXPORT std::string cacheFileNameFor(const std::string& sourcePath, const std::string& cacheExtension);

// Opens the cache of the source (cacheFileNameFor) and reads its header.
// header.version becomes 0 first and the stored version on success;
// header.gridKind becomes 1 before the file is opened. True when the file
// was opened and its header is valid.
ZQGRID_EXPORT bool readCacheHeaderFor(const std::string& sourcePath, const std::string& cacheExtension,
                                      GridCacheHeader& header);

// Both names length-prefixed in the file's byte order (no text bytes for
// an empty name). True when all were written.
ZQGRID_EXPORT bool writeGridNamePair(FileAbstract& file, const std::string& name, const std::string& parentName);
// One name in the given form. False for a length outside 0..99 (the text
// is then neither read nor changed) or a short read; a length of 0 gives
// an empty name.
ZQGRID_EXPORT bool readGridName(FileAbstract& file, bool lengthPrefixed, std::string& name);
// The name, then the parent name when the first read succeeded; true when
// both did.
ZQGRID_EXPORT bool readGridNamePair(FileAbstract& file, bool lengthPrefixed, std::string& name,
                                    std::string& parentName);

} // namespace vantrexzq
