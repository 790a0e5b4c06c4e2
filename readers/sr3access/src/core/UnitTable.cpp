#include <sr3access/core/UnitTable.h>

#include <sr3access/core/Dictionary.h>
#include <sr3access/core/Units.h>

#include "Format.h"

#include <cctype>
#include <cstdlib>
#include <cstring>

namespace SR3Core {

namespace {

std::string fieldText(const char* field, size_t size)
{
    return std::string(field, strnlen(field, size));
}

void putText(char* field, size_t size, const std::string& text)
{
    std::memset(field, 0, size);
    std::memcpy(field, text.data(), std::min(size - 1, text.size()));
}

bool equalIgnoringCase(const std::string& a, const std::string& b)
{
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

} // namespace

void UnitStruct::setIndex(int code)
{
    if (code < 1 || code > dimensionalityCount)
        throw SR3Exception("Invalid dimensionality specified");
    index = static_cast<int8_t>(code);
}

std::string UnitStruct::getDimensionality() const
{
    return fieldText(dimensionality, sizeof dimensionality);
}
std::string UnitStruct::getInternalUnit() const
{
    return fieldText(internalUnit, sizeof internalUnit);
}
std::string UnitStruct::getOutputUnit() const
{
    return fieldText(outputUnit, sizeof outputUnit);
}
void UnitStruct::setDimensionality(const std::string& text)
{
    putText(dimensionality, sizeof dimensionality, text);
}
void UnitStruct::setInternalUnit(const std::string& text)
{
    putText(internalUnit, sizeof internalUnit, text);
}
void UnitStruct::setOutputUnit(const std::string& text)
{
    putText(outputUnit, sizeof outputUnit, text);
}

UnitNameProvider::~UnitNameProvider() = default;

std::pair<std::string, std::string> InternalToOutput::unitNames(int code) const
{
    std::string internalUnit;
    std::string outputUnit;
    table_.getUnitNames(code, internalUnit, outputUnit);
    return {internalUnit, outputUnit};
}

std::pair<std::string, std::string> OutputToOutput::unitNames(int code) const
{
    std::string ignored;
    std::string from;
    std::string to;
    source_.getUnitNames(code, ignored, from);
    target_.getUnitNames(code, ignored, to);
    return {from, to};
}

std::pair<std::string, std::string> InternalToNamed::unitNames(int code) const
{
    std::string internalUnit;
    std::string ignored;
    table_.getUnitNames(code, internalUnit, ignored);
    return {internalUnit, unitName_};
}

UnitTable::UnitTable()
    : GenericTable("UnitsTable")
{
}

void UnitTable::describeColumns()
{
    dropOwnedTypes();
    describe(0, offsetof(UnitStruct, index), 1, H5T_STD_U8LE, "Index");
    describe(1, offsetof(UnitStruct, dimensionality), 28, stringType(28), "Dimensionality");
    describe(2, offsetof(UnitStruct, internalUnit), 10, stringType(10), "Internal Unit");
    describe(3, offsetof(UnitStruct, outputUnit), 10, stringType(10), "Output Unit");
    markDescribed();
}

void UnitTable::read(const GroupPtr& group)
{
    GenericTable::read(group);
    fileLengthUnit_ = getRow(4).getOutputUnit();
}

void UnitTable::write(const GroupPtr& group)
{
    if (isModified()) {
        for (size_t i = 1; i <= rowCount(); ++i) {
            UnitStruct row = getRow(i);
            row.setDimensionality(getDimensionalityName(static_cast<uint8_t>(row.index)));
            setRow(i, row);
        }
    }
    GenericTable::write(group);
}

int8_t UnitTable::getDimensionalityIndex(const std::string& name) const
{
    for (const UnitStruct& row : rows_)
        if (row.getDimensionality() == name)
            return row.index;
    throw SR3Exception(format("No data available for dimensionality %s", name.c_str()));
}

void UnitTable::getUnitNames(int code, std::string& internalUnit, std::string& outputUnit) const
{
    if (code < 1 || static_cast<size_t>(code) > rowCount())
        throw SR3Exception(format("No data available for dimensionality %d", code));
    const UnitStruct& row = rows_[static_cast<size_t>(code - 1)];
    internalUnit = row.getInternalUnit();
    outputUnit = row.getOutputUnit();
}

std::vector<std::string> UnitTable::getValidExternalUnitNames(int code)
{
    std::vector<std::string> names;
    for (size_t i = 0; i < builtinUnitCount(); ++i)
        if (builtinUnits()[i].dimensionality == code)
            names.emplace_back(builtinUnits()[i].name);
    return names;
}

bool UnitTable::isValidExternalUnitName(int code, const std::string& name)
{
    for (const std::string& unit : getValidExternalUnitNames(code))
        if (equalIgnoringCase(unit, name))
            return true;
    return false;
}

void UnitTable::setExternalUnitName(int code, const std::string& name)
{
    if (code == 0)
        throw SR3Exception("Row number out of range");
    UnitStruct row = code > 0 && static_cast<size_t>(code) <= rowCount() ? getRow(static_cast<size_t>(code))
                                                                         : UnitStruct();
    if (row.index == -1)
        row.setIndex(code);
    if (!isValidExternalUnitName(code, name))
        throw SR3Exception("Invalid unit name");
    row.setOutputUnit(name);
    setRow(static_cast<size_t>(code), row);
    if (code == 4 && fileLengthUnit_.empty())
        fileLengthUnit_ = name;
}

bool UnitTable::lookUp(int code, const std::string& unit, double& gain, double& offset) const
{
    const DimensionUnits* units = dictionary_ ? dictionary_->getDimensionUnits(code) : nullptr;
    // A unit the dictionary does not know converts as the identity.
    gain = 1.0;
    offset = 0.0;
    return units && units->find(unit, gain, offset);
}

UnitConversion UnitTable::getConversion(const std::vector<int8_t>& dimensions, const UnitNameProvider& provider) const
{
    UnitConversion conversion;
    if (dimensions.empty())
        return conversion;
    if (dimensions.size() == 1) {
        const int k = dimensions.front();
        const int c = std::abs(k);
        const auto [from, to] = provider.unitNames(c);
        double gFrom, oFrom, gTo, oTo;
        lookUp(c, from, gFrom, oFrom);
        lookUp(c, to, gTo, oTo);
        if (k > 0) {
            conversion.label = to;
            conversion.gain = gFrom / gTo;
            conversion.offset = (oFrom - oTo) / gTo;
        } else {
            conversion.label = "1 / " + to;
            conversion.gain = (1.0 / gFrom) / (1.0 / gTo);
            conversion.offset = (oFrom - oTo) * gTo;
        }
        return conversion;
    }
    for (int8_t k : dimensions) {
        if (k == 2 || k == -2) {
            conversion.label = "not converted";
            return conversion;
        }
    }
    double productFrom = 1.0;
    double productTo = 1.0;
    std::string separator;
    for (int8_t k : dimensions) {
        int c = k;
        if (k < 0) {
            separator = " / ";
            c = -k;
        }
        const auto [from, to] = provider.unitNames(c);
        if (conversion.label.empty() && k < 0)
            conversion.label = "1";
        conversion.label += separator + to;
        double gFrom, oFrom, gTo, oTo;
        lookUp(c, from, gFrom, oFrom);
        lookUp(c, to, gTo, oTo);
        if (k > 0) {
            productFrom *= gFrom;
            productTo *= gTo;
        } else {
            productFrom /= gFrom;
            productTo /= gTo;
        }
        separator = " ";
    }
    conversion.gain = productFrom / productTo;
    conversion.offset = 0.0;
    return conversion;
}

UnitConversion UnitTable::getLengthConversion(const std::string& unitName) const
{
    UnitConversion conversion = getConversion({4}, InternalToNamed(*this, unitName));
    conversion.label.clear();
    return conversion;
}

} // namespace SR3Core
