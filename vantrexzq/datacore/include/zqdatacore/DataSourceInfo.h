#pragma once
// Where a loaded data set came from: filled by the loaders when they open a
// source and handed to PrimaryData::setSourceInfo.

#include <cstdint>
#include <string>

namespace vantrexzq {

// The value of sourceKind and caseType before a loader set them.
constexpr std::int32_t kSourceInfoNotSet = 255;

enum DataSourceKind : std::int32_t {
    SourceKindXY = 1,
    SourceKindGrid = 2,
};

struct DataSourceInfo {
    // kSourceInfoNotSet, SourceKindXY or SourceKindGrid.
    std::int32_t sourceKind = kSourceInfoNotSet;
    // The path that was opened; for a VDB source the database folder.
    std::string sourcePath;
    // The file-name part of the path; for a VDB source the case name.
    std::string sourceName;
    // Further files of a grid run, in the order found (for a VDB grid the
    // first repeats the case name); empty when none.
    std::string companionFile1;
    std::string companionFile2;
    // The name the user sees the data set under.
    std::string fileName;
    // fileName with a backslash before each of [ \ ] ^ _ `.
    std::string escapedFileName;
    // The source file's modification time as ctime text without the line
    // end; empty when the file does not exist.
    std::string modificationTime;
    // For an XY source read from a VDB database: 0 VIP, 1 Observed,
    // 2 Compositional.
    std::int32_t caseType = kSourceInfoNotSet;
};

} // namespace vantrexzq
