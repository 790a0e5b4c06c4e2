#pragma once
// UtChemXyLoader: the time-series output of one UTCHEM run: a history file
// per well (".HIST..") and the overall file (".OVERAL"), all named after the
// run, in one folder. Opening any of them, or the run's INPUT file (whose
// line 26 names the run), reads every one of them. A well file fills the
// well of its well line (entity "<number>:<name>") and, for per-wellblock
// variables, the completions with one chain link per layer; the overall
// file fills the entity FIELD. Column 0 is an axis under its own name,
// column 1 is TIME in DAYS.
//
// A file that cannot be read leaves the others to be read (its message is
// kept). Failures are thrown as FileIOError: 1 when no file of the run is
// found, 2 (with the last file's message) when none was read.

#include <zqxyreaders/zqxyreaders_export.h>

#include <zqxy/XYLoaderInterface.h>

#include <string>
#include <vector>

namespace vantrexzq {

class ZQXYREADERS_EXPORT UtChemXyLoader : public XYLoaderInterface {
public:
    UtChemXyLoader();
    ~UtChemXyLoader() override;

    void load(const XYLoadOptions& options, Field* store) override;

    // The run name of a path: line 26 of an INPUT file, else the file name
    // without its last extension.
    static std::string runNameOf(const std::string& path);
    // The history and overall files of the run in the path's folder, in name
    // order (base names compared ignoring case).
    static std::vector<std::string> findHistoryFiles(const std::string& path, const std::string& runName);
    // Reads one file into the store; false with the message when it could
    // not be read.
    static bool readFile(const std::string& path, Field& store, std::string& message);
};

} // namespace vantrexzq
