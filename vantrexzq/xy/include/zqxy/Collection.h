#pragma once
// The XY data of one origin kind of one loaded case (all wells, all groups
// ...): the variable names, units and axis flags shared by its entities, and
// the entities with their value rows. Entity n (1-based) is slot n - 1.
//
// Lookups by name go through indexes kept beside the slot order (exact
// names, names ignoring case, free slots, variable names), so readers that
// find or add entities per vector stay linear. Names and units are trimmed of
// blanks, tabs, CR and LF. Main thread.

#include <zqxy/zqxy_export.h>

#include <zqxy/XYEntity.h>

#include <memory>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

namespace vantrexzq {

class ZQXY_EXPORT Collection {
public:
    static constexpr int kMaxEntities = 32000;

    Collection();
    // The kind, the variable count, and with valid counts (entities 1..32000,
    // rows and variables above 0, kind above 0) that many entities.
    Collection(int kind, int entityCount, int initialRowCount, int variableCount);
    virtual ~Collection();

    Collection(const Collection&) = delete;
    Collection& operator=(const Collection&) = delete;

    // Sets the kind and zeroes the counts of a collection that holds nothing
    // yet; returns 0.
    int initKind(int kind);
    // Destroys every entity and empties names, units, flags and ranges; the
    // kind and the initial row count stay.
    void clear();
    // clear, setVariableCount and the entities; false (collection cleared)
    // for invalid counts.
    bool initialize(int kind, int entityCount, int rowCount, int variableCount);
    // The same on a collection whose variable count is set, without clear.
    bool initializeEntities(int kind, int entityCount, int rowCount);
    // False when a variable count is already set.
    bool setVariableCount(int n);
    // Widens every row of every entity and chain member to n values.
    void growVariableCount(int n);

    // ---- variables ------------------------------------------------------------

    void setVariableName(int index, const std::string& name);
    void setVariableUnits(int index, const std::string& units);
    void setVariableNames(const std::vector<std::string>& names);
    void setAllVariableUnits(const std::vector<std::string>& units);
    // 1-based / 0-based; empty outside the named variables.
    std::string getVariableName(int n) const;
    std::string getVariableNameAt(int index) const;
    std::string getUnitsAt(int index) const;
    bool hasUnits() const;
    // Exact (case-sensitive) after trimming; -1 when absent.
    int findVariable(const std::string& name) const;
    int findVariables(const std::vector<std::string>& names, std::vector<int>& indices) const;
    // findVariable, then the aliases of the plot style options' variable
    // table in their order.
    int findVariableOrAlias(const std::string& name) const;
    // findVariableOrAlias, else a new variable after the named ones.
    int findOrAddVariable(const std::string& name);
    void setVariableFlag(int index);
    // The first `axes` variables of the source (names, units, axis flags)
    // become this collection's first variables; the count copied.
    int copyAxisVariables(const Collection& source, int axes);
    bool isVariableFlagged(int index) const;
    bool hasDateVariable() const { return isVariableFlagged(1); }
    int getTimeAxisCount() const { return hasDateVariable() ? 2 : 1; }
    // Flags "DEPTH", "CONDEPTH" and "CONKPOS".
    void flagDepthVariables();

    // ---- entities -------------------------------------------------------------

    // Entity n (1-based), appending entities up to n.
    XYEntity* getEntity(int n);
    void ensureEntityCount(int n);
    // Null outside the slots.
    XYEntity* getEntityAt(int index) const;
    XYEntity* getEntityAtPosition(int n) const { return getEntityAt(n - 1); }
    // The used entity of exactly that name, or a free slot (or a new one)
    // named with it.
    XYEntity* findOrAddEntity(const std::string& name, bool& added);
    XYEntity* findOrAddEntityWithTag(const std::string& name, int tag, bool create);
    // The first used entity whose name equals the trimmed name ignoring case.
    XYEntity* findEntity(const std::string& name) const;
    // The first used entity of exactly that name; -1 when none.
    int findEntityIndex(const std::string& name) const;
    int findEntityIndices(const std::vector<std::string>& names, std::vector<int>& indices) const;
    int countUsedEntities() const;
    // Used entities, with their whole chains in a chained collection.
    int countListedEntities() const;

    // ---- values -----------------------------------------------------------------

    // Minimum and maximum per variable over every used entity and chain member.
    void computeValueRanges();
    void getValueRange(int variable, double& minimum, double& maximum);
    bool rangesValid() const { return m_rangesValid; }
    void invalidateRanges() { m_rangesValid = false; }
    void collectDates(std::set<int>& dates) const;
    // PTIME: time since each entity's first production; 1 done, 0 not.
    int addPlotTimeVariable(const std::string& productionVariable);
    // The largest weighted row sums of two variable groups over the used
    // entities (the lists are exchanged with the caller's).
    void computeWeightedMaxima(std::vector<int>& variablesA, std::vector<int>& variablesB,
                               std::vector<double>& weightsA, std::vector<double>& weightsB, double& maximumA,
                               double& maximumB);
    // Per variable: 1 axis, 0 all zero, -1 somewhere decreasing, 2 otherwise.
    void classifyVariables(std::vector<int>& classes) const;
    // "Well", "Period", "Days in\nPeriod", six per variable, "Start Day";
    // false at the first negative index.
    bool periodRateHeadings(const std::vector<int>& variables, std::vector<std::string>& headings) const;
    // -1 without a DATE variable; else periodSummary of each listed entity.
    int computePeriodRates(const std::vector<int>& entityIndices, int periodType, const std::vector<int>& variables,
                           const std::string& tag, std::vector<std::vector<std::string>>& rows,
                           std::vector<std::string>& tags) const;

    std::string getKindName() const;
    std::string getKindKey() const;
    int getKind() const { return m_kind; }
    int getEntityCount() const { return static_cast<int>(m_entities.size()); }
    bool hasEntities() const { return !m_entities.empty(); }
    int getNamedVariableCount() const { return m_namedVariableCount; }
    int getVariableCount() const { return m_variableCount; }
    int getInitialRowCount() const { return m_initialRowCount; }
    void setInitialRowCount(int rows) { m_initialRowCount = rows; }
    const std::vector<std::string>& getVariableNames() const { return m_variableNames; }
    const std::vector<std::string>& getVariableUnits() const { return m_variableUnits; }

private:
    friend class XYEntity;
    // Called by entities listed here when their name or used flag changes.
    void entityRenamed(XYEntity& entity, const std::string& oldName);
    void entityUseChanged(XYEntity& entity);
    XYEntity* makeEntity();
    // The first used slot under the key (with that tag unless tag < 0); -1.
    int firstUsedSlot(const std::unordered_map<std::string, std::vector<int>>& index, const std::string& key,
                      int tag) const;
    void rebuildVariableIndex() const;

    int m_kind = 0;
    int m_namedVariableCount = 0;
    int m_variableCount = 0;
    int m_initialRowCount = 2;
    std::vector<double> m_minValues;
    std::vector<double> m_maxValues;
    bool m_rangesValid = false;
    std::vector<std::string> m_variableNames;
    std::vector<std::string> m_variableUnits;
    std::vector<bool> m_variableFlags;
    std::vector<int> m_weightVariablesA;
    std::vector<int> m_weightVariablesB;
    std::vector<double> m_weightsA;
    std::vector<double> m_weightsB;
    std::vector<std::unique_ptr<XYEntity>> m_entities;

    // Slots by exact name and by lower-cased name, ascending; slots not used.
    std::unordered_map<std::string, std::vector<int>> m_byName;
    std::unordered_map<std::string, std::vector<int>> m_byFoldedName;
    std::set<int> m_freeSlots;
    mutable std::unordered_map<std::string, int> m_variableIndex;
    mutable bool m_variableIndexValid = false;
};

} // namespace vantrexzq
