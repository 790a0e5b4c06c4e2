#pragma once
// Naming rules that turn one file of a simulator run into another: the
// companion files of a run in its letter case, restart files numbered by
// step, the program's derived files, the caches of a ZRM run, and the few
// path helpers the loaders share.
//
// A companion is found by replacing the path's extension with a word: the
// word is upper-cased when the extension's first character is below "a"
// (BASE.EGRID finds BASE.INIT, base.egrid finds base.init). When that file
// is missing, a file of that name in any letter case is taken (Linux file
// systems tell case apart; runs written on Windows mix it). The finders
// change the path to the companion found and answer true; when none is
// found they clear the path (findGridFile leaves it). Paths are split at
// "/" only.

#include <zqgrid/zqgrid_export.h>

#include <string>
#include <vector>

namespace vantrexzq {

// ---- companions ------------------------------------------------------------------

ZQGRID_EXPORT bool findCompanionFile(std::string& path, const std::string& word);
// "init", "ini".
ZQGRID_EXPORT bool findInitFile(std::string& path);
// "unrst", "urs" give 0 (a unified restart file); else the first numbered
// restart file of steps 0 to 99 ("X%06d", "X%04d", "X%02d" of each step)
// gives step + 1; none gives -1.
ZQGRID_EXPORT int findRestartFile(std::string& path);
// "unsmry", "usy".
ZQGRID_EXPORT bool findSummaryFile(std::string& path);
// "grid", "egrid", "grd"; the path stays when none exists.
ZQGRID_EXPORT bool findGridFile(std::string& path);
// "slnspec", then "slnspec" beside the ".vdb" folder the path lies in.
ZQGRID_EXPORT bool findSolutionSpecFile(std::string& path);
ZQGRID_EXPORT bool findSensor61File(std::string& path);
ZQGRID_EXPORT bool findSensor71File(std::string& path);
ZQGRID_EXPORT bool findVipMapFile(std::string& path);
ZQGRID_EXPORT bool findVantrexDataFile(std::string& path);
// "irf", "sr3".
ZQGRID_EXPORT bool findZrmResultsFile(std::string& path);
// The file "INPUT" in the path's folder.
ZQGRID_EXPORT bool findUtChemInputFile(std::string& path);
// Line 26 of the file, trimmed; empty when the file cannot be opened or is
// shorter.
ZQGRID_EXPORT std::string readUtChemOutputName(const std::string& path);
// The INPUT file's folder joined with the output name it gives.
ZQGRID_EXPORT bool findUtChemOutputFile(std::string& path);
// The first existing name made by replacing one "i" of the stem by "r"
// (from the left), in the path's folder with its extension.
ZQGRID_EXPORT bool findSiblingWithRForI(std::string& path);

// ---- step numbering -------------------------------------------------------------

// threeCharacters: "X%02d" for steps 0-99, "Y%02d" of step - 100 for
// 100-199, "Z%02d" of step - 200 for 200-299, "000" from 300 on; else
// "X%04d".
ZQGRID_EXPORT void setShortStepExtension(std::string& path, int step, bool threeCharacters);
// "X%06d", or "x%06d" unless upperCase.
ZQGRID_EXPORT void setLongStepExtension(std::string& path, int step, bool upperCase);
// The step of a short or long step extension: the digits from its second
// character, plus 100 for "Y" and 200 for "Z" of a three-character one; -1
// for an extension shorter than 3 characters.
ZQGRID_EXPORT int stepOfExtension(const std::string& path);
// Cuts the path at its file name's last "."; the position of the last "/"
// or "." (the cut), -1 when there is neither.
ZQGRID_EXPORT int stripFileExtension(std::string& path);

// ---- derived names -------------------------------------------------------------------

// The inactive-cells companion of a cache: the cache's name with "i"
// appended (".zqgrid" -> ".zqgridi").
ZQGRID_EXPORT std::string inactiveCacheFileName(const std::string& cachePath);

// ---- ZRM runs ----------------------------------------------------------------------

// Results files ("irf", "sr3", any case) are looked at themselves; any
// other path becomes its ".zqgrid" cache. Whether that file exists.
ZQGRID_EXPORT bool zqGridCacheExists(std::string& path);
// The ".zqgrid", ".vexinit", step-1 ".vexrst" and ".vexwell" caches of the
// run each exist and are not older than its results file (kind 6 ".irf",
// 16 ".sr3").
ZQGRID_EXPORT bool zrmCachesUpToDate(const std::string& path, int kind);
// done: the text file holds a line with "SIMULATOR-DONE"; status is always
// set.
ZQGRID_EXPORT void scanForSimulatorDone(const std::string& path, bool& status, bool& done);
// inProgress: no ".tsdata" companion and no "SIMULATOR-DONE" line; always
// true.
ZQGRID_EXPORT bool isZrmRunInProgress(const std::string& path, bool& inProgress);

// ---- loader helpers -------------------------------------------------------------------

// Shows the message of a failed load as an error box: the name (when not
// empty), a line feed and the code's text. Nothing for 0 or 32.
ZQGRID_EXPORT void reportLoadError(int code, const std::string& name);
ZQGRID_EXPORT bool pathExists(const std::string& path);
// Drops the paths whose files do not exist, keeping the order; true when
// some remain.
ZQGRID_EXPORT bool keepExistingFiles(std::vector<std::string>& paths);
// The prefix followed by the path's file name; empty for an empty prefix.
ZQGRID_EXPORT std::string prefixFileName(const std::string& prefix, const std::string& path);

} // namespace vantrexzq
