#pragma once
// For each of the 22 dimensionalities, the unit in which the file stores
// values and the unit in which the reader hands them out; turns a dimension
// vector into a gain, an offset and a unit label.

#include <sr3access/core/GenericTable.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace SR3Core {

class Dictionary;
class UnitTable;

#pragma pack(push, 1)
struct SR3ACCESS_EXPORT UnitStruct {
    int8_t index = -1; // 255 on file: an unset row
    char dimensionality[28] = {};
    char internalUnit[10] = {};
    char outputUnit[10] = {};

    void setIndex(int code); // "Invalid dimensionality specified" outside 1..22
    std::string getDimensionality() const;
    std::string getInternalUnit() const;
    std::string getOutputUnit() const;
    void setDimensionality(const std::string& text);
    void setInternalUnit(const std::string& text);
    void setOutputUnit(const std::string& text);
};
#pragma pack(pop)
static_assert(sizeof(UnitStruct) == 49);

// Names, per dimensionality code, the unit to convert from and the unit to convert to.
class SR3ACCESS_EXPORT UnitNameProvider {
public:
    virtual ~UnitNameProvider();
    virtual std::pair<std::string, std::string> unitNames(int code) const = 0;
};

// From the table's internal unit to its output unit: stored values handed out.
class SR3ACCESS_EXPORT InternalToOutput : public UnitNameProvider {
public:
    explicit InternalToOutput(const UnitTable& table)
        : table_(table)
    {
    }
    std::pair<std::string, std::string> unitNames(int code) const override;

private:
    const UnitTable& table_;
};

// From the output unit of one table to the output unit of another: values of
// another run of the restart chain combined with this run's.
class SR3ACCESS_EXPORT OutputToOutput : public UnitNameProvider {
public:
    OutputToOutput(const UnitTable& source, const UnitTable& target)
        : source_(source)
        , target_(target)
    {
    }
    std::pair<std::string, std::string> unitNames(int code) const override;

private:
    const UnitTable& source_;
    const UnitTable& target_;
};

// From the table's internal unit to a named unit.
class SR3ACCESS_EXPORT InternalToNamed : public UnitNameProvider {
public:
    InternalToNamed(const UnitTable& table, std::string unitName)
        : table_(table)
        , unitName_(std::move(unitName))
    {
    }
    std::pair<std::string, std::string> unitNames(int code) const override;

private:
    const UnitTable& table_;
    std::string unitName_;
};

struct UnitConversion {
    double gain = 1.0;
    double offset = 0.0;
    std::string label;
    // converted = stored x gain + offset
    double apply(double value) const { return value * gain + offset; }
};

class SR3ACCESS_EXPORT UnitTable : public GenericTable<UnitStruct, 4> {
public:
    UnitTable();
    void read(const GroupPtr& group) override;
    void write(const GroupPtr& group) override;
    void describeColumns() override;

    void setDictionary(std::shared_ptr<Dictionary> dictionary) { dictionary_ = std::move(dictionary); }
    const std::shared_ptr<Dictionary>& dictionary() const { return dictionary_; }

    // "No data available for dimensionality %s" when no row has that name.
    int8_t getDimensionalityIndex(const std::string& name) const;
    // "No data available for dimensionality %d" for a code beyond the rows.
    void getUnitNames(int code, std::string& internalUnit, std::string& outputUnit) const;
    void setExternalUnitName(int code, const std::string& name);
    static std::vector<std::string> getValidExternalUnitNames(int code);
    static bool isValidExternalUnitName(int code, const std::string& name);
    UnitConversion getConversion(const std::vector<int8_t>& dimensions, const UnitNameProvider& provider) const;
    UnitConversion getConversion(const std::vector<int8_t>& dimensions) const
    {
        return getConversion(dimensions, InternalToOutput(*this));
    }
    UnitConversion getLengthConversion(const std::string& unitName) const;
    std::string getFileLengthUnit() const { return fileLengthUnit_; }

private:
    bool lookUp(int code, const std::string& unit, double& gain, double& offset) const;

    std::shared_ptr<Dictionary> dictionary_;
    std::string fileLengthUnit_;
};

} // namespace SR3Core
