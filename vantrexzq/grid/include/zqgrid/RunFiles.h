#pragma once
// The other files of a simulator run, folder listings, the data-source
// record of a loaded grid, copying a file with a report, and the
// step-numbered names of converted runs (folder + base + "_" + six-digit
// step + "." + extension, base being the file name up to its first ".").
// Paths are split at "/" only; names read from run files written on Windows
// have their backslashes read as separators. Main thread.

#include <zqgrid/zqgrid_export.h>

#include <memory>
#include <string>
#include <vector>

namespace vantrexzq {

struct DataSourceInfo;

// ---- folder listings ---------------------------------------------------------------

// The entries of one folder in the order the system gives them ("." and
// ".." included).
class ZQGRID_EXPORT DirectoryListing {
public:
    DirectoryListing();
    ~DirectoryListing();
    DirectoryListing(const DirectoryListing&) = delete;
    DirectoryListing& operator=(const DirectoryListing&) = delete;

    // An empty folder text lists the current folder. False when the folder
    // cannot be listed.
    bool open(const std::string& folder);
    // The next entry's name; false at the end (the listing then closes).
    bool next(std::string& name);
    void close();

private:
    struct Handle;
    std::unique_ptr<Handle> m_handle;
};

// The names of the folder's regular files (listDirectoryFiles) or of its
// folders other than "." and ".." (listDirectoryFolders), in listing
// order; false when the folder cannot be listed (names cleared).
ZQGRID_EXPORT bool listDirectoryFiles(const std::string& folder, std::vector<std::string>& names);
ZQGRID_EXPORT bool listDirectoryFolders(const std::string& folder, std::vector<std::string>& names);
// The folder's files whose extension (with its dot) contains the word
// (case-sensitive), sorted by name, each as the folder text followed by the
// name when withFolder (no separator added), else the name alone. An empty
// or unlistable folder leaves the list as it was. The list's size.
ZQGRID_EXPORT int listMatchingFiles(const std::string& folder, const std::string& word,
                                    std::vector<std::string>& paths, bool withFolder);
ZQGRID_EXPORT bool isDirectoryPath(const std::string& path);
ZQGRID_EXPORT bool isFileOrDirectory(const std::string& path);
// The folder, "/" unless it is empty or ends in one, the path's file name.
ZQGRID_EXPORT std::string joinDirectoryAndFileName(const std::string& folder, const std::string& path);

// ---- run files of a grid load ---------------------------------------------------

// Appends the run's INIT file and its restart file (unified or numbered)
// when found; how many were appended.
ZQGRID_EXPORT int findRunResultFiles(const std::string& path, std::vector<std::string>& files);
// Appends the companion of a VIP map file (one "i" of the stem read "r").
ZQGRID_EXPORT bool addCompanionFile(const std::string& path, std::vector<std::string>& files);
// files becomes three entries: the RESQML document, the INIT file and the
// restart file of an INTERSECT run named by its ".afi" or ".epc" file
// (empty where none was found).
ZQGRID_EXPORT void findIntersectRunFiles(const std::string& path, std::vector<std::string>& files);
// The document named on the first line 'INCLUDE "<name>.epc" ...' that also
// holds the token geom_and_props; then the INIT and restart files of the
// folder.
ZQGRID_EXPORT void scanAfiIncludes(const std::string& afiPath, std::vector<std::string>& files);
ZQGRID_EXPORT void findEpcRunFiles(const std::string& epcPath, std::vector<std::string>& files);
// The last ".init" and ".unrst" files of the folder (any case).
ZQGRID_EXPORT void findInitAndRestartInFolder(const std::string& folder, std::string& init, std::string& restart);
// The folder's ".epc" files that begin with the stem: one with "init" in
// its lower-cased name, else one with "restart".
ZQGRID_EXPORT void findEpcInitAndRestart(const std::string& folder, const std::string& stem, std::string& init,
                                         std::string& restart);

// The record of a grid data set: the path, its file name or (VDB kinds 4,
// 10, 11) the case, the run files, the title and the path's modification
// time. VDB and RESQML kinds need at least one file (std::out_of_range
// otherwise).
ZQGRID_EXPORT void fillGridSourceInfo(DataSourceInfo& info, int kind, const std::string& path,
                                      const std::string& title, const std::vector<std::string>& files);
// The record of an XY data set; XY kind 12 (VDB) takes the case and its
// part (1 observed: "_obs", 2 compositional: "_cr" after the title).
ZQGRID_EXPORT void fillXySourceInfo(DataSourceInfo& info, int xyKind, const std::string& path,
                                    const std::string& title, const std::string& caseName, int casePart);

// A picked cache file (".zqgrid" in the path, case-sensitive) becomes the
// simulator file it was made from when that is found (by grid kind).
ZQGRID_EXPORT void sourceOfCacheFile(std::string& path, int kind);
// "fgrid" (any case) loses its first letter: FGRID -> GRID.
ZQGRID_EXPORT void formattedToBinaryGridName(std::string& path);

// ---- copying and step files ----------------------------------------------------------

// Copies the source to a new file beside the target that replaces the
// target only when the whole copy succeeded; the copy gets the user's
// normal permissions. On failure the target stays as it was and the next
// load error names both files; false.
ZQGRID_EXPORT bool copyFileReporting(const std::string& source, const std::string& target);
// path becomes its folder + base + "_" + six-digit step + "." + extension.
ZQGRID_EXPORT void makeStepFileName(int step, const std::string& extension, std::string& path);
// The step of a name ending "_NNNNNN.vexrst" or ".vexwell" (any case); 0
// otherwise.
ZQGRID_EXPORT int stepOfStepFileName(const std::string& path);
// Cuts at the last "."; then at the last "_" when the six characters after
// it end the text and read as a number above 0.
ZQGRID_EXPORT void stripStepSuffix(std::string& path);
// "<id>:<text>", trimmed of blanks, tabs, carriage returns and line feeds.
ZQGRID_EXPORT std::string makeWellName(int wellId, const std::string& text);

} // namespace vantrexzq
