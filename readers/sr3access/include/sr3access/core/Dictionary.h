#pragma once
// The catalogue of variable definitions of one SR3 file: the built-in
// definitions merged with the file's own "NameRecordTable", indexed by display
// name and by keyword, with the units of each dimensionality and the marks of
// which definitions the file uses.

#include <sr3access/core/Hdf5Access.h>
#include <sr3access/sr3access_export.h>

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace SR3Core {

class ComponentTable;

// The 400-byte record of a definition, in the built-in set and in the file.
// Text fields are NUL-padded; a field filled to its width has no terminator.
struct NameRecordRow {
    char name[79];
    char longName[96];
    char dimensionality[18];
    char keyword[23];
    char type[4];
    char packing[4];
    char size[9];
    char propagates[4];
    char gap[3];
    uint32_t formulaNumber;
    char formulaParameters[152];
    uint8_t startHue;
    uint8_t endHue;
    uint8_t zeroPor;
    uint8_t gap2;
};
static_assert(sizeof(NameRecordRow) == 400);

struct Formula {
    int32_t number = 0;
    std::vector<std::string> parameters; // display names of the inputs
};

class SR3ACCESS_EXPORT NameRecord {
public:
    explicit NameRecord(const NameRecordRow& row);

    // Appends the row's formula when its number is not 0.
    void addFormula(const NameRecordRow& row);
    // Puts each formula of `other`, in its order, at the front of this list.
    void mergeFormulas(const NameRecord& other);
    void forEachFormula(const std::function<void(int32_t, std::vector<std::string>)>& visitor) const;
    void toRow(NameRecordRow& row) const;
    std::string getSizeText() const { return sizeText; }
    std::vector<int8_t> getDimensions() const { return dimensions; }

    std::string keyword;
    std::string name;
    std::string longName;
    std::vector<int8_t> dimensions;
    int32_t valueType = 0;   // 1 "S", 2 "F"/"R", 3 "I", 4 "L"
    int32_t packing = 0;     // 1 spatial, 2 packed, 3 complete
    int32_t propagation = 0; // 1 rate "R", 2 cumulative "C"
    std::string sizeText;
    int32_t size = 0;
    std::vector<Formula> formulas;
    bool zeroPor = false;
    int32_t usage = 0; // 1 stored, 2 derivable
    bool used = false;
    bool written = false;
    uint8_t startHue = 0;
    uint8_t endHue = 0;
};

using NameRecordPtr = std::shared_ptr<NameRecord>;

// The units of one dimensionality: unit name -> {gain, offset} to its first unit.
struct SR3ACCESS_EXPORT DimensionUnits {
    std::string name;
    std::map<std::string, std::vector<double>> units;
    // The first unit, in name order, equal to `unitName` ignoring case.
    bool find(const std::string& unitName, double& gain, double& offset) const;
};

class SR3ACCESS_EXPORT Dictionary {
public:
    Dictionary();
    virtual ~Dictionary();

    void setComponentTable(std::shared_ptr<ComponentTable> table) { componentTable_ = std::move(table); }
    // Merges the file's definitions from "NameRecordTable" in `group`.
    void read(const GroupPtr& group);
    bool isModified() const { return modified_; }
    // Writes the newly used definitions and, once, the unit conversions.
    void write(const GroupPtr& group);

    // "WATCRATSC (2)" and "WATCRATSC(2)" -> "WATCRATSC$C"; "A B" -> "A".
    static std::string normalizeKeyword(const std::string& name);
    // 12 for "X(12)" and "X (12)", -1 otherwise.
    static int32_t getComponentNumber(const std::string& name);

    NameRecordPtr findByKeyword(const std::string& name) const;
    NameRecordPtr findByName(const std::string& name) const;
    std::string getKeyword(const std::string& name) const;
    std::string getDisplayName(const std::string& name) const;
    std::string expandComponent(const std::string& text, int64_t n, const std::string& sizeText) const;
    void markUsed(const std::string& name);
    void markUsed(const std::vector<std::string>& names);
    void resolveDerived();
    void forEachUsed(const std::function<void(const NameRecordPtr&)>& visitor) const;
    // The units of code 1 to 22; null for any other code.
    const DimensionUnits* getDimensionUnits(int code) const;

    size_t keywordCount() const { return recordsByKeyword_.size(); }
    size_t nameCount() const { return recordsByName_.size(); }

private:
    void writeNameRecords(const GroupPtr& group);
    void writeUnitConversions(const GroupPtr& group);

    std::map<std::string, NameRecordPtr> recordsByName_;
    std::map<std::string, NameRecordPtr> recordsByKeyword_;
    std::vector<DimensionUnits> dimensionUnits_;
    bool modified_ = false;
    std::string unitConversionTableName_ = "UnitConversionTable";
    bool unitConversionsWritten_ = false;
    std::string nameRecordTableName_ = "NameRecordTable";
    uint32_t nameRecordsOnFile_ = 0;
    bool compress_ = true;
    std::shared_ptr<ComponentTable> componentTable_;
};

// The built-in definitions every dictionary starts from, in table order.
SR3ACCESS_EXPORT const std::vector<NameRecordRow>& builtinDefinitions();

} // namespace SR3Core
