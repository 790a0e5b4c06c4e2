#pragma once
// FileEclipseSummary: the reader of Eclipse summary results. The
// SMSPEC file names every summary vector by keyword, well or
// group name and number; the data file (UNSMRY) holds the values of every
// vector at every reported step. Each vector is classified into an origin
// kind, a variable of that kind's collection and an entity
// (SummaryVectors.cpp); every step becomes one value row of each entity,
// with TIME (days) as variable 0 and the date as a day number as variable 1.
//
// The reader is given the data file and finds the SMSPEC file beside it
// (RUN.UNSMRY: RUN.SMSPEC, run.usy: run.sms ...). The formatted twins
// (FUNSMRY with FSMSPEC) read the same way, and a run written without
// unified output (RUN.S0001, RUN.S0002 ..., formatted RUN.A0001 ...) is read
// from its numbered files when they are named or when the unified file is
// missing. TIME and YEARS are found by their keywords wherever they stand.
//
// Failures are thrown as FileIOError with the loader codes: 1 the data
// cannot be opened, 2 a broken record or an SMSPEC file that breaks its
// rules (no loadable vector, a list of the wrong length or type), 3 no
// SMSPEC file, 13 cancelled, 34 a file that is not of its kind. A data
// file that ends early or breaks after some steps, or whose TIME goes back,
// keeps the steps read before and says so in a warning. Counts read from the
// files are bounded by the files' sizes. Main thread, under the engine lock.

#include <zqxyreaders/zqxyreaders_export.h>

#include <zqgridreaders/EclipseFileBase.h>

#include <zqxy/XYLoaderInterface.h>

#include <cstdint>
#include <string>
#include <vector>

namespace vantrexzq {

class Collection;
class XYData;
class XYEntity;

class ZQXYREADERS_EXPORT FileEclipseSummary : public EclipseFileBase, public XYLoaderInterface {
public:
    // What a summary vector feeds.
    struct VectorEntry {
        // Origin kind; -1 when the vector is not loaded.
        int kind = -1;
        // Variable index in the kind's collection; -1 none.
        int variable = -1;
        XYEntity* entity = nullptr;
        // 0 ordinary, 1 local grid, 2 region-to-region flow, 3 region component.
        int flag = 0;
    };

    // The files of one load.
    struct Files {
        std::string smspec;
        // One unified file, or the numbered files in order.
        std::vector<std::string> data;
        bool formatted = false;
        bool separate = false;
    };

    FileEclipseSummary();
    ~FileEclipseSummary() override;

    void load(const XYLoadOptions& options, Field* store) override;
    // Has the manager the summary came from read it again.
    void reload() override;

    // The SMSPEC file beside a data file: ".USY" gives "SMS", another
    // all-upper-case extension "SMSPEC", ".usy" in any other case "sms",
    // anything else "smspec"; FUNSMRY (any case) the matching FSMSPEC. The
    // path of an existing file of that name ignoring case, else the name.
    static std::string smspecPathFor(const std::string& dataPath);
    // The files a path names (see the file comment); data is empty when
    // neither a unified nor a numbered data file exists.
    static Files locateFiles(const std::string& path);

    // Classification of a trimmed keyword: the variable name, the category
    // (origin kind 2^category), the kind and the flag; false when the vector
    // is not loaded.
    static bool classifyKeyword(const std::string& keyword, std::string& variable, int& category, int& kind,
                                int& flag);
    // I, J, K of a 1-based natural cell number of an nx x ny x nz grid (for a
    // grid without valid dimensions: the number, 1, 1).
    static void cellFromNumber(std::int64_t number, int nx, int ny, int& i, int& j, int& k);

    const std::vector<VectorEntry>& vectors() const { return m_vectors; }
    int stepCount() const { return m_stepCount; }
    double startDay() const { return m_startDay; }

private:
    struct Smspec;

    int readSmspec(const Files& files, Smspec& spec);
    int readSmspecRecords(Smspec& spec);
    int buildCollections(const Smspec& spec, Field& store);
    int assignNamedEntities(const Smspec& spec, Field& store);
    int assignNumberedEntities(const Smspec& spec, Field& store);
    int assignCellEntities(const Smspec& spec, Field& store);
    void setCompletionPositions(const Smspec& spec);
    int readSummaryData(const Files& files, const Smspec& spec, Field& store);
    int readDataFile(const Smspec& spec, std::vector<float>& buffer);
    // One step of values: false when TIME went back (nothing stored).
    bool storeStep(const std::vector<float>& values);
    void prepareRows(std::int64_t bytesOfData);

    // Typed reads of the binary or formatted form.
    int openFile(const std::string& path, int kind, bool showProgress);
    int readHeader(int& code, std::int32_t& count, int& type, std::string& name);
    int skipItems(std::int32_t count, int type);
    int readInts(std::int32_t count, std::vector<std::int32_t>& values);
    int readFloats(std::int32_t count, std::vector<float>& values);
    int readTexts(std::int32_t count, int type, std::vector<std::string>& texts);

    std::string m_path;
    XYData* m_manager = nullptr;
    bool m_formatted = false;
    int m_nx = 0;
    int m_ny = 0;
    int m_nz = 0;
    int m_vectorCount = 0;
    int m_stepCount = 0;
    double m_lastTime = -1.0;
    double m_startDay = 0.0;
    int m_timeIndex = -1;
    int m_yearsIndex = -1;
    int m_dayIndex = -1;
    int m_monthIndex = -1;
    int m_yearIndex = -1;
    std::vector<VectorEntry> m_vectors;
    // The entities fed by some vector, and per vector its entity's position
    // in that list (-1 none).
    std::vector<XYEntity*> m_rowEntities;
    std::vector<int> m_rowEntityOf;
    std::vector<double*> m_rowData;
    // The first warning of the data read (TIME going back), empty when none.
    std::string m_dataWarning;
};

} // namespace vantrexzq
