#pragma once
// Field: the XY data store of one loaded case. It owns one collection per
// origin kind, the working lists the XY plots are built from (entities and
// variables of the selected origin kinds, the sub-entity, completion and RFT
// lists, the stamp variables), the picks of the plots, the file names and
// settings of the case, and builds derived entities and the XY plots of its
// data. It is the primary-data object of an XY data set of XYData.
//
// Positions handed in and out (entities among the selected ones, variables
// in their lists) are 1-based unless stated. Main thread; operations that
// call the plotting engine run under the engine lock (ZQAppLock) taken where
// stated.

#include <zqxy/zqxy_export.h>

#include <zqxy/Collection.h>
#include <zqxy/OriginKinds.h>
#include <zqxy/ProjectService.h>
#include <zqxy/XYDataStoreInterface.h>
#include <zqxy/XYLoaderInterface.h>

#include <zqdatacore/EquationRecord.h>
#include <zqdatacore/PrimaryData.h>

#include <zqcorebase/ZqItemList.h>

#include <vxsdkbase/VexTypes.h>

#include <array>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace vantrexzq {

class FileAbstract;
class XMLFile;
class XYData;

// Where the working lists of the sub-entity, completion, RFT and stamp plots
// are named in lookups (Field::findListName).
enum XYListKind : int {
    ListWorkingVariables = 0,
    ListSubEntityVariables = 1,
    ListCompletionVariables = 2,
    ListRftVariables = 3,
    ListWellVariables = 4,
};

class ZQXY_EXPORT Field : public XYDataStoreInterface, public PrimaryData {
public:
    // A (well, allocation) pair of a well pattern.
    using PatternPair = std::pair<XYEntity*, XYEntity*>;

    explicit Field(XYData* manager);
    ~Field() override;

    XYData* getManager() const { return m_manager; }
    bool isVdbSource() const override { return m_fileKind == 12; }

    // ---- collections (XYDataStoreInterface) --------------------------------

    bool initialize(int n) override;
    int getCollectionCount() const override { return static_cast<int>(m_collections.size()); }
    Collection* findCollection(int kind) const override;
    Collection* findOrAddCollection(int kind, bool& added) override;
    Collection* getCollectionAt(int index) override;
    Collection* resetCollection(int kind) override;
    Collection* getCollection(int n) override { return getCollectionAt(n - 1); }
    Collection* addCollection() override;
    int mergeCollections(const std::vector<std::shared_ptr<Collection>>& collections) override;
    bool addSharedCollection(const std::shared_ptr<Collection>& collection);
    void prepareWorkingLists() override;
    int selectDefaultOriginTypes() override;
    void buildRftLists() override;
    void setRftFileName(const std::string& name) override { m_rftFileName = name; }
    void countOnlineWells(const std::string& variableName) override;
    void setOriginKindsFiltered() override { m_originKindsFiltered = true; }

    const std::vector<std::shared_ptr<Collection>>& collections() const { return m_collections; }
    Collection* getFirstCollection() const;
    bool hasWells() const { return findCollection(OriginWells) != nullptr; }
    void clearWorkingLists();
    void clearCollections();

    // ---- loading ----------------------------------------------------------

    bool hasLoader() const { return static_cast<bool>(m_loader); }
    void setLoader(std::shared_ptr<XYLoaderInterface> loader) { m_loader = std::move(loader); }
    const XYLoadOptions& getLoadOptions() const { return m_loadOptions; }
    void setLoadOptions(const XYLoadOptions& options) { m_loadOptions = options; }
    int getFileKind() const { return m_fileKind; }
    void setFileKind(int kind) { m_fileKind = kind; }
    const std::string& getRftFileName() const { return m_rftFileName; }
    const std::string& getWafFileName() const { return m_wafFileName; }
    void setWafFileName(const std::string& name) { m_wafFileName = name; }
    const std::string& getStateFileName() const { return m_stateFileName; }
    bool isHistoryDataSet() const { return m_isHistoryDataSet; }
    void setHistoryDataSet(bool history) { m_isHistoryDataSet = history; }
    bool isDerivedVariablesLoaded() const { return m_derivedVariablesLoaded; }
    void setDerivedVariablesLoaded() { m_derivedVariablesLoaded = true; }
    bool isOriginKindsFiltered() const { return m_originKindsFiltered; }
    // The loader's reload when the store kept it; reloaded set after it
    // returned (a FileIOError passes on).
    void reloadWithLoader(bool& reloaded);

    // Whether an RFT (256) or well-allocation (0x8000) file joins this store:
    // never for other kinds or when the store has that kind; yes when asked
    // to append without asking; else the user's answer (not while a program
    // macro command runs or after No to All).
    bool askAppendPolicy(int kind, bool appendWithoutAsking, const std::string& fileName, bool& noToAll);

    // ---- working selection -------------------------------------------------

    void selectOriginTypes(int mask);
    int getOriginTypeMask() const { return m_originTypeMask; }
    // Builds the default selection first when none was built.
    void getSelectionCounts(int& selected, int& variables);
    int getWorkingEntityCount() const { return static_cast<int>(m_workingEntities.size()); }
    int getSelectedEntityCount() const { return m_selectedEntityCount; }
    const std::vector<XYEntity*>& workingEntities() const { return m_workingEntities; }
    XYEntity* getWorkingEntity(int n) const;
    // 1-based position in the working entities of the n-th selected one; 0.
    int getSelectedEntityIndex(int n) const;
    XYEntity* getSelectedEntity(int n) const;
    // The display name; the previous text when there is no such entity.
    const std::string& getSelectedEntityName(int n);
    bool getSelectedEntityKey(int n, std::string& name, int& level) const;
    // Comparison 1 less, 2 greater, 3 between; window 1 whole history, 2
    // dates, other times; mode 2 remove, 3 replace, other add.
    int filterEntitiesByValue(const std::string& variable, int comparison, int window, int mode, double value1,
                              double value2, double windowStart, double windowEnd);
    // match 2: names starting with the pattern, else containing it.
    int filterEntitiesByName(const std::string& pattern, int match, int mode);
    int filterEntitiesByMembers(const std::vector<SelectionMember>& members, int mode);
    // The working entities whose (name, level) key is one of the pairs.
    void selectEntitiesByKeys(const std::vector<std::string>& names, const std::vector<int>& levels);
    // Engine form: names from an engine string list (1-based).
    void selectEntitiesByKeys(const StringList_s* names, const std::vector<int>& levels);
    void recordEntityFilter() const;
    int getSelectedPositions(std::vector<int>& positions) const;
    void clearSelection();
    void setSelectedPositions(const std::vector<int>& positions);
    void sortEntities();
    void sortEntitiesBy(int rule, int direction, const std::string& variable);
    void sortEntitiesByName(int count, int direction);
    // The sorted position (0-based) the name got, -1 when present.
    int addWorkingVariable(const std::string& name);
    int addCompletionVariable(const std::string& name);
    std::string getWorkingVariableName(int index) const;
    const ZqVarList& workingVariables() const { return m_workingVariables; }
    int getWorkingVariableCount() const { return m_workingVariables.size(); }
    const ZqIntList& workingVariablePlotFlags() const { return m_workingVariablePlotFlags; }

    // ---- sub-entity, completion, RFT and stamp lists ------------------------

    void buildSubEntityLists(bool reset, int& entities, int& variables);
    void clearSubEntityLists();
    int addSubEntityVariable(const std::string& name);
    void getSubEntityCounts(int& entities, int& variables) const;
    void selectSubEntityByName(const std::string& name);
    XYEntity* getCurrentSubEntity() const;
    int getCurrentSubEntityIndex() const { return m_currentSubEntity; }
    void setCurrentSubEntity(int position);
    int getSubEntityCount() const { return m_subEntityCount; }
    int getSubEntityVariableCount() const { return m_subEntityVariables.size(); }
    const ZqVarList& subEntityVariables() const { return m_subEntityVariables; }
    const std::vector<XYEntity*>& subEntities() const { return m_subEntities; }
    const std::string& getSubEntityLabel(int n);

    void buildCompletionLists(int& entities, int& variables);
    void clearCompletionLists();
    void getCompletionCounts(int& entities, int& variables) const;
    XYEntity* getCurrentCompletionEntity() const;
    int getCurrentCompletionEntityIndex() const { return m_currentCompletionEntity; }
    int setCurrentCompletionEntity(int n);
    void selectCompletionEntityByName(const std::string& name);
    int getCurrentCompletionRowCount() const;
    int getCurrentCompletionRow() const { return m_currentCompletionRow; }
    void setCurrentCompletionRow(int n);
    int getCompletionEntityCount() const { return m_completionEntityCount; }
    const std::vector<XYEntity*>& completionEntities() const { return m_completionEntities; }
    const ZqVarList& completionVariables() const { return m_completionVariables; }
    const ZqIntList& completionVariablePlotFlags() const { return m_completionVariablePlotFlags; }
    const std::string& getCompletionEntityLabel(int n);
    std::string getCompletionVariableName(int n) const;
    const std::string& getCompletionRowLabel(int row);

    void clearRftLists();
    void addRftVariable(const std::string& name);
    void selectRftEntity(int n);
    void getRftCounts(int& entities, int& variables) const;
    std::string getRftEntityName(int n) const;
    int findRftEntity(const std::string& name) const;
    bool hasRftEntities() const { return m_rftEntityCount > 0; }
    int getRftEntityCount() const { return m_rftEntityCount; }
    int getRftMaxChainLength() const { return m_rftMaxChainLength; }
    int getCurrentRftEntityIndex() const { return m_currentRftEntity; }
    const std::vector<XYEntity*>& rftEntities() const { return m_rftEntities; }
    const ZqVarList& rftVariables() const { return m_rftVariables; }
    int getSelectedRftTimeCount() const { return static_cast<int>(m_selectedRftTimes.size()); }

    void buildWellVariableNames();
    int getWellVariableNameCount() const { return static_cast<int>(m_wellVariableNames.size()); }
    std::string getWellVariableNameAt(int index);
    bool findWellVariableName(const std::string& name, int& position);
    bool findWellsVariable(const std::string& name, int& index) const;
    bool setFirstWellVariable(const std::string& name);
    bool setSecondWellVariable(const std::string& name);
    std::string getFirstWellVariableName() const;
    std::string getSecondWellVariableName() const;
    int getFirstWellVariable() const { return m_firstWellVariable; }
    int getSecondWellVariable() const { return m_secondWellVariable; }
    int getFirstWellVariableIndex() const { return m_firstWellVariableIndex; }
    int getSecondWellVariableIndex() const { return m_secondWellVariableIndex; }
    int getFirstWellVariableStyle() const { return m_firstWellVariableStyle; }
    const std::vector<std::string>& wellVariableNames() const { return m_wellVariableNames; }

    // ---- lookups --------------------------------------------------------------

    XYEntity* findEntityByLevel(const std::string& name, int level) const;
    XYEntity* findEntityInKinds(const std::string& name, int level, int mask) const;
    XYEntity* findEntityByKeyText(const std::string& text) const;
    XYEntity* findMatchingEntity(const XYEntity& other) const;
    int findMatchingEntities(const std::vector<XYEntity*>& others, std::vector<XYEntity*>& matches) const;
    XYEntity* findRftEntityNearestDate(const std::string& name, double date) const;
    int getSelectedPosition(const std::string& name, int level) const;
    int getSelectedPositionOfKind(const std::string& name, int level, int kind) const;
    int getSelectedPositionByKey(const std::string& key) const;
    int getSelectedPositionByPlainKey(const std::string& key) const;
    bool getSelectedEntityKeyText(int n, std::string& text) const;
    bool getSelectedEntityPlainKeyText(int n, std::string& text) const;
    const std::string& getWorkingEntityName(int n);
    int findListName(const std::string& name, int listKind) const;
    // Null outside the list (kinds 0..3).
    const std::string* getListName(int index, int listKind) const;
    const std::string* getWorkingVariableNameAt(int n) const { return getListName(n - 1, ListWorkingVariables); }
    const std::string* getSubEntityVariableNameAt(int n) const { return getListName(n - 1, ListSubEntityVariables); }
    std::string getSubEntityVariableName(int index) const;
    int getCompletionVariableIndex(const std::string& name) const;
    // Null without a collection of the kind.
    const std::string* getCollectionVariableName(int kind, int n) const;
    // combination: 0 none, 1 "SUM", 2 "AVG".
    int decodeEntityList(const std::vector<std::string>& texts, std::vector<XYEntity*>& entities,
                         int& combination) const;

    // ---- picks and their saved keys ---------------------------------------------

    int getXVariable() const { return m_xVariable; }
    int getYVariable() const { return m_yVariable; }
    void setXVariable(int position) { m_xVariable = position; }
    void setYVariable(int position) { m_yVariable = position; }
    int setXVariableByName(const std::string& name);
    int setYVariableByName(const std::string& name);
    int getSubEntityXVariable() const { return m_subEntityXVariable; }
    int getSubEntityYVariable() const { return m_subEntityYVariable; }
    void setSubEntityXVariable(int position) { m_subEntityXVariable = position; }
    void setSubEntityYVariable(int position) { m_subEntityYVariable = position; }
    void setSubEntityXVariableByName(const std::string& name);
    void setSubEntityYVariableByName(const std::string& name);
    int getCurrentEntity() const { return m_currentEntity; }
    void setCurrentEntity(int position);
    int clampCompletionRow();
    void setRftXVariable(int position);
    void setRftYVariable(int position);
    void setRftXVariableName(const std::string& name) { m_rftXVariableName = name; }
    void setRftYVariableName(const std::string& name) { m_rftYVariableName = name; }
    std::string getRftXVariableName() const { return m_rftXVariableName; }
    std::string getRftYVariableName() const { return m_rftYVariableName; }
    int getRftXVariable() const;
    int getRftYVariable() const;
    void resetAxisSelection();
    // Selector 'X': the completion variables, else the working variables.
    int assignVariablesToAxes(char selector, const std::vector<int>& first, const std::vector<int>& second, int axis,
                              int both);
    void setAxisVariables(const std::vector<std::string>& names, char selector, int axis);
    int getVariableAxis(char selector, int position) const;
    int countAxisVariables() const;
    const std::vector<int>& getSelectedRftTimes() const { return m_selectedRftTimes; }
    void setSelectedRftTimes(const std::vector<int>& times);
    void selectRftTime(int level) { m_selectedRftTimes = {level}; }
    const std::vector<int>& getPlotEntities() const { return m_plotEntityIndices; }
    void setPlotEntities(const std::vector<int>& positions) { m_plotEntityIndices = positions; }
    bool isPlotEntity(int position) const;
    void setPlotEntitiesByNameLevel(const std::vector<std::string>& nameLevels);
    void setPlotEntitiesByKeys(const std::vector<std::string>& keys);
    void setPlotEntitiesByPlainKeys(const std::vector<std::string>& keys);
    void getPlotEntityNameLevels(std::vector<std::string>& nameLevels) const;
    void getPlotEntityPlainKeys(std::vector<std::string>& keys) const;
    void getRftSelectionKeys(std::vector<std::string>& texts) const;
    void restoreRftSelection(const std::vector<std::string>& texts);
    // A selection-set entry of the selected working entities (no name); none
    // without a selected entity.
    std::unique_ptr<SelectionSetEntry> makeSelectionSetEntry() const;
    // One entry per position (null for a position without an entity).
    int getPlotEntityList(std::vector<XYEntity*>& entities) const;

    // ---- summary and services ----------------------------------------------------

    void getSummaryText(std::string& text) const;
    const std::string& getQuickEntityName() const { return m_quickEntityName; }
    void setQuickEntityName(const std::string& name) { m_quickEntityName = name; }
    int getWellPathPlotType() const { return m_wellPathPlotType; }
    void setWellPathPlotType(int type) { m_wellPathPlotType = type; }
    void updateBubbleSizing(double& maximumA, double& maximumB) const;
    bool solvePlotTime(const std::string& productionVariable);
    // Rows of the period summaries of the named entities of a kind.
    bool appendPeriodRows(int kind, const std::vector<std::string>& entityNames,
                          const std::vector<std::string>& variableNames, int periodType, const std::string& tag,
                          std::vector<std::vector<std::string>>& rows, std::vector<std::string>& tags) const;

    // ---- XY plots of the active store (engine) --------------------------------------

    bool plotXYVariablesFrame(int frame, const std::string& suffix, XYEntity* entity, bool stampMode);
    bool plotCurrentEntityFrame(int frame, const std::string& suffix);
    bool getQuickEntityStampVariable(std::string& name) const;
    bool plotQuickEntity();
    bool plotXYEntitiesFrame(int frame, int combination, const std::string& suffix, std::vector<XYEntity*>& entities);
    void plotXYSubsetsFrame(int frame, int combination);
    bool plotCustomFrame(int number, XYEntity* entity, const std::string& suffix);
    bool plotCustomFrameForSelected(int number, int position, const std::string& suffix);
    void plotCustomEntitiesFrame(int number, const std::string& suffix, std::vector<XYEntity*>& entities);
    bool plotEntityVariables(XYEntity* entity, const std::vector<std::string>& names, const std::vector<int>& axes,
                             const std::string& suffix);
    bool plotDepthProfiles(const std::string& xName, const std::string& yName, const std::string& suffix,
                           const std::vector<XYEntity*>& entities, bool zoneLabels, bool rftStyle);
    bool plotRftFrame(const std::string& suffix, std::string& title, std::vector<XYEntity*>& entities);
    bool plotQuickRft();
    int getSubEntityTimeLabels(std::vector<std::string>& labels) const;
    bool createCompletionProfilePlot(int unused, bool showPercentages, int labelKind);

    // Curves of this (compared) store for entities of the active store.
    void addComparedCurves(const std::vector<XYEntity*>& entities, int combination, const std::string& legend,
                           int styleSet);
    int addEntityCurve(XYEntity* entity, const std::string& xName, const std::string& yName,
                       const std::string& legend, int styleNumber, int styleSet);
    void fillEntityZone(VexEntIndex_t zone, const XYEntity& entity, const std::string& xName,
                        const std::string& yName) const;
    void addComparedEntityCurves(const XYEntity& active, const std::vector<std::string>& names,
                                 const std::string& legend, int styleSet, int deltaType, bool delta, bool normalize,
                                 bool deltaMagnitude);
    std::shared_ptr<XYEntity> computeDifferenceEntity(const XYEntity& active, const std::vector<std::string>& names,
                                                      std::vector<int>& indices, int deltaType, bool delta,
                                                      bool normalize, bool deltaMagnitude) const;
    int createDifferenceZone(const XYEntity& difference, const std::vector<int>& indices,
                             const std::vector<std::string>& names) const;

    // ---- equations -----------------------------------------------------------------

    // Applies the manager's equation records from firstRecord on; records
    // limited to forced passes only when force is set.
    void applyEquationRecords(bool ignoreDivideByZero, bool force, int firstRecord);
    // One record over the entities of the kinds it names; state receives the
    // kinds applied, failed and absent (kind bits).
    void applyEquation(EquationRecord& record, bool ignoreDivideByZero, EquationRecord::FileResults& state);

    // ---- derived entity groups ----------------------------------------------------------

    void makeWellPatterns(const std::vector<std::string>& summed, const std::vector<std::string>& cumulative,
                          const std::vector<std::string>& newNames, const std::vector<int>& ratioTypes,
                          const std::vector<std::string>& setNames);
    int collectSetMembers(const std::vector<SelectionMember>& members, int mask,
                          std::vector<XYEntity*>& entities) const;
    int pairPatternWells(const std::vector<XYEntity*>& members, std::vector<PatternPair>& pairs,
                         XYEntity* fullAllocation) const;
    std::string makeUserGroups(const std::vector<std::string>& summed, const std::vector<std::string>& averaged,
                               const std::vector<std::string>& newNames, const std::vector<int>& ratioTypes,
                               const std::vector<std::string>& setNames);
    void solveGroupValues(XYEntity& group, const std::vector<XYEntity*>& members, const std::vector<int>& wellIndices,
                          const std::vector<int>& completionIndices, const std::vector<int>& sourceKinds,
                          int variableCount, int oil, int gas, int water) const;
    int makeBranches(const std::vector<std::string>& summed, const std::vector<std::string>& averaged,
                     const std::vector<std::string>& newNames, const std::vector<int>& ratioTypes,
                     const std::string& restartFile);

    // ---- XML state ----------------------------------------------------------------------

    void writeXYState(FileAbstract& file);
    bool readXYState(XMLFile& file);
    void writeXYFilter(FileAbstract& file);
    bool readXYFilter(XMLFile& file);
    void writeSelectedEntities(FileAbstract& file) const;
    void writeAxisVariables(FileAbstract& file);
    void writePlotEntities(FileAbstract& file) const;
    void writeXYPlot(FileAbstract& file);
    bool readXYPlot(XMLFile& file);
    void writeStampOptions(FileAbstract& file);
    bool readStampOptions(XMLFile& file);
    // The state file: "<source name>.zqxsx", found in ZQ_USER, the project
    // folder, the working folder or the user's private temporary folder; it
    // records the data file's path and is not restored for another source.
    // False, with the reason in error, when it could not be written.
    bool saveStateFile(std::string& error);
    void loadStateFile();

    // ---- bubbles --------------------------------------------------------------------------

    int getBubbleVariable(int n) const;
    int getBubbleColumn(int n) const;
    std::string getBubbleVariableName(int n) const;
    void setBubbleVariable(int n, const std::string& name);
    double getBubbleScale(int n) const;
    void setBubbleScale(int n, double scale);
    double getDeltaMax() const { return m_deltaMax; }
    void setDeltaMax(double value) { m_deltaMax = value; }
    void writeBubbleData(FileAbstract& file) const;
    bool readBubbleData(XMLFile& file);
    bool saveBubbleFile(const std::string& path) const;
    bool loadBubbleFile(const std::string& path);

private:
    // Mode 2 deselects the selected entities that match, 3 selects exactly
    // the matching ones, others add the matching ones; the selected count.
    int filterWorkingEntities(int mode, const std::function<bool(const XYEntity&)>& matches);
    void resetWorkingCounters();
    int selectedPositionWhere(const std::function<bool(const XYEntity&)>& match) const;
    int clampedRow(const XYEntity* entity, int row) const;

    XYData* m_manager = nullptr;
    std::vector<XYEntity*> m_workingEntities;
    std::vector<XYEntity*> m_rftEntities;
    std::vector<XYEntity*> m_completionEntities;
    std::vector<XYEntity*> m_subEntities;
    ZqVarList m_workingVariables;
    ZqVarList m_subEntityVariables;
    ZqVarList m_completionVariables;
    ZqVarList m_rftVariables;
    std::vector<std::string> m_wellVariableNames;
    std::vector<std::shared_ptr<Collection>> m_collections;
    std::shared_ptr<XYLoaderInterface> m_loader;
    XYLoadOptions m_loadOptions;
    int m_selectedEntityCount = 0;
    int m_rftEntityCount = 0;
    int m_rftMaxChainLength = 0;
    int m_completionEntityCount = 0;
    int m_subEntityCount = 0;
    int m_originTypeMask = 0;
    int m_xVariable = 0;
    int m_yVariable = 0;
    int m_subEntityXVariable = 0;
    int m_subEntityYVariable = 0;
    int m_currentEntity = 0;
    int m_currentRftEntity = 0;
    int m_currentCompletionEntity = 0;
    int m_currentSubEntity = 0;
    int m_currentCompletionRow = 0;
    int m_firstWellVariable = 0;
    int m_secondWellVariable = 0;
    int m_firstWellVariableIndex = 0;
    int m_secondWellVariableIndex = 0;
    int m_firstWellVariableStyle = 4;
    ZqIntList m_workingVariablePlotFlags;
    ZqIntList m_completionVariablePlotFlags;
    std::vector<int> m_plotEntityIndices;
    std::vector<int> m_selectedRftTimes{1};
    std::array<int, 8> m_bubbleVariables{2, 2, 2, 2, 2, 2, 2, 2};
    std::array<double, 8> m_bubbleScales{1.0, 1.0, 1.0, 1.0, 1.0, 1.0, 1.0, 1.0};
    double m_deltaMax = 100.0;
    std::string m_rftXVariableName;
    std::string m_rftYVariableName;
    std::string m_rftFileName;
    std::string m_wafFileName;
    std::string m_stateFileName;
    std::string m_quickEntityName;
    int m_fileKind = 255;
    bool m_isHistoryDataSet = false;
    bool m_derivedVariablesLoaded = false;
    bool m_originKindsFiltered = false;
    int m_wellPathPlotType = 0;
    // Texts handed out by reference until the next call of their function.
    std::string m_selectedNameBuffer;
    std::string m_workingNameBuffer;
    std::string m_subEntityLabelBuffer;
    std::string m_completionLabelBuffer;
    std::string m_completionRowLabelBuffer;
};

// The label of a variable (its long name when asked), with " (<scale> <units>)"
// when withUnits and units exist (units of the variable table when it
// overrides them, else of the entity's column); "DATE" carries none.
ZQXY_EXPORT std::string formatCurveLabel(const XYEntity* entity, int column, bool useLongName, double scale,
                                         const std::string& name, bool withUnits);

// One label per completion row (1..rows, every row up to 40 rows, else a
// step of rows / 40 + 1) right of the longest bar of the first `maps` maps
// (maps 1, 3, 5 ... with everyOtherMap): depth (2), K layer (3) or sub-name
// (4) of the well's chain member of that row; kind 1 draws none. Zone 1 of
// the current frame holds the bar values; the caller holds the engine lock.
ZQXY_EXPORT void addCompletionBarLabels(int maps, int rows, bool everyOtherMap, int labelKind, const XYEntity& well);

// The entity's rows in a temporary engine data set "Temp" (zone "ZONE 1", one
// double variable per name); the variable count, 0 when none was made.
ZQXY_EXPORT int copyEntityToEngine(const XYEntity* entity, StringList_s* names, int count);
// Zone 1 of the engine's data set back into the entity's rows (values beyond
// +-3.4e38 become -999999).
ZQXY_EXPORT void copyEntityFromEngine(XYEntity* entity);

// The entity list of a line map ("ZQCollType", split at commas) and its
// style name ("ZQStyleVar"); a missing item leaves its output unchanged.
ZQXY_EXPORT void getLineMapEntityList(VexEntIndex_t lineMap, std::vector<std::string>& texts,
                                      std::string& styleName);

} // namespace vantrexzq
