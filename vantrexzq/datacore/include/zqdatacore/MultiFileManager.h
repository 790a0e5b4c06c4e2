#pragma once
// The base of the data-set controllers (grid and XY): the loaded data sets
// of one kind in load order, the active one, the comparison set-up between
// them, their names and list labels, and the controller's equation list.
// The list owns its data sets and looks no further into them than their
// source description. No engine calls; main thread, under the engine lock
// the caller holds.

#include <zqdatacore/zqdatacore_export.h>

#include <zqdatacore/EquationRecord.h>
#include <zqdatacore/PrimaryData.h>

#include <boost/signals2/connection.hpp>

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace vantrexzq {

class DataSetCompareManager;
class FileAbstract;
class XMLFile;

class ZQDATACORE_EXPORT MultiFileManager {
public:
    static constexpr int kMaxEquations = 50;

    // How addDataSet stores a data set.
    enum AddMode : int {
        ReplaceActive = 1, // in place of the active one (append to an empty list)
        AppendActive = 2,  // appended and made active
        Append = 3,        // appended; active only in an empty list
    };

    // A text of a data set's source description.
    using TextAccessor = const std::string& (PrimaryData::*)() const;

    MultiFileManager();
    virtual ~MultiFileManager();

    MultiFileManager(const MultiFileManager&) = delete;
    MultiFileManager& operator=(const MultiFileManager&) = delete;

    virtual void emptyHook();
    // The active data set changed (or was replaced).
    virtual void activeDataSetChanged() = 0;
    virtual int getComparedDataSetCount() const = 0;
    // Names usable in equations.
    virtual int listVariableNames(std::vector<std::string>& names, bool first, bool second) = 0;
    virtual void setIgnoreDivideByZero(bool ignore) = 0;
    virtual bool getIgnoreDivideByZero() const = 0;

    // --- the data-set list ----------------------------------------------------

    // Returns the data set's index (the active index when it replaced the
    // active one). Appending gives the compare manager a new row and the
    // data set compare rank 0.
    int addDataSet(std::unique_ptr<PrimaryData> data, int mode);
    // Destroys the data set at the index and stores the new one there; true
    // (after activeDataSetChanged) when it is the active one. Throws
    // std::out_of_range for an index outside the list.
    bool replaceDataSet(int index, std::unique_ptr<PrimaryData> data);
    // Destroys the data set and closes the gap: the active index, the
    // compare manager and the compare ranks follow, comparison display goes
    // off when nothing is compared any more, and activeDataSetChanged is
    // called. An index outside the list changes nothing.
    void removeDataSet(int index);
    // Empties the equation list and the data-set list and resets the
    // comparison; no signal, no activeDataSetChanged.
    void unloadAll();
    // Makes the data set active and the compare base; its compare rank and
    // the old active one's swap. An index outside the list changes nothing.
    void setActiveIndex(int index);

    int getActiveIndex() const { return activeIndex; }
    int getDataSetCount() const { return static_cast<int>(dataSets.size()); }
    // Null outside the list.
    PrimaryData* getDataSet(int index) const;
    PrimaryData* getActiveDataSet() const { return getDataSet(activeIndex); }
    // -1 when the list does not hold it.
    int indexOf(const PrimaryData* data) const;

    // --- texts of a data set (std::out_of_range outside the list) ------------

    const std::string& getPath(int index) const;
    const std::string& getName(int index) const;
    const std::string& getSecondSource(int index) const;
    const std::string& getThirdSource(int index) const;
    const std::string& getDisplayName(int index) const;
    const std::string& getModificationTime(int index) const;
    // The active data set's texts; null when none is active.
    const std::string* getActivePath() const;
    const std::string* getActiveName() const;
    const std::string* getActiveFileName() const;
    // The name of a VDB source, else empty.
    std::string getCaseName(int index) const;
    // The path before its last ":", "/" or backslash; empty without one.
    std::string getFolder(int index) const;
    // An empty name changes nothing.
    void setDisplayName(int index, const std::string& name);
    void setActiveDisplayName(const std::string& name);
    std::string getSourceKey(int index) const;
    // Empty when none is active.
    std::string getActiveSourceKey() const;
    // The first data set whose source key equals the key; -1 / null.
    int findBySourceKey(const std::string& key) const;
    PrimaryData* findDataSetBySourceKey(const std::string& key) const;

    // --- look-up by name (exact, case-sensitive) ---------------------------

    // No other data set has the same text.
    bool isUnique(int index, TextAccessor text) const;
    bool isNameUnique(int index) const;
    bool isPathUnique(int index) const;
    bool isDisplayNameUnique(int index) const;
    // False for an empty text.
    bool isSecondSourceUnique(int index) const;
    bool isThirdSourceUnique(int index) const;
    bool isTextUnused(const std::string& value, TextAccessor text) const;
    int findIndex(const std::string& value, TextAccessor text) const;
    // By path, then name, then display name; -1 when none.
    int findIndexByName(const std::string& name) const;
    // The name when unique, else the display name when unique, else the
    // path.
    std::string getUniqueName(int index) const;

    // --- labels --------------------------------------------------------------

    // "*Active* " for the active one, the prefix, then the first of: the
    // display name and the path (cut to 50) when the display name is
    // unique; the name and the path when path or name is unique; name,
    // second source (40) and folder when the second source is unique; path,
    // second and third source (40 each). Then "  (" modification time ")".
    std::string makeListLabel(const std::string& prefix, int index) const;
    // "*" (active and markActive) or " ", the prefix, " ", display name,
    // three blanks, path, and for a named VDB source a backslash and the
    // name.
    std::string makeShortLabel(const std::string& prefix, int index, bool markActive) const;

    // --- comparison ----------------------------------------------------------

    bool getCompareMode() const { return compareMode; }
    // Stores a changed value and signals it.
    void setCompareMode(bool on);
    boost::signals2::connection connectCompareModeChanged(const std::function<void(bool)>& slot);
    // Comparison display is on and some data set is compared.
    bool isCompareActive() const;
    std::shared_ptr<DataSetCompareManager> getCompareManager() const;
    // Picks the first data set other than the active one for comparison
    // (rank 1, included; oneBasedIndex its index + 1). Returns 0 with fewer
    // than two data sets, 1 with exactly two, else the data-set count.
    int findOtherLoaded(int& oneBasedIndex);
    // Includes exactly the named data sets (never the base). A name that is
    // not found: errorText "Grid name \"<name>\" is not valid.", false,
    // nothing changed. A repeated name: warningText "Duplicate grid name
    // \"<name>\" will be ignored.".
    bool setComparedByNames(const std::vector<std::string>& names, std::string& errorText,
                            std::string& warningText);
    // The display order of the compare manager from names; errorText as
    // above, or "Invalid data file ordering." when the manager refuses it.
    bool setCompareOrderByNames(const std::vector<std::string>& names, std::string& errorText);
    // Indices of the names in order; stops with errorText at the first name
    // not found (indices found so far stay).
    bool namesToIndices(const std::vector<std::string>& names, std::vector<int>& indices,
                        std::string& errorText) const;

    // The comparison section of project files. Writing takes getCompareMode,
    // the compare manager's ranks (one per data set) and its display order;
    // reading restores the mode as read (no signal) and, at the section's
    // end, applies the ranks and the order read.
    void restoreCompareMode(bool on) { compareMode = on; }
    // Ranks beyond the data-set count are dropped, values below 1 read as 0;
    // the manager takes the ranks only with one per row and the order only
    // when not empty (a refusal is ignored); compareOrder takes the ranks
    // padded with zeros.
    void applyCompareOrder(std::vector<int> ranks, const std::vector<int>& ordering);

    const std::vector<int>& getCompareOrder() const { return compareOrder; }

    // The "CompareFiles" element: "Show" (the compare mode), one
    // "CompareOrder" per data set and one "CompareOrdering" per entry of the
    // display order.
    void writeCompareFiles(FileAbstract& file) const;
    // Reads the element up to its end (the caller consumed its opening tag
    // and pushed it); false, with "XML error on line <n>", on a nesting error.
    bool readCompareFiles(XMLFile& file);
    bool isCompareCacheValid() const { return compareCacheValid; }
    void setCompareCacheValid() { compareCacheValid = true; }

    // --- equations -------------------------------------------------------------

    int getEquationCount() const { return equationCount; }
    // The used records in list order; the caller may change them.
    std::vector<EquationRecord*> getEquations();
    // Any of the 50 entries; std::out_of_range outside 0..49.
    EquationRecord& equationAt(int index);
    std::string getEquationText(int index) const;
    unsigned char getEquationFlag(int index) const;
    void setEquationFlag(int index, unsigned char value);
    // Copies the record into the next free entry; false (nothing stored)
    // with 50 entries used.
    bool appendEquation(const EquationRecord& record);
    // Entries after the index move down by one; returns the new count. An
    // index outside the used entries changes nothing.
    int removeEquation(int index);
    // Resets every used record (text emptied) and sets the count to 0.
    void clearEquations();
    // Fills the list from the records (after the used entries when append,
    // else from an empty list): a record whose text is only blanks is
    // skipped, the others are copied whole with their text's brace blanks
    // removed, up to 50 entries.
    void setEquations(const std::vector<EquationRecord>& records, bool append);
    // Equations add no variable names: always empty.
    std::string getEquationVariableName(int index) const;
    void setEquationFileName(const std::string& path) { equationFileName = path; }
    const std::string& getEquationFileName() const { return equationFileName; }
    // The keyword id of this controller's section in project files.
    virtual int equationProjectSection() const = 0;

    // The equation file: "#!MC 1000", then per equation "$!ALTERDATA " and
    // "  EQUATION = '<text>'", each line ending in CR LF. Written to a
    // temporary file in the same folder and renamed into place. 0 written,
    // 1 the file cannot be created or written (an existing file is kept).
    int writeEquationFile(const std::string& path) const;
    // Replaces the list with the equations of the file: trimmed lines of the
    // form "EQUATION = '<text>'" (blanks around "=" optional, the key
    // case-sensitive, nothing after the closing quote); other lines and
    // "#" comments are skipped. At most 50 are stored; equations beyond
    // them, and equation lines without a closing quote or text, are named
    // in one warning. 0 read, 1 cannot be opened (list unchanged), 2 a read
    // error (the equations read so far stay).
    int readEquationFile(const std::string& path);

    // The "EquationList" element: each record's text as "Equation" (CDATA);
    // withXYAttributes adds "EquationIgnoreDivideByZeroErrorsXY" first and
    // "EquationAttributesXY" ("1,<kinds>,<active files only>") after each
    // equation.
    void writeEquationList(FileAbstract& file, bool withXYAttributes) const;
    // Replaces the list with the element's equations (opening tag consumed
    // and pushed; at most 50, brace blanks removed, attributes into the
    // last one read, the divide-by-zero flag through setIgnoreDivideByZero).
    // True at its closing tag or the end of the input; false, with "XML
    // error on line <n>", on a nesting error.
    bool readEquationList(XMLFile& file);
    // The equation list inside this controller's own section of a project
    // file (equationProjectSection). False when the file cannot be opened
    // or its nesting is broken ("XML error on line <n>"); true when the
    // section or its list is missing (the list then stays as it was).
    bool readEquationsFromProject(const std::string& path);

protected:
    int activeIndex = -1;
    std::array<EquationRecord, kMaxEquations> equations;
    int equationCount = 0;
    std::string equationFileName;
    std::vector<std::unique_ptr<PrimaryData>> dataSets;
    // Compare rank per data set: 0 not compared, k > 0 the k-th compared.
    std::vector<int> compareOrder;
    // False whenever compareOrder or the list changed.
    bool compareCacheValid = false;
    bool compareMode = false;

private:
    const PrimaryData& at(int index) const;
    void setCompareModeSignalling(bool on);

    struct Impl;
    std::unique_ptr<Impl> impl;
};

} // namespace vantrexzq
