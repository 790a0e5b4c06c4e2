#pragma once
// The kind of a grid file (which simulator's grid it belongs to) and, for
// Eclipse files, the role the file plays in its run, decided from the
// file's name alone (a ".zqgrid" cache from its header).

#include <zqgrid/zqgrid_export.h>

#include <string>

namespace vantrexzq {

enum GridFileType : int {
    GridFileUnknown = -1,
    GridFileOwnCache = 0,
    GridFileEclipse = 1,
    GridFileVip = 2,
    GridFileExtract = 3,
    GridFileVdb = 4,
    GridFileSensor = 5,
    GridFileZrmSr2 = 6,
    GridFileVantrexData = 7,
    GridFileUtChem = 8,
    GridFileGeneric = 9,
    GridFileVdbCase = 10,
    GridFileVdbCase2 = 11,
    GridFileEclipseOther = 12,
    GridFileGrdecl = 13,
    GridFileResqml = 14,
    GridFileMorvane = 15,
    GridFileZrmSr3 = 16,
};

enum EclipseFileRole : int {
    EclipseRoleGrid = 0,
    EclipseRoleEGrid = 1,
    EclipseRoleRestart = 2,
    EclipseRoleInit = 3,
    EclipseRoleFaults = 4,
    // What callers set before asking: no role.
    EclipseRoleNone = 255,
};

// The kind of the path: by its extension (any case), a ".vdb" folder in the
// path, the file name "INPUT" (UTCHEM), the numbered Eclipse restart
// extensions ".X<digits>", or, for a ".zqgrid" cache, the kind stored in
// its header. eclipseRole is set for Eclipse files (a cache of kind 1:
// Grid) and otherwise left as it was. -1 when unknown.
ZQGRID_EXPORT int getGridFileType(const std::string& path, int& eclipseRole);

// The results-file extension of a ZRM kind: 6 "irf", 16 "sr3", else empty.
ZQGRID_EXPORT std::string zrmResultsExtension(int kind);

} // namespace vantrexzq
