#pragma once
// XYData: the manager of the loaded XY data sets. Every XY file read is one
// data store (Field) in its list, one of which is active. It loads files
// through the loader factory (with companion RFT and well-allocation files,
// history data sets and list files), compares data sets, draws the current
// XY plot kind and pages through it, builds derived entity groups, exports
// periodic rates, records the XY macro commands and saves the XY side of
// projects. Main thread; engine calls are made under the engine lock.
//
// The program uses the process-wide instance (getInstance); other instances
// (tests, tools) are independent.

#include <zqxy/zqxy_export.h>

#include <zqxy/CompareOptions.h>
#include <zqxy/Field.h>
#include <zqxy/OriginKinds.h>
#include <zqxy/ProjectService.h>
#include <zqxy/RftDetails.h>
#include <zqxy/XYEquationSettings.h>
#include <zqxy/XYLoaderInterface.h>

#include <zqdatacore/MultiFileManager.h>

#include <zqcore/Services.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

namespace vantrexzq {

class FileAbstract;
class XMLFile;

// The plot kinds of the application's current plot kind.
enum XYPlotKind : int {
    PlotKindNotSelected = 0,
    PlotKindXYVariables = 1,
    PlotKindXYEntities = 2,
    PlotKindXYSubsets = 3,
    PlotKindCustom = 4,
    PlotKindCustomEntities = 5,
    PlotKindFreestyle = 6,
    PlotKindHistoryMatch = 7,
    PlotKindRft = 8,
    PlotKindCompletionProfiles = 9,
    PlotKindGrid2D = 10,
    PlotKindGrid3D = 11,
    PlotKindFlowTables = 12,
    PlotKindPaperLayout = 13,
};
// The names in project files ("XYVariables", "CustomEnt", "FlowTables " ...);
// 0 for an unknown name, empty for an unknown kind.
ZQXY_EXPORT std::string plotKindFileName(int kind);
ZQXY_EXPORT int plotKindFromFileName(const std::string& name);
// The TYPE value of the macro commands PLOTXY / PLOTGRID; empty for none.
ZQXY_EXPORT std::string plotKindMacroName(int kind);

struct NamedValue {
    const char* name;
    int value;
};

class ZQXY_EXPORT XYData : public MultiFileManager, public XYDataInterface {
public:
    static XYData& getInstance();

    XYData();
    ~XYData() override;

    // ---- the data-set list ------------------------------------------------

    Field* getActiveDataSet() const { return m_activeDataSet; }
    bool hasActiveDataSet() const { return m_activeDataSet != nullptr; }
    // The store at a list position; null outside the list.
    Field* getDataSetAt(int index) const;
    Field* getDataSetBySourceKey(const std::string& key) const;
    int indexOfDataSet(const Field* store) const { return indexOf(store); }

    // ---- loading ---------------------------------------------------------------

    // Status 0 or a FileIOError code; companions and the kept loader only for
    // kind 1; RFT and well-allocation files may join the active data set.
    int loadFile(int kind, const std::string& path, const std::string& caseName, int caseType, bool keepLoader,
                 bool loadCompanions, bool appendWithoutAsking, bool loadHistory, bool loadDerivedVariables,
                 bool quickLoad, bool& appended, bool& noToAll, bool reportErrors);
    // Kind from the path; 5 for an unknown kind or no store, 2 for a read
    // failure (nothing reported).
    int loadFileAs(const std::string& path, const std::string& displayName, const std::string& caseName,
                   int caseType, bool loadDerivedVariables, bool quickLoad, bool loadCompanions);
    bool swapDataSetFile(const std::string& newPath, int index);
    // Loads into a new store that joins the list (active when it is the
    // first); null when the load was cancelled. Throws FileIOError.
    Field* createDataSet(int kind, const XYLoadOptions& options, Field* historySource);
    // The same into a store the caller owns.
    std::unique_ptr<Field> loadDataSet(int kind, const XYLoadOptions& options, Field* historySource);
    Field* createHistoryDataSet(int kind, const XYLoadOptions& options);
    std::unique_ptr<Field> loadHistoryDataSet(int kind, const XYLoadOptions& options);
    void addHistoryDataSet(int kind, const XYLoadOptions& options, Field* summaryStore);
    // Reads a file into an existing store; throws FileIOError.
    void appendToDataSet(int kind, const std::string& path, Field* store);
    void appendToActiveDataSet(int kind, const std::string& path);
    void loadRftCompanion(const XYLoadOptions& options, Field* store);
    void loadWafCompanion(const XYLoadOptions& options, Field* store);
    int loadMultiFileList(const std::string& path, bool loadDerivedVariables);
    static void normalizeLoadFlags(int kind, bool& loadCompanions, bool& keepLoader);
    // A request with the application's ZRM units.
    static XYLoadOptions makeLoadOptions(const std::string& path);
    // Saves the state files and releases every data set.
    void releaseAll();
    void clearRftDetails();

    // ---- folders and file lists ---------------------------------------------

    int loadFolder(const std::string& folder);
    int loadFileList(const std::vector<std::string>& names, const std::string& prefix, bool loadCompanions);
    int sortFolderFiles(const std::vector<std::string>& names, std::vector<std::string>& mainFiles,
                        std::vector<int>& kinds, std::vector<std::string>& rftFiles,
                        std::vector<std::string>& wafFiles) const;
    static std::string findRftCompanion(const std::string& mainFile, const std::vector<std::string>& names);
    static std::string findWafCompanion(const std::string& mainFile, const std::vector<std::string>& names);
    static bool isFolderLoadableKind(int kind);
    void attachRftCompanion(const std::string& path, Field* store);
    void attachWafCompanion(const std::string& path, Field* store);

    // ---- active data set and comparison ------------------------------------------

    bool setActiveDataSet(int index);
    void setActiveDataSetByName(const std::string& name);
    // Saves its state file (reported when that fails) and removes it; the
    // compare order closes up with the list.
    bool removeDataSet(int index);
    int findDataSetByPath(const std::string& path, const std::string& subKey) const;
    void reloadDataSetFile(const std::string& path);
    int reloadAll(bool& reloaded);

    int getComparedDataSetCount() const override;
    void rebuildComparedIndices();
    Field* getComparedDataSet(int position);
    int getComparedDataSetIndex(int position);
    std::string getComparedDataSetName(int position);
    int getComparedDataSetNumbers(std::vector<int>& numbers) const;
    std::string getActiveCompareLegend() const;
    std::string getComparedLegend(int position);
    XYDataSetCompareOptions& getCompareOptions() { return m_compareOptions; }
    // 0-based indices in compare order (the active one skipped).
    bool setComparedDataSets(const std::vector<int>& indices);
    // 1-based data-set numbers.
    bool setComparedDataSetNumbers(const std::vector<int>& numbers);
    bool setComparedDataSetsByName(const std::vector<std::string>& names);
    bool getCompareEnabled() const { return getCompareMode(); }
    void setCompareEnabled(bool on);
    void addComparisonCurves(const XYEntity& entity);

    // ---- thin operations on the active store ---------------------------------------

    void selectOriginTypes(int mask);
    void selectEntities(const std::vector<int>& positions);
    void selectEntitiesByKeys(const std::vector<std::string>& names, const std::vector<int>& levels);
    void filterEntitiesByName(const std::string& pattern, int match, int mode);
    void filterEntitiesByValue(const std::string& variable, int comparison, int window, int mode, double value1,
                               double value2, double windowStart, double windowEnd);
    void filterEntitiesByMembers(const std::vector<SelectionMember>& members, int mode);
    void sortEntities();
    int getVariableNames(std::vector<std::string>& names, bool withEquations);
    const std::string* getVariableName(int n) const;
    const std::string* getPlotItemName(int n) const;
    const std::string* getSelectedEntityName(int n) const;
    bool getSelectedEntityKey(int n, std::string& name, int& level) const;
    const std::string* getWorkingEntityLabel(int n) const;
    std::string getCompletionEntityLabel(int n) const;
    int getCompletionVariableCount() const;
    std::string getCompletionVariableName(int n) const;
    int getCurrentCompletionRowCount() const;
    std::string getCompletionRowLabel(int n) const;
    void getRftCounts(int& entities, int& variables) const;
    int getRftEntityCount() const;
    int getRftVariableCount() const;
    std::string getRftEntityName(int n) const;
    const std::string* getRftVariableName(int n) const;
    const std::string* getSubsetVariableName(int n) const;
    void getCompletionLists(int& entities, int& variables) const;
    void getSubsetLists(int& entities, int& variables) const;
    void getSidebarCounts(int& entities, int& variables) const;
    int assignAxes(char axisKind, const std::vector<int>& first, const std::vector<int>& second, int axis, int both);
    bool assignAxisByNames(const std::vector<std::string>& names, char axisKind, int axis);
    void getHistoryMatchVariables(int& x, int& y);
    int resetHistoryMatchVariables(int& x, int& y);
    void setXVariableByName(const std::string& name, bool subEntityList);
    int getRftXVariablePosition() const;
    int getRftYVariablePosition() const;
    void setRftXVariableName(const std::string& name);
    void setRftYVariableName(const std::string& name);
    void setCurrentCompletionEntityByName(const std::string& name);
    void setCurrentCompletionRow(int n);
    bool selectPlotEntitiesByNameLevel(const std::vector<std::string>& texts);
    bool selectPlotEntitiesByPlainKeys(const std::vector<std::string>& texts);
    bool restoreRftSelection(const std::vector<std::string>& texts);
    void selectCurrentSubEntity(const std::string& name);
    std::string getSubEntityLabel(int n) const;
    int getSelectedEntityCount();
    void setActiveDataSetDisplayName(const std::string& name);
    void setDataSetDisplayName(int index, const std::string& name);
    void publishActiveDataSetName();
    void onActiveDataSetChanged();
    void writeActiveDataSetReference(FileAbstract& file) const;
    bool hasWellAllocations() const;
    bool makeWellAllocationSelectionSets() const;
    int collectActiveDates(std::set<int>& dates) const;
    bool solvePlotTime(const std::string& variable, bool allDataSets);

    // ---- settings ---------------------------------------------------------------------

    int getSortRule() const { return m_sortRule; }
    void setSortRule(int rule) { m_sortRule = rule; }
    int getSortDirection() const { return m_sortDirection; }
    void setSortDirection(int direction) { m_sortDirection = direction; }
    std::string getSortVariable() const { return m_sortVariable; }
    void setSortVariable(const std::string& name);
    void recordSortCommand() const;
    int getSumAverageMode() const { return m_sumAverageMode; }
    void setSumAverageMode(int mode) { m_sumAverageMode = mode; }
    bool getCompletionShowPercentages() const { return m_completionShowPercentages; }
    void setCompletionShowPercentages(bool on) { m_completionShowPercentages = on; }
    int getCompletionLabelKind() const { return m_completionLabelKind; }
    void setCompletionLabelKind(int kind) { m_completionLabelKind = kind; }
    bool getHistoryMatchAllEntities() const { return m_historyMatchAllEntities; }
    void setHistoryMatchAllEntities(bool on);
    bool getShowRftDetails() const { return m_showRftDetails; }
    void setShowRftDetails(bool on) { m_showRftDetails = on; }
    bool getShowDelta() const { return m_showDelta; }
    void setShowDelta(bool on);
    bool getNormalizeDelta() const { return m_normalizeDelta; }
    void setNormalizeDelta(bool on);
    int getDeltaReferenceIndex() const { return m_deltaReferenceIndex; }
    void setDeltaReferenceIndex(int index);
    void setDeltaReferenceByName(const std::string& name);
    bool isZoomLocked() const { return m_zoomLocked; }
    // The locked X range (flag cleared) when the zoom is locked.
    void getLockedZoomRange(double& minimum, double& maximum, bool& fromData) const;
    static const std::vector<NamedValue>& ratioVariableTable();
    static const std::vector<NamedValue>& sortRuleTable();
    XYEquationSettings& getEquationSettings() { return *m_equationSettings; }
    void setIgnoreDivideByZero(bool ignore) override;
    bool getIgnoreDivideByZero() const override;
    int equationProjectSection() const override;
    int listVariableNames(std::vector<std::string>& names, bool first, bool second) override;
    void activeDataSetChanged() override;
    void setCompareLegendSettings(bool includeVariableName, bool includeFileName, bool includeFileExtension,
                                  int fileNameDisplayFormat) override;
    EquationRecord* getEquationRecord(int index);
    // Appends a record (at most 50); false when full.
    bool addEquationRecord(const std::string& text, int entityKinds, bool activeFilesOnly);

    // ---- bubbles -----------------------------------------------------------------------

    std::string getBubbleVariableName(int n) const;
    void setBubbleVariable(int n, const std::string& name);
    void setBubbleScale(int n, double scale);

    // ---- plots and paging -----------------------------------------------------------------

    void redrawCurrentPlot();
    void plotXYVariables();
    void plotXYEntities();
    void plotXYSubsets();
    void plotCustom();
    void plotCustomEntities();
    void plotHistoryMatch();
    void plotHistoryMatchAllEntities();
    void plotRft();
    void plotCompletionProfile();
    int framesPerPage() const;
    int getFrameCount() const { return m_frameCount; }
    int getFirstEntityIndex();
    int getFirstVariableIndex();
    int getFirstSubEntityVariableIndex();
    int getFirstCustomPlotIndex();
    int getLastCustomPlotIndex() const { return m_lastCustomPlotIndex; }
    int showNextEntities();
    int showPreviousEntities();
    int showNextVariables();
    int showPreviousVariables();
    int showNextSubEntityVariables();
    int showPreviousSubEntityVariables();
    void setFirstVariableIndex(int n);
    void setFirstVariableByName(const std::string& name, bool subEntityList);
    void setFirstEntityByName(const std::string& name, int level);
    void setFirstEntityIndex(int n) { m_firstEntityIndex = n; }
    void setFirstCustomPlotIndex(int n);
    int showNextManualPage();
    void showManualPage(int n);
    bool advanceCustomPage(int& entityIndex, int& definitionIndex);
    int showNextCustomPage();
    bool animatePages(int plotKind, bool exportFrames, int exportTarget, const std::string& fileName,
                      const std::set<int>& pages);
    void syncManualFrames();
    void refreshManualPage();
    void refreshAxisSettings();

    // ---- zoom lock, frame views and setup recording ------------------------------------------

    bool lockZoom();
    void unlockZoom(bool redraw, bool record);
    void writeFrameViews(FileAbstract& file);
    bool readFrameViews(XMLFile& file);
    void recordEntityAttribute(int position) const;
    void recordPlotEntitiesAttribute() const;
    void recordEntityOfPlotKind() const;
    void recordXAxisAttribute() const;
    void recordYAxisAttribute() const;
    void recordYAxesAttributes() const;
    void recordRftSetup() const;
    void recordXYVariablesSetup() const;
    void recordXYEntitiesSetup() const;
    void recordXYSubsetsSetup() const;
    void recordCompletionSetup() const;
    void recordTypeFilterCommand() const;
    void setEquationApplication(int mask, bool allDataSets, bool ignoreErrors, int firstRecord);
    void recordEquationCommands(bool ignoreErrors) const;

    // ---- derived groups ------------------------------------------------------------------------

    void ratioTypesOf(const std::vector<std::string>& names, std::vector<int>& types) const;
    void setUserGroupDefinitions(const std::vector<std::string>& summed, const std::vector<std::string>& averaged,
                                 const std::vector<std::string>& newNames, const std::vector<std::string>& sets,
                                 bool activeOnly);
    std::string makeUserGroups(bool showMessage);
    int makeBranches(const std::vector<std::string>& summed, const std::vector<std::string>& averaged,
                     const std::vector<std::string>& newNames, const std::string& restartFile);
    void makeWellPatterns(const std::vector<std::string>& summed, const std::vector<std::string>& cumulative,
                          const std::vector<std::string>& newNames, const std::vector<std::string>& sets);
    const std::vector<std::string>& getUserGroupSumVariables() const { return m_userGroupSum; }
    const std::vector<std::string>& getUserGroupAvgVariables() const { return m_userGroupAvg; }
    const std::vector<std::string>& getUserGroupNewVariables() const { return m_userGroupNew; }
    const std::vector<std::string>& getUserGroupSets() const { return m_userGroupSets; }
    bool getUserGroupsActiveOnly() const { return m_activeOnly; }

    // ---- periodic rates (CSV) ------------------------------------------------------------------

    bool collectPeriodRows(bool allDataSets, int kind, const std::vector<std::string>& entities,
                           const std::vector<std::string>& variables, int periodType,
                           std::vector<std::vector<std::string>>& rows, std::vector<std::string>& headings,
                           std::vector<std::string>& tags) const;
    static bool writePeriodCsvFile(const std::string& path, const std::vector<std::vector<std::string>>& rows,
                                   const std::vector<std::string>& headings, const std::vector<std::string>& tags);
    bool writePeriodCsv(bool allDataSets, int kind, const std::vector<std::string>& entities,
                        const std::vector<std::string>& variables, int periodType, const std::string& path) const;
    std::string exportPeriodCsv(std::string& report, int index, int kind, const std::vector<std::string>& entities,
                                const std::vector<std::string>& variables, int periodType) const;

    // ---- project sections ------------------------------------------------------------------------

    void writeProjectSection(FileAbstract& file);
    bool readProjectSection(XMLFile& file);
    void writeDataSet(FileAbstract& file, const Field& store) const;
    bool readDataSet(XMLFile& file, std::string& message);
    void writeUserGroups(FileAbstract& file) const;
    bool readUserGroups(XMLFile& file);
    void writeRftDetails(FileAbstract& file) const;
    bool readRftDetails(XMLFile& file);
    void writeCompareSettings(FileAbstract& file) const;
    bool readCompareSettings(XMLFile& file);
    RftDetails* findOrAddRftDetails(const std::string& wellName);
    RftDetails* getCurrentRftDetails();
    void drawRftDetails(const std::string& wellName);
    int getRftDetailsCount() const { return static_cast<int>(m_rftDetails.size()); }
    void writeBubbleData(FileAbstract& file) const;
    bool readBubbleData(XMLFile& file);
    void writeStampOptions(FileAbstract& file) const;
    bool readStampOptions(XMLFile& file);
    void writeXYPlot(FileAbstract& file) const;
    void writeXYFilter(FileAbstract& file) const;
    bool readXYFilter(XMLFile& file);
    bool readXYPlot(XMLFile& file);

private:
    friend class XYEquationSettings;
    Field* fieldAt(int index) const { return getDataSetAt(index); }
    void updateActiveDataSet();
    std::unique_ptr<Field> newStore();
    void finishLoad(Field* store, int kind);
    // Appends the file to the store when it has a kind the test accepts.
    void appendCompanion(const std::string& path, bool (*acceptsKind)(int), Field* store);
    bool saveStateBeforeRelease(Field& store);
    void reportLoadUsage(const Field& store, int kind) const;
    void addComparedCurvesToFrame(const std::vector<XYEntity*>& entities, int combination, bool skipEmpty);
    XYEntity* findEntityForHistoryMatch(Field& store, const XYEntity& reference) const;
    bool pagingStore(Field*& store) const;

    Field* m_activeDataSet = nullptr;
    int m_sortRule = 1;
    int m_sortDirection = 1;
    std::string m_sortVariable;
    int m_sumAverageMode = 0;
    bool m_completionShowPercentages = false;
    int m_completionLabelKind = 1;
    int m_firstEntityIndex = 0;
    int m_firstVariableIndex = 0;
    int m_firstSubEntityVariableIndex = 0;
    int m_firstCustomPlotIndex = 0;
    int m_lastCustomPlotIndex = 0;
    int m_frameCount = 1;
    int m_deltaReferenceIndex = -1;
    bool m_showDelta = false;
    bool m_normalizeDelta = true;
    std::vector<std::unique_ptr<RftDetails>> m_rftDetails;
    std::vector<std::string> m_rftDetailNames;
    bool m_showRftDetails = false;
    std::vector<std::string> m_userGroupSum;
    std::vector<std::string> m_userGroupAvg;
    std::vector<std::string> m_userGroupNew;
    std::vector<std::string> m_userGroupSets;
    bool m_activeOnly = true;
    XYDataSetCompareOptions m_compareOptions;
    bool m_historyMatchAllEntities = false;
    bool m_zoomLocked = false;
    double m_lockedXMin = 0.0;
    double m_lockedXMax = 0.0;
    std::vector<int> m_comparedIndices;
    std::unique_ptr<XYEquationSettings> m_equationSettings;
    // Label texts handed out by pointer until the next call.
    mutable std::string m_workingLabel;
};

} // namespace vantrexzq
