#pragma once
// The non-neighbour-connection file of an Eclipse run ("zqnnc", beside the
// grid cache, machine byte order): int32 2741, then per copied NNCHEAD,
// NNC1 or NNC2 record of the source its keyword (1, 2, 3), its value count
// and its values. The grid model reads it back with the cache.

#include <string>

namespace vantrexzq {

class EclipseFileBase;

// The file exists, is no older than the source and starts with 2741 in
// either byte order.
bool isNncFileCurrent(const std::string& sourcePath, const std::string& nncPath);
// Copies the NNC records of the open keyword file (rewound first) unless
// the file is current: 0; 18 the file cannot be made; 25 the source has no
// NNC records (no file); 28 the file could not be put in place; 13
// cancelled. An older file is removed when the source has none. The reader
// is left at the end of its walk.
int writeNncFile(EclipseFileBase& reader, const std::string& nncPath);

} // namespace vantrexzq
