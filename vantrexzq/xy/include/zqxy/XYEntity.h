#pragma once
// One origin of XY data inside a collection (a well, group, completion,
// segment, RFT survey ...): its name and keys and its value rows. Entities of
// the chained kinds head chains of sub-entities (completion layers, survey
// dates, segments, pattern pairs): the head is listed in its collection and
// owns the members behind it.
//
// Names are stored trimmed of blanks, tabs, CR and LF. An entity named
// exactly "Sum" or "Avg" is computed (a sum or average of others) and keys
// as "Computed" at level 0. Main thread.

#include <zqxy/zqxy_export.h>

#include <zqxy/XYValueRows.h>

#include <vxsdkbase/VexTypes.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace vantrexzq {

class Collection;

class ZQXY_EXPORT XYEntity : public XYValueRows {
public:
    // With valid arguments (rows > 0, variables 1..32000) the kind is set and
    // the level is 1 for a chained kind; otherwise kind 0.
    XYEntity(int kind, int rowsToReserve, int variableCount, Collection* owner);
    // Deletes the members behind it and detaches itself from the one before.
    ~XYEntity();

    // Deletes the chain behind, empties the names, detaches, kind 0, not
    // used; the rows stay.
    void clear();
    // setName and the five keys; used unless the name holds "+:+:".
    void setNameAndKeys(const std::string& name, int key0, int i, int j, int k, int key4);
    void setCell(int i, int j, int k);
    // True when i > 0.
    bool getCell(int& i, int& j, int& k) const;

    const std::string& getName() const { return m_name; }
    const std::string& getSubName() const { return m_subName; }
    void setName(const std::string& name);
    void setSubName(const std::string& subName);
    int getKind() const { return m_kind; }
    int getLevel() const { return m_level; }
    void setLevel(int level) { m_level = level; }
    Collection* getOwner() const { return m_owner; }
    int getTag() const { return m_tag; }
    void setTag(int tag) { m_tag = tag != 0 ? 1 : 0; }
    double getDepth() const { return m_depth; }
    void setDepth(double depth) { m_depth = static_cast<float>(depth); }
    double setDepthFromLayer();
    int getKey0() const { return m_key0; }
    int getCellI() const { return m_cellI; }
    int getCellJ() const { return m_cellJ; }
    int getCellK() const { return m_cellK; }
    int getKey4() const { return m_key4; }
    void setUsed(bool used);
    bool hasNext() const { return m_next != nullptr; }
    // 1: the next member; any other value: the previous one.
    XYEntity* getLink(int which) const;
    // Not WELL ALLOCS or WELL PATTERNS.
    bool isPlainKind() const;
    // Rows alternate matrix and fracture values of the current grid.
    bool matchesCurrentGrid() const;

    // ---- names and keys ---------------------------------------------------

    std::string levelSuffix() const;
    std::string displayName() const;
    std::string displayNameFitted(int width) const;
    std::string nameWithChainCount() const;
    bool isComputed() const;
    // "Computed" and 0 for a computed entity.
    std::string nameAndLevel(int& level) const;
    std::string nameAndLevelRef(int& level) const;
    std::string nameLevelKind(int& level, int& kind) const;
    // name,level,kind; for RFT DATA the date (time without one) for the
    // level; "Computed,0,0" for a computed entity.
    std::string key() const;
    std::string plainKey() const;
    bool matchesKey(const std::string& text) const { return key() == text; }
    bool matchesPlainKey(const std::string& text) const { return plainKey() == text; }
    std::string timeLabel(bool daysOnly) const;

    // ---- time and date ----------------------------------------------------

    double getTime() const { return m_time; }
    void setTime(double time) { m_time = time; }
    double getDate() const { return m_date; }
    // A value in (0, 1721119) is a decimal year and is converted.
    void setDate(double date);
    void setDate(int dayNumber) { m_date = dayNumber; }
    void setDate(int day, int month, int year);
    double getTimeOrDate() const { return m_date > 0.0 ? m_date : m_time; }

    // ---- chains -----------------------------------------------------------

    int chainLength() const;
    int chainPosition() const;
    // The n-th member from this one, creating missing ones (RFT DATA: at most
    // one per call, the first missing member is returned).
    XYEntity* getChainMember(int n);
    // The n-th member from this one (1 = this), or null.
    XYEntity* getChainMemberAt(int n) const;
    XYEntity* findOrAddSubEntity(const std::string& subName, const std::string& name, bool& added);
    XYEntity* findOrAddSubEntityByCell(int i, int j, int k, int key0, bool& added);
    XYEntity* findSubEntity(const std::string& subName) const;
    XYEntity* findByCell(int i, int j, int k) const;
    // The member of an RFT survey of that date or time, or a new one.
    XYEntity* findOrAddByTime(double date, double time);
    XYEntity* nearestByTimeOrDate(double time, double date) const;
    XYEntity* nearestByTime(double time) const;
    XYEntity* nearestByDate(double date) const;

    // ---- lookups through the owner -----------------------------------------

    std::string getUnits(int variable) const;
    int findVariable(const std::string& name) const;
    int findVariableOrAlias(const std::string& name) const;
    void getCollectionValueRange(int variable, double& minimum, double& maximum) const;
    int findDateVariable() const;
    int getFirstAndLastDate(double& first, double& last) const;
    bool isAxisVariable(int variable) const;
    bool hasDateAxis() const;
    int timeAxisCount() const;
    int namedVariableCount() const;

    // A marker list (1.0 matrix, 2.0 fracture per row) is taken only when it
    // holds as many 1.0 as 2.0, at least one of each, and nothing else.
    void setRowMarkers(const std::vector<float>& markers);
    const std::vector<float>& rowMarkers() const { return m_rowMarkers; }
    // The row is a matrix row (markers, or even rows without markers).
    bool isMatrixRow(int index) const;

    // ---- differences against another entity --------------------------------

    // The other entity interpolated at this entity's X values.
    int differenceCurve(const XYEntity& other, const std::string& xName, const std::string& yName, int sign,
                        bool absolute, bool relative, bool skipZero, std::vector<float>& xs,
                        std::vector<float>& differences) const;
    // Rows matched by value 0 within 0.2; value 1 compared.
    int differenceCurveByTime(const XYEntity& other, int sign, bool absolute, bool relative, bool skipZero,
                              std::vector<float>& xs, std::vector<float>& differences) const;

    // ---- period summaries ---------------------------------------------------

    // Values of the variables at endDay and their on-stream days in
    // [startDay, endDay]; row moves forward for the next period.
    void valuesAndOnStreamDays(int dateVariable, const std::vector<int>& variables, double startDay,
                               double endDay, int& row, std::vector<int>& onStreamDays,
                               std::vector<double>& values) const;
    int shutInDays(int dateVariable, int variable, double startDay, double endDay, int firstRow,
                   int lastRow) const;
    // Appends one row of texts per period; returns the number of rows.
    int periodSummary(int dateVariable, int periodType, const std::vector<int>& variables, const std::string& tag,
                      std::vector<std::vector<std::string>>& rows, std::vector<std::string>& tags) const;

    // ---- well patterns ----------------------------------------------------

    // Member k + 1 of this pattern takes pair k (well, allocation entity)
    // through allocateRows, summing into this entity.
    void buildPatternMembers(const std::vector<std::pair<XYEntity*, XYEntity*>>& pairs, int wellDateIndex,
                             int allocationDateIndex, int factorIndex, const std::vector<int>& sourceIndices,
                             const std::vector<int>& sourceKinds);

    // ---- engine ---------------------------------------------------------------

    // Writes the rows of a kind (1 matrix, 2 fracture) divided by the divisor
    // at positions 1, 2, ... of the engine value reference.
    bool writeVariableValues(FieldData_s* values, int variable, int rowKind, double divisor) const;

    // The position of the entity in its collection's list; -1 for members.
    int slot() const { return m_slot; }

private:
    friend class Collection;
    XYEntity* appendMember(int level);
    XYEntity* head();
    const XYEntity* head() const;
    void detach();
    void deleteChainBehind();

    std::vector<float> m_rowMarkers;
    std::string m_name;
    std::string m_subName;
    int m_key0 = 0;
    int m_cellI = 0;
    int m_cellJ = 0;
    int m_cellK = 0;
    int m_key4 = 0;
    int m_kind = 0;
    int m_level = 0;
    int m_tag = 0;
    float m_depth = 0.0F;
    double m_time = 0.0;
    double m_date = 0.0;
    std::unique_ptr<XYEntity> m_next;
    XYEntity* m_previous = nullptr;
    Collection* m_owner = nullptr;
    int m_slot = -1;
};

} // namespace vantrexzq
