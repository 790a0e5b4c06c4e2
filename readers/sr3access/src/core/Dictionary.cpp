#include <sr3access/core/Dictionary.h>

#include <sr3access/core/ComponentTable.h>
#include <sr3access/core/Exceptions.h>
#include <sr3access/core/Units.h>

#include "Format.h"

#include <H5TBpublic.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <cstring>
#include <regex>
#include <set>

namespace SR3Core {

namespace {

std::string fieldText(const char* field, size_t size)
{
    return std::string(field, strnlen(field, size));
}

void putText(char* field, size_t size, const std::string& text)
{
    std::memset(field, 0, size);
    std::memcpy(field, text.data(), std::min(size, text.size()));
}

std::vector<std::string> splitAtBar(const std::string& text)
{
    std::vector<std::string> pieces(1);
    for (char c : text) {
        if (c == '|')
            pieces.emplace_back();
        else
            pieces.back() += c;
    }
    return pieces;
}

char firstUpper(const char* field, size_t size)
{
    return strnlen(field, size) == 0 ? '\0' : static_cast<char>(std::toupper(static_cast<unsigned char>(field[0])));
}

const std::regex& digitsInParentheses()
{
    static const std::regex pattern(R"(\(\d+\))");
    return pattern;
}

// The 13 columns of a name record: offsets, sizes, names and file types.
struct NameRecordColumns {
    size_t offsets[13] = {193, 0, 79, 175, 233, 240, 244, 396, 397, 398, 216, 220, 224};
    size_t sizes[13] = {23, 79, 96, 18, 4, 4, 152, 1, 1, 1, 4, 4, 9};
    const char* names[13] = {"Keyword",   "Name",        "Long Name", "Dimensionality", "Propagates",
                             "Formula Number", "Formula Parameters", "Start Hue", "End Hue", "Zero Por",
                             "Type",      "Packing",     "Size"};
    std::vector<H5::StrType> strings;
    hid_t types[13] = {};
    NameRecordColumns()
    {
        for (int i = 0; i < 13; ++i) {
            if (i == 5) {
                types[i] = H5T_STD_U32LE;
            } else if (i >= 7 && i <= 9) {
                types[i] = H5T_STD_U8LE;
            } else {
                strings.emplace_back(H5::PredType::C_S1, sizes[i]);
                types[i] = strings.back().getId();
            }
        }
    }
};

} // namespace

NameRecord::NameRecord(const NameRecordRow& row)
{
    switch (firstUpper(row.type, sizeof row.type)) {
    case 'S':
    case ' ':
        valueType = 1;
        break;
    case 'F':
    case 'R':
    case '\0':
        valueType = 2;
        break;
    case 'I':
        valueType = 3;
        break;
    case 'L':
        valueType = 4;
        break;
    default:
        valueType = 0;
    }
    switch (firstUpper(row.packing, sizeof row.packing)) {
    case 'C':
        packing = 3;
        break;
    case 'P':
        packing = 2;
        break;
    case 'S':
        packing = 1;
        break;
    default:
        packing = 0;
    }
    sizeText = fieldText(row.size, sizeof row.size);
    if (sizeText.empty()) {
        sizeText = "1";
        size = 1;
    } else {
        size = static_cast<int32_t>(std::strtol(sizeText.c_str(), nullptr, 10));
    }
    keyword = fieldText(row.keyword, sizeof row.keyword);
    longName = fieldText(row.longName, sizeof row.longName);
    name = fieldText(row.name, sizeof row.name);
    const std::string propagates = fieldText(row.propagates, sizeof row.propagates);
    propagation = propagates == "R" ? 1 : propagates == "C" ? 2 : 0;
    for (const std::string& piece : splitAtBar(fieldText(row.dimensionality, sizeof row.dimensionality))) {
        if (piece.empty())
            continue;
        const long code = std::strtol(piece.c_str(), nullptr, 10);
        if (code == 0 || code < -128 || code > 127)
            throw SR3Exception(format("Dimensionality \"%s\" is not an integer", piece.c_str()));
        dimensions.push_back(static_cast<int8_t>(code));
    }
    addFormula(row);
    startHue = row.startHue;
    endHue = row.endHue;
    zeroPor = row.zeroPor != 0;
}

void NameRecord::addFormula(const NameRecordRow& row)
{
    if (row.formulaNumber == 0)
        return;
    Formula formula;
    formula.number = static_cast<int32_t>(row.formulaNumber);
    const std::string parameters = fieldText(row.formulaParameters, sizeof row.formulaParameters);
    if (!parameters.empty())
        formula.parameters = splitAtBar(parameters);
    formulas.push_back(std::move(formula));
}

void NameRecord::mergeFormulas(const NameRecord& other)
{
    for (const Formula& f : other.formulas)
        formulas.insert(formulas.begin(), f);
}

void NameRecord::forEachFormula(const std::function<void(int32_t, std::vector<std::string>)>& visitor) const
{
    for (const Formula& f : formulas)
        visitor(f.number, f.parameters);
}

void NameRecord::toRow(NameRecordRow& row) const
{
    std::memset(&row, 0, sizeof row);
    putText(row.name, sizeof row.name, name);
    putText(row.longName, sizeof row.longName, longName);
    static const char* const typeLetters[] = {"", "s", "r", "i", "l"};
    putText(row.type, sizeof row.type, valueType >= 1 && valueType <= 4 ? typeLetters[valueType] : "");
    static const char* const packingLetters[] = {" ", "s", "p", "c"};
    putText(row.packing, sizeof row.packing, packing >= 0 && packing <= 3 ? packingLetters[packing] : " ");
    putText(row.size, sizeof row.size, sizeText.substr(0, 9));
    putText(row.propagates, sizeof row.propagates, propagation == 1 ? "R" : propagation == 2 ? "C" : "");
    std::string dims;
    for (int8_t code : dimensions)
        dims += std::to_string(code) + "|";
    putText(row.dimensionality, sizeof row.dimensionality, dims);
    putText(row.keyword, sizeof row.keyword, keyword);
    if (!formulas.empty()) {
        row.formulaNumber = static_cast<uint32_t>(formulas.front().number);
        std::string joined;
        for (size_t i = 0; i < formulas.front().parameters.size(); ++i)
            joined += (i ? "|" : "") + formulas.front().parameters[i];
        putText(row.formulaParameters, sizeof row.formulaParameters, joined);
    }
    row.startHue = startHue;
    row.endHue = endHue;
    row.zeroPor = zeroPor ? 1 : 0;
}

bool DimensionUnits::find(const std::string& unitName, double& gain, double& offset) const
{
    for (const auto& [unit, values] : units) {
        if (unit.size() != unitName.size())
            continue;
        bool equal = true;
        for (size_t i = 0; i < unit.size() && equal; ++i)
            equal = std::tolower(static_cast<unsigned char>(unit[i]))
                    == std::tolower(static_cast<unsigned char>(unitName[i]));
        if (equal && values.size() >= 2) {
            gain = values[0];
            offset = values[1];
            return true;
        }
    }
    return false;
}

Dictionary::Dictionary()
{
    for (int code = 1; code <= dimensionalityCount; ++code)
        dimensionUnits_.push_back({getDimensionalityName(code), {}});
    for (size_t i = 0; i < builtinUnitCount(); ++i) {
        const BuiltinUnit& unit = builtinUnits()[i];
        std::vector<double>& values = dimensionUnits_[static_cast<size_t>(unit.dimensionality - 1)].units[unit.name];
        values.push_back(unit.gain);
        values.push_back(unit.offset);
    }
    for (const NameRecordRow& row : builtinDefinitions()) {
        const std::string name = fieldText(row.name, sizeof row.name);
        NameRecordPtr record;
        auto it = recordsByName_.find(name);
        if (it == recordsByName_.end()) {
            record = std::make_shared<NameRecord>(row);
            recordsByName_.emplace(name, record);
        } else {
            record = it->second;
            record->addFormula(row);
        }
        const std::string keyword = fieldText(row.keyword, sizeof row.keyword);
        if (!keyword.empty())
            recordsByKeyword_.emplace(keyword, record);
    }
}

Dictionary::~Dictionary() = default;

std::string Dictionary::normalizeKeyword(const std::string& name)
{
    std::vector<std::string> pieces(1);
    for (char c : name) {
        if (c == ' ')
            pieces.emplace_back();
        else
            pieces.back() += c;
    }
    if (pieces.size() >= 2 && std::regex_search(pieces[1], digitsInParentheses()))
        return pieces[0] + "$C";
    return std::regex_replace(pieces[0], digitsInParentheses(), "$$C");
}

int32_t Dictionary::getComponentNumber(const std::string& name)
{
    static const std::regex pattern(R"(.*?\((\d+)\))");
    std::smatch match;
    if (!std::regex_match(name, match, pattern))
        return -1;
    const std::string digits = match[1].str();
    if (digits.size() > 9)
        return -1;
    return static_cast<int32_t>(std::strtol(digits.c_str(), nullptr, 10));
}

NameRecordPtr Dictionary::findByKeyword(const std::string& name) const
{
    auto it = recordsByKeyword_.find(normalizeKeyword(name));
    return it == recordsByKeyword_.end() ? nullptr : it->second;
}

NameRecordPtr Dictionary::findByName(const std::string& name) const
{
    auto it = recordsByName_.find(name);
    return it == recordsByName_.end() ? nullptr : it->second;
}

std::string Dictionary::getKeyword(const std::string& name) const
{
    NameRecordPtr record = findByName(name);
    return record ? record->keyword : name;
}

std::string Dictionary::expandComponent(const std::string& text, int64_t n, const std::string& sizeText) const
{
    if (!componentTable_ || text.find("$C") == std::string::npos)
        return text;
    const std::string replacement = "(" + componentTable_->getComponentName(n, sizeText) + ")";
    std::string result;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text.compare(i, 2, "$C") == 0) {
            result += replacement;
            ++i;
        } else {
            result += text[i];
        }
    }
    return result;
}

std::string Dictionary::getDisplayName(const std::string& name) const
{
    const NameRecordPtr record = findByKeyword(name);
    std::string result = record ? record->name : name;
    const int32_t n = getComponentNumber(name);
    if (n != -1)
        result = expandComponent(result, n, record ? record->sizeText : std::string("1"));
    static const std::regex qualified(R"(\S+\s+(.*))");
    static const std::regex componentOnly(R"(^\(\d+\)$)");
    std::smatch match;
    if (std::regex_match(name, match, qualified)) {
        const std::string rest = match[1].str();
        if (!std::regex_match(rest, componentOnly))
            result += " " + rest;
    }
    return result;
}

void Dictionary::markUsed(const std::string& name)
{
    NameRecordPtr record = findByKeyword(name);
    if (!record || record->used)
        return;
    record->used = true;
    record->usage = 1;
    record->formulas.clear();
    modified_ = true;
}

void Dictionary::markUsed(const std::vector<std::string>& names)
{
    for (const std::string& name : names)
        markUsed(name);
}

void Dictionary::resolveDerived()
{
    bool changed = true;
    while (changed) {
        changed = false;
        for (auto& [name, record] : recordsByName_) {
            if (record->used || record->formulas.empty())
                continue;
            for (const Formula& formula : record->formulas) {
                bool satisfied = true;
                for (const std::string& parameter : formula.parameters) {
                    const NameRecordPtr input = findByName(parameter);
                    if (!input || !input->used) {
                        satisfied = false;
                        break;
                    }
                }
                if (satisfied) {
                    record->used = true;
                    record->usage = 2;
                    changed = true;
                    break;
                }
            }
        }
    }
}

void Dictionary::forEachUsed(const std::function<void(const NameRecordPtr&)>& visitor) const
{
    for (const auto& [name, record] : recordsByName_)
        if (record->used)
            visitor(record);
}

const DimensionUnits* Dictionary::getDimensionUnits(int code) const
{
    if (code < 1 || code > dimensionalityCount)
        return nullptr;
    return &dimensionUnits_[static_cast<size_t>(code - 1)];
}

void Dictionary::read(const GroupPtr& group)
{
    hsize_t fields = 0;
    hsize_t records = 0;
    {
        ErrorPrintingOff quiet;
        if (H5Lexists(group->getId(), nameRecordTableName_.c_str(), H5P_DEFAULT) <= 0)
            return;
        if (H5TBget_table_info(group->getId(), nameRecordTableName_.c_str(), &fields, &records) < 0)
            return;
    }
    checkSizeAgainstFile(group->getId(), records * sizeof(NameRecordRow), nameRecordTableName_);
    std::vector<NameRecordRow> rows(records);
    if (records != 0) {
        const NameRecordColumns columns;
        ErrorPrintingOff quiet;
        const herr_t status = H5TBread_table(group->getId(), nameRecordTableName_.c_str(), sizeof(NameRecordRow),
                                             columns.offsets, columns.sizes, rows.data());
        if (status != 0)
            throw SR3Exception("Error reading table data", status);
    }
    for (const NameRecordRow& row : rows) {
        auto record = std::make_shared<NameRecord>(row);
        if (!record->keyword.empty()) {
            NameRecordPtr found = findByKeyword(record->keyword);
            auto exact = recordsByKeyword_.find(record->keyword);
            if (found && exact != recordsByKeyword_.end()) {
                exact->second->mergeFormulas(*record);
            } else {
                // A keyword whose normalised form names another definition is
                // kept as a definition of its own.
                recordsByKeyword_.emplace(record->keyword, record);
                recordsByName_.emplace(record->name, record);
            }
        } else {
            auto it = recordsByName_.find(record->name);
            if (it == recordsByName_.end())
                recordsByName_.emplace(record->name, record);
            else
                it->second->mergeFormulas(*record);
        }
    }
}

void Dictionary::write(const GroupPtr& group)
{
    if (!modified_)
        return;
    writeNameRecords(group);
    writeUnitConversions(group);
    modified_ = false;
}

void Dictionary::writeNameRecords(const GroupPtr& group)
{
    resolveDerived();
    std::vector<NameRecordRow> rows;
    std::vector<NameRecordPtr> written;
    std::set<std::string> sizeTexts;
    for (const auto& [name, record] : recordsByName_) {
        if (!record->used || record->written)
            continue;
        NameRecordRow row;
        record->toRow(row);
        rows.push_back(row);
        written.push_back(record);
        sizeTexts.insert(record->sizeText);
    }
    for (const std::string& text : sizeTexts) {
        NameRecordPtr record = findByKeyword(text);
        if (!record || record->written || std::find(written.begin(), written.end(), record) != written.end())
            continue;
        NameRecordRow row;
        record->toRow(row);
        rows.push_back(row);
        written.push_back(record);
    }
    if (rows.empty())
        return;
    NameRecordColumns columns;
    herr_t status;
    ErrorPrintingOff quiet;
    if (nameRecordsOnFile_ != 0) {
        status = H5TBappend_records(group->getId(), nameRecordTableName_.c_str(), rows.size(), sizeof(NameRecordRow),
                                    columns.offsets, columns.sizes, rows.data());
    } else {
        status = H5TBmake_table("Name Records", group->getId(), nameRecordTableName_.c_str(), 13, rows.size(),
                                sizeof(NameRecordRow), columns.names, columns.offsets, columns.types, rows.size(),
                                nullptr, compress_ ? 1 : 0, rows.data());
    }
    if (status != 0)
        throw SR3Exception("Error writing name record data", status);
    nameRecordsOnFile_ += static_cast<uint32_t>(rows.size());
    for (const NameRecordPtr& record : written)
        record->written = true;
}

void Dictionary::writeUnitConversions(const GroupPtr& group)
{
    if (unitConversionsWritten_)
        return;
    const H5::StrType unitName(H5::PredType::C_S1, 10);
    const char* names[4] = {"Dimensionality", "Unit Name", "Gain", "Offset"};
    const size_t offsets[4] = {offsetof(BuiltinUnit, dimensionality), offsetof(BuiltinUnit, name),
                               offsetof(BuiltinUnit, gain), offsetof(BuiltinUnit, offset)};
    const hid_t types[4] = {H5T_NATIVE_SCHAR, unitName.getId(), H5T_IEEE_F64LE, H5T_IEEE_F64LE};
    ErrorPrintingOff quiet;
    const herr_t status = H5TBmake_table("Unit Conversion Records", group->getId(), unitConversionTableName_.c_str(), 4,
                                         builtinUnitCount(), sizeof(BuiltinUnit), names, offsets, types,
                                         builtinUnitCount(), nullptr, compress_ ? 1 : 0, builtinUnits());
    if (status != 0)
        throw SR3Exception("WriteUnitConversionTable", status);
    unitConversionsWritten_ = true;
}

} // namespace SR3Core
